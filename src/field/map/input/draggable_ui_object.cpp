/*
 * Keeps an icon under the finger during a drag and tells the input hub when the drag ends. The
 * component is disabled on awake until Initialize gives it an icon, a menu type and a scale. Drags
 * then move the node, and the end of one hides it and passes the stored type on. Menu and
 * harvesting events from elsewhere can hide the node or swap its icon.
 */
#include "field/map/input/draggable_ui_object.h"

#include "field/map/edit/snapping_target.h"
#include "field/map/input/touch_input_controller.h"
#include "framework/core/framework.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/describe.h"
#include "ui/widgets/objects/ui_movable_object.h"

namespace Game {
namespace {

constexpr float kHarvestingSeconds = 0.1f;

}  // namespace

NEROVA_DESCRIBE(DraggableUIObject, FIELDS(type, aspectRatio));
NEROVA_COMPONENT(DraggableUIObject);
NEROVA_COMPONENT(UIDragObject);

void DraggableUIObject::_OnAwake() {
    SetEnabled(false);
    ui_MovableObject = GetNode()->GetComponent<UIMovableObject>();
    gameUserInputSystem = InputHub();
}

void DraggableUIObject::_OnAddEventListener() {
    // The lookup on awake may have found no hub, so it is tried again before listening.
    if (!gameUserInputSystem) gameUserInputSystem = InputHub();
    if (gameUserInputSystem) gameUserInputSystem->myEvent->Event_UIMenuEvent.Add(this, &DraggableUIObject::OnMenuEvent);
    if (const auto snapping = Snapping()) snapping->HarvestingEvent.Add(this, &DraggableUIObject::OnHarvesting);
}

void DraggableUIObject::_OnRemoveEventListener() {
    if (gameUserInputSystem) {
        gameUserInputSystem->myEvent->Event_UIMenuEvent.Remove(this, &DraggableUIObject::OnMenuEvent);
    }
    if (const auto snapping = Snapping()) snapping->HarvestingEvent.Remove(this, &DraggableUIObject::OnHarvesting);
}

void DraggableUIObject::Initialize(int iconTID, const Vector3& position, Vector2 size, eMenu menu, float ratio,
                                   int count) {
    if (ui_MovableObject) {
        ui_MovableObject->AllTrailOff();
        ui_MovableObject->SetIcon(iconTID, count);
        if (ui_MovableObject->image_Icon) RectTransform::Of(ui_MovableObject->image_Icon->GetNode())->SetSize(size);
    }
    GetNode()->SetLocalScale(Vector3(1));
    type = menu;
    aspectRatio = ratio;
    // Uses the same scale as OnDrag, so the icon doesn't jump when the drag starts: at a ratio of
    // 0.5, (400, 200) becomes (200, 100).
    GetNode()->SetLocalPosition(position * aspectRatio);
    SetEnabled(true);
}

void DraggableUIObject::OnDrag(const Ref<PointerEvent>& pointer) {
    if (!TouchWrapper::IsFingerDown()) return;
    // The position comes from the first touch in the list, not from the pointer; with no touch the
    // icon stays where it is.
    const std::vector<Touch> touches = InputHelper::GetTouches();
    if (touches.empty()) return;
    GetNode()->SetLocalPosition(Vector3(touches.front().position.x, touches.front().position.y, 0) * aspectRatio);
}

void DraggableUIObject::OnEndDrag(const Ref<PointerEvent>& pointer) {
    // Hidden first, so that whoever hears the end sees the icon gone.
    GetNode()->SetActive(false);
    if (const auto hub = gameUserInputSystem ? gameUserInputSystem : InputHub()) {
        hub->Send_Event_OnUIInputEndDrag(type, pointer);
    }
}

void DraggableUIObject::OnMenuEvent(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data) {
    if (data->cur_Sel_Menu == eMenu::LevelUp) GetNode()->SetActive(false);
}

void DraggableUIObject::OnHarvesting(EntityUID fieldUID) {
    if (ui_MovableObject) ui_MovableObject->SetIcon(UIObject::kHarvestingIcon, 0);
    // The harvesting icon shows at once, and the routine replaces it after 0.1 seconds.
    StartRoutine(ShowHarvestTool());
}

Routine DraggableUIObject::ShowHarvestTool() {
    co_await Seconds(kHarvestingSeconds);
    if (ui_MovableObject) ui_MovableObject->SetIcon(UIObject::kHarvestIcon, 0);
}

}  // namespace Game
