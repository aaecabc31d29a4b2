#include "framework/util/sort.h"

#include "platform/text/strings.h"

namespace NN::Sort {
namespace {

int Compare(float a, float b) {
    return (a > b) - (a < b);
}

}  // namespace

int SortByName(const Handle<Node>& a, const Handle<Node>& b) {
    return Strings::Compare(a->Name(), b->Name());
}

int SortHorizontal(const Handle<Node>& a, const Handle<Node>& b) {
    return Compare(a->LocalPosition().x, b->LocalPosition().x);
}

int SortVertical(const Handle<Node>& a, const Handle<Node>& b) {
    return Compare(b->LocalPosition().y, a->LocalPosition().y);
}

}  // namespace NN::Sort
