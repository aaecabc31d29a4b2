// Comparisons for ordering nodes. Each gives a negative number, zero or a positive number.
#pragma once

#include "framework/core/object.h"
#include "platform/scene/node.h"

namespace NN::Sort {

int SortByName(const Handle<Node>& a, const Handle<Node>& b);
// Left to right, and top to bottom, by local position.
int SortHorizontal(const Handle<Node>& a, const Handle<Node>& b);
int SortVertical(const Handle<Node>& a, const Handle<Node>& b);

}  // namespace NN::Sort
