// A text with its tags taken out: <color=#rgb> or <#rgb>, <b>, <align=right>, <link="address"> and <br>.
// A tag that is never closed holds to the end, and anything else in angle brackets is shown as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

struct RichText {
    struct Letter {
        char32_t code = 0;
        std::optional<Color> color;
        std::optional<float> align;  // 0 is left and 1 right
        bool bold = false;
        int link = -1;
    };

    static RichText Parse(std::string_view text);
    // Every character is a letter, tags included.
    static RichText Literal(std::string_view text);

    std::string Plain() const;

    std::vector<Letter> letters;
    std::vector<std::string> links;
};

// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace Platform
