/*
 * Holds three independent pieces of UI and camera support. The scroller moves its own node while a
 * dragged object is near the screen's edge, with the direction worked out by a static function
 * that needs no scene. The popup hides itself through its completion action, and the list item
 * base gives derived items the user data, sprite loading and checks against the account.
 */
#include "features/production/windows/small/drag_auto_scroll.h"

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/util/gui.h"
#include "features/production/tables/structure_tables.h"
#include "field/map/camera/touch_camera.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/input/touch_input_controller.h"
#include "field/map/picking/field_picking_controller.h"
#include "framework/util/gui.h"
#include "platform/animation/animator.h"
#include "platform/canvas/image.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(DragItemAutoScroll, FIELDS(relativeBorderSize, autoScrollSpeed));
NEROVA_COMPONENT(DragItemAutoScroll);

void DragItemAutoScroll::OnCreate() {
    // Both are looked up once on this same node; if either is absent, LateUpdate does nothing.
    touchCamera = GetComponent<TouchCamera>();
    fieldPickingController = GetComponent<FieldPickingController>();
}

// On a 1000 by 500 screen with a border of 0.1, the point (950, 30) lies beyond 900 in x and below
// 50 in y, giving the direction (1, -1). In top-down view the screen's y becomes the world's z.
Vector3 DragItemAutoScroll::Step(Vector2 screenPoint, Vector2 screenSize, float border, bool isTopDown,
                                 float distance) {
    Vector2 direction(0);
    if (screenPoint.x < border * screenSize.x) direction.x = -1;
    if (screenPoint.x > (1 - border) * screenSize.x) direction.x = 1;
    if (screenPoint.y < border * screenSize.y) direction.y = -1;
    if (screenPoint.y > (1 - border) * screenSize.y) direction.y = 1;
    // Must come before the normalize, which would divide by zero for a point inside the border.
    if (direction == Vector2(0)) return Vector3(0);
    // Keeps a corner as fast as an edge: (1, -1) becomes about (0.71, -0.71), so the move's length
    // is still the distance.
    direction = glm::normalize(direction);
    const Vector3 move = isTopDown ? Vector3(direction.x, 0, direction.y) : Vector3(direction.x, direction.y, 0);
    return move * distance;
}

void DragItemAutoScroll::LateUpdate() {
    if (!touchCamera || !fieldPickingController || !TouchWrapper::IsFingerDown()) return;
    const Handle<Actor_TouchPickablePart> dragged = fieldPickingController->CurrentlyDraggedPickable;
    const Handle<Camera> camera = touchCamera->Cam();
    const Handle<Node> main = Transform();
    if (!dragged || !camera || !main) return;
    const Vector3 point = camera->WorldToScreenPoint(dragged->GetNode()->Position());
    const Vector3 move =
        Step({point.x, point.y}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())},
             relativeBorderSize, touchCamera->CameraAxes == CameraPlaneAxes::XZ_TOP_DOWN,
             autoScrollSpeed * Time::DeltaTime());
    if (move != Vector3(0)) main->SetPosition(main->Position() + move);
}

NEROVA_DESCRIBE(UIWMItemInputWindow, FIELDS(animator, iconImage));
NEROVA_COMPONENT(UIWMItemInputWindow);

void UIWMItemInputWindow::Show(const Values& values) {
    PopupUI::Show(values);
    // Where the show has no animation to wait for, its completion has run already and this one waits for a closer.
    completeAction.Add(this, [this] { Hide(); });
    // Without an argument the image keeps the sprite it already has.
    if (values.Has(0)) iconImage->SetSprite(GUI::GetIconSprite(values.Get<int>(0)));
}

void UIWindowBaseItem::_OnAwake() {
    MonoBase::_OnAwake();
    usrData = UserDB();
}

Ref<Sprite> UIWindowBaseItem::ResourceLoad(const std::string& resourceName, const std::string& resourcePath) const {
    // The two strings are joined without a separator, so the path has to bring its own trailing
    // slash.
    return NN::GUI::LoadSprite(resourcePath + resourceName);
}

bool UIWindowBaseItem::IsGold() const {
    return data && data->buyAmount >= UserAccount()->userLife;
}

bool UIWindowBaseItem::IsCash() const {
    return data && data->buyAmount >= UserAccount()->userCash;
}

}  // namespace Game
