/*
 * Fills the cells of the make list, turns presses on them into input events, and animates a crop
 * icon that follows a node on the screen. A product cell takes its record in ScrollCellContent and
 * notes its place on the screen at the press; on each drag Picks then decides between picking the
 * cell up and scrolling the list. The farmland cells carry an action instead, chosen by its word
 * and run on release. CropUIObject runs two routines side by side, one for the place and one for
 * size and fading, until EndSequence stops and hides it.
 */
#include "features/production/windows/make/ui_product_item.h"

#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/production/tables/structure_tables.h"
#include "features/production/windows/make/ui_make_item_list.h"
#include "field/map/held_amount.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/util/std.h"
#include "platform/animation/tween.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/objects/ui_movable_object.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

using eMenu = Define_UI::eMenu;

}  // namespace

NEROVA_DESCRIBE(UIProductItem, FIELDS(ownCountObject, text_OwnCount, tooltipOffset, pickDistance));
NEROVA_COMPONENT(UIProductItem);

void UIProductItem::_OnAwake() {
    UIGridItemObject::_OnAwake();
    rectTransform = GetComponent<RectTransform>();
}

void UIProductItem::ScrollCellContent(const Value& data) {
    const auto entry = data.TryGet<MakeItemData>();
    if (!entry) return;
    makeItemData = *entry;
    // The cast gives null for a record that is not an item, and Initialize then leaves the cell
    // with an empty tooltip.
    itemData = std::dynamic_pointer_cast<Items_Data>(makeItemData.data.Shared());
    Initialize();
}

void UIProductItem::Initialize() {
    parentList = makeItemData.parentList;
    // Cells are reused, and centerStr is set only for locked items, so without this an unlocked
    // item could show the level text of the one before it.
    toolTipData = {};
    if (!itemData) return;
    image_Icon->SetSprite(GetIcon(itemData->iconID));
    const int level = UserAccount()->userLv;
    // Reaching the level is enough: with unlock_Level 5, a player at 5 has the item and one at 4
    // does not. Both branches below set the grey and the count, because a reused cell may come
    // from either state.
    isLocked = level < itemData->unlock_Level;
    if (isLocked) {
        // The grey of the main screen's material.
        image_Icon->SetGrey(1);
        ownCountObject->SetActive(false);
        toolTipData.centerStr = LocalString::Get("UiCommonLevelRequired", itemData->unlock_Level);
        toolTipData.productTime = 0;
    } else {
        image_Icon->SetGrey(0);
        ownCountObject->SetActive(true);
        toolTipData.productTime = itemData->product_Time;
    }
    toolTipData.attach = GetNode();
    toolTipData.offset = tooltipOffset;
    toolTipData.iconTIDArray = {itemData->iconID};
    toolTipData.itemTIDArray = {itemData->id};
    toolTipData.countArray = {1};
    toolTipData.title = LocalString::Get(itemData->nameCode);
    // The seed is AO, which the account holds and storage never does: a stored count would show 0 to a player who
    // has thousands. A currency shows the account's amount; every other good its stored count.
    text_OwnCount->SetText(STD::Thound_Format(HeldAmount(itemData->id)));
}

// A parent that is not a UIMakeItemList counts as a list that does not scroll.
bool UIProductItem::ListScrolls() const {
    const auto list = parentList.As<UIMakeItemList>();
    return list && list->CanScrollList();
}

// In a scrolling list only an upward pull picks, so that sideways moves stay free for scrolling.
// With the cell at x 300, size 100 and distance 50, the pointer must be between 200 and 400 and
// more than 50 above the press. In a short list any direction will do, but the distance must be
// exceeded: a move of 30 by 40 is exactly 50 and does not pick. A locked item is never picked.
bool UIProductItem::Picks(Vector2 pointer, Vector2 press, Vector2 cellScreen, float size, float distance,
                          bool listScrolls, bool dragging, bool locked) {
    if (listScrolls) {
        return pointer.x > cellScreen.x - size && pointer.x < cellScreen.x + size && pointer.y - press.y > distance &&
               !dragging && !locked;
    }
    return !locked && glm::distance(pointer, press) > distance;
}

void UIProductItem::OnPointerDown(const Ref<PointerEvent>& pointer) {
    if (const auto bus = UIBus()) bus->Send_Event_OnTooltip(toolTipData);
    // Sent at the press and not at the first move, so the list has its starting point before any
    // drag event reaches it.
    if (const auto input = InputHub()) input->Send_Event_OnUIInputBeginDrag(makeItemData.menu, pointer);
    isDrag = false;
    // Measured once per press, because the cell moves along while the list scrolls, and Picks must
    // compare with where it was when the finger came down.
    const Handle<Node> pressed = pointer->hit ? pointer->hit : GetNode();
    if (const auto rect = RectTransform::Of(pressed)) {
        const auto bounds = Canvas::ScreenBounds(pressed);
        screenPos = bounds.Center();
        imageSize = bounds.width;
    }
}

void UIProductItem::OnPointerUp(const Ref<PointerEvent>& pointer) {
    if (const auto input = InputHub()) input->Send_Event_OnUIInputEndDrag(makeItemData.menu, pointer);
}

void UIProductItem::OnDrag(const Ref<PointerEvent>& pointer) {
    const bool scrolls = ListScrolls();
    const bool picks =
        Picks(pointer->position, pointer->pressPosition, screenPos, imageSize, pickDistance, scrolls, isDrag, isLocked);
    if (!picks) {
        // A list with all its cells in view has nothing to scroll, so a drag that is not yet a
        // pick is dropped there.
        if (scrolls) {
            if (const auto input = InputHub()) input->Send_Event_OnUIInputDrag(makeItemData.menu, pointer);
        }
        return;
    }
    OnPick(pointer);
    // A factory pick keeps the tooltip and the selection; for the other menus both are cleared.
    if (makeItemData.menu != eMenu::Factory_A) {
        if (const auto bus = UIBus()) bus->Send_Event_OnTooltip({});
        EventSystem::SetSelected(nullptr);
    }
}

// Hides the cell while its item is being carried. The pick event lets UIMakeItemList remember the
// cell by the pointer's press target, and its end-drag handler shows it again. A seed also reports
// its item id through PickInCrop.
void UIProductItem::OnPick(const Ref<PointerEvent>& pointer) {
    GetNode()->SetActive(false);
    const auto input = InputHub();
    if (!input) return;
    input->Send_Event_OnUIInputPick(makeItemData.menu, pointer);
    if (makeItemData.menu == eMenu::Crop_Seed) PickInCrop();
}

void UIProductItem::PickInCrop() {
    GetNode()->SetActive(false);
    if (const auto input = InputHub(); input && itemData) input->Send_CropSeedEvent(itemData->id, nullptr);
}

void UIProductItem::OnDragNoPick(const Ref<PointerEvent>& pointer) {
    // In a scrolling list this keeps Picks from taking the cell until the next press clears the
    // flag.
    isDrag = true;
    if (const auto input = InputHub()) input->Send_Event_OnUIInputDrag(makeItemData.menu, pointer);
}

void UIProductItem::OnReleasePick(const Ref<PointerEvent>& pointer) {
    // The cell shows itself first, so it comes back even when there is no hub to tell the list.
    GetNode()->SetActive(true);
    if (const auto input = InputHub()) input->Send_Event_OnUIInputEndDrag(makeItemData.menu, pointer);
}

NEROVA_DESCRIBE(UIFarmlandHudItem, FIELDS(tooltipOffset, pickDistance));
NEROVA_COMPONENT(UIFarmlandHudItem);

void UIFarmlandHudItem::_OnAwake() {
    UIGridItemObject::_OnAwake();
    rectTransform = GetComponent<RectTransform>();
}

void UIFarmlandHudItem::ScrollCellContent(const Value& data) {
    const auto entry = data.TryGet<MakeItemData>();
    if (!entry) return;
    makeItemData = *entry;
    itemData = makeItemData.data;
    Initialize();
}

void UIFarmlandHudItem::Initialize() {
    parentList = makeItemData.parentList;
    // A reused cell must not keep the action of its last entry. A word other than the two below
    // leaves it without one, and a release then does nothing.
    clickButton = nullptr;
    if (!itemData) return;
    // The "info" action comes with icon 0 and so keeps the picture the cell already has.
    if (itemData->iconID > 0) image_Icon->SetSprite(GetIcon(itemData->iconID));
    toolTipData.title = LocalString::Get(itemData->nameCode);
    if (itemData->nameCode == "info") clickButton = {this, &UIFarmlandHudItem::ShowInfo};
    if (itemData->nameCode == "crop") clickButton = {this, &UIFarmlandHudItem::ShowCrop};
}

void UIFarmlandHudItem::OnPointerDown(const Ref<PointerEvent>& pointer) {
    if (const auto bus = UIBus()) bus->Send_Event_OnTooltip(toolTipData);
}

void UIFarmlandHudItem::OnPointerUp(const Ref<PointerEvent>& pointer) {
    if (clickButton) clickButton();
}

void UIFarmlandHudItem::ShowInfo() {
    // The building window reads its first value as a menu: the crop-field menu opens it on the field, where the
    // field's building kind (3) would match no page of it and leave it empty.
    ShowWindow("UIBuildingWindow", {eMenu::Crop, itemData->id, false});
    if (const auto hud = FindWindow("UIStoneHudWindow")) hud->OnClickBtnClose();
}

void UIFarmlandHudItem::ShowCrop() {
    // For an action entry id is the building that was passed to EntriesOf, so it can name the
    // entity here.
    if (const auto input = InputHub()) input->Send_MenuBtnEvent(eMenu::Select_Crop, {EntityUID(itemData->id)});
}

NEROVA_DESCRIBE(CropUIObject, FIELDS(offset, duration, appearDuration, appearScale, appearCurve, image));
NEROVA_COMPONENT(CropUIObject);

void CropUIObject::_OnAwake() {
    MonoBase::_OnAwake();
    // Stays off until Initialize has a camera and a node to follow.
    SetEnabled(false);
    ui_MovableObject = GetComponent<UIMovableObject>();
}

void CropUIObject::Initialize(int iconID, const Handle<Camera>& camera, const Handle<Node>& followed, float scaleX,
                              float scaleY, float ratio) {
    if (ui_MovableObject) ui_MovableObject->AllTrailOff();
    cam = camera;
    target = followed;
    aspectRatio = ratio;
    GetNode()->SetLocalScale(Vector3(1));
    // Placed once before the node is shown, so the icon does not appear for a frame where it was
    // last.
    Follow();
    if (ui_MovableObject) {
        ui_MovableObject->SetIcon(iconID, 0);
        // From here on image is the movable object's own picture, and the offset, the scaling and
        // the fading all apply to that one.
        if (ui_MovableObject->image_Icon) image = ui_MovableObject->image_Icon;
    } else if (image) {
        image->SetSprite(GUI::GetIconSprite(iconID));
    }
    if (const auto rect = image ? RectTransform::Of(image->GetNode()) : nullptr) rect->SetAnchoredPosition(offset);
    SetEnabled(true);
    GetNode()->SetActive(true);
    // Started after the image is settled, because CropSequence reads it once at its start and ends
    // at once when there is none.
    StartRoutine(CropSequence(this));
    m_Follow = StartRoutine(posRoutine(this));
}

// Without a camera or a target the icon stays where it was last put. With a ratio of 0.5 a screen
// point of 800, 600 becomes 400, 300.
void CropUIObject::Follow() {
    if (!cam || !target) return;
    const Vector3 point = cam->WorldToScreenPoint(target->Position());
    // The icons' root counts from the bottom left in canvas units, so the ratio alone turns pixels into its units.
    GetNode()->SetLocalPosition(Vector3(point.x, point.y, 0) * aspectRatio);
}

Routine CropUIObject::posRoutine(Handle<CropUIObject> self) {
    // The handle is tested in each round because the object may be destroyed between frames. For a
    // living object the loop has no end of its own; EndSequence stops it through m_Follow.
    while (self) {
        self->Follow();
        co_await NextFrame();
    }
}

Routine CropUIObject::CropSequence(Handle<CropUIObject> self) {
    const Handle<Image> image = self->image;
    if (!image) co_return;
    // The icon swells from the size it has to the size it shows at.
    const float from = image->GetNode()->LocalScale().x;
    // A duration of 0 skips the loop, so the division below never meets a 0. Growing from 1 to an
    // appearScale of 1.5, a curve value of 0.5 gives a scale of 1.25.
    for (float time = 0; time < self->appearDuration; time += Time::DeltaTime()) {
        const float eased = self->appearCurve.Evaluate(time / self->appearDuration);
        image->GetNode()->SetLocalScale(Vector3(from + (self->appearScale - from) * eased));
        co_await NextFrame();
        // The object may have gone during the wait, and the next round reads its fields.
        if (!self) co_return;
    }
    // Size, opacity and offset shrink together by the share of time left. With a duration of 2, at
    // 0.5 seconds left is 0.75, so the icon has three quarters of its full size, opacity and
    // offset.
    for (float time = 0; time < self->duration; time += Time::DeltaTime()) {
        const float left = 1 - time / self->duration;
        image->GetNode()->SetLocalScale(Vector3(self->appearScale * left));
        image->SetColor({1, 1, 1, left});
        if (const auto rect = RectTransform::Of(image->GetNode())) rect->SetAnchoredPosition(self->offset * left);
        co_await NextFrame();
        if (!self) co_return;
    }
    self->EndSequence();
}

// The object is hidden and not destroyed, so scale and colour are put back for its next use;
// otherwise the icon would start out tiny and almost transparent.
void CropUIObject::EndSequence() {
    if (image) {
        image->GetNode()->SetLocalScale(Vector3(1));
        image->SetColor({1, 1, 1, 1});
    }
    StopRoutine(m_Follow);
    SetEnabled(false);
    GetNode()->SetActive(false);
}

NEROVA_DESCRIBE(CropInfoObject, FIELDS(cropName, priceIcon, cropPrice, time));
NEROVA_COMPONENT(CropInfoObject);

// Price and duration are written as plain numbers, with no separators and no split into minutes.
// The price icon stays as the scene has it.
void CropInfoObject::Initialize(const ProductionObjectData& crop) {
    cropName->SetText(LocalString::Get(crop.nameCode));
    cropPrice->SetText(std::to_string(crop.productPrice));
    time->SetText(std::to_string(crop.productDuration));
}

}  // namespace Game
