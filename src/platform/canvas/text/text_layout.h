// Breaks a text into lines and places its letters, shrinking it until it fits its box.
#pragma once

#include <limits>
#include <vector>

#include "platform/canvas/text/rich_text.h"

namespace Platform {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

struct TextFormat {
    float size = 32;
    float leastScale = 0.5f;  // how far it may shrink; 1 never shrinks
    float lineHeight = 1.25f;
    Vector2 align{0.5f};  // 0 is left and top, 1 right and bottom
    bool bold = false;
    bool wrap = true;
};

struct TextLayout {
    struct Placed {
        char32_t code;
        int letter;   // its index in the text
        Vector2 pen;  // on the baseline, from the box's top left corner with y downwards
        float advance;
    };

    // The room that the text needs at its full size when no line may be longer than `width`.
    static Vector2 Measure(const RichText& text, const TextFormat& format, float width = kUnbounded);
    // What does not fit even at the least size is cut off with an ellipsis.
    static TextLayout Fit(const RichText& text, const TextFormat& format, Vector2 box);

    // The index of the letter at a point of the box, or -1.
    int LetterAt(Vector2 point) const;

    std::vector<Placed> letters;
    float size = 0;
    int lineCount = 0;
    bool isCut = false;
};

}  // namespace Platform
