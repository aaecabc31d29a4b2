// The base of the controls. It darkens its subtree while it is pressed, and greys it while it cannot be used.
#pragma once

#include "platform/canvas/canvas_element.h"
#include "platform/canvas/pointer.h"

namespace Platform {

class Selectable : public CanvasElement, public PressHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool interactable);
    // Interactable, running, and in no group that is switched off.
    bool IsUsable() const;

    void OnPointerDown(const Ref<PointerEvent>& pointer) override { m_IsPressed = IsUsable(); }
    void OnPointerUp(const Ref<PointerEvent>& pointer) override { m_IsPressed = false; }
    void OnPointerExit(const Ref<PointerEvent>& pointer) override { m_IsPressed = false; }
    // Something else has been pressed or selected.
    virtual void OnDeselect() {}

    void ApplyShade(Shade& shade) const override;

    // False keeps the colours as they are, pressed or off.
    bool dims = true;

protected:
    void OnDisable() override { m_IsPressed = false; }

private:
    bool m_IsInteractable = true;
    bool m_IsPressed = false;
    float m_SwitchedOffAt = -1;
};

}  // namespace Platform
