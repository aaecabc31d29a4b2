// Keeps a part of a window over an object of the world, and parks it off the screen while that is out of sight.
// The part is anchored at the centre of the canvas.
#pragma once

#include "framework/core/object.h"
#include "platform/scene/component.h"

namespace Platform {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Platform

namespace Game {

class UIFollowTarget_PGUI : public Component {
public:
    static void Describe(Type<UIFollowTarget_PGUI>& type);

    const Handle<Camera>& MainCamera() const { return gameCamera; }
    // Also works out where the element parks while its target is out of sight.
    void SetMainCamera(const Handle<Camera>& camera);

    Handle<RectTransform> MainCanvasRectTransform;
    float OffSetY = 0;
    float OffsetX = 0;
    Handle<RectTransform> Target_UI;
    bool UseScreenCliping = true;
    Handle<Node> Target;
    Vector2 outPosition{0};
    Vector3 viewPosition{0};

private:
    void OnStart() override;
    void LateUpdate() override;
    bool IsInSight() const;

    Handle<Camera> gameCamera;
    // The canvas on MainCanvasRectTransform's node, found again when that changes.
    Handle<RectTransform> m_CanvasRect;
    Handle<Canvas> m_Canvas;
};

}  // namespace Game
