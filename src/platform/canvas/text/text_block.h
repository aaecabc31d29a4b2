// A styled text that is laid out once for its box and then drawn in every frame.
#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/canvas_element.h"
#include "platform/canvas/theme.h"

namespace Platform {

class TextBlock {
public:
    const RichText& Content() const { return m_Content; }
    void SetContent(RichText content);
    const TextStyle& Style() const { return m_Style; }
    TextStyle& EditStyle();
    void SetColor(const Color& color) { m_Style.color = color; }
    // The colours the letters of a link are drawn in, one for each letter in order, and a way to paint them anew.
    std::vector<Color> LinkColors(int link) const;
    void SetLinkColors(int link, const std::vector<Color>& colors);

    const TextLayout& LayoutIn(Vector2 box);
    void Paint(const Painting& painting);

private:
    enum class Pass { Shadow, Outline, Letters };

    void PaintPass(const Painting& painting, Pass pass);
    Color ColorOf(const RichText::Letter& letter) const;

    RichText m_Content;
    TextStyle m_Style = Theme::GetTextStyle("body");
    std::optional<TextLayout> m_Layout;
    Vector2 m_Box{0};
};

}  // namespace Platform
