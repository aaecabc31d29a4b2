/*
 * Runs crop planting from the UI with two components that share no state and do not call each
 * other. The window attaches the seed list to its own node while open and closes on a plain tap, a
 * pick that hits no entity, or a cropping event from the snapping code. The picking item drags a
 * copy of its icon and, on release inside a rectangle centred on the screen, charges the AO and
 * requests the planting. It needs SetUID before a drop can do anything. Charge and crop are
 * applied locally before the server answers, and Refused undoes them.
 */
#include "features/production/windows/crop/ui_crop_window.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/tables/items_table.h"
#include "features/production/windows/make/ui_make_item_list.h"
#include "features/quests/systems/tutorial_system.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/picking/object_picking_system.h"
#include "framework/util/go.h"
#include "mainscreen/hud/ui_stone_hud_window.h"
#include "net/game_network_system.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system/gui_camera_system.h"

namespace Game {
namespace {

using eMenu = Define_UI::eMenu;

// Follows no node (null target); closeAll is handed on to the event, and the drop code passes
// false during a tutorial.
void FollowCamera(bool closeAll) {
    if (const auto bus = UIBus()) bus->Send_FollowCamEvent(nullptr, 0, 15, {}, closeAll);
}

}  // namespace

void UICropWindow::Describe(Type<UICropWindow>& type) {}
NEROVA_COMPONENT(UICropWindow);

void UICropWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    gameUserInputSystem = InputHub();
    uiEventInteractiveSystem = UIBus();
    userAccountSystem = UserAccountSys();
}

// Each subscription here has its counterpart in RemoveEventListener with the same handler, so a
// change to one list belongs in the other too.
void UICropWindow::AddEventListener() {
    if (const auto snapping = Snapping()) snapping->CroppingEvent.Add(this, &UICropWindow::OnCroppingEvent);
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>())
        picking->Event_UIPickingObjEvent.Add(this, &UICropWindow::OnPickingEvent);
}

void UICropWindow::OnPickingEvent(const Ref<EventData>& event) {
    const auto pick = event.As<ObjectPickingSystem::Event::UIPickingObjEventData>();
    // A pick without an entity closes the window, except during a drag that has not planted yet.
    // Once OnCroppingEvent has set canBeClose, the drag no longer holds the window open.
    if (pick && !pick->actorEntity && (!isDragging || canBeClose)) OnClickBtnClose();
}

void UICropWindow::RemoveEventListener() {
    if (const auto snapping = Snapping()) snapping->CroppingEvent.Remove(this, &UICropWindow::OnCroppingEvent);
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>())
        picking->Event_UIPickingObjEvent.Remove(this, &UICropWindow::OnPickingEvent);
}

void UICropWindow::Open(const Values& values) {
    PopupUI::Open(values);
    // The window is kept between openings: a drag or a planting of the last one must not decide this one's first tap.
    isDragging = false;
    canBeClose = false;
    UIMakeItemList::Ensure();
    const auto snapping = Snapping();
    // The farm ID falls back to 0 when there is no snapping target; OnClickBtnClose later sends
    // the same event with None and a null node.
    if (uiEventInteractiveSystem)
        uiEventInteractiveSystem->Send_Event_AttachMakeList(eMenu::Crop_Seed, GetNode(),
                                                            snapping ? snapping->Get_farmID() : 0);
}

void UICropWindow::OnClickBtnClose() {
    PopupUI::OnClickBtnClose();
    if (gameUserInputSystem) gameUserInputSystem->Send_MenuCloseEvent(eMenu::Crop_Seed);
    if (uiEventInteractiveSystem) uiEventInteractiveSystem->Send_Event_AttachMakeList(eMenu::None, nullptr, 0);
}

void UICropWindow::OnPointerUp(const Ref<PointerEvent>& pointer) {
    // A release without a drag counts as a tap and closes; a release that ends a drag just clears
    // the flag, so the window stays for another try.
    if (!isDragging) {
        OnClickBtnClose();
        return;
    }
    isDragging = false;
}

void UICropWindow::OnCroppingEvent(EntityUID fieldUID) {
    canBeClose = true;
    OnClickBtnClose();
}

void UICropWindow::OnSelectCrop(int itemID, const Handle<Node>& target) {
    // The seed is only looked up; the planting itself is the drag over the field.
    if (itemID != 0) Framework::GetTable<Items_Table>()->GetData(itemID);
}

NEROVA_DESCRIBE(UICropPickingItem, FIELDS(releseRectSize, IconRoot));
NEROVA_COMPONENT(UICropPickingItem);

void UICropPickingItem::_OnAwake() {
    MonoBase::_OnAwake();
    if (const auto cameras = Framework::GetSystem<GUICameraSystem>()) _guiCamera = cameras->GetCamera();
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // Centres the area from the screen size at awake; it is not recomputed here later. On a
    // 1920x1080 screen a size of 400x300 gives x = 960 - 200 = 760 and y = 540 - 150 = 390, so
    // releases from 760 to 1160 across and 390 to 690 down count.
    releaseRect = {width * 0.5f - releseRectSize.x * 0.5f, height * 0.5f - releseRectSize.y * 0.5f, releseRectSize.x,
                   releseRectSize.y};
}

void UICropPickingItem::OnFocus(bool hasFocus) {
    if (!hasFocus) return;
    // A drag cut short by losing focus may never get its pointer-up. The leftover icon would then
    // make OnPointerDown return early and block further drags.
    if (dragImage) dragImage->Destroy();
    dragImage = nullptr;
}

void UICropPickingItem::SetUID(const Ref<FarmlandModel>& model) {
    // Unlocks sending for the new field; after an accepted request the flag otherwise stays set.
    isSendPacket = false;
    farmLandModel = model;
}

bool UICropPickingItem::InReleaseArea(Vector2 screen) const {
    return screen.x >= releaseRect.x && screen.x <= releaseRect.x + releaseRect.width && screen.y >= releaseRect.y &&
           screen.y <= releaseRect.y + releaseRect.height;
}

void UICropPickingItem::Place(Vector2 screen) {
    if (!dragImage || !dragImage->Parent()) return;
    if (const auto rect = RectTransform::Of(dragImage)) {
        // The anchored position is relative to the parent, which is why OnPointerDown sets the
        // parent before calling Place.
        rect->SetAnchoredPosition(Canvas::ScreenToLocal(dragImage->Parent(), screen));
    }
}

void UICropPickingItem::OnPointerDown(const Ref<PointerEvent>& pointer) {
    if (dragImage) return;
    dragImage = GO::MakeSceneNodeFromTemplate(IconRoot, true);
    if (!dragImage) return;
    dragImage->SetParent(GetNode()->Parent(), false);
    dragImage->SetLocalScale(Vector3(1));
    Place(pointer->position);
}

void UICropPickingItem::OnDrag(const Ref<PointerEvent>& pointer) {
    Place(pointer->position);
}

void UICropPickingItem::OnPointerUp(const Ref<PointerEvent>& pointer) {
    if (!dragImage) return;
    // The icon goes before the checks below, so whichever of them returns early, nothing is left
    // on screen.
    dragImage->Destroy();
    dragImage = nullptr;
    if (!InReleaseArea(pointer->position) || !farmLandModel) return;
    const auto row = farmLandModel->FarmlandRow();
    if (!row) return;
    const Ref<AccountModel> account = UserAccount();
    const bool affordable = account->GetAssetCount(eItemType::AO) >= row->input_item_count;
    // While a request is out or has been accepted, another drop must not charge again.
    if (isSendPacket) return;
    const auto stoneHud = FindWindow<UIStoneHudWindow>();
    if (!affordable) {
        if (stoneHud) stoneHud->buttonClickClose = true;
        FollowCamera(true);
        if (const auto bus = UIBus())
            bus->Send_Event_TextNoti(nullptr, {0, 10, 0}, LocalString::Get("AlertDescNotEnoughAO"), 30);
        return;
    }
    isSendPacket = true;
    farmLandModel->currentCropID = row->output_item_ID;
    const int cost = row->input_item_count;
    if (const auto accounts = UserAccountSys()) {
        // Taken ahead of the reply: with 120 AO and a cost of 50 the balance shows 70 at once.
        accounts->SetUserAO(account->userNerovaOrganic - cost);
    } else {
        account->SetUserAO(account->userNerovaOrganic - cost);
    }
    // The registry's Set_SelctedCropObject_NotBuilding(uid, true) sends the same request; this keeps its packet for
    // the refusal.
    if (const auto network = GameNetworkSystem::Get()) {
        if (const auto packet = network->ReqCreateFarmlandProduction(farmLandModel->net_Uid,
                                                                     static_cast<int16_t>(row->output_item_ID))) {
            // Captures the cost by value, so the refund equals what was charged.
            packet->failureAction = {this, [this, cost] { Refused(cost); }};
        }
    }
    if (stoneHud) stoneHud->buttonClickClose = true;
    const auto tutorials = TutorialSystem::Get();
    if (tutorials && tutorials->IsPlayingTutorial()) {
        // The lesson's own window stays; the stone's window makes way for the crop field.
        FollowCamera(false);
        if (const auto window = FindWindow("UIStoneHudWindow")) window->OnClickBtnClose();
        if (const auto events = tutorials->MyEvent()) events->Send_Event_TutorialClickUI();
        return;
    }
    FollowCamera(true);
}

void UICropPickingItem::Refused(int aoTaken) {
    // A refused planting gives the AO back and leaves the field empty.
    if (farmLandModel) farmLandModel->currentCropID = 0;
    const Ref<AccountModel> account = UserAccount();
    // Adds to the present balance instead of restoring a saved one, keeping changes made
    // meanwhile: 120 less 50 is 70, a gain of 10 makes 80, and the refund gives 130.
    account->SetUserAO(account->userNerovaOrganic + aoTaken);
    isSendPacket = false;
}

}  // namespace Game
