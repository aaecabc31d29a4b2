// Opens the links of the text on its node in the browser, and highlights the one under the pointer.
#pragma once

#include "framework/core/object.h"
#include "platform/canvas/pointer.h"
#include "platform/scene/component.h"

namespace Platform {
class Text;
}

namespace Game {

class OpenHyperlinks : public Component, public PressHandler {
public:
    static void Describe(Type<OpenHyperlinks>& type);

    // Finds the text and lets it take taps.
    void InitSettingMenual();
    void OnPointerClick(const Ref<PointerEvent>& pointer) override;

private:
    void OnCreate() override { InitSettingMenual(); }
    void LateUpdate() override;

    bool doesColorChangeOnHover = true;
    Color hoverColor = Color::FromBytes(255, 214, 102);
    Handle<Text> pRichLabel;
    int pCurrentLink = -1;
};

}  // namespace Game
