/*
 * Keeps a single tooltip under a canvas root of its own and fills it from events of the UI bus.
 * UITooltipSystem builds the root and the object beneath it, and passes the events on to InitData,
 * which resets the rows and fills in what the data contains. Update then works on each frame with
 * a touch: it moves the tooltip onto its target, chooses a side from the finger's place and pushes
 * the tooltip back inside the pivot's rectangle. The end of the first touch hides it.
 */
#include "ui/widgets/tooltips/ui_tooltip_system.h"

#include "data/account/user_account_system.h"
#include "features/production/windows/material_item_object.h"
#include "field/map/input/touch_input_controller.h"
#include "framework/core/framework.h"
#include "framework/util/date_time_util.h"
#include "framework/util/go.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/widgets/counters/account_values.h"
#include "ui/window/system/gui_camera_system.h"

namespace Game {
namespace {

constexpr const char* kRootPath = "GUI/Tooltip/UITooltipRoot";
constexpr const char* kObjectPath = "GUI/Tooltip/UITooltipObject";
constexpr const char* kShortOpen = "<color=#c72117>";
constexpr const char* kShortClose = "</color>";
constexpr int kLifeID = 1;
constexpr int kCashID = 2;
constexpr size_t kUpperRowSlots = 3;
constexpr float kFingerGap = 60;
constexpr float kBottomGap = 120;
constexpr float kPlaneDistance = 50;

void Show(const Handle<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

}  // namespace

NEROVA_DESCRIBE(UITooltipObject, FIELDS(container, topGroup, timeGroup, center_ImageGroup_Top, center_ImageGroup_Bottom,
                                        center_TextGroup, bottomGroup, text_Title, text_Time, text_BotteomText,
                                        text_Center, itemObject));
NEROVA_COMPONENT(UITooltipObject);

void UITooltipObject::Initialize(const Handle<Camera>& cam, const Handle<Node>& pivot) {
    uiCamera = cam;
    tooltipPivot = pivot;
    Pivotrect = pivot;
    rect = GetNode();
    strMaker = Framework::Get() && Framework::Get()->standard ? Framework::Get()->standard->stringMaker : nullptr;
}

void UITooltipObject::InitData(const ToolTipInfoData& data) {
    // Data without a target hides the tooltip and leaves its contents as they were.
    if (!data.attach) {
        GetNode()->SetActive(false);
        return;
    }
    followAttach = true;
    fixedPos = data.fixedPos;
    GetNode()->SetActive(true);
    // The setters below return early on empty data, so a row of the previous tooltip would stay
    // visible if it were not hidden here.
    for (const auto& row : {topGroup, timeGroup, center_ImageGroup_Top, center_TextGroup, bottomGroup})
        Show(row, false);
    // SetItem passes over slots without an item, so each slot is emptied first.
    for (const auto& slot : itemObject) {
        if (slot) slot->Clear();
    }
    AttachToTarget(data.attach, data.offset);
    SetTitle(data.title);
    SetCenterText(data.centerStr);
    SetBottomText(data.bottomStr);
    SetItem(data.itemTIDArray, data.iconTIDArray, data.countArray);
    SetTime(data.productTime);
}

void UITooltipObject::AttachToTarget(const Handle<Node>& target, const Vector3& offset) {
    if (!target) return;
    targetTransform = target;
    offsetPos = offset;
    MoveOntoTarget();
    SetInScrollRect(target);
}

void UITooltipObject::MoveOntoTarget() {
    // The order matters: the target's world position comes first, and the offset is then added to
    // the local position that results, in the pivot's units.
    GetNode()->SetPosition(targetTransform->Position());
    GetNode()->SetLocalPosition(GetNode()->LocalPosition() + offsetPos);
}

void UITooltipObject::SetInScrollRect(const Handle<Node>& target) {
    // The list is looked for two levels above the target, as the parent of the node that holds the
    // cells. Only a horizontal one is remembered, and a target outside such a list leaves the
    // earlier one in place.
    const Handle<Node> parent = target->Parent();
    const Handle<Node> grandparent = parent ? parent->Parent() : nullptr;
    const auto list = grandparent ? grandparent->GetComponent<RecycledList>() : nullptr;
    if (list && list->IsHorizontal()) itemScrollRect = grandparent;
}

void UITooltipObject::SetTitle(const std::string& title) {
    if (title.empty()) return;
    Show(topGroup, true);
    if (text_Title) {
        text_Title->GetNode()->SetActive(true);
        text_Title->SetText(title);
    }
}

void UITooltipObject::SetCenterText(const std::string& text) {
    if (text.empty()) return;
    Show(center_TextGroup, true);
    if (text_Center) text_Center->SetText(text);
}

void UITooltipObject::SetBottomText(const std::string& text) {
    if (!text.empty() && text_BotteomText) text_BotteomText->SetText(text);
}

void UITooltipObject::SetItem(const std::vector<int>& itemID, const std::vector<int>& iconID,
                              const std::vector<int>& count) {
    // The icons decide how many slots are considered. The other arrays may be shorter: a missing
    // item id reads as 0 and skips the slot, and a missing count reads as 0 required.
    if (iconID.empty()) return;
    const auto accounts = Framework::GetGameSystem<UserAccountSystem>();
    Show(center_ImageGroup_Top, true);
    // The lower row appears from the fourth icon on.
    Show(center_ImageGroup_Bottom, iconID.size() > kUpperRowSlots);
    for (size_t i = 0; i < iconID.size() && i < itemObject.size(); ++i) {
        const int item = i < itemID.size() ? itemID[i] : 0;
        if (item == 0 || !itemObject[i]) continue;
        const int required = i < count.size() ? count[i] : 0;
        std::string text;
        // Life and cash are read as account values, with 0 for an absent one, while other items
        // are counted in the storage.
        if (item == kLifeID || item == kCashID) {
            const auto current = AccountValue(item == kLifeID ? eLocalCategory::Life : eLocalCategory::NerovaCash);
            text = SetNonItemCount(accounts, iconID[i], current.value_or(0), required);
        } else {
            text = SetItemCount(accounts ? accounts->GetStoredProductCount(item) : static_cast<int>(StoredCount(item)),
                                required);
        }
        itemObject[i]->Initialize(iconID[i], text);
    }
}

// With 2 of 5 the 2 is coloured and " /5" follows; with 5 of 5 the text is a plain "5 / 5".
std::string UITooltipObject::SetItemCount(int myCount, int requiredCount) {
    if (myCount < requiredCount) {
        return std::string(kShortOpen) + std::to_string(myCount) + kShortClose + " /" + std::to_string(requiredCount);
    }
    return std::to_string(myCount) + " / " + std::to_string(requiredCount);
}

// Only the requirement is shown, not the balance: a required 100 is coloured at a balance of 99
// and plain at 100.
std::string UITooltipObject::SetNonItemCount(const Handle<UserAccountSystem>&, int, int64_t curCount,
                                             int requiredCount) {
    const std::string required = std::to_string(requiredCount);
    return curCount < requiredCount ? kShortOpen + required + kShortClose : required;
}

void UITooltipObject::SetTime(int seconds) {
    if (seconds <= 0) return;
    Show(timeGroup, true);
    if (text_Time) text_Time->SetText(DateTimeUtil::ConvertSecToRemainingTime(seconds, false, false));
}

void UITooltipObject::Update() {
    const std::vector<Touch> touches = InputHelper::GetTouches();
    // Without a touch nothing changes, so the tooltip keeps its place and stays visible.
    if (touches.empty()) return;
    if (touches.front().IsOver()) {
        GetNode()->SetActive(false);
        return;
    }
    // Starting from the target again in each frame follows a target that moves, and drops the
    // correction that KeepInside made in the last frame.
    if (targetTransform) MoveOntoTarget();
    // A fixed tooltip keeps the offset it was given and is not pushed inside the area.
    if (fixedPos) return;
    const Vector2 screen = touches.front().position;
    // Before any list has been seen, the finger counts as outside one.
    if (followAttach && !(itemScrollRect && Canvas::ContainsScreenPoint(itemScrollRect, screen))) {
        relativeUIPos = Vector3(Canvas::ScreenToLocal(tooltipPivot, screen), 0);
        // MoveOntoTarget uses the new offset from the next frame on; this frame's position still
        // comes from the old one.
        ChooseSide(Vector2(relativeUIPos));
    }
    KeepInside();
}

void UITooltipObject::ChooseSide(Vector2 pointer) {
    const Vector2 size = RectTransform::Of(rect)->Size();
    const Rect area = RectTransform::Of(Pivotrect)->GetRect();
    // Later tests override earlier ones: right of the target by default, left of it near the right
    // edge, below it near the top, and above it near the bottom, which wins in a corner. A tooltip
    // of 200 by 100 starts with the offset (160, -50); with the area's right edge at 500, a
    // pointer beyond x 240 turns that into (-160, -50).
    Vector3 offset{size.x * 0.5f + kFingerGap, size.y * -0.5f, 0};
    if (pointer.x > area.Max().x - size.x - kFingerGap) offset = {size.x * -0.5f - kFingerGap, size.y * -0.5f, 0};
    if (pointer.y > area.Max().y - size.y) offset = {0, -kFingerGap - size.y, 0};
    if (pointer.y < area.Min().y + kBottomGap) offset = {0, kFingerGap, 0};
    offsetPos = offset;
}

void UITooltipObject::KeepInside() {
    const Vector2 size = RectTransform::Of(rect)->Size();
    const Rect area = RectTransform::Of(Pivotrect)->GetRect();
    // The position stands for the middle of the tooltip's lower edge, hence half the width to each
    // side but the full height upwards. With a right edge at 500 and a width of 200, an x of 450
    // becomes 400.
    Vector3 position = GetNode()->LocalPosition();
    if (area.Max().x < position.x + size.x * 0.5f) position.x = area.Max().x - size.x * 0.5f;
    // The left edge is tested after the right and the bottom after the top, so these two win when
    // the tooltip is larger than the area.
    if (area.Min().x > position.x - size.x * 0.5f) position.x = area.Min().x + size.x * 0.5f;
    if (area.Max().y < position.y + size.y) position.y = area.Max().y - size.y;
    if (position.y < area.Min().y) position.y = area.Min().y;
    GetNode()->SetLocalPosition(position);
}

void UITooltipSystem::Initialize() {
    GameSystemMonoBase::Initialize();
    uIEventInteractiveSystem = Framework::GetGameSystem<UIEventInteractiveSystem>();
    if (const auto cameras = Framework::GetSystem<GUICameraSystem>()) uiCam = cameras->GetCamera();
    mainCam = Camera::Main();
    if (const Handle<Node> rig = mainCam ? mainCam->GetNode()->Parent() : nullptr) {
        touchInputController = rig->GetComponent<TouchInputController>();
    }
    _AddEventListener();
    // The order counts: the root's canvas needs uiCam from above, and the object needs the
    // tooltipPivot that the root supplies.
    SetTooltipRoot();
    LoadTooltipObject();
}

void UITooltipSystem::_OnAddEventListener() {
    UIEvents()->Event_OnTooltip.Add(this, &UITooltipSystem::OnToolTipEvent);
    UIEvents()->Event_OnTooltipChangeTarget.Add(this, &UITooltipSystem::OnTooltipChangeTarget);
}

void UITooltipSystem::_OnRemoveEventListener() {
    UIEvents()->Event_OnTooltip.Remove(this, &UITooltipSystem::OnToolTipEvent);
    UIEvents()->Event_OnTooltipChangeTarget.Remove(this, &UITooltipSystem::OnTooltipChangeTarget);
}

void UITooltipSystem::SetTooltipRoot() {
    const Handle<Node> root = GO::MakeSceneNodeFromTemplate(kRootPath, true);
    // Without a root the pivot stays null and LoadTooltipObject gives up too; the event handlers
    // then find no tooltipObject and do nothing.
    if (!root) return;
    root->SetParent(GetNode(), false);
    root->SetLocalPosition(Vector3(0));
    root->SetLocalScale(Vector3(1));
    root->SetLocalRotation(Quaternion(1, 0, 0, 0));
    if (const auto canvas = root->GetComponent<Canvas>()) {
        canvas->SetCamera(uiCam);
        canvas->planeDistance = kPlaneDistance;
    }
    // The root's first child is the area in which the tooltip is placed and kept.
    tooltipPivot = root->GetChild(0);
}

void UITooltipSystem::LoadTooltipObject() {
    if (!tooltipPivot) return;
    tooltipObject = GO::MakeSceneNodeFromTemplate<UITooltipObject>(kObjectPath, true);
    if (!tooltipObject) return;
    const Handle<Node> node = tooltipObject->GetNode();
    node->SetParent(tooltipPivot, false);
    node->SetLocalPosition(Vector3(0));
    node->SetLocalScale(Vector3(1));
    node->SetLocalRotation(Quaternion(1, 0, 0, 0));
    tooltipObject->Initialize(uiCam, tooltipPivot);
    tooltipObject->GetNode()->SetActive(false);
}

void UITooltipSystem::OnToolTipEvent(const Ref<UIEvent::Event_TooltipData>& data) {
    if (tooltipObject) tooltipObject->InitData(data->tooltipData);
}

void UITooltipSystem::OnTooltipChangeTarget(const Ref<UIEvent::TooltipTargetData>& data) {
    // The present offset is handed back in, so only the target changes.
    if (tooltipObject) tooltipObject->AttachToTarget(data->targetObj, tooltipObject->offsetPos);
}

void UITooltipSystem::ToolTipOff() {
    if (!tooltipObject) return;
    tooltipObject->OnRelease();
    tooltipObject->GetNode()->SetActive(false);
}

}  // namespace Game
