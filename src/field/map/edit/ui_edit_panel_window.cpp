/*
 * Runs the panel around a held object: it keeps a move handle and a rotation dial on it, prices
 * and confirms purchases, and sends objects to storage. The held entity belongs to SnappingTarget,
 * so Update reads it afresh each frame, while the bodies to rotate and their angles to each other
 * are gathered once, when OnOffMovePoint turns the handle on. SetBuildingData sets the menu type,
 * building and shop tab on which the buttons branch. Confirm and cancel go out as menu events,
 * which SnappingTarget hears as well, and a create reply from the server can close the panel.
 */
#include "field/map/edit/ui_edit_panel_window.h"

#include <cmath>

#include "data/account/user_account_system.h"
#include "net/net_packet.h"

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/tables/building_table.h"
#include "features/production/tables/etc_data.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/edit/actor_tile_check_part.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/held_amount.h"
#include "framework/entity/entity_body_mesh.h"
#include "framework/util/std.h"
#include "packets/building_packets.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/drawn_on_screen.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/text_noti_system.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/ui_confirm_window.h"

namespace Game {
namespace {

using Menu = Define_UI::eMenu;
using Shop = Define_UI::eShopSubMenu;

constexpr const char* kLoss = "<#ff99bc>";
constexpr const char* kEnd = "</color>";
// Items of this kind are checked against the stock, and the other kinds against the account's
// assets.
constexpr int kStoredItemType = 13;
// One degree on the dial turns the object three degrees the other way, so a limit of 60 on either
// side covers yaws from -180 to 180, a full circle. Changing one of the two numbers changes that
// reach.
constexpr float kDialLimit = 60;
constexpr float kYawPerDial = -3;
// The room, in pixels, between the held object and the handle below it, and between the price and a notice.
constexpr float kRoomBelowTheHeld = 6;
constexpr float kRoomBesideTheNotice = 8;

// Brings a yaw between 0 and 360 into the range from -180 to 180 that the dial can show. Only one
// turn is taken off.
float WrappedYaw(float yaw) {
    return yaw > 180 ? yaw - 360 : yaw;
}

// Moves a node by so much on the screen, in the units of the node it hangs from.
void MoveOnScreen(const Handle<Node>& node, Vector2 by) {
    // A move of half a pixel or less is dropped, so that a node already in place is not written
    // again every frame by rounding alone.
    if (!node || !node->Parent() || glm::length(by) <= 0.5f) return;
    const auto rect = RectTransform::Of(node);
    // The shift is added in screen pixels and converted back, because the parent's units need not
    // be pixels.
    const Vector2 at = Canvas::LocalToScreen(node->Parent(), rect->AnchoredPosition());
    rect->SetAnchoredPosition(Canvas::ScreenToLocal(node->Parent(), at + by));
}

}  // namespace

NEROVA_DESCRIBE(UIEditPanelWindow,
                FIELDS(img_Confirm, img_Confirm_Mark, RoundPoint, MovePoint, StorageButton, priceObject, priceText,
                       priceIcon),
                METHODS(OnClickConfirm, OnClickRotate, OnClickCancel, OnClickBuildContinue, OnClickStorage,
                        OnButtonToMove, OnDragBegin, OnDrag, OnDragEnd));
NEROVA_COMPONENT(UIEditPanelWindow);

void UIEditPanelWindow::AddEventListener() {
    Listen(&GameUserInputSystem::Event::Event_UIMenuEvent, &UIEditPanelWindow::OnMenuEvent);
    Listen(&UIEvent::Event_OnPlaceStructure, &UIEditPanelWindow::OnPlaceableEvent);
    using OnCreated = void (UIEditPanelWindow::*)(const Ref<BuildingCreateRecvpacket>&);
    using OnDeployed = void (UIEditPanelWindow::*)(const Ref<BuildingDeployRecvPacket>&);
    // OnEventNet_Result is overloaded by packet type, so the casts are needed to say which
    // overload each listener takes.
    ListenFor<BuildingCreateRecvpacket>(static_cast<OnCreated>(&UIEditPanelWindow::OnEventNet_Result));
    ListenFor<BuildingDeployRecvPacket>(static_cast<OnDeployed>(&UIEditPanelWindow::OnEventNet_Result));
}

void UIEditPanelWindow::Open(const Values& values) {
    objectShopIndex = 0;
    OnOffMovePoint(true, false);
}

void UIEditPanelWindow::SendMenu(Menu menu) const {
    if (const auto hub = InputHub()) hub->Send_MenuBtnEvent(menu);
}

void UIEditPanelWindow::Notice(const std::string& key) const {
    if (const auto bus = UIBus()) bus->Send_Event_TextNoti(nullptr, Vector3(0), LocalString::Get(key), 50);
}

// Goes by the type noted when the handle was last set up, not by what is held now, so it still
// gives a fitting text after the object has been let go.
std::string UIEditPanelWindow::KeyFor(const std::string& decoKey, const std::string& etcKey) const {
    return currBuildingType == eBuildingType::Deco ? decoKey : etcKey;
}

Ref<BuildingModel> UIEditPanelWindow::HeldModel() const {
    return currentEntity ? currentEntity->GetModel<BuildingModel>() : nullptr;
}

bool UIEditPanelWindow::IsSpecialDeco(const Ref<BuildingModel>& model) const {
    const auto deco = model ? model->buildingData.As<DecoData>() : nullptr;
    return deco && deco->DecoType == eDecoType::Special;
}

// The move handle and the dial.

void UIEditPanelWindow::OnOffMovePoint(bool _On, bool _isWaiting) {
    const auto hide = [this] {
        if (MovePoint) MovePoint->SetActive(false);
    };
    if (!_On) return hide();
    const auto snapping = Snapping();
    currentEntity = snapping ? snapping->currentGrabEntity : nullptr;
    if (!currentEntity) return hide();
    editSceneNodes.clear();
    gapRotChildObj.clear();
    for (const auto& part : currentEntity->GetNode()->GetComponentsInChildren<EntitySkinnedBodyMeshPart>(true)) {
        if (!part->bodyGO) continue;
        if (!editSceneNodes.empty()) {
            // Keeps how far each further body is turned from the first: with the first at 90 and
            // another at 30 the gap is 60, and OnDrag later gives that body the new yaw less 60.
            // Entry i - 1 belongs to body i, and bodiless parts are skipped before either list
            // grows, which keeps the two in step.
            gapRotChildObj.push_back(editSceneNodes.front()->bodyGO->EulerAngles().y - part->bodyGO->EulerAngles().y);
        }
        editSceneNodes.push_back(part);
    }
    if (editSceneNodes.empty()) return hide();
    if (MovePoint) MovePoint->SetActive(true);
    const Ref<BuildingModel> model = HeldModel();
    currBuildingType = model ? model->BuildingType() : eBuildingType::None;
    // Starts the dial at the object's present yaw, so that the first drag does not make it jump: a
    // yaw of 270 wraps to -90 and puts the dial at 30.
    SetDial(WrappedYaw(editSceneNodes.front()->bodyGO->EulerAngles().y) / kYawPerDial);
    if (const auto camera = FieldCamera()) camera->ChangeCameraState(CustomCamera::CameraState::Editing);
}

void UIEditPanelWindow::SetDial(float angle) {
    rot_z = angle;
    if (RoundPoint) {
        const Vector3 angles = RoundPoint->LocalEulerAngles();
        RoundPoint->SetLocalEulerAngles(Vector3(angles.x, angles.y, rot_z));
    }
}

void UIEditPanelWindow::Update() {
    // The held object is whatever the snapping target holds now: a confirm or a cancel lets it go while the panel
    // stays open, and the storage buttons must then find nothing held.
    const auto snapping = Snapping();
    currentEntity = snapping ? snapping->currentGrabEntity : nullptr;
    if (!currentEntity || !MovePoint || !MovePoint->IsActiveSelf()) return;
    const Handle<Camera> main = Camera::Main();
    if (!main) return;
    const Vector3 screen = main->WorldToScreenPoint(currentEntity->GetNode()->Position());
    // The handle must be in place before the next call, which measures the badge hanging under it
    // as it appears on the screen.
    RectTransform::Of(MovePoint)->SetAnchoredPosition(Canvas::ScreenToLocal(MovePoint->Parent(), Vector2(screen)));
    HangTheHandleBelowTheHeldObject(Vector2(screen));
    KeepThePriceClearOfTheNotice();
}

// The handle stands where the held object stands on the floor, and a piece seen small, far off, would vanish behind
// it: what the handle draws hangs below the piece's foot as the screen draws it, never above where it stands.
void UIEditPanelWindow::HangTheHandleBelowTheHeldObject(Vector2 held) {
    const Handle<Node> hang = MovePoint->Find("Hang");
    const Handle<Node> badge = hang ? hang->Find("Badge") : nullptr;
    const std::optional<Rect> body =
        badge ? DrawnOnScreen(currentEntity->GetNode(), Camera::Main(), true) : std::nullopt;
    // Without a badge, or with nothing of the object drawn on the screen, the handle's drawing
    // keeps its last place.
    if (!body) return;
    const Rect drawn = Canvas::ScreenBounds(badge);
    // Screen y grows upwards, so the smaller value is the lower place. With the object's foot at
    // 300, its drawn bottom at 290 and a badge 40 high, the centre goes to 264: the badge's top
    // edge lies at 284, six pixels below the object.
    const Vector2 wanted(held.x, std::min(held.y, body->y - kRoomBelowTheHeld - drawn.height / 2));
    // The parent is shifted by what the badge's centre lacks, so the badge's own offset below it
    // need not be known.
    MoveOnScreen(hang, wanted - drawn.Center());
}

// The notice that says the last piece is in place rises from the middle of the screen, where the next piece is often
// held: while it would cover the next one's price, the price stands below it, or above it at the screen's foot.
void UIEditPanelWindow::KeepThePriceClearOfTheNotice() {
    if (!priceObject || !priceObject->IsActiveInHierarchy()) return;
    const auto rect = RectTransform::Of(priceObject);
    // Noted at the first pass, before the price has ever been shifted from here.
    if (!m_PriceRest) m_PriceRest = rect->AnchoredPosition();
    // The price returns to its rest before each test. Shifts therefore do not add up from frame to
    // frame, and the price is back in place once the notice has gone.
    if (glm::distance(rect->AnchoredPosition(), *m_PriceRest) > 0.5f) rect->SetAnchoredPosition(*m_PriceRest);
    const auto notices = Framework::GetGameSystem<TextNotiSystem>();
    const std::optional<Rect> notice = notices ? notices->ShownOnScreen() : std::nullopt;
    if (!notice) return;
    const Rect price = Canvas::ScreenBounds(priceObject);
    const Rect room{notice->x - kRoomBesideTheNotice, notice->y - kRoomBesideTheNotice,
                    notice->width + 2 * kRoomBesideTheNotice, notice->height + 2 * kRoomBesideTheNotice};
    if (!room.Overlaps(price)) return;
    const float below = room.y - price.Max().y;
    const float above = room.Max().y - price.y;
    // With the room from 300 to 400 and a price from 350 to 390, below is -90 and the price ends
    // at 260 to 300. With the room from 30 to 130 and a price from 50 to 90, below is -60 and
    // would push it under the screen's edge, so it goes up by 80 instead.
    MoveOnScreen(priceObject, Vector2(0, price.y + below >= 0 ? below : above));
}

void UIEditPanelWindow::OnDrag(Ref<PointerEvent> pointer) {
    if (!isDrag || !pointer) return;
    // A delta of 10 pixels in a frame of 0.02 seconds moves the dial by -1.2 degrees and so the
    // object by 3.6. The clamp stops the turn at either end instead of letting it run round.
    rot_z = std::clamp(rot_z + pointer->delta.y * Time::DeltaTime() * -6, -kDialLimit, kDialLimit);
    if (RoundPoint) {
        const Vector3 angles = RoundPoint->LocalEulerAngles();
        RoundPoint->SetLocalRotation(Euler(angles.x, angles.y, rot_z));
    }
    // A body of an object that has gone meanwhile, such as one just stored, is left out.
    for (size_t i = 0; i < editSceneNodes.size(); ++i) {
        const Handle<Node> body = editSceneNodes[i] ? editSceneNodes[i]->bodyGO : nullptr;
        if (!body) continue;
        const Vector3 angles = body->EulerAngles();
        const float gap = i == 0 ? 0 : gapRotChildObj.at(i - 1);
        // The yaw is worked out from the dial each time and not added up, so the bodies cannot
        // drift apart over a long drag. The tilt about the other axes is kept.
        body->SetEulerAngles(Vector3(angles.x, kYawPerDial * rot_z - gap, angles.z));
    }
}

void UIEditPanelWindow::OnDragEnd(Ref<PointerEvent> pointer) {
    isDrag = false;
    // The requests carry the models' yaw, which the rotate button turns as well.
    for (size_t i = 0; i < editSceneNodes.size(); ++i) {
        const Handle<ObjectEntity> owner = editSceneNodes[i] ? editSceneNodes[i]->owner : nullptr;
        const float gap = i == 0 ? 0 : gapRotChildObj.at(i - 1);
        // Written when the drag ends, from the same formula as in OnDrag; the two must stay alike,
        // or the stored yaw would differ from the one shown. It is not wrapped: a dial at 60 with
        // a gap of 60 stores -240.
        if (owner && owner->entityModel) owner->entityModel->rotY = kYawPerDial * rot_z - gap;
    }
}

void UIEditPanelWindow::OnButtonToMove(bool _buttonDown) {
    if (const auto snapping = Snapping()) snapping->SetDragAble(_buttonDown);
}

// Prices.

int UIEditPanelWindow::DecoPrice(const Building_Price_Data& price, const DecoData* deco, int n) {
    const int count = price.input_Counts.empty() ? 0 : price.input_Counts.front();
    if (!price.input_ItemIDs.empty() && price.input_ItemIDs.front() == ItemId::kNerovaCash) return count;
    const float power = static_cast<float>(n);
    float p = std::pow(price.price_Weight, power) * static_cast<float>(count) * std::pow(price.product_Weight, power);
    if (deco) {
        for (size_t i = 0; i < deco->AreaPermitCounts.size(); ++i) {
            // Finds the first area whose permitted count takes in this piece: with counts of 3 and
            // 5, the fourth piece gets the second area's weight. Beyond the last count no area
            // weight is applied.
            if (n > deco->AreaPermitCounts[i]) continue;
            // Areas are numbered from 1 and the weights from 0, hence the minus one. An area
            // without a weight, or a count without an area, throws.
            p *= price.local_Weight.at(deco->OpenAreas.at(i) - 1);
            break;
        }
    }
    // Adding a half before cutting rounds a positive price to the nearest whole number.
    return static_cast<int>(std::trunc(p + 0.5f));
}

// The counts are totals and not additions, so the last area reached decides. With areas 1 and 3
// and counts 2 and 5, an openArea of 2 allows 2 pieces, 3 allows 5 and 0 allows none. OpenAreas
// must be in rising order, since the loop stops at the first area not yet open.
int UIEditPanelWindow::AllowedCount(const DecoData& deco, int openArea) {
    int allowed = 0;
    for (size_t i = 0; i < deco.OpenAreas.size() && openArea >= deco.OpenAreas[i]; ++i) {
        allowed = deco.AreaPermitCounts.at(i);
    }
    return allowed;
}

bool UIEditPanelWindow::Affordable(int itemID, int count, bool showPopup) {
    const auto accounts = UserAccountSys();
    const auto item = Framework::GetTable<Items_Table>()->GetData(itemID);
    // Without an account system, or for an item missing from the table, the held amount is
    // compared directly and no popup is shown.
    if (!accounts || !item) return HeldAmount(itemID) >= count;
    if (static_cast<int>(item->itemType) == kStoredItemType) return accounts->CheckStockCount(itemID, count, showPopup);
    return accounts->CheckAssets(item->itemType, count, showPopup, 0);
}

void UIEditPanelWindow::ShowPrice(int itemID, int price, bool affordable) {
    if (const auto item = Framework::GetTable<Items_Table>()->GetData(itemID); item && priceIcon) {
        priceIcon->SetSprite(GUI::GetIconSprite(item->iconID));
    }
    if (!priceText) return;
    priceText->SetText(affordable ? STD::Thound_Format(price) : fmt::format("{0}{1}{2}", kLoss, price, kEnd));
}

void UIEditPanelWindow::SetBuildingData(MenuType _menuType, int _buildingTID, int _buildingLevel, Shop _eshop) {
    menuType = _menuType;
    curSelectedBuildingTID = _buildingTID;
    // Level 0 is looked up as level 1 in the price table.
    curSelectedBuildingLevel = _buildingLevel == 0 ? 1 : _buildingLevel;
    shopmenuType = _eshop;
    if (StorageButton) StorageButton->SetActive(_menuType == MenuType::Edit_Created);
    // The comparison rests on the order of the shop menu values: whatever lies between DECO and
    // DECO_EVENT counts as a decoration tab.
    const bool isDecoPurchase =
        _menuType == MenuType::Edit_Preview && _eshop >= Shop::DECO && _eshop <= Shop::DECO_EVENT;
    if (priceObject) priceObject->SetActive(isDecoPurchase);
    if (!isDecoPurchase) return;
    // One more than the number owned, because the price shown is that of the piece about to be
    // bought.
    const int n = UserDB()->user_MapDataModel->Get_ObjectCount(_buildingTID) + 1;
    const auto price =
        Framework::GetTable<Building_Price_Table>()->GetPricedataWithLevel(_buildingTID, curSelectedBuildingLevel);
    const auto deco = Framework::GetTable<Building_Table>()->GetDecoData(_buildingTID);
    if (!price || price->input_ItemIDs.empty()) return;
    const int itemID = price->input_ItemIDs.front();
    const int cost = DecoPrice(*price, deco.Get(), n);
    ShowPrice(itemID, cost, Affordable(itemID, cost));
}

// The buttons.

void UIEditPanelWindow::OnClickConfirm() {
    if (!canPlace) {
        const Ref<BuildingModel> held = HeldModel();
        const bool isDeco = held && held->BuildingType() == eBuildingType::Deco;
        Notice(isDeco ? "AlertDescLocateDeco" : "AlertDescLocateEtc");
        return;
    }
    // Two separate answers are worked out below: canPurchase says whether the price can be paid,
    // goAhead whether the area limit leaves room for another piece. Both start as true, so a
    // building without a price entry passes.
    canPurchase = true;
    bool goAhead = true;
    const int count = UserDB()->user_MapDataModel->Get_ObjectCount(curSelectedBuildingTID);
    // Deploying takes objects that are owned already, so no price is looked up for it.
    if (curSelectedBuildingTID != 0 && menuType != MenuType::Edit_Depoly) {
        const auto price = Framework::GetTable<Building_Price_Table>()->GetPricedataWithLevel(curSelectedBuildingTID,
                                                                                              curSelectedBuildingLevel);
        const auto deco = Framework::GetTable<Building_Table>()->GetDecoData(curSelectedBuildingTID);
        if (deco && price && !price->input_ItemIDs.empty()) {
            goAhead = false;
            if (count < AllowedCount(*deco, UserDB()->account->openArea)) {
                const int itemID = price->input_ItemIDs.front();
                const int now = DecoPrice(*price, deco.Get(), count + 1);
                const int next = DecoPrice(*price, deco.Get(), count + 2);
                canPurchase = Affordable(itemID, now);
                // The panel moves on to the next piece's price at once, and colours it by whether
                // both can be paid. With 200 held, a price of 100 now and 120 next, this purchase
                // goes through while the next price already shows as out of reach.
                ShowPrice(itemID, next, Affordable(itemID, now + next));
                goAhead = true;
            }
        } else if (price) {
            // Every input must be covered, not only the last: a purchase short of an earlier one would be asked for
            // and refused by the server.
            for (size_t i = 0; i < price->input_ItemIDs.size() && i < price->input_Counts.size(); ++i) {
                canPurchase = canPurchase && Affordable(price->input_ItemIDs[i], price->input_Counts[i]);
            }
        }
    }
    const Handle<GameEntitySystem> entities = FieldEntities();
    switch (menuType) {
        case MenuType::Edit_Preview:
            // At the area limit goAhead is false but canPurchase still true, so neither branch
            // runs and the preview stays held.
            if (goAhead && canPurchase) {
                entities->BuildDecoContinue(shopmenuType);
            } else if (!canPurchase) {
                Notice("AlertDescNotEnoughScales");
                OnClickBtnClose();
            }
            return;
        case MenuType::Edit_Depoly: {
            bool anyStored = false;
            for (const auto& record : UserDB()->user_MapDataModel->userMapDataModel_Dic.Get(curSelectedBuildingTID)) {
                // A record that is not in the world is a piece still in storage. Once none is
                // left, the confirm closes the panel instead of deploying.
                anyStored = anyStored || !record->isWorld;
            }
            if (anyStored) {
                entities->DeployBuilding(shopmenuType);
            } else {
                if (const auto hub = InputHub()) hub->Send_MenuCloseEvent(Menu::Edit_Mode);
                Hide();
            }
            return;
        }
        default:
            // An object that stands in the field already has only been moved: nothing is paid, and
            // the confirm event makes SnappingTarget let it go while the panel stays open.
            Notice(KeyFor("AlertDescMoveDeco", "AlertDescMoveEtc"));
            SendMenu(Menu::Edit_Mode_Confirm);
            return;
    }
}

void UIEditPanelWindow::OnClickRotate() {
    SendMenu(Menu::Edit_Mode_Rotate);
    // The button has turned the held object and its yaw; the dial shows that yaw and turns on from it, rather than
    // from where it was left, which would undo the button's turn at the next drag.
    const Handle<ObjectEntity> first =
        editSceneNodes.empty() || !editSceneNodes.front() ? nullptr : editSceneNodes.front()->owner;
    if (first && first->entityModel) SetDial(first->entityModel->rotY / kYawPerDial);
}

// For a purchase or a deployment, cancelling closes the panel. For an object that stands already
// it only lets that object go, so that another can be picked.
void UIEditPanelWindow::OnClickCancel() {
    if (menuType != MenuType::Edit_Created) return OnClickBtnClose();
    SendMenu(Menu::Edit_Mode_Cancel);
    if (const auto camera = FieldCamera()) camera->ChangeCameraState(CustomCamera::CameraState::Normal);
}

void UIEditPanelWindow::OnClickBtnClose() {
    if (const auto hub = InputHub()) hub->Send_MenuCloseEvent(Menu::Edit_Mode);
    Hide();
    if (menuType != MenuType::Edit_Preview) return;
    // A preview that came from one of these four tabs leads back to the shop at the same tab, as
    // DECO_STONE does to tab 3. Any other origin leaves the shop closed.
    int tab = 0;
    switch (shopmenuType) {
        case Shop::DECO_PROP:
            tab = 2;
            break;
        case Shop::DECO_LIFE:
            tab = 1;
            break;
        case Shop::DECO_STONE:
            tab = 3;
            break;
        case Shop::DECO_EVENT:
            tab = 4;
            break;
        default:
            return;
    }
    ShowWindow("UIObjectShopWindow", {tab, objectShopIndex});
}

void UIEditPanelWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    if (const auto entities = FieldEntities()) {
        // The edits made while the panel was open are sent when it hides, as a deployment or as
        // moves by menu type. Every path that closes the panel must therefore come through here.
        if (menuType == MenuType::Edit_Depoly) {
            entities->SendDeployBuilding();
        } else {
            entities->SendMultiMoveBuildingToServer();
        }
    }
    // SnappingTarget hears this close as well but passes over it, since its handler acts on
    // Edit_Mode alone.
    if (const auto hub = InputHub()) hub->Send_MenuCloseEvent(Menu::Edit_Mode_Close);
}

// Stops at the first input that cannot be paid, with a popup, and builds nothing then. A building
// without a price entry goes straight on.
void UIEditPanelWindow::OnClickBuildContinue() {
    const auto price = Framework::GetTable<Building_Price_Table>()->GetPricedataWithLevel(curSelectedBuildingTID,
                                                                                          curSelectedBuildingLevel);
    if (price) {
        // Each input is tested by its item's kind, as at the confirm, and not with its item id taken for a kind: AO,
        // coral and seaweed are the items 4 to 6 but the kinds 10 to 12, so that test would judge them by a stock of
        // something else.
        for (size_t i = 0; i < price->input_ItemIDs.size() && i < price->input_Counts.size(); ++i) {
            if (!Affordable(price->input_ItemIDs[i], price->input_Counts[i], true)) return;
        }
    }
    FieldEntities()->BuildDecoContinue(Shop::NONE);
}

// Storage.

void UIEditPanelWindow::ReleaseHeld() {
    if (MovePoint) MovePoint->SetActive(false);
    // Clears this panel's handle only. Update takes it from SnappingTarget again at the next
    // frame, so an Edit_Mode_Cancel has to be sent as well for the object to be let go.
    currentEntity = nullptr;
    if (const auto camera = FieldCamera()) camera->ChangeCameraState(CustomCamera::CameraState::Normal);
}

// Takes the models off the local map data and asks the server to store them by their ids. Each
// model must have its buildingData, which both callers check beforehand. The type given chooses
// the notice and nothing else.
void UIEditPanelWindow::StoreModels(const std::vector<Ref<BuildingModel>>& models, eBuildingType noticeType) {
    std::vector<int> uids;
    for (const Ref<BuildingModel>& model : models) {
        UserDB()->user_MapDataModel->RemoveBuilding(model->buildingData->id, model->net_Uid);
        uids.push_back(model->net_Uid);
    }
    Notice(noticeType == eBuildingType::Deco ? "AlertMessageDecoToStorage" : "AlertMessageEtcToStorage");
    FieldEntities()->NetSendDeploy({}, uids, 0);
}

// The models are gathered first and stored afterwards, so that none is removed while the world's
// list is being walked.
void UIEditPanelWindow::StoreAll() {
    std::vector<Ref<BuildingModel>> chosen;
    if (const auto world = HomeWorld()) {
        for (const Ref<BuildingModel>& model : world->structureModelList) {
            // A model without a server id is a preview, which storage knows nothing of.
            if (!model || !model->buildingData || model->BuildingType() != currBuildingType || model->net_Uid == 0)
                continue;
            // Special decorations are left in the field here and in StoreArea; they can be stored
            // one at a time, after a question of their own.
            if (currBuildingType == eBuildingType::Deco && IsSpecialDeco(model)) continue;
            chosen.push_back(model);
        }
    }
    StoreModels(chosen, currBuildingType);
    if (const auto hub = InputHub()) hub->Send_MenuCloseEvent(Menu::Edit_Mode);
    Hide();
}

// Works from the model handed in and not from currentEntity, which has been let go by the time the
// player answers the question.
void UIEditPanelWindow::StoreArea(const Ref<BuildingModel>& held) {
    if (!held) return;
    const bool special = IsSpecialDeco(held);
    std::vector<Ref<BuildingModel>> chosen;
    if (const auto world = HomeWorld()) {
        for (const Ref<BuildingModel>& model : world->structureModelList) {
            if (!model || !model->buildingData || model->terrainID != held->terrainID) continue;
            // The world holds models of the placed objects only; one without a server id is a preview.
            if (model->BuildingType() != currBuildingType || model->net_Uid == 0) continue;
            if (currBuildingType == eBuildingType::Deco && IsSpecialDeco(model)) continue;
            chosen.push_back(model);
        }
    }
    StoreModels(chosen, held->BuildingType());
    // A special decoration was left out of the area's storage, so there is nothing to release on
    // its account.
    if (!special) ReleaseHeld();
}

void UIEditPanelWindow::OneObjectMoveToStorage() {
    const Ref<BuildingModel> held = HeldModel();
    if (!held) return;
    // Objects carried on the held one go to storage with it. Their ids are read before the first
    // removal, so the walk over the nodes does not depend on what a removal does to them.
    std::vector<std::pair<int, int>> pairs;
    for (const auto& entity : currentEntity->GetNode()->GetComponentsInChildren<ActorEntity>(true)) {
        if (const auto model = entity->GetModel<BuildingModel>(); model && model->buildingData) {
            pairs.emplace_back(model->buildingData->id, model->net_Uid);
        }
    }
    if (held->BuildingType() == eBuildingType::ETC) {
        const auto etc = held->buildingData.As<ETCData>();
        const Ref<AccountModel> account = UserDB()->account;
        const int air = etc && !etc->Environment_Air_List.empty() ? etc->Environment_Air_List.front() : 0;
        // Storing the object takes its air away, so it is refused unless the fish would need less
        // than what remains. With 100 available and 20 from this object, a fishAir of 79 passes
        // and 80 is refused. The test comes before the first removal, so a refusal leaves the map
        // data as it was.
        if (account->fishAir >= account->userEnableAirCount() - air) {
            Notice("AlertDescDeficientAir");
            if (const auto hub = InputHub()) hub->Send_MenuCloseEvent(Menu::Edit_Mode);
            Hide();
            return;
        }
    }
    std::vector<int> uids;
    for (const auto& [tid, uid] : pairs) {
        UserDB()->user_MapDataModel->RemoveBuilding(tid, uid);
        uids.push_back(uid);
    }
    Notice(held->BuildingType() == eBuildingType::Deco ? "AlertMessageDecoToStorage" : "AlertMessageEtcToStorage");
    FieldEntities()->NetSendDeploy({}, uids, 0);
    ReleaseHeld();
}

// The argument says how much to store: 2 all objects of the current kind, 1 those in the held
// object's area, 0 the held one. The first needs nothing held, and so comes before the test for a
// held object.
void UIEditPanelWindow::OnClickStorage(int _categoryStorage) {
    if (_categoryStorage == 2) {
        ShowWindow<UIConfirmWindow>(
            {LocalString::Get(KeyFor("UIPopupStorageBtnClickAllDeco", "UIPopupStorageBtnClickAllEtc"))})
            ->SetButtonAction({{this, &UIEditPanelWindow::StoreAll}, nullptr, nullptr, UIConfirmWindow::JustClose()});
        return;
    }
    if (!currentEntity) {
        Notice(KeyFor("AlertDescChooseToStoreDeco", "AlertDescChooseToStoreEtc"));
        return;
    }
    // The kind and area of the held object are taken now, before the cancel below lets it go.
    if (_categoryStorage == 1) {
        ShowWindow<UIConfirmWindow>(
            {LocalString::Get(KeyFor("UIPopupStorageBtnClickAreaDeco", "UIPopupStorageBtnClickAreaEtc"))})
            ->SetButtonAction({{this, [this, held = HeldModel()] { StoreArea(held); }},
                               nullptr,
                               nullptr,
                               UIConfirmWindow::JustClose()});
        SendMenu(Menu::Edit_Mode_Cancel);
        return;
    }
    if (_categoryStorage == 0) {
        // A special decoration is stored only after a question. The method returns without a
        // cancel, so the object is still held when the answer comes, and stays held if the answer
        // is no.
        if (IsSpecialDeco(HeldModel())) {
            ShowWindow<UIConfirmWindow>({LocalString::Get("UIPopupStorageBtnClickSpeicalDeco")})
                ->SetButtonAction({{this,
                                    [this] {
                                        // Storing comes before the cancel, because it reads
                                        // currentEntity, which is empty once SnappingTarget has
                                        // let go.
                                        OneObjectMoveToStorage();
                                        SendMenu(Menu::Edit_Mode_Cancel);
                                    }},
                                   nullptr,
                                   nullptr,
                                   UIConfirmWindow::JustClose()});
            return;
        }
        OneObjectMoveToStorage();
    }
    SendMenu(Menu::Edit_Mode_Cancel);
}

// Events.

void UIEditPanelWindow::OnMenuEvent(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data) {
    switch (data->cur_Sel_Menu) {
        case Menu::Edit_Mode_Confirm:
        case Menu::Edit_Mode_Cancel:
            // SnappingTarget lets the object go on the same two events, so the handle has nothing
            // left to stand on.
            if (MovePoint) MovePoint->SetActive(false);
            return;
        case Menu::Edit_Factory_Mode_Confirm:
        case Menu::Edit_Mode_Close:
            if (const auto tiles = Framework::GetGameSystem<TileControlSystem>()) tiles->CollectMapData();
            return;
        default:
            return;
    }
}

// Takes over the verdict of the tile check: green when the object may be put down, grey when not.
// The confirm button is not disabled; OnClickConfirm reads canPlace and answers a refused place
// with a notice.
void UIEditPanelWindow::OnPlaceableEvent(const Ref<UIEvent::PlaceEventData>& data) {
    switch (data->cur_State) {
        case Define_UI::EditBuildingState::Placeable:
            if (img_Confirm) img_Confirm->SetColor(Color(12 / 255.0f, 243 / 255.0f, 115 / 255.0f, 1));
            if (img_Confirm_Mark) img_Confirm_Mark->SetColor(Color(1, 1, 1, 1));
            canPlace = true;
            return;
        case Define_UI::EditBuildingState::UnPlaceable:
            if (img_Confirm) img_Confirm->SetColor(Color(186 / 255.0f, 186 / 255.0f, 186 / 255.0f, 1));
            if (img_Confirm_Mark) img_Confirm_Mark->SetColor(Color(0, 0, 0, 0.5f));
            canPlace = false;
            return;
        default:
            return;
    }
}

void UIEditPanelWindow::OnEventNet_Result(const Ref<BuildingCreateRecvpacket>& created) {
    {
        Notice(KeyFor("AlertDescBuildDeco", "AlertDescBuildEtc"));
        if ((created->menu == Menu::BuildDecoContinue || created->menu == Menu::Shop_Sub_Deco) &&
            menuType == MenuType::Edit_Preview) {
            const auto deco = Framework::GetTable<Building_Table>()->GetDecoData(curSelectedBuildingTID);
            // A building without decoration data counts as allowed 0 times, so the test below
            // holds for it and the panel closes.
            const int allowed = deco ? AllowedCount(*deco, UserDB()->account->openArea) : 0;
            if (UserDB()->user_MapDataModel->Get_ObjectCount(curSelectedBuildingTID) >= allowed) {
                Notice("AlertDescMaxDeco");
                // In preview this closes the panel and, for the four decoration tabs, opens the
                // shop again.
                OnClickCancel();
            }
        } else if (created->menu == Menu::Shop_Sub_ETC) {
            OnClickCancel();
            // An ETC object has no count of its own to reach, so the notice always follows.
            Notice("AlertDescMaxDeco");
        }
        return;
    }
}

void UIEditPanelWindow::OnEventNet_Result(const Ref<BuildingDeployRecvPacket>& deployed) {
    if (deployed->isOutWorld) Notice(KeyFor("AlertDescBuildDeco", "AlertDescBuildEtc"));
}

}  // namespace Game
