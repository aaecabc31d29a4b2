#include "platform/canvas/controls/input_field.h"

#include "platform/canvas/event_system.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

constexpr float kLeastWidth = 320;
constexpr float kCaretWidth = 3;
constexpr float kBlinkSeconds = 1;
// In ems, around the baseline.
constexpr float kCaretHeight = 1.1f;
constexpr float kCaretDescent = 0.2f;

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    for (const char* name : {"fontSize", "color", "bold", "align"}) {
        type.Attribute(name, [name](InputField& field, auto value) { field.m_Block.EditStyle().Set(name, value); });
    }
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(characterLimit, multiline, onValueChanged, onEndEdit, onSelect));
    type.Attribute("text", [](InputField& field, auto value) { field.m_Text = DecodeUtf8(value); })
        .Field("placeholder", &InputField::m_Placeholder)
        .Copied(&InputField::m_Text)
        .Copied(&InputField::m_Block);
}
NEROVA_COMPONENT(InputField);

InputField::InputField() {
    m_Block.EditStyle().Set("align", "left");
}

void InputField::SetText(const std::string& text) {
    std::u32string limited = DecodeUtf8(text);
    if (characterLimit > 0) limited = limited.substr(0, characterLimit);
    Change(limited, limited.size());
}

void InputField::SetPlaceholder(std::string key) {
    m_Placeholder = std::move(key);
    Show();
}

void InputField::Focus() {
    if (m_IsFocused || !IsUsable()) return;
    EventSystem::SetSelected(GetNode());
    m_IsFocused = true;
    m_Caret = m_Text.size();
    Show();
    onSelect(GetText());
}

void InputField::OnDeselect() {
    if (!std::exchange(m_IsFocused, false)) return;
    Show();
    onEndEdit(GetText());
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    m_IsFocused = false;
}

void InputField::Update() {
    for (const Keystroke& stroke : Input::Keystrokes()) {
        if (m_IsFocused) Take(stroke);
    }
}

void InputField::Take(const Keystroke& stroke) {
    if (!stroke.text.empty()) return Insert(stroke.text);
    switch (stroke.key) {
        case Key::Enter:
            return multiline ? Insert("\n") : EventSystem::SetSelected(nullptr);
        case Key::Backspace:
            if (m_Caret > 0) Erase(m_Caret - 1);
            return;
        case Key::Delete:
            return Erase(m_Caret);
        case Key::Left:
            return Change(m_Text, std::max<size_t>(m_Caret, 1) - 1);
        case Key::Right:
            return Change(m_Text, m_Caret + 1);
        case Key::Paste:
            return Insert(Device::Clipboard());
        case Key::Home:
            return Change(m_Text, 0);
        case Key::End:
            return Change(m_Text, m_Text.size());
        default:
            return;
    }
}

void InputField::Insert(const std::string& text) {
    std::u32string changed = m_Text;
    size_t caret = std::min(m_Caret, changed.size());
    for (const char32_t code : DecodeUtf8(text)) {
        const bool isFull = characterLimit > 0 && changed.size() >= static_cast<size_t>(characterLimit);
        const bool isPrintable = code >= U' ' || (multiline && code == U'\n');
        if (isFull || !isPrintable || (acceptsCharacter && !acceptsCharacter(EncodeUtf8({&code, 1})))) continue;
        changed.insert(caret++, 1, code);
    }
    Change(changed, caret);
}

void InputField::Erase(size_t position) {
    Change(std::u32string(m_Text).erase(position, 1), position);
}

void InputField::Change(std::u32string text, size_t caret) {
    m_Caret = std::min(caret, text.size());
    if (text == m_Text) return;
    m_Text = std::move(text);
    Show();
    onValueChanged(GetText());
}

void InputField::Show() {
    const bool showsPlaceholder = m_Text.empty() && !m_IsFocused;
    RichText shown = RichText::Literal(showsPlaceholder ? Text::Localize(m_Placeholder) : GetText());
    if (showsPlaceholder) {
        for (RichText::Letter& letter : shown.letters) letter.color = Theme::GetColor("muted/70");
    }
    // A blank after the text gives the caret a place on an empty line too.
    shown.letters.push_back({.code = U' '});
    m_Block.SetContent(std::move(shown));
}

void InputField::Paint(const Painting& painting) {
    m_Block.Paint(painting);
    if (m_IsFocused && Repeat(Time::UnscaledNow(), kBlinkSeconds) < kBlinkSeconds / 2) PaintCaret(painting);
}

void InputField::PaintCaret(const Painting& painting) {
    const TextLayout& layout = m_Block.LayoutIn(painting.inner.Size());
    Vector2 pen(0);
    for (const TextLayout::Placed& placed : layout.letters) {
        if (static_cast<size_t>(placed.letter) < m_Caret) pen = placed.pen + Vector2(placed.advance, 0);
        if (static_cast<size_t>(placed.letter) == m_Caret) pen = placed.pen;
    }
    const float bottom = painting.inner.Max().y - pen.y - kCaretDescent * layout.size;
    painting.list.AddQuad({painting.inner.x + pen.x, bottom, kCaretWidth, kCaretHeight * layout.size}, nullptr,
                          painting.shade.Apply(Theme::GetColor("accent")));
}

float InputField::ContentWidth() {
    return kLeastWidth;
}

float InputField::ContentHeight(float width) {
    return m_Block.Style().format.size * m_Block.Style().format.lineHeight;
}

}  // namespace Platform
