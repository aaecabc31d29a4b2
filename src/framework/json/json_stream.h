// The cursor that reads the framework's own JSON text and the buffer that prints it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/format.h"

namespace re2 {
class RE2;
}

namespace NN::Json {

// The cursor never leaves the text. Stepping on from the last character keeps it there and exhausts the reader, so that
// no character is read twice.
class JsonStringReader {
public:
    explicit JsonStringReader(std::string_view text);

    // A blank when there is nothing to read.
    char32_t current() const;
    bool IsValidData() const;
    bool IsEnd() const;

    bool MoveNext(int count = 1);
    bool MovePrev(int count = 1);
    bool SkipWriteSpace();

    bool CompareChar(char32_t character) const;
    bool CompareString(std::u32string_view text) const;
    bool CompareStringAndMove(std::u32string_view text);

    char32_t GetChar();
    std::optional<std::string> GetString(bool doConventEscape = false);
    std::optional<double> GetNumeric();

    std::string DebugString() const;

private:
    bool _IsValidCursor(int cursor) const;

    static const re2::RE2 ms_RegexNumeric;

    std::u32string m_Buffer;
    int m_Cursor = 0;
    bool m_IsExhausted = false;
};

class JsonStringWriter {
public:
    void AddString(std::string_view text, bool doConventEscape = false);
    void AddChar(char character) { m_Writer += character; }
    void AddSpace() { AddChar(' '); }
    void AddLine(bool applyIndenty = true);
    void AddNumeric(const Platform::FormatArg& number) { m_Writer += number.ToString(); }
    void AddBoolean(bool value) { m_Writer += value ? "true" : "false"; }

    void IncrementIndent() { ++m_IndentDepth; }
    void DecrementIndent();

    const std::string& ToString() const { return m_Writer; }
    void Clear() { *this = {}; }

private:
    std::string m_Writer;
    int m_IndentDepth = 0;
};

}  // namespace NN::Json
