// Opens the links of the text on its node in the browser, and highlights the one under the pointer.
#pragma once

#include <vector>

#include "framework/core/object.h"
#include "platform/canvas/pointer.h"
#include "platform/scene/component.h"

namespace Platform {
class Camera;
class Canvas;
class Text;
}  // namespace Platform

namespace Game {

class OpenHyperlinks : public Component, public PressHandler {
public:
    static void Describe(Type<OpenHyperlinks>& type);

    // Finds the canvas above the text and the camera it is seen through, where the template named none.
    void InitSettingMenual();
    void OnPointerClick(const Ref<PointerEvent>& pointer) override;

private:
    void OnCreate() override;
    void LateUpdate() override;

    bool doesColorChangeOnHover = true;
    Color hoverColor = Color::FromBytes(255, 214, 102);
    Handle<Text> pRichLabel;
    Handle<Canvas> pCanvas;
    Handle<Camera> pCamera;
    int pCurrentLink = -1;
    // The colours of the highlighted link's letters before it took the hover colour.
    std::vector<std::vector<Color>> pOriginalVertexColors;
};

}  // namespace Game
