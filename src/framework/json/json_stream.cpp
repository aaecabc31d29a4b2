/*
 * Reads and prints the basic pieces of JSON text. The reader turns the text into UTF-32, so its
 * cursor counts characters, and its compare and get methods advance through MoveNext, which also
 * records that the text has run out. Escapes go through two parallel tables, used in one direction
 * for reading and in the other for writing.
 */
#include "framework/json/json_stream.h"

#include <re2/re2.h>

#include <algorithm>

#include "platform/text/strings.h"

namespace NN::Json {
namespace {

namespace Strings = Platform::Strings;

// A backslash and the letter at some place of the one stand for the character at that place of the other.
constexpr std::string_view kEscapeLetters = "\"\\bfnrt";
// Both tables must keep the same order, as an index found in one is used in the other.
constexpr std::string_view kEscapedCharacters = "\"\\\b\f\n\r\t";
constexpr int kDebugCharacters = 5;

// The letter n is found at index 4 and gives the line feed at index 4. An unknown escape, or a
// backslash at the very end, is kept as it stands. Working on UTF-8 bytes is fine here, since the
// bytes of a longer character never equal an ASCII mark.
std::string Unescaped(std::string_view raw) {
    std::string text;
    for (size_t i = 0; i < raw.size(); ++i) {
        const bool isEscape = raw[i] == '\\' && i + 1 < raw.size();
        const size_t kind = isEscape ? kEscapeLetters.find(raw[i + 1]) : raw.npos;
        if (kind == raw.npos) {
            text += raw[i];
        } else {
            text += kEscapedCharacters[kind];
            ++i;
        }
    }
    return text;
}

}  // namespace

JsonStringReader::JsonStringReader(std::string_view text) : m_Buffer(Strings::ToUtf32(text)) {}

char32_t JsonStringReader::current() const {
    return IsValidData() ? m_Buffer[m_Cursor] : U' ';
}

bool JsonStringReader::IsValidData() const {
    return !m_IsExhausted && _IsValidCursor(m_Cursor);
}

bool JsonStringReader::_IsValidCursor(int cursor) const {
    return cursor >= 0 && cursor < std::ssize(m_Buffer);
}

bool JsonStringReader::IsEnd() const {
    // Already true on the last character, which can still be read; IsValidData tells whether
    // anything is left.
    return !_IsValidCursor(m_Cursor + 1);
}

bool JsonStringReader::MoveNext(int count) {
    if (!_IsValidCursor(m_Cursor + count)) {
        // With the text "ab" and the cursor at 1, a step of one reaches 2, the size: the cursor
        // stays at 1 and the reader is exhausted. A step beyond that fails and changes nothing.
        if (m_Cursor + count == std::ssize(m_Buffer)) m_IsExhausted = true;
        return false;
    }
    m_Cursor += count;
    return true;
}

bool JsonStringReader::MovePrev(int count) {
    if (!_IsValidCursor(m_Cursor - count)) return false;
    m_Cursor -= count;
    m_IsExhausted = false;
    return true;
}

bool JsonStringReader::SkipWriteSpace() {
    // At the end current() gives a blank, so running out also enters the loop and returns false.
    // True means that a character other than white space is current.
    while (Strings::IsWhiteSpace(current())) {
        if (!IsValidData() || !MoveNext()) return false;
    }
    return true;
}

bool JsonStringReader::CompareChar(char32_t character) const {
    return IsValidData() && current() == character;
}

bool JsonStringReader::CompareString(std::u32string_view text) const {
    return IsValidData() && !text.empty() && std::u32string_view(m_Buffer).substr(m_Cursor).starts_with(text);
}

bool JsonStringReader::CompareStringAndMove(std::u32string_view text) {
    if (!CompareString(text)) return false;
    // The result is ignored, since a match at the very end of the text is still a match; the
    // reader is then exhausted.
    MoveNext(static_cast<int>(text.size()));
    return true;
}

char32_t JsonStringReader::GetChar() {
    const char32_t character = current();
    if (!IsEnd()) MoveNext();
    return character;
}

std::optional<std::string> JsonStringReader::GetString(bool doConventEscape) {
    if (!CompareChar('"')) return std::nullopt;
    std::u32string collected;
    bool isEscaped = false;
    while (MoveNext()) {
        if (current() == '"' && !isEscaped) {
            MoveNext();
            const std::string raw = Strings::ToUtf8(collected);
            return doConventEscape ? Unescaped(raw) : raw;
        }
        // A backslash escapes the next character only if it is not escaped itself, so a quote
        // after two backslashes closes the string.
        isEscaped = !isEscaped && current() == '\\';
        collected += current();
    }
    return std::nullopt;
}

// Anchored at the cursor: a search that found a later number would read a lone minus sign as that number.
const RE2 JsonStringReader::ms_RegexNumeric(R"(^(-?(?:0|[1-9][0-9]*)(?:[.][0-9]+)?(?:[eE][-+][0-9]+)?))");

std::optional<double> JsonStringReader::GetNumeric() {
    if (!IsValidData()) return std::nullopt;
    const std::u32string_view rest = std::u32string_view(m_Buffer).substr(m_Cursor);
    // Only the run of characters a number can have is converted, not the whole rest of the text.
    // They are all ASCII, so the length of the match is also the number of characters to step
    // over.
    const std::string candidate = Strings::ToUtf8(rest.substr(0, rest.find_first_not_of(U"0123456789+-.eE")));
    std::string number;
    if (!RE2::PartialMatch(candidate, ms_RegexNumeric, &number)) return std::nullopt;
    MoveNext(static_cast<int>(number.size()));
    return Platform::TryParseDouble(number);
}

std::string JsonStringReader::DebugString() const {
    const std::string head = Platform::Format("NNJsonStringReader DebugString\nm_Cursor : {0}\n", m_Cursor);
    if (m_Buffer.empty()) return head + "Buffer NullOrEmpity!";
    // Shows up to five characters ending at the cursor: with the cursor at 7 these are 3 to 7.
    const int first = std::max(m_Cursor + 1 - kDebugCharacters, 0);
    return head + "Debug Info\n" + Strings::ToUtf8(m_Buffer.substr(first, m_Cursor + 1 - first));
}

// With escaping on, a line feed is written as a backslash and an n, which GetString(true) turns
// back. With it off, the text goes out unchanged.
void JsonStringWriter::AddString(std::string_view text, bool doConventEscape) {
    AddChar('"');
    for (const char character : text) {
        const size_t kind = doConventEscape ? kEscapedCharacters.find(character) : text.npos;
        if (kind != text.npos) AddChar('\\');
        AddChar(kind == text.npos ? character : kEscapeLetters[kind]);
    }
    AddChar('"');
}

void JsonStringWriter::AddLine(bool applyIndenty) {
    AddChar('\n');
    if (applyIndenty) m_Writer.append(m_IndentDepth, '\t');
}

void JsonStringWriter::DecrementIndent() {
    // The depth is used as an unsigned count in AddLine, where a negative one would ask for a huge
    // number of tabs.
    m_IndentDepth = std::max(m_IndentDepth - 1, 0);
}

}  // namespace NN::Json
