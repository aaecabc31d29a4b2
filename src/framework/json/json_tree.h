// The framework's own JSON: a tree of named values, printed with tabs. It differs from the standard: null reads as an
// empty text, "\u" and "\/" are not escapes, an exponent needs its sign, and names may repeat. The game's documents
// use the JSON library instead.
#pragma once

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "framework/core/object.h"
#include "framework/json/json_stream.h"

namespace NN::Json {

class JsonObj {
public:
    explicit JsonObj(std::string_view name = {}) { this->name(name); }
    virtual ~JsonObj() = default;

    // The key inside an object, always trimmed.
    const std::string& name() const { return m_Name; }
    void name(std::string_view value);

    virtual std::string ToString() const;
    // Throws FormatError.
    virtual void DoRead(JsonStringReader& reader) = 0;
    virtual void DoWrite(JsonStringWriter& writer, bool writeName) const;

private:
    std::string m_Name;
};

class JsonVar : public JsonObj {
public:
    using JsonObj::JsonObj;
};

// A leaf that holds a T.
template <class T>
class JsonLeaf : public JsonVar {
public:
    explicit JsonLeaf(T value = {}) : m_Value(std::move(value)) {}
    JsonLeaf(std::string_view name, T value) : JsonVar(name), m_Value(std::move(value)) {}

    const T& Get() const { return m_Value; }
    void Set(T value) { m_Value = std::move(value); }

protected:
    T m_Value;
};

class JsonBooleanVar : public JsonLeaf<bool> {
public:
    using JsonLeaf::JsonLeaf;
    void DoRead(JsonStringReader& reader) override;
    void DoWrite(JsonStringWriter& writer, bool writeName) const override;
};

class JsonStringVar : public JsonLeaf<std::string> {
public:
    using JsonLeaf::JsonLeaf;
    void DoRead(JsonStringReader& reader) override;
    void DoWrite(JsonStringWriter& writer, bool writeName) const override;
};

// Every number that is read. Whole numbers are taken from it by truncation.
class JsonNumericVar : public JsonLeaf<double> {
public:
    using JsonLeaf::JsonLeaf;

    int GetInt() const { return static_cast<int>(GetLong()); }
    int64_t GetLong() const;
    float GetFloat() const { return static_cast<float>(m_Value); }
    double GetDouble() const { return m_Value; }
    void SetInt(int value) { Set(value); }
    void SetLong(int64_t value) { Set(static_cast<double>(value)); }
    void SetFloat(float value) { Set(value); }
    void SetDouble(double value) { Set(value); }

    void DoRead(JsonStringReader& reader) override;
    void DoWrite(JsonStringWriter& writer, bool writeName) const override;
};

// A number that code has set and that keeps its type. Whole numbers are taken from it by rounding, halves to even.
class JsonNumVar : public JsonLeaf<std::variant<int, int64_t, float, double>> {
public:
    using JsonLeaf::JsonLeaf;

    template <class T>
    T Get() const {
        return std::visit([](auto number) { return Convert<T>(number); }, m_Value);
    }
    int GetInt() const { return Get<int>(); }
    int64_t GetLong() const { return Get<int64_t>(); }
    float GetFloat() const { return Get<float>(); }
    double GetDouble() const { return Get<double>(); }
    void SetInt(int value) { Set(value); }
    void SetLong(int64_t value) { Set(value); }
    void SetFloat(float value) { Set(value); }
    void SetDouble(double value) { Set(value); }

    void DoRead(JsonStringReader& reader) override { reader.SkipWriteSpace(); }
    void DoWrite(JsonStringWriter& writer, bool writeName) const override;

private:
    template <class T, class Number>
    static T Convert(Number number) {
        if constexpr (std::is_integral_v<T> && std::is_floating_point_v<Number>) {
            return static_cast<T>(std::llrint(number));
        } else {
            return static_cast<T>(number);
        }
    }
};

// An ordered list of values.
class JsonNode : public JsonObj {
public:
    using JsonObj::JsonObj;

    int Count() const { return static_cast<int>(m_Container.size()); }
    bool IsReadOnly() const { return false; }
    Ref<JsonObj>& operator[](int index) { return m_Container.at(index); }
    // -1 for a value that is not a child.
    int IndexOf(const Ref<JsonObj>& child) const;
    bool Contains(const Ref<JsonObj>& child) const { return IndexOf(child) >= 0; }
    void CopyTo(std::vector<Ref<JsonObj>>& target, int index) const;
    auto begin() const { return m_Container.begin(); }
    auto end() const { return m_Container.end(); }

    void Add(Ref<JsonObj> child) { m_Container.push_back(std::move(child)); }
    void Insert(int index, Ref<JsonObj> child);
    bool Remove(const Ref<JsonObj>& child);
    void RemoveAt(int index);
    void Clear() { m_Container.clear(); }

    void DoRead(JsonStringReader& reader) override;
    void DoWrite(JsonStringWriter& writer, bool writeName) const override;

    virtual char collectionBeginMark() const = 0;
    virtual char collectionEndMark() const = 0;
    virtual bool usingChildObjName() const = 0;

private:
    std::vector<Ref<JsonObj>> m_Container;
};

class JsonObjNode : public JsonNode {
public:
    using JsonNode::JsonNode;
    using JsonNode::operator[];

    // The first child of that name, or nothing.
    Ref<JsonObj> operator[](std::string_view name) const;
    template <class T>
    Ref<T> Get(std::string_view name) const {
        return (*this)[name].As<T>();
    }
    void Build(JsonStringReader& reader) { DoRead(reader); }

    char collectionBeginMark() const override { return '{'; }
    char collectionEndMark() const override { return '}'; }
    bool usingChildObjName() const override { return true; }
};

class JsonArrayNode : public JsonNode {
public:
    using JsonNode::JsonNode;

    char collectionBeginMark() const override { return '['; }
    char collectionEndMark() const override { return ']'; }
    bool usingChildObjName() const override { return false; }
};

// Reads a name, if asked, and makes the empty value that the next character calls for.
class JsonGenerater {
public:
    static Ref<JsonObj> Generate(JsonStringReader& reader, bool usingName);

private:
    static std::string _ParseName(JsonStringReader& reader);
    static Ref<JsonObj> _MakeJsonObj(JsonStringReader& reader);
    static bool _IsNumeric(char32_t character);
};

namespace JsonBuilder {

// The root must be an object. A format error is logged and gives nothing.
Ref<JsonObjNode> Build(std::string_view text);
// False unless the value is an object. File errors throw.
bool SaveFile(const Ref<JsonObj>& value, const std::string& path);

}  // namespace JsonBuilder

}  // namespace NN::Json
