/*
 * Keeps a text, its style and the layout made from both, and draws it. A change of content or
 * style discards the layout, and the next call of LayoutIn makes a new one, as does a different
 * box. Painting goes over the same placed letters up to three times, from back to front.
 */
#include "platform/canvas/text/text_block.h"

#include "platform/canvas/text/glyph_cache.h"

namespace Platform {
namespace {

// Both in ems.
constexpr float kOutlineWidth = 0.1f;
constexpr float kShadowDrop = 0.06f;

}  // namespace

void TextBlock::SetContent(RichText content) {
    m_Content = std::move(content);
    // The old layout refers to letters by index, which the new content may not have.
    m_Layout.reset();
}

TextStyle& TextBlock::EditStyle() {
    // The layout is dropped now, not when the reference is written to, so fetch it anew for each
    // change. SetColor leaves the layout alone, as colour moves no letter.
    m_Layout.reset();
    return m_Style;
}

std::vector<Color> TextBlock::LinkColors(int link) const {
    std::vector<Color> colors;
    for (const RichText::Letter& letter : m_Content.letters) {
        // Letters outside any link carry -1, so a negative link must match nothing.
        if (link >= 0 && letter.link == link) colors.push_back(ColorOf(letter));
    }
    return colors;
}

// A text written anew since the colours were taken may have fewer letters in the link; those there are take them.
void TextBlock::SetLinkColors(int link, const std::vector<Color>& colors) {
    auto color = colors.begin();
    for (RichText::Letter& letter : m_Content.letters) {
        if (color == colors.end()) return;
        if (link >= 0 && letter.link == link) letter.color = *color++;
    }
}

const TextLayout& TextBlock::LayoutIn(Vector2 box) {
    if (!m_Layout || box != m_Box) m_Layout = TextLayout::Fit(m_Content, m_Style.format, box);
    m_Box = box;
    return *m_Layout;
}

void TextBlock::Paint(const Painting& painting) {
    // Each pass covers the whole text, so no letter's outline lies over its neighbour.
    if (m_Style.shadow.a > 0) PaintPass(painting, Pass::Shadow);
    if (m_Style.outline.a > 0) PaintPass(painting, Pass::Outline);
    PaintPass(painting, Pass::Letters);
}

void TextBlock::PaintPass(const Painting& painting, Pass pass) {
    const TextLayout& layout = LayoutIn(painting.inner.Size());
    const float drop = pass == Pass::Shadow ? kShadowDrop * layout.size : 0;
    // The style's alpha fades everything, including letters with colours of their own. ColorOf
    // leaves it out, or it would count twice.
    const Color opacity = Color().WithAlpha(m_Style.color.a);
    for (const TextLayout::Placed& placed : layout.letters) {
        const RichText::Letter& letter = m_Content.letters[placed.letter];
        // The code comes from the placed letter, since an ellipsis borrows only the style of the
        // letter it refers to.
        const Glyph& glyph =
            GlyphCache::Get(placed.code, m_Style.format.bold || letter.bold, layout.size * painting.pixelsPerUnit,
                            pass == Pass::Outline ? kOutlineWidth : 0);
        if (!glyph.texture || (glyph.hasOwnColors && pass != Pass::Letters)) continue;

        Color color = glyph.hasOwnColors ? Color() : ColorOf(letter);
        if (pass != Pass::Letters) color = pass == Pass::Shadow ? m_Style.shadow : m_Style.outline;
        // The layout counts down from the top, the canvas up: with the top at 100, a pen at 30
        // lands at 70, and a shadow a little lower.
        const Vector2 pen(painting.inner.x + placed.pen.x, painting.inner.Max().y - placed.pen.y - drop);
        const Rect quad =
            Rect::FromCorners(pen + glyph.bounds.Min() * layout.size, pen + glyph.bounds.Max() * layout.size);
        painting.list.AddQuad(quad, glyph.texture, painting.shade.Apply(color * opacity), glyph.uv,
                              painting.shade.grey);
    }
}

Color TextBlock::ColorOf(const RichText::Letter& letter) const {
    return letter.color.value_or(m_Style.color.WithAlpha(1));
}

}  // namespace Platform
