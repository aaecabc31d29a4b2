/*
 * Turns tagged text into a list of letters that each carry their full style, and converts between
 * UTF-8 and code points. The parser goes through the text once, keeping a running style that tags
 * change and that is copied into every letter added. A tag that is not understood changes nothing
 * and is added as ordinary letters.
 */
#include "platform/canvas/text/rich_text.h"

#include <utf8cpp/utf8.h>

#include "platform/canvas/theme.h"

namespace Platform {
namespace {

std::string_view Unquote(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseAlign(std::string_view name) {
    if (name == "left") return 0.0f;
    if (name == "center") return 0.5f;
    if (name == "right") return 1.0f;
    return std::nullopt;
}

class Parser {
public:
    RichText Parse(std::u32string_view text) {
        for (size_t i = 0; i < text.size(); ++i) {
            const size_t end = text[i] == U'<' ? text.find(U'>', i) : text.npos;
            // If the tag is refused, only its opening bracket is added and reading goes on behind
            // it, so in "<<b>x" the inner tag still counts.
            if (end != text.npos && ApplyTag(EncodeUtf8(text.substr(i + 1, end - i - 1)))) {
                i = end;
            } else {
                Add(text[i]);
            }
        }
        // The result is moved out, so a Parser serves for one text.
        return std::move(m_Result);
    }

private:
    void Add(char32_t code) {
        m_Style.code = code;
        m_Style.color = m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back());
        m_Result.letters.push_back(m_Style);
    }

    bool ApplyTag(std::string_view tag) {
        // The hash sign stays in, as it is part of the colour's notation.
        if (tag.starts_with('#')) return OpenColor(tag);
        if (tag.starts_with('/')) return Close(tag.substr(1));

        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : Unquote(tag.substr(equals + 1));
        if (name == "color") return OpenColor(value);
        // An unknown alignment falls through to the refusal below, so the tag is shown.
        if (name == "align" && ParseAlign(value)) {
            m_Style.align = ParseAlign(value);
        } else if (name == "link") {
            // The index is taken before the address is added, so it points at the new entry.
            m_Style.link = static_cast<int>(m_Result.links.size());
            m_Result.links.emplace_back(value);
        } else if (name == "b") {
            m_Style.bold = true;
        } else if (name == "br") {
            Add(U'\n');
        } else {
            return false;
        }
        return true;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = Theme::FindColor(value);
        if (color) m_Colors.push_back(*color);
        return color.has_value();
    }

    // Colours are stacked, so closing one brings back the one around it. The others hold a single
    // value: in "<b><b>x</b>y" the y is no longer bold. A closing tag with nothing to close is
    // still swallowed.
    bool Close(std::string_view name) {
        if (name == "color") {
            if (!m_Colors.empty()) m_Colors.pop_back();
        } else if (name == "align") {
            m_Style.align.reset();
        } else if (name == "link") {
            m_Style.link = -1;
        } else if (name == "b") {
            m_Style.bold = false;
        } else {
            return false;
        }
        return true;
    }

    RichText m_Result;
    RichText::Letter m_Style;
    std::vector<Color> m_Colors;
};

}  // namespace

RichText RichText::Parse(std::string_view text) {
    return Parser().Parse(DecodeUtf8(text));
}

RichText RichText::Literal(std::string_view text) {
    RichText result;
    for (const char32_t code : DecodeUtf8(text)) result.letters.push_back({.code = code});
    return result;
}

std::string RichText::Plain() const {
    std::u32string codes;
    for (const Letter& letter : letters) codes += letter.code;
    return EncodeUtf8(codes);
}

std::u32string DecodeUtf8(std::string_view text) {
    // The conversion throws on malformed bytes, so they are replaced first.
    return utf8::utf8to32(utf8::replace_invalid(text));
}

std::string EncodeUtf8(std::u32string_view text) {
    return utf8::utf32to8(text);
}

}  // namespace Platform
