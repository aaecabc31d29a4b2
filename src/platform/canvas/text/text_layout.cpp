/*
 * Breaks text into lines, finds the size at which they fit a box and gives every letter shown a
 * pen position. Lines are broken in ems, so a smaller size simply means a box with more ems. Fit
 * breaks anew at each size it tries, then places the lines that have room and ends a cut one with
 * an ellipsis. Measure uses the same breaking at full size, so the two agree on where lines end.
 */
#include "platform/canvas/text/text_layout.h"

#include <algorithm>

#include "platform/canvas/text/font.h"

namespace Platform {
namespace {

constexpr float kShrinkStep = 0.95f;
// Allows for rounding, so that a box measured for a text does not wrap or shrink it.
constexpr float kTolerance = 0.001f;
// In ems: a baseline this far below the middle of its line centres the capitals.
constexpr float kBaselineDrop = 0.36f;
constexpr char32_t kEllipsis = U'…';

// Covers the letters from first up to, but not including, end. The newline that ends a line is
// left out.
struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0;  // in ems
};

struct Lines {
    // Needs at least one line, which Break provides even for an empty text.
    float Widest() const { return std::ranges::max(lines, {}, &Line::width).width; }

    std::vector<Line> lines;
    bool splitsWord = false;
};

float AdvanceOf(const RichText::Letter& letter, const TextFormat& format) {
    return Font::Advance(letter.code, format.bold || letter.bold);
}

// Chinese and Japanese have no blanks and may break after any letter.
bool AllowsBreakAfter(char32_t code) {
    return code == U' ' || (code >= 0x3000 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF);
}

Line MakeLine(const RichText& text, const TextFormat& format, size_t first, size_t end) {
    Line line{first, end};
    for (size_t i = first; i < end; ++i) line.width += AdvanceOf(text.letters[i], format);
    return line;
}

Lines Break(const RichText& text, const TextFormat& format, float ems) {
    Lines result;
    size_t first = 0;
    // The index after the last letter that allows a break; at or before `first` it means the
    // current line has none.
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < text.letters.size(); ++i) {
        const char32_t code = text.letters[i].code;
        width += AdvanceOf(text.letters[i], format);
        if (code == U'\n') {
            result.lines.push_back(MakeLine(text, format, first, i));
            first = i + 1;
            width = 0;
        } else if (format.wrap && width > ems + kTolerance && code != U' ' && i > first) {
            // With letters and blanks of 1 em and room for 4, "ab cd" overflows at d: the line
            // becomes "ab", its blank is dropped, and the next starts at c with a width of 2.
            // Without a place to break, the word is split before the current letter.
            result.splitsWord |= lastBreak <= first;
            const size_t next = lastBreak > first ? lastBreak : i;
            size_t end = next;
            while (end > first && text.letters[end - 1].code == U' ') --end;
            result.lines.push_back(MakeLine(text, format, first, end));
            first = next;
            // The letters carried over already take up room on the new line.
            width = MakeLine(text, format, first, i + 1).width;
        }
        if (AllowsBreakAfter(code)) lastBreak = i + 1;
    }
    result.lines.push_back(MakeLine(text, format, first, text.letters.size()));
    return result;
}

// The gap above the first line and below the last may hang out of the box.
size_t LinesThatFit(const TextFormat& format, float ems) {
    // The first line needs 1 em and each further one a line height: 3.5 ems at 1.25 hold 3 lines.
    // The upper bound keeps an endless box convertible to an integer.
    return static_cast<size_t>(std::clamp((ems - 1) / format.lineHeight + 1 + kTolerance, 1.0f, 1e6f));
}

bool Fits(const Lines& broken, const TextFormat& format, Vector2 ems) {
    // LinesThatFit grants one line to even the lowest box, so the height is tested as well.
    return !broken.splitsWord && broken.Widest() <= ems.x + kTolerance && ems.y >= 1 &&
           broken.lines.size() <= LinesThatFit(format, ems.y);
}

void PlaceLine(TextLayout& layout, const RichText& text, const TextFormat& format, Line line, bool continues,
               float boxWidth, float baseline) {
    // An empty line has no first letter to take the alignment from.
    if (line.first == line.end) return;
    const float ems = boxWidth / layout.size + kTolerance;
    const bool isCut = continues || line.width > ems;
    const float ellipsis = Font::Advance(kEllipsis, format.bold);
    if (isCut) {
        // Room for the ellipsis is claimed first, then letters are taken off the end until the
        // rest fits.
        line.width += ellipsis;
        while (line.width > ems && line.end > line.first) line.width -= AdvanceOf(text.letters[--line.end], format);
        layout.isCut = true;
    }

    // The first letter decides for the whole line, so a tag further along takes effect from the
    // next one.
    const float align = text.letters[line.first].align.value_or(format.align.x);
    Vector2 pen((boxWidth - line.width * layout.size) * align, baseline);
    for (size_t i = line.first; i < line.end; ++i) {
        const float advance = AdvanceOf(text.letters[i], format) * layout.size;
        layout.letters.push_back({text.letters[i].code, static_cast<int>(i), pen, advance});
        pen.x += advance;
    }
    if (isCut) {
        // The ellipsis counts as the last letter kept, or as the first of the line if none was.
        const size_t last = std::max(line.end, line.first + 1) - 1;
        layout.letters.push_back({kEllipsis, static_cast<int>(last), pen, ellipsis * layout.size});
    }
}

}  // namespace

Vector2 TextLayout::Measure(const RichText& text, const TextFormat& format, float width) {
    const Lines broken = Break(text, format, width / format.size);
    // A word that is too long is shrunk rather than split, so it takes no more lines.
    const bool staysWhole = broken.splitsWord && std::ranges::none_of(text.letters, [](const RichText::Letter& letter) {
                                return AllowsBreakAfter(letter.code) || letter.code == U'\n';
                            });
    const float lineCount = staysWhole ? 1 : static_cast<float>(broken.lines.size());
    return Vector2(broken.Widest(), lineCount * format.lineHeight) * format.size;
}

TextLayout TextLayout::Fit(const RichText& text, const TextFormat& format, Vector2 box) {
    TextLayout layout{.size = format.size};
    const float leastSize = format.size * format.leastScale;
    Lines broken = Break(text, format, box.x / layout.size);
    while (layout.size > leastSize && !Fits(broken, format, box / layout.size)) {
        // Starting from 32 with a least scale of 0.5, the sizes are 30.4, 28.9 and so on, and the
        // last step lands exactly on 16.
        layout.size = std::max(leastSize, layout.size * kShrinkStep);
        broken = Break(text, format, box.x / layout.size);
    }

    const size_t shown = std::min(broken.lines.size(), LinesThatFit(format, box.y / layout.size));
    const float lineHeight = format.lineHeight * layout.size;
    // This can be negative: one line of 40 centred in a box of 32 starts at -4, with only its gap
    // hanging out.
    const float top = (box.y - static_cast<float>(shown) * lineHeight) * format.align.y;
    for (size_t i = 0; i < shown; ++i) {
        const float baseline = top + (static_cast<float>(i) + 0.5f) * lineHeight + kBaselineDrop * layout.size;
        const bool continues = i + 1 == shown && shown < broken.lines.size();
        PlaceLine(layout, text, format, broken.lines[i], continues, box.x, baseline);
    }
    layout.lineCount = static_cast<int>(shown);
    return layout;
}

int TextLayout::LetterAt(Vector2 point) const {
    for (const Placed& placed : letters) {
        const Vector2 offset = point - placed.pen;
        // A line answers within half an em of its middle; at size 32 that is from 27.5 above the
        // baseline to 4.5 below it. The gap between lines gives -1.
        const bool isOnLine = std::abs(offset.y + kBaselineDrop * size) <= size / 2;
        if (isOnLine && offset.x >= 0 && offset.x < placed.advance) return placed.letter;
    }
    return -1;
}

}  // namespace Platform
