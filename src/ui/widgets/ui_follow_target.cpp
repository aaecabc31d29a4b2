#include "ui/widgets/ui_follow_target.h"

#include "field/entities/world/nerova_main_manager.h"
#include "field/map/camera/custom_camera.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "platform/scene/world_place.h"

namespace Game {
namespace {

// Twice the screen's size, and never less than the canvas's own size: in a small window twice its pixels would still
// lie on the canvas, and the element would stay in sight.
Vector2 OutPosition() {
    return glm::max(2.0f * Vector2(Screen::Width(), Screen::Height()), Canvas::kReferenceSize);
}

}  // namespace

NEROVA_DESCRIBE(UIFollowTarget_PGUI,
                FIELDS(MainCanvasRectTransform, OffSetY, OffsetX, Target_UI, UseScreenCliping, Target));
NEROVA_COMPONENT(UIFollowTarget_PGUI);

void UIFollowTarget_PGUI::SetMainCamera(const Handle<Camera>& camera) {
    gameCamera = camera;
    outPosition = OutPosition();
}

void UIFollowTarget_PGUI::OnStart() {
    if (!MainCanvasRectTransform && GetNode()->Parent()) {
        const Handle<Canvas> canvas = GetNode()->Parent()->GetComponentInParent<Canvas>(true);
        if (canvas) MainCanvasRectTransform = canvas->GetRectTransform();
    }
    if (!gameCamera) {
        const auto field = NerovaMainManager::Inst;
        const auto custom = field ? field->CustomCam() : nullptr;
        gameCamera = custom && custom->mainCamera ? custom->mainCamera : Camera::Main();
    }
    if (gameCamera) SetMainCamera(gameCamera);
}

void UIFollowTarget_PGUI::LateUpdate() {
    if (!MainCanvasRectTransform || !gameCamera || !Target_UI) return;
    // The target is mostly a point on a moving body that nothing else reads, so its own matrix is never made.
    if (Target) viewPosition = gameCamera->WorldToViewportPoint(PlaceInWorld(*Target));
    if (!Target || (UseScreenCliping && !IsInSight())) {
        // The window may have changed its size since the camera was set.
        outPosition = OutPosition();
        return Target_UI->SetAnchoredPosition(outPosition);
    }

    // What WorldToScreenPoint would give, without projecting the target again.
    const Vector2 screen = Vector2(viewPosition) * Vector2(Screen::Width(), Screen::Height());
    if (m_CanvasRect != MainCanvasRectTransform) {
        m_CanvasRect = MainCanvasRectTransform;
        m_Canvas = MainCanvasRectTransform->GetComponent<Canvas>();
    }
    const Vector2 local = m_Canvas ? m_Canvas->ScreenToOwnLocal(screen)
                                   : Canvas::ScreenToLocal(MainCanvasRectTransform->GetNode(), screen);
    Target_UI->SetAnchoredPosition(local + Vector2(OffsetX, OffSetY));
}

bool UIFollowTarget_PGUI::IsInSight() const {
    const bool isInFront = gameCamera->orthographic || viewPosition.z > 0;
    return isInFront && viewPosition.x > 0 && viewPosition.x < 1 && viewPosition.y > 0 && viewPosition.y < 1;
}

}  // namespace Game
