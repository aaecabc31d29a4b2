// The container behind every registry: objects kept under their class.
#pragma once

#include <typeindex>

#include "framework/core/map_container.h"
#include "framework/core/object.h"

namespace NN {

// TValue is a Ref or a Handle. A key is one exact class: an object is not found under a base unless it was added there.
template <class TValue>
class TypeKeyBaseMapContainer : public MapContainer<std::type_index, TValue> {
    using Map = MapContainer<std::type_index, TValue>;

public:
    using Map::Add;
    using Map::Find;
    using Map::Get;
    using Map::Remove;

    bool Add(const TValue& value) { return Add(ClassOf(value), value); }
    template <class T>
    bool Add() {
        return Add(MakeRef<T>());
    }

    // Empty when the key is absent. A stored object that is not a T is a mistake, and throws.
    template <class T>
    auto Find(std::type_index type = typeid(T)) const {
        const TValue value = Find(type);
        auto converted = value.template As<T>();
        if (value && !converted) throw Error("the stored object is not a " + TypeName(typeid(T)));
        return converted;
    }
    template <class T>
    auto Get() const {
        return Find<T>();
    }

    template <class T>
    bool Remove() {
        return Remove(typeid(T));
    }
    // Removes whatever is stored under the value's class.
    bool RemoveBy(const TValue& value) { return Remove(ClassOf(value)); }

private:
    static std::type_index ClassOf(const TValue& value) {
        const auto& object = *value;
        return typeid(object);
    }
};

}  // namespace NN
