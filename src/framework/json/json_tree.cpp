/*
 * Builds a tree of JSON values from text and prints it back. Reading takes two steps: the
 * generator looks at the next character and makes an empty object of the fitting class, then that
 * object's DoRead consumes the value, and collections repeat this for their children. Malformed
 * text is reported by throwing a FormatError, which JsonBuilder::Build logs and turns into a null
 * result. Writing walks the same tree through DoWrite, each class printing its name by way of the
 * base version.
 */
#include "framework/json/json_tree.h"

#include <algorithm>

#include "framework/core/logger.h"
#include "framework/util/io.h"
#include "platform/text/strings.h"

namespace NN::Json {
namespace {

constexpr std::u32string_view kNull = U"null";
// Each level of a collection takes its frames of the stack, so a text may not nest without end.
constexpr int kDeepestNesting = 512;

// Counted per thread, as each thread has its own stack.
thread_local int t_Nesting = 0;

class NestingGuard {
public:
    NestingGuard() {
        // The test comes before the increment: when a constructor throws, its destructor does not
        // run, so the count must still be unchanged. The 512th level passes and the next one
        // throws. Guards already made lower the count again while the exception unwinds.
        if (t_Nesting == kDeepestNesting) throw FormatError(Format("Nested more than {0} deep", kDeepestNesting));
        ++t_Nesting;
    }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    ~NestingGuard() { --t_Nesting; }
};

// Steps over the mark when it is the next character that is not white space.
bool Accept(JsonStringReader& reader, char mark) {
    reader.SkipWriteSpace();
    if (!reader.CompareChar(mark)) return false;
    reader.MoveNext();
    return true;
}

void Expect(JsonStringReader& reader, char mark) {
    if (!Accept(reader, mark)) throw FormatError(Format("Expected '{0}'", mark));
}

template <class T>
T Required(std::optional<T> value, const char* what) {
    if (!value) throw FormatError(Format("Expected {0}", what));
    return *std::move(value);
}

}  // namespace

void JsonObj::name(std::string_view value) {
    // The stored name is trimmed, so a lookup has to use the trimmed form.
    m_Name = Strings::Trim(value);
}

std::string JsonObj::ToString() const {
    JsonStringWriter writer;
    DoWrite(writer, true);
    return writer.ToString();
}

void JsonObj::DoWrite(JsonStringWriter& writer, bool writeName) const {
    if (!writeName || m_Name.empty()) return;
    writer.AddString(m_Name);
    writer.AddSpace();
    writer.AddChar(':');
    writer.AddSpace();
}

void JsonBooleanVar::DoRead(JsonStringReader& reader) {
    reader.SkipWriteSpace();
    // The value doubles as the result of the first comparison. The generator looked only at the
    // first letter, so a misspelt word is caught here.
    m_Value = reader.CompareStringAndMove(U"true");
    if (!m_Value && !reader.CompareStringAndMove(U"false")) throw FormatError("Expected true or false");
}

void JsonBooleanVar::DoWrite(JsonStringWriter& writer, bool writeName) const {
    JsonObj::DoWrite(writer, writeName);
    writer.AddBoolean(m_Value);
}

void JsonStringVar::DoRead(JsonStringReader& reader) {
    reader.SkipWriteSpace();
    // A bare null is read as an empty text, and is therefore written back as a pair of quotes. The
    // word in quotes is an ordinary text.
    m_Value = reader.CompareStringAndMove(kNull) ? "" : Required(reader.GetString(true), "a text");
}

void JsonStringVar::DoWrite(JsonStringWriter& writer, bool writeName) const {
    JsonObj::DoWrite(writer, writeName);
    writer.AddString(m_Value, true);
}

int64_t JsonNumericVar::GetLong() const {
    // Unlike a cast, this is defined for a number that does not fit.
    return std::llrint(std::trunc(m_Value));
}

void JsonNumericVar::DoRead(JsonStringReader& reader) {
    reader.SkipWriteSpace();
    m_Value = Required(reader.GetNumeric(), "a number");
}

void JsonNumericVar::DoWrite(JsonStringWriter& writer, bool writeName) const {
    JsonObj::DoWrite(writer, writeName);
    writer.AddNumeric(m_Value);
}

void JsonNumVar::DoWrite(JsonStringWriter& writer, bool writeName) const {
    JsonObj::DoWrite(writer, writeName);
    // The visitor passes the number on in the type it is held in, without converting it to a
    // double first.
    std::visit([&](auto number) { writer.AddNumeric(number); }, m_Value);
}

int JsonNode::IndexOf(const Ref<JsonObj>& child) const {
    const auto found = std::find(begin(), end(), child);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

void JsonNode::CopyTo(std::vector<Ref<JsonObj>>& target, int index) const {
    // The target must already have room: at() throws when an index is outside it, after the
    // earlier children have been copied.
    for (const Ref<JsonObj>& child : m_Container) target.at(index++) = child;
}

void JsonNode::Insert(int index, Ref<JsonObj> child) {
    // An index equal to Count() is allowed and appends.
    if (index < 0 || index > Count()) throw std::out_of_range("There is no such place in the JSON node");
    m_Container.insert(begin() + index, std::move(child));
}

bool JsonNode::Remove(const Ref<JsonObj>& child) {
    const int index = IndexOf(child);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
}

void JsonNode::RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("There is no such child in the JSON node");
    m_Container.erase(begin() + index);
}

void JsonNode::DoRead(JsonStringReader& reader) {
    const NestingGuard guard;
    Expect(reader, collectionBeginMark());
    // An empty collection has to be recognised here, because the loop below expects at least one
    // child.
    if (Accept(reader, collectionEndMark())) return;
    do {
        const Ref<JsonObj> child = JsonGenerater::Generate(reader, usingChildObjName());
        Add(child);
        // Generate has left the cursor at the start of the value. For [1, 2] the loop reads 1,
        // accepts the comma, reads 2, finds no further comma and then expects the end mark. A
        // comma right before the end mark throws, as no value starts there.
        child->DoRead(reader);
    } while (Accept(reader, ','));
    Expect(reader, collectionEndMark());
}

void JsonNode::DoWrite(JsonStringWriter& writer, bool writeName) const {
    JsonObj::DoWrite(writer, writeName);
    // Asking for the name also puts the opening mark on a new line, even if the name is empty.
    // ToString on a collection thus starts with a line break, while SaveFile does not ask for the
    // name and starts with the mark.
    if (writeName) writer.AddLine();
    writer.AddChar(collectionBeginMark());
    if (Count() > 0) {
        writer.IncrementIndent();
        for (int index = 0; index < Count(); ++index) {
            if (index > 0) writer.AddChar(',');
            writer.AddLine();
            m_Container[index]->DoWrite(writer, usingChildObjName());
        }
        // The depth goes back before the line break, so the end mark lines up with the line of the
        // opening one. An empty collection prints both marks side by side.
        writer.DecrementIndent();
        writer.AddLine();
    }
    writer.AddChar(collectionEndMark());
}

// Searches from the front, so of several children with the same name the first is given.
Ref<JsonObj> JsonObjNode::operator[](std::string_view name) const {
    const auto found = std::find_if(begin(), end(), [&](const Ref<JsonObj>& child) { return child->name() == name; });
    return found == end() ? nullptr : *found;
}

Ref<JsonObj> JsonGenerater::Generate(JsonStringReader& reader, bool usingName) {
    reader.SkipWriteSpace();
    const std::string name = usingName ? _ParseName(reader) : "";
    const Ref<JsonObj> value = _MakeJsonObj(reader);
    value->name(name);
    return value;
}

std::string JsonGenerater::_ParseName(JsonStringReader& reader) {
    // Escapes in a name are left as written, and DoWrite prints names without escaping, so they
    // are not escaped twice.
    const std::string name = Required(reader.GetString(), "a name in double quotes");
    Expect(reader, ':');
    return name;
}

// Only looks at the value and steps over nothing but white space, since the new object's DoRead
// needs the text from its first character.
Ref<JsonObj> JsonGenerater::_MakeJsonObj(JsonStringReader& reader) {
    reader.SkipWriteSpace();
    const char32_t first = reader.current();
    if (first == '"' || reader.CompareString(kNull)) return MakeRef<JsonStringVar>();
    if (first == '[') return MakeRef<JsonArrayNode>();
    if (first == '{') return MakeRef<JsonObjNode>();
    if (first == 't' || first == 'f') return MakeRef<JsonBooleanVar>();
    if (_IsNumeric(first)) return MakeRef<JsonNumericVar>();
    throw FormatError("Expected a value");
}

bool JsonGenerater::_IsNumeric(char32_t character) {
    // Says only that a number may start here; GetNumeric judges the rest, so a lone minus sign
    // passes here and fails there.
    return character == '-' || (character >= '0' && character <= '9');
}

Ref<JsonObjNode> JsonBuilder::Build(std::string_view text) {
    // Declared outside the try block, so that the handler can still show where reading stopped.
    JsonStringReader reader(Strings::Trim(text));
    const auto root = MakeRef<JsonObjNode>();
    try {
        root->Build(reader);
        return root;
    } catch (const FormatError& error) {
        Logger::Error("NNJsonBuilder.Build.ER01\n" + reader.DebugString());
        Logger::Error(error.Trace());
        Logger::Error(error.what());
        return nullptr;
    }
}

bool JsonBuilder::SaveFile(const Ref<JsonObj>& value, const std::string& path) {
    // Only an object can be the root of a file; for other values nothing is written.
    if (!value.As<JsonObjNode>()) return false;
    JsonStringWriter writer;
    value->DoWrite(writer, false);
    IO::WriteAllBytes(path, writer.ToString());
    return true;
}

}  // namespace NN::Json
