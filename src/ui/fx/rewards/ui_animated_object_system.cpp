/*
 * Keeps a fixed pool of reward icons under one canvas and decides where each flies. Item-get
 * events come in through OnItemGetEvent, which picks a reward, a target and a callback by
 * category; SetResultObject and its siblings then take a free icon, place it and hand it over to
 * fly. If none is free, result and target item rewards are delivered without a flight. The same
 * pool lends icons for dragging: a press from the input system leads to SetDraggableItem, which
 * takes an icon with its flight component switched off. An icon returns to the pool by being
 * hidden with no flight running.
 */
#include "ui/fx/rewards/ui_animated_object_system.h"

#include <algorithm>

#include "bootstrap/game_define.h"
#include "bootstrap/game_resource.h"
#include "data/tables/items_table.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/windows/make/ui_product_item.h"
#include "field/map/input/draggable_ui_object.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "framework/util/go.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/rewards/animated_ui_object.h"
#include "ui/widgets/counters/ui_score_object.h"
#include "ui/widgets/objects/ui_movable_object.h"
#include "ui/window/system/gui_camera_system.h"

namespace Game {
namespace {

using Define_UI::eMenu;

constexpr float kSpread = 0.2f;
constexpr float kRootPlaneDistance = 10;
// A dragged icon is larger than its cell, so that it shows around the finger.
constexpr float kDragScale = 1.4f;

// Null while the field page or its user data window is missing. Categories without a counter of
// their own, such as Item, fall through to the cash counter.
Handle<UIScoreObject> CounterOf(eLocalCategory category) {
    const auto page = UIFieldRootPageWindow::GetInstance();
    const auto counters = page ? page->GetUserDataWindow() : nullptr;
    if (!counters) return nullptr;
    switch (category) {
        case eLocalCategory::Exp:
            return counters->expScore;
        case eLocalCategory::Life:
            return counters->heartScore;
        case eLocalCategory::AO:
            return counters->aoScore;
        case eLocalCategory::Coral:
            return counters->coralScore;
        case eLocalCategory::Seaweeds:
            return counters->seaweedsScore;
        case eLocalCategory::fishAir:
        case eLocalCategory::usableAir:
            return counters->fishairScore;
        case eLocalCategory::Clean:
            return counters->cleanScore;
        case eLocalCategory::DecoPoint:
            return counters->decoPointScore;
        default:
            return counters->cashScore;
    }
}

// The pressed node may lie deep inside the product cell, so the search goes up through its
// parents. A missing cell, product or item gives 0.
int ProductIconOf(const Handle<Node>& cell) {
    const auto product = cell ? cell->GetComponentInParent<UIProductItem>() : nullptr;
    return product && product->itemData ? product->itemData->iconID : 0;
}

}  // namespace

// The order matters: the camera is looked up before the root canvas that uses it, and the root is
// loaded before the icons that are parented to it.
void UIAnimatedObjectSystem::Initialize() {
    GameSystemMonoBase::Initialize();
    uiEventInteractiveSystem = UIBus();
    gameUserInputSystem = Framework::GetGameSystem<GameUserInputSystem>();
    _AddEventListener();
    animatedUIObjList.clear();
    if (const auto cameras = Framework::GetSystem<GUICameraSystem>()) hudCamera = cameras->GetCamera();
    mainCamera = Camera::Main();
    LoadAnimatedUIRootSystem();
    LoadAnimatedUIObject();
}

void UIAnimatedObjectSystem::Clear() {
    GameSystemMonoBase::Clear();
    animatedUIObjList.clear();
}

void UIAnimatedObjectSystem::_OnAddEventListener() {
    GameSystemMonoBase::_OnAddEventListener();
    UIEvents()->Event_UIItemGetEvent.Add(this, &UIAnimatedObjectSystem::OnItemGetEvent);
    // The input events may be absent, unlike the UI events, and are checked here and on removal.
    // Whatever is added here needs its counterpart in _OnRemoveEventListener.
    if (const auto input = InputEvents()) {
        input->Event_OnUIInputPick.Add(this, &UIAnimatedObjectSystem::OnHubPick);
        input->Event_OnUIInputRelease.Add(this, &UIAnimatedObjectSystem::OnHubRelease);
        input->Event_UIMenuEvent.Add(this, &UIAnimatedObjectSystem::OnHubMenu);
    }
}

void UIAnimatedObjectSystem::_OnRemoveEventListener() {
    GameSystemMonoBase::_OnRemoveEventListener();
    UIEvents()->Event_UIItemGetEvent.Remove(this, &UIAnimatedObjectSystem::OnItemGetEvent);
    if (const auto input = InputEvents()) {
        input->Event_OnUIInputPick.Remove(this, &UIAnimatedObjectSystem::OnHubPick);
        input->Event_OnUIInputRelease.Remove(this, &UIAnimatedObjectSystem::OnHubRelease);
        input->Event_UIMenuEvent.Remove(this, &UIAnimatedObjectSystem::OnHubMenu);
    }
}

void UIAnimatedObjectSystem::OnHubPick(const Ref<GameUserInputSystem::Event::UIInputControlEventData>& data) {
    // A pick without pointer data or a pressed node is dropped, and currentMenu keeps its value.
    const Handle<Node> pressed = data->pointerData ? data->pointerData->pressTarget : nullptr;
    if (pressed) OnUIInputPick(data->cur_Sel_Menu, pressed);
}

void UIAnimatedObjectSystem::OnHubRelease(const Ref<GameUserInputSystem::Event::UIInputControlEventData>& data) {
    OnUIRelease(data->cur_Sel_Menu);
}

void UIAnimatedObjectSystem::OnHubMenu(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data) {
    OnUIEvent(data->cur_Sel_Menu);
}

void UIAnimatedObjectSystem::LoadAnimatedUIRootSystem() {
    canvas = GO::MakeSceneNodeFromTemplate<Canvas>(GameResource::AnimatedUIRootPath, true);
    GO::SetParent(canvas->GetNode(), GetNode());
    canvasScaler = canvas;
    // The template's first child holds the icons. Pixel positions are converted into its local
    // space, so icons have to stay directly under it.
    uiRoot = canvas->GetNode()->GetChild(0);
    blockingImage = uiRoot->GetComponent<Image>();
    if (hudCamera) canvas->SetCamera(hudCamera);
    canvas->planeDistance = kRootPlaneDistance;
    canvas->SetSortingOrder(defaultSortOrder);
}

// Makes all fifty icons up front, hidden and therefore free. The pool does not grow afterwards; a
// request beyond it gets null from GetAnimatedUIObject.
void UIAnimatedObjectSystem::LoadAnimatedUIObject() {
    for (int i = 0; i < hudObjectCount; ++i) {
        const auto icon = GO::MakeSceneNodeFromTemplate<AnimatedUIObject>(GameResource::AnimatedUIObjPath, true);
        GO::SetParent(icon->GetNode(), uiRoot, true);
        icon->GetNode()->SetActive(false);
        animatedUIObjList.push_back(icon);
    }
    Canvas::ForceUpdate();
}

// Activating the icon is what marks it as taken. A caller has to send it off or hide it in the
// end, or the pool stays one icon short.
Handle<AnimatedUIObject> UIAnimatedObjectSystem::GetAnimatedUIObject() {
    const auto found = std::ranges::find_if(animatedUIObjList, [](const auto& icon) { return icon->IsFree(); });
    if (found == animatedUIObjList.end()) {
        Logger::Error("Empty Object");
        return nullptr;
    }

    // Its last flight may have left it shrunk, faded or with a trail.
    const Handle<AnimatedUIObject> icon = *found;
    icon->GetNode()->SetLocalScale(Vector3(1));
    icon->ui_MovableObject->AllTrailOff();
    icon->ui_MovableObject->image_Icon->SetColor(Color::White());
    icon->GetNode()->SetActive(true);
    return icon;
}

Handle<AnimatedUIObject> UIAnimatedObjectSystem::TakeFlyingIcon(bool isLocal, const Vector3& position) {
    const Handle<AnimatedUIObject> icon = GetAnimatedUIObject();
    if (!icon) return nullptr;
    // The icon may last have been lent for dragging, which leaves its flight component switched
    // off.
    icon->SetEnabled(true);
    Canvas::ForceUpdate();
    if (isLocal) {
        // Icons are children of uiRoot, so a pixel converted into the root's space can serve
        // directly as the local position.
        icon->GetNode()->SetLocalPosition({Canvas::ScreenToLocal(uiRoot, position), 0});
    } else {
        icon->GetNode()->SetPosition(position);
    }
    return icon;
}

// Lends an icon that does not fly, for dragging or for a crop. It stays taken until its node is
// hidden.
Handle<Node> UIAnimatedObjectSystem::TakeGroundedIcon() {
    const Handle<AnimatedUIObject> icon = GetAnimatedUIObject();
    if (!icon) return nullptr;
    // A dragged seed or product shows above the window it was taken from; the canvas would otherwise keep the order
    // of the icon's last flight, which for AO lies below the windows.
    icon->RaiseAboveWindows();
    // Switching the flight off hides the icon as well.
    icon->SetEnabled(false);
    icon->GetNode()->SetActive(true);
    return icon->GetNode();
}

// Looks for another shown icon on this one's spot and moves samePosIndex along. In a run of hits
// the index goes 1, 2, 3, 0, 1, and a clear spot sets it back to 0. Besides the answer, the index
// is what counts: Spread uses it for the offset and SetResultObject for the delay.
bool UIAnimatedObjectSystem::CheckSamePos(const Handle<Node>& icon) {
    const Rect spot{icon->Position().x, icon->Position().y, kSpread, kSpread};
    const bool isTaken = std::ranges::any_of(animatedUIObjList, [&](const auto& other) {
        const Handle<Node> node = other->GetNode();
        // The icon itself is already active, so it must be left out or it would find itself.
        return node != icon && node->IsActiveSelf() && spot.Contains(node->Position());
    });
    samePosIndex = isTaken ? (samePosIndex + 1) % std::ssize(posPrefbs) : 0;
    return isTaken;
}

void UIAnimatedObjectSystem::Spread(const Handle<Node>& icon) {
    // The first icon on a spot stays put. The second gets index 1 and moves by (-0.2, -0.2), the
    // third index 2 and moves by (-0.2, 0.2).
    if (CheckSamePos(icon)) icon->SetPosition(icon->Position() + posPrefbs.at(samePosIndex));
}

void UIAnimatedObjectSystem::SetResultObject(bool isLocal, const Vector3& position, const Value& reward, int count,
                                             int order, const std::string& iconDesc, const Action<>& callBack) {
    // The target is fixed now, from wherever the category's counter stands at launch.
    const Vector3 target = SetTargetPos(ConvertItemTypeToLocalCategory(reward));
    SetResultObject(isLocal, position, target, reward, count, iconDesc, order, callBack);
}

void UIAnimatedObjectSystem::SetResultObject(bool isLocal, const Vector3& position, const Vector3& target,
                                             const Value& reward, int count, const std::string& iconDesc, int order,
                                             const Action<>& callBack) {
    if (const auto icon = TakeFlyingIcon(isLocal, position)) {
        Spread(icon->GetNode());
        // The turn among icons on the same spot serves as the delay: index 2 waits two steps, 0.4
        // s by default. The flight runs in world space even when the start was a pixel, because
        // the targets are world positions.
        icon->Initialize(target, reward, count, samePosIndex, iconDesc, Vector2(0), false, callBack);
    } else {
        // With every icon in the air the reward still reaches its counter and its caller, a frame later and unseen:
        // the counters and the callers' next steps wait on the arrival.
        const eLocalCategory category = ConvertItemTypeToLocalCategory(reward);
        // The lambda copies category, count and callback, since the references passed in may be
        // gone by the next frame.
        CallLater(0, {this, [=] { AnimatedUIObject::DeliverReward(category, count, callBack); }});
    }
}

// Flies a fish to the world origin with no callback. With no icon free it is simply not shown, and
// no counter misses it, as a fish raises no gain. Here `order` does set the delay.
void UIAnimatedObjectSystem::SetFishObject(const Vector3& position, const Value& fish, int order) {
    if (const auto icon = TakeFlyingIcon(true, position))
        icon->Initialize(Vector3(0), fish, 1, order, {}, Vector2(0), false, nullptr);
}

void UIAnimatedObjectSystem::SetTargetItem(const Vector3& source, const Handle<UIScoreObject>& destination,
                                           const Ref<Items_Data>& item, int count, const Action<>& callBack) {
    if (const auto icon = TakeFlyingIcon(true, source)) {
        Spread(icon->GetNode());
        // Icons from one spot are spread apart but all leave at once, since the delay is 0 steps.
        icon->InitializeTargetItem(destination, item, count, callBack, 0, Vector2(0), false);
    } else {
        // As for a result icon: the counter still takes the count.
        CallLater(0, {this, [=] { AnimatedUIObject::DeliverItem(destination, count, callBack); }});
    }
}

void UIAnimatedObjectSystem::SetFishBotAO(const Vector3& source, const Handle<Node>& target, const Action<>& callBack) {
    // Under a hidden root the flight could not be seen, so no icon is taken for it.
    if (!uiRoot->IsActiveInHierarchy()) return;
    if (const auto icon = TakeFlyingIcon(false, source)) icon->InitializeForFishBotAO(target);
}

Handle<Node> UIAnimatedObjectSystem::SetDraggableItem(const UIEventPayloads::UICropClickEventData& data) {
    return SetDraggableItem(data.objectID, data.uiObj->Position(), data.scale, eMenu::Crop_Seed_Drag);
}

// Places a lent icon at a world position and readies it for dragging. Returns null when the pool
// is empty, which callers have to check.
Handle<Node> UIAnimatedObjectSystem::SetDraggableItem(int id, const Vector3& position, Vector2 size, eMenu type) {
    const Handle<Node> icon = TakeGroundedIcon();
    if (!icon) return nullptr;
    icon->SetPosition(position);
    if (const auto drag = icon->GetComponent<DraggableUIObject>()) {
        // Dragging starts from a pixel, so the icon has to be in its place before its screen
        // position is taken.
        const Vector2 screen = Canvas::LocalToScreen(icon);
        drag->Initialize(id, Vector3(screen.x, screen.y, 0), size, type, UIFieldRootPageWindow::relativeUIAspectRatio,
                         0);
    }
    return icon;
}

void UIAnimatedObjectSystem::SetCropObject(int itemID, const Handle<Node>& target, Vector2 size) {
    const Handle<Node> icon = TakeGroundedIcon();
    const auto crop = icon ? icon->GetComponent<CropUIObject>() : nullptr;
    if (!crop) return;
    const auto item = Framework::GetTable<Items_Table>()->GetData(itemID);
    // The camera cached in Initialize may have been missing then, so the current main camera
    // stands in. An unknown item gets icon 0.
    crop->Initialize(item ? item->iconID : 0, mainCamera ? mainCamera : Camera::Main(), target, size.x, size.y,
                     UIFieldRootPageWindow::relativeUIAspectRatio);
}

// Picks the point that an icon of this category flies to. Without a field page or its counters
// that is the world origin, so the flight still runs and its reward still arrives.
Vector3 UIAnimatedObjectSystem::SetTargetPos(eLocalCategory category) const {
    using enum eLocalCategory;
    // Clean points have no counter in CounterOf and would otherwise end up at the cash counter;
    // the page itself knows their target.
    if (category == CleanPoint) {
        const auto page = UIFieldRootPageWindow::GetInstance();
        return page ? page->GetCleanPointTargetPos() : Vector3(0);
    }
    const Handle<UIScoreObject> counter = CounterOf(category);
    if (!counter) return Vector3(0);
    switch (category) {
        case Coral:
        case Seaweeds:
            return counter->GetNode()->Position();
        case fishAir:
        case usableAir:
        case Clean:
        case DecoPoint:
            // These counters supply their own arrival point in place of their icon's position.
            return counter->m_vt3TrailArrivePos;
        default:
            return counter->icon->GetNode()->Position();
    }
}

// Counts shown icons, including those lent for dragging. A hidden icon whose flight is still
// running is left out although it is not free, so fifty minus this count can exceed the number of
// icons that can be taken.
int UIAnimatedObjectSystem::GetAnimaterUIObjListCount() const {
    return static_cast<int>(
        std::ranges::count_if(animatedUIObjList, [](const auto& icon) { return icon->GetNode()->IsActiveSelf(); }));
}

// Hides shown icons, lent ones included, without ending their tweens. With stopEvent a flight made
// by Initialize then lands without effect, while one made by InitializeTargetItem still delivers.
// An icon hidden earlier is passed over, so its flag stays as it was.
void UIAnimatedObjectSystem::FreeAllActiveObject(bool stopEvent) {
    for (const Handle<AnimatedUIObject>& icon : animatedUIObjList) {
        if (!icon->GetNode()->IsActiveSelf()) continue;
        if (stopEvent) icon->isStopEvent = true;
        icon->GetNode()->SetActive(false);
    }
}

void UIAnimatedObjectSystem::OnItemGetEvent(const Ref<UIEventPayloads::Event_ItemGetData>& data) {
    using enum eLocalCategory;
    const Ref<Items_Data> item = Framework::GetTable<Items_Table>()->GetData(data->TID);
    // The source, the kind of position and the order are the same for all of these flights; the
    // target follows from the reward.
    const auto fly = [&](const Value& reward, int count, const std::string& iconDesc, const Action<>& callBack) {
        SetResultObject(data->isLocalUI, data->pos, reward, count, data->order, iconDesc, callBack);
    };

    switch (data->categoryType) {
        case Exp:
            // The size of the change is shown whatever its sign, so -5 flies as 5. For experience
            // the event's description is not used.
            return fly(item, std::abs(data->Count), {}, data->OnComplete);
        case NerovaCash:
        case Life:
        case AO:
        case Coral:
        case Seaweeds:
            return fly(item, std::abs(data->Count), data->iconDesc, data->OnComplete);
        case Item:
            // Coral and seaweed that come in as plain items still fly to a target chosen from
            // their record, but without the event's callback.
            if (data->TID == ItemId::kCoral || data->TID == ItemId::kSeaweed)
                return fly(item, std::abs(data->Count), {}, nullptr);
            // Other items fly to the world origin. The count keeps its sign, and the event's
            // OnComplete is not passed on.
            return SetResultObject(data->isLocalUI, data->pos, Vector3(0), item, data->Count, data->iconDesc);
        case Fish:
            // The position is taken as a pixel whatever isLocalUI says, and the record comes from
            // the fish table, not the items table.
            return SetFishObject(data->pos, Framework::GetTable<FishTable>()->GetData(data->TID), data->order);
        case fishAir:
        case usableAir:
        case Clean:
        case DecoPoint:
        case CleanPoint:
            // The category itself is the reward here, so the icon comes from IconOf and the count
            // keeps its sign.
            return fly(data->categoryType, data->Count, data->iconDesc, data->OnComplete);
        default:
            return;
    }
}

// Lends an icon for the pressed cell, depending on the menu. Menus not listed here update
// currentMenu and leave selectedDragObject as it was.
void UIAnimatedObjectSystem::OnUIInputPick(eMenu menu, const Handle<Node>& pressed) {
    currentMenu = menu;
    const auto drag = [&](int iconID, float scale) {
        selectedDragObject =
            SetDraggableItem(iconID, pressed->Position(), RectTransform::Of(pressed)->Size() * scale, menu);
        // The press began on the cell, so the drag that follows has to be sent on to the icon.
        if (selectedDragObject) EventSystem::RedirectDrags(selectedDragObject);
    };

    if (menu == eMenu::Crop_Seed) drag(Constant::AOIConID, kDragScale);
    if (menu == eMenu::Crop_Harvest) drag(UIObject::kHarvestIcon, 1);
    if (menu == eMenu::Factory_A || menu == eMenu::Farm) drag(ProductIconOf(pressed), kDragScale);
    // Comes after the drag above, because the tooltip needs the new icon. The handle is empty when
    // no icon was free.
    if (menu == eMenu::Factory_A) UIBus()->Send_Event_OnTooltipChangeTarget(selectedDragObject);
}

void UIAnimatedObjectSystem::OnUIRelease(eMenu menu) {
    // Seed drags are the ones ended from here; a release in another menu, or with no icon lent,
    // changes nothing.
    if (menu != eMenu::Crop_Seed || !selectedDragObject) return;
    if (const auto drag = selectedDragObject->GetComponent<DraggableUIObject>()) drag->OnEndDrag(nullptr);
}

void UIAnimatedObjectSystem::OnUIEvent(eMenu menu) {
    // A level-up clears the icons from view, but their rewards still arrive because the stop flag
    // is not set.
    if (menu == eMenu::LevelUp) FreeAllActiveObject(false);
}

Handle<UIAnimatedObjectSystem> FlyingIcons() {
    return Framework::GetGameSystem<UIAnimatedObjectSystem>();
}

}  // namespace Game
