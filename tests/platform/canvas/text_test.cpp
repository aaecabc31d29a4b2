/*
 * Checks text in two stages: RichText turns tagged strings into plain letters with colours and
 * links, and TextLayout fits those letters into a box. The sizes come from measuring the same
 * text, so the checks hold whatever the font's metrics are. The last test paints single characters
 * from several scripts.
 */
#include <gtest/gtest.h>

#include "platform/canvas/text/font.h"
#include "platform/canvas/text/text_layout.h"

namespace Platform {
namespace {

TEST(RichText, TagsAreTakenOutAndOtherBracketsStay) {
    // Colour tags vanish even when never closed or closed too often, while unknown names and bad
    // colour codes stay as written. A broken byte becomes the replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"<#ff99bc>-3</color> / 10", "-3 / 10"},
        {"<color=#DB2B21FF>never closed", "never closed"},
        {"<color=red>a</color></color>b", "ab"},
        {"<align=\"right\">a<br>b", "a\nb"},
        {"1 < 2 > 0 <fish> <#xyz> <", "1 < 2 > 0 <fish> <#xyz> <"},
        {"bad \xFF byte", "bad \uFFFD byte"},
    };
    for (const auto& [tagged, plain] : cases) EXPECT_EQ(RichText::Parse(tagged).Plain(), plain);
}

TEST(RichText, ColoursNestAndLinksKeepTheirAddress) {
    const RichText text = RichText::Parse("<#f00>a<#0f0>b</color>c</color><link=\"https://x.test/?a=1\">d</link>e");
    // Letters are counted without tags, so a to e are 0 to 4. Closing green brings c back to red,
    // and -1 means no link.
    EXPECT_EQ(text.letters[1].color, Color::Green());
    EXPECT_EQ(text.letters[2].color, Color::Red());
    EXPECT_FALSE(text.letters[3].color);
    EXPECT_EQ(text.links.at(text.letters[3].link), "https://x.test/?a=1");
    EXPECT_EQ(text.letters[4].link, -1);
}

TEST(TextLayout, WrapsThenShrinksThenCuts) {
    const RichText text = RichText::Parse("Small fish swim around the living stone");
    const TextFormat format;
    const Vector2 natural = TextLayout::Measure(text, format);

    const TextLayout exact = TextLayout::Fit(text, format, natural);
    EXPECT_EQ(std::pair(exact.lineCount, exact.size), std::pair(1, format.size));
    // Wrapping comes first: 0.7 of the width needs a second line, and there is height for two.
    // Below, 0.8 of the width with height for one line leaves only shrinking.
    const TextLayout wrapped = TextLayout::Fit(text, format, natural * Vector2(0.7f, 2));
    EXPECT_EQ(std::pair(wrapped.lineCount, wrapped.size), std::pair(2, format.size));
    const TextLayout shrunk = TextLayout::Fit(text, format, natural * Vector2(0.8f, 1));
    EXPECT_LT(shrunk.size, format.size);
    EXPECT_FALSE(shrunk.isCut);
    const TextLayout cut = TextLayout::Fit(text, format, natural * Vector2(0.2f, 0.6f));
    EXPECT_TRUE(cut.isCut);
    EXPECT_EQ(cut.letters.back().code, U'…');
}

TEST(TextLayout, ANumberShrinksRatherThanBreaks) {
    const RichText text = RichText::Parse("1,234,567");
    // There is height for three lines, yet the number stays on one.
    EXPECT_EQ(TextLayout::Fit(text, {}, TextLayout::Measure(text, {}) * Vector2(0.7f, 3)).lineCount, 1);
}

TEST(Font, HasLatinKoreanJapaneseAndEmoji) {
    for (const char32_t code : std::u32string_view(U"Aé×한똠あ漢✓🐟")) {
        const GlyphPicture picture = Font::Paint(code, true, 32, 0);
        EXPECT_GT(picture.bitmap.width, 4) << static_cast<int>(code);
        EXPECT_EQ(picture.hasOwnColors, code == U'🐟');
    }
}

}  // namespace
}  // namespace Platform
