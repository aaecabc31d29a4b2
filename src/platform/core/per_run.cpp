#include "platform/core/per_run.h"

#include <vector>

namespace Platform {
namespace {

std::vector<PerRunBase*>& InUse() {
    static std::vector<PerRunBase*> inUse;
    return inUse;
}

}  // namespace

void PerRunBase::Enlist() {
    InUse().push_back(this);
}

void PerRunBase::ResetAll() {
    // A destructor may use another value and so bring it back; that one is then the newest.
    while (!InUse().empty()) {
        PerRunBase* newest = InUse().back();
        InUse().pop_back();
        newest->Reset();
    }
}

}  // namespace Platform
