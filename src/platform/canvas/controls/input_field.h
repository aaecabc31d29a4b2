// A box to type in. It takes the keyboard from a click until Enter or a press elsewhere, and shows tags as they stand.
#pragma once

#include <functional>
#include <string>

#include "platform/canvas/controls/selectable.h"
#include "platform/canvas/text/text_block.h"
#include "platform/scene/bindings.h"

namespace Platform {

struct Keystroke;

class InputField : public Selectable {
public:
    static void Describe(Type<InputField>& type);

    InputField();

    std::string GetText() const { return EncodeUtf8(m_Text); }
    // Cuts the text to the limit, and reports a change.
    void SetText(const std::string& text);
    // What shows while it is empty: a key, or a text that is no key.
    void SetPlaceholder(std::string key);

    bool IsFocused() const { return m_IsFocused; }
    void Focus();

    void OnPointerClick(const Ref<PointerEvent>& pointer) override { Focus(); }
    void OnDeselect() override;

    void Paint(const Painting& painting) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

    // In characters; 0 is none.
    int characterLimit = 0;
    bool multiline = false;
    // Sees each typed character, in UTF-8, and says whether it is taken.
    std::function<bool(const std::string& character)> acceptsCharacter;
    Bindings<std::string> onValueChanged;
    Bindings<std::string> onEndEdit;
    Bindings<std::string> onSelect;

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override;

private:
    void Update() override;
    void Take(const Keystroke& stroke);
    void Insert(const std::string& text);
    void Erase(size_t position);
    void Change(std::u32string text, size_t caret);
    void Show();
    void PaintCaret(const Painting& painting);

    std::u32string m_Text;
    std::string m_Placeholder;
    size_t m_Caret = 0;
    bool m_IsFocused = false;
    TextBlock m_Block;
};

}  // namespace Platform
