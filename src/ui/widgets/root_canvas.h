// The root of a scene's windows. It scales them with the screen's height from 2:1 up, and with its width below that.
#pragma once

#include "framework/core/object.h"
#include "platform/scene/component.h"

namespace Platform {
class Canvas;
class RectTransform;
}  // namespace Platform

namespace Game {

class RootCanvas : public Component {
public:
    // The one that was created last.
    static Handle<RootCanvas> Inst() { return _Inst; }

    const Handle<RectTransform>& canvasRectTransformRef() const { return canvasRectTransform; }

    Handle<Canvas> rootCanvas;

private:
    void OnCreate() override;
    // In every frame, as the player may resize the window.
    void Update() override { MatchScreen(); }
    void MatchScreen();

    static inline Handle<RootCanvas> _Inst;
    Handle<RectTransform> canvasRectTransform;
};

}  // namespace Game
