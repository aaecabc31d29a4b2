// A component that holds an authored list of components of one kind.
#pragma once

#include <vector>

#include "framework/core/mono_base.h"

namespace NN {

// A subclass describes m_ComponentList as one of its fields.
template <class T>
class ComponentGroup : public MonoBase {
public:
    using MonoBase::GetComponent;

    // Empty for an index outside the list.
    Handle<T> GetComponent(int index) const {
        return index >= 0 && index < std::ssize(m_ComponentList) ? m_ComponentList[index] : nullptr;
    }

protected:
    std::vector<Handle<T>> m_ComponentList;
};

}  // namespace NN
