#include "ui/widgets/root_canvas.h"

#include "platform/canvas/canvas.h"
#include "platform/core/screen.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_COMPONENT(RootCanvas);

// The canvas names no camera, and so follows the UI camera, which is the default of all canvases.
void RootCanvas::OnCreate() {
    _Inst = this;
    rootCanvas = GetComponent<Canvas>();
    canvasRectTransform = rootCanvas->GetRectTransform();
    MatchScreen();
}

void RootCanvas::MatchScreen() {
    rootCanvas->matchWidthOrHeight = Screen::Width() >= 2 * Screen::Height() ? 1.0f : 0.0f;
}

}  // namespace Game
