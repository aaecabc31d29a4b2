// A label. It knows the tags of RichText, wraps, and shrinks to fit its rectangle.
#pragma once

#include <string>

#include "platform/canvas/image.h"
#include "platform/canvas/text/text_block.h"

namespace Platform {

class Text : public Graphic {
public:
    static void Describe(Type<Text>& type);

    // Names the function that turns a key into its text in the player's language. Until then a key shows as it is.
    static void SetLocalizer(std::string (*localize)(const std::string& key));
    static std::string Localize(const std::string& key);
    // Looks the keys of all labels up again, after a change of language.
    static void RefreshLocalized();

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    // Without the tags.
    std::string PlainText() const { return m_Block.Content().Plain(); }

    Color GetColor() const override { return m_Block.Style().color; }
    void SetColor(const Color& color) override { m_Block.SetColor(color); }
    float FontSize() const { return m_Block.Style().format.size; }
    void SetFontSize(float size) { EditStyle().format.size = size; }
    // A text style of the theme. The alignment stays.
    void SetStyle(std::string_view name);
    // The size of the text without wrapping.
    Vector2 PreferredSize() const;
    // Some of it is cut off, although it has shrunk as far as it may.
    bool IsCut();

    // The index of the link at a pixel, or -1.
    int LinkAt(Vector2 screen);
    const std::string& LinkAddress(int link) const { return m_Block.Content().links.at(link); }
    // The colours of the letters of a link, in order, and to draw them in others.
    std::vector<Color> LinkColors(int link) const { return m_Block.LinkColors(link); }
    void SetLinkColors(int link, const std::vector<Color>& colors) { m_Block.SetLinkColors(link, colors); }

    void Paint(const Painting& painting) override { m_Block.Paint(painting); }
    float ContentWidth() override { return PreferredSize().x; }
    float ContentHeight(float width) override;

protected:
    void OnEnable() override;

private:
    TextStyle& EditStyle();
    void Show(std::string text);
    void ShowKey();
    Rect InnerRect() const;

    std::string m_Key;
    std::string m_Text;
    TextBlock m_Block;
};

}  // namespace Platform
