// How each type of field is read from a template and copied.
//
//   bool, numbers, std::string, enumerations     "true"  "1.5"  "High" (NEROVA_ENUM) or its number
//   Vector2, Vector3, Vector4, Rect, Quaternion  "1 2 3"; one number fills a vector; a rotation is Euler angles
//   Color                                        "#rrggbb", "#rrggbbaa", or a name that SetColorNames resolves
//   Handle<Node>, Handle<AComponent>             "#Name", "#Name/Inner", "#" for the own node, or a template's path
//   Ref<Asset>                                   a name for Asset::Find
//   Bindings<...>                                see bindings.h
//   std::vector, std::array, std::optional       "a, b, c", or an element with one child for each item
//   a record with Describe, or a Ref to one      an element whose attributes and children are its fields
//   a type with `static T Parse(std::string_view)`
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/bindings.h"
#include "platform/scene/type_info.h"

namespace Platform {

// The authored value of one field. Whatever does not fit throws.
class FieldSource {
public:
    virtual std::string_view Text() const = 0;
    virtual void ForEachItem(const std::function<void(const FieldSource&)>& read) const = 0;
    virtual void ReadRecord(void* record, const TypeInfo& type) const = 0;
    virtual Handle<Node> ToNode() const = 0;
    virtual std::vector<BoundCall> ToCalls() const = 0;

    virtual bool ToBool() const;
    virtual int64_t ToInteger() const;
    virtual double ToNumber() const;
    // Fills the span from as many numbers, or from one.
    virtual void ToNumbers(std::span<float> numbers) const;
    virtual Color ToColor() const;
    int ToEnum(const Base::EnumTable& names) const;
    [[noreturn]] void Refuse(const std::string& expected) const;

    // Lets colours be written by the names of a palette.
    static void SetColorNames(std::optional<Color> (*resolve)(std::string_view name));

protected:
    ~FieldSource() = default;
};

// Which copy stands for which original.
class CopyMap {
public:
    void Add(const Object& original, Object& copy) { m_Copies[original.GetLifetime().Identity()] = &copy; }

    // The copy of the object, or the object itself when it was not copied.
    template <class T>
    Handle<T> operator()(const Handle<T>& original) const {
        Object* copy = Find(original.GetLifetime());
        return copy ? Handle<Object>(copy).As<T>() : original;
    }

private:
    Object* Find(const Lifetime& original) const;

    std::unordered_map<const void*, Object*> m_Copies;
};

template <class T>
concept DescribedRecord = requires(Type<T>& type) { T::Describe(type); };

template <class V>
struct FieldCodec {
    static void Read(V& value, const FieldSource& source) {
        if constexpr (std::same_as<V, bool>) {
            value = source.ToBool();
        } else if constexpr (Base::NamedEnum<V>) {
            value = static_cast<V>(source.ToEnum(EnumTableOf(V{})));
        } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
            value = static_cast<V>(source.ToInteger());
        } else if constexpr (std::is_floating_point_v<V>) {
            value = static_cast<V>(source.ToNumber());
        } else if constexpr (std::same_as<V, std::string>) {
            value = source.Text();
        } else if constexpr (std::same_as<V, Vector2> || std::same_as<V, Vector3> || std::same_as<V, Vector4>) {
            std::array<float, V::length()> numbers;
            source.ToNumbers(numbers);
            for (int axis = 0; axis < V::length(); ++axis) value[axis] = numbers[axis];
        } else if constexpr (std::same_as<V, Quaternion>) {
            Vector3 angles;
            FieldCodec<Vector3>::Read(angles, source);
            value = Euler(angles);
        } else if constexpr (std::same_as<V, Rect>) {
            std::array<float, 4> numbers;
            source.ToNumbers(numbers);
            value = {numbers[0], numbers[1], numbers[2], numbers[3]};
        } else if constexpr (std::same_as<V, Color>) {
            value = source.ToColor();
        } else if constexpr (DescribedRecord<V>) {
            source.ReadRecord(&value, RecordType());
        } else {
            value = V::Parse(source.Text());
        }
    }

    static void Copy(const V& from, V& to, const CopyMap& copies) {
        if constexpr (DescribedRecord<V>) {
            for (const auto& field : RecordType().fields) field->Copy(const_cast<V*>(&from), &to, copies);
        } else {
            to = from;
        }
    }

private:
    static const TypeInfo& RecordType() {
        static const TypeInfo info = [] {
            TypeInfo described;
            Type<V> type(described);
            V::Describe(type);
            return described;
        }();
        return info;
    }
};

template <class T>
struct FieldCodec<Handle<T>> {
    static void Read(Handle<T>& value, const FieldSource& source) {
        const Handle<Node> node = source.ToNode();
        if constexpr (std::same_as<T, Node>) {
            value = node;
        } else {
            value = node ? node->GetComponentInChildren<T>(true) : nullptr;
            if (node && !value) source.Refuse("a node with a " + TypeName(typeid(T)));
        }
    }
    static void Copy(const Handle<T>& from, Handle<T>& to, const CopyMap& copies) { to = copies(from); }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& value, const FieldSource& source) {
        if constexpr (kIsAsset) {
            value = source.Text().empty() ? nullptr : T::Find(std::string(source.Text()));
            if (!value && !source.Text().empty()) source.Refuse("the name of a " + TypeName(typeid(T)));
        } else {
            value = MakeRef<T>();
            FieldCodec<T>::Read(*value, source);
        }
    }
    // Assets are shared between copies; records are not.
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
        to = from;
        if constexpr (!kIsAsset) {
            if (!from) return;
            to = MakeRef<T>();
            FieldCodec<T>::Copy(*from, *to, copies);
        }
    }

private:
    static constexpr bool kIsAsset = requires { T::Find(std::string()); };
};

template <class... Args>
struct FieldCodec<Bindings<Args...>> {
    static void Read(Bindings<Args...>& value, const FieldSource& source) { value.bound = source.ToCalls(); }
    static void Copy(const Bindings<Args...>& from, Bindings<Args...>& to, const CopyMap& copies) {
        to.bound = from.bound;
        for (BoundCall& call : to.bound) call.target = copies(call.target);
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void Read(std::vector<V>& values, const FieldSource& source) {
        values.clear();
        source.ForEachItem([&values](const FieldSource& item) {
            V value{};
            FieldCodec<V>::Read(value, item);
            values.push_back(std::move(value));
        });
    }
    static void Copy(const std::vector<V>& from, std::vector<V>& to, const CopyMap& copies) {
        to.clear();
        for (const V& item : from) {
            V value{};
            FieldCodec<V>::Copy(item, value, copies);
            to.push_back(std::move(value));
        }
    }
};

template <class V, size_t N>
struct FieldCodec<std::array<V, N>> {
    static void Read(std::array<V, N>& values, const FieldSource& source) {
        std::vector<V> items;
        FieldCodec<std::vector<V>>::Read(items, source);
        if (items.size() != N) source.Refuse(std::to_string(N) + " items");
        std::move(items.begin(), items.end(), values.begin());
    }
    static void Copy(const std::array<V, N>& from, std::array<V, N>& to, const CopyMap& copies) {
        for (size_t i = 0; i < N; ++i) FieldCodec<V>::Copy(from[i], to[i], copies);
    }
};

template <class V>
struct FieldCodec<std::optional<V>> {
    static void Read(std::optional<V>& value, const FieldSource& source) {
        FieldCodec<V>::Read(value.emplace(), source);
    }
    static void Copy(const std::optional<V>& from, std::optional<V>& to, const CopyMap& copies) {
        to.reset();
        if (from) FieldCodec<V>::Copy(*from, to.emplace(), copies);
    }
};

}  // namespace Platform
