/*
 * Shows a string, given directly or looked up by key, as a label. Changes of text go through Show,
 * which parses the tags into the block, and changes of style through EditStyle; both mark the
 * layout as out of date. Questions about what is on screen settle the rectangle first.
 */
#include "platform/canvas/text.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

// Set once while the program loads, so it outlives the resets that start the game again.
std::string (*g_Localize)(const std::string&) = nullptr;

}  // namespace

void Text::Describe(Type<Text>& type) {
    for (const char* name : {"fontSize", "bold", "outline", "align", "wrap", "shrink"}) {
        type.Attribute(name, [name](Text& text, std::string_view value) { text.EditStyle().Set(name, value); });
    }
    type.Attribute("style", &Text::SetStyle)
        .Attribute("text", [](Text& text, std::string_view value) { text.Show(std::string(value)); })
        .Property("color", &Text::GetColor, &Text::SetColor)
        .Field("key", &Text::m_Key)
        .Copied(&Text::m_Text)
        .Copied(&Text::m_Block);
}
NEROVA_COMPONENT(Text);

void Text::SetLocalizer(std::string (*localize)(const std::string&)) {
    g_Localize = localize;
}

std::string Text::Localize(const std::string& key) {
    return g_Localize && !key.empty() ? g_Localize(key) : key;
}

// Inactive labels look their keys up when they are next enabled.
void Text::RefreshLocalized() {
    for (const Handle<Text>& text : Node::FindComponents<Text>()) text->ShowKey();
}

void Text::SetText(std::string text) {
    // Without this, the next ShowKey would put the key's text back.
    m_Key.clear();
    Show(std::move(text));
}

void Text::SetStyle(std::string_view name) {
    TextStyle style = Theme::GetTextStyle(name.empty() ? "body" : name);
    // Copied from the current style before the assignment below overwrites it.
    style.format.align = m_Block.Style().format.align;
    EditStyle() = style;
}

Vector2 Text::PreferredSize() const {
    return TextLayout::Measure(m_Block.Content(), m_Block.Style().format);
}

float Text::ContentHeight(float width) {
    return TextLayout::Measure(m_Block.Content(), m_Block.Style().format, width).y;
}

bool Text::IsCut() {
    return m_Block.LayoutIn(InnerRect().Size()).isCut;
}

int Text::LinkAt(Vector2 screen) {
    const Rect inner = InnerRect();
    const Vector2 local = Canvas::ScreenToLocal(GetNode(), screen);
    // Letters are measured downwards from the top left corner, while y runs upwards here: with the
    // top at 50, a point at 30 lies 20 down.
    const int letter = m_Block.LayoutIn(inner.Size()).LetterAt({local.x - inner.x, inner.Max().y - local.y});
    return letter < 0 ? -1 : m_Block.Content().letters[letter].link;
}

void Text::OnEnable() {
    Graphic::OnEnable();
    ShowKey();
}

TextStyle& Text::EditStyle() {
    InvalidateLayout();
    return m_Block.EditStyle();
}

void Text::Show(std::string text) {
    // Equal text costs neither parsing nor layout, so enabling an unchanged label is cheap.
    if (text == m_Text) return;
    m_Text = std::move(text);
    m_Block.SetContent(RichText::Parse(m_Text));
    InvalidateLayout();
}

void Text::ShowKey() {
    if (!m_Key.empty()) Show(Localize(m_Key));
}

Rect Text::InnerRect() const {
    const Handle<RectTransform> rect = GetRectTransform();
    // LastInnerRect alone would give the result of the previous pass.
    rect->Settle();
    return rect->LastInnerRect();
}

}  // namespace Platform
