/*
 * Runs the list of ETC objects, the window of a single object and the timeline of the box opening.
 * The list builds its rows from the building table and the player's map data, then hands the
 * chosen row and the whole list to the info window, which steps through them without going back.
 * Upgrades go out as packets, and the window changes when the reply reaches OnUpgraded. Placement
 * differs by kind: bots are deployed at once, other objects go through the edit panel. Whether an
 * object is in storage is kept on the shared ETCData, so both windows read the same flag. The
 * timeline hides parts of the field while it plays and restores them when disabled.
 */
#include "features/production/windows/etc/ui_etc_manage_windows.h"

#include <algorithm>
#include "data/account/user_account_system.h"
#include "features/events/noti/noti_point_system.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_global_panel.h"

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/util/gui.h"
#include "features/production/tables/building_table.h"
#include "features/production/windows/etc/etc_model_view.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/util/go.h"
#include "net/game_network_system.h"
#include "packets/building_packets.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/enum_values.h"
#include "protocol/messages/Building2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/fx/timeline/timeline_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system/gui_camera_system.h"
#include "ui/window/tooltips/ui_tooltip_popup_windows.h"

namespace Game {
namespace {

constexpr int kTutorialEtcID = 7002;
constexpr float kReferenceHeight = 1080;

// An object without a building counts as not stored.
bool IsStored(const Ref<BuildingLevelData>& building) {
    return building && building->eStatus == Protocol::BuildingStatus::Storage;
}

}  // namespace

NEROVA_DESCRIBE(UIETCManageWindow, FIELDS(itemScroll, countText), METHODS(TutorialEtcSelectItem));
NEROVA_COMPONENT(UIETCManageWindow);

void UIETCManageWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    buildingTable = Framework::GetTable<Building_Table>();
    userDB = UserDB();
}

void UIETCManageWindow::Open(const Values& values) {
    UpdateUI();
}

// Each row's index is its position in the returned list. The info window depends on that to step
// to a neighbour and to tell whether the model on show is still the right one.
std::vector<UIETCManageWindow::Row> UIETCManageWindow::MakeRows(const Action<Row>& clickAction) const {
    std::vector<Ref<ETCData>> objects;
    for (const auto& [id, etc] : buildingTable->GetETCContainer()) objects.push_back(etc);
    // The sort is stable, so objects of equal Priority keep the order in which the container gave
    // them.
    std::ranges::stable_sort(objects, {}, &ETCData::Priority);
    std::vector<Row> rows;
    for (const Ref<ETCData>& etc : objects) {
        Row row{.etcData = etc, .index = static_cast<int>(rows.size()), .clickAction = clickAction};
        // The flag lives on the table's object and outlasts this list, so it is cleared before the
        // building is looked up. Without a building the row also keeps uid 0.
        etc->IsOnStorage = false;
        if (const auto building = userDB->user_MapDataModel->GetBuildingDataByTID(etc->typeID)) {
            etc->IsOnStorage = IsStored(building);
            row.uid = building->uid;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void UIETCManageWindow::UpdateUI() {
    itemList = MakeRows({this, &UIETCManageWindow::OnClickBtnItem});
    itemScroll->SetItems(itemList);
    itemScroll->RefillCells();
    itemScroll->ScrollToStart();
    // Obtainable objects count as known too, since UnObtain alone is left out: of 12 objects with
    // 5 at UnObtain, the text gets 7 and 12.
    const auto known = std::ranges::count_if(
        itemList, [](const Row& row) { return row.etcData->GetStatus() != eEtcStatus::UnObtain; });
    countText->SetText(LocalString::Get("UiPopupEtcManageSubject", known, itemList.size()));
}

void UIETCManageWindow::OnClickBtnItem(Row row) {
    Hide();
    // The order of the two values matters: the info window's Open reads the row first and the list
    // second.
    ShowWindow("UIETCManageInfoWindow", {row, itemList});
}

void UIETCManageWindow::TutorialEtcSelectItem() {
    // Nothing happens when the list has no such object.
    const auto row = std::ranges::find_if(itemList, [](const Row& each) { return each.etcData->id == kTutorialEtcID; });
    if (row != itemList.end()) OnClickBtnItem(*row);
}

// The marks go out on closing, not on opening, so the new marks can still be seen while the list
// is up. Choosing an object passes through here as well, because the click hides the list.
void UIETCManageWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    if (const auto marks = NotiPointSystem::Get()) {
        marks->SetNotiNewPoint(Define_UI::eNotiNewPoint::EtcPeace, false);
        marks->SetNotiRedPoint(Define_UI::eNotiRedPoint::EtcPeace, false);
    }
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        // The panel checks its own mark after the points above are cleared; asked earlier, it
        // would still find them set.
        if (const auto panel = page->GetGlobalPanel()) panel->CheckNotiEtc();
    }
}

NEROVA_DESCRIBE(UIETCManageInfoWindow,
                FIELDS(outObjDisableCover, upgradeDisableCover, nextLevelObj, redDot, modelRoot, objAnimator, titleText,
                       descText, currLvText, nextLvText, pieceCountText, upgradeMessageText, pieceCountGauge, iconImage,
                       uIDragObj, etcStatList, detailInfo, modelRotationSpeed),
                METHODS(OnClickBtnLeft, OnClickBtnRight, OnClickBtnUpgrade, OnClickBtnOutObject, OnClickBtnDetailInfo));
NEROVA_COMPONENT(UIETCManageInfoWindow);

void UIETCManageInfoWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    userDB = UserDB();
    userAccountSystem = UserAccountSys();
    gameNetSystem = GameNetworkSystem::Get();
    uiEventSystem = UIBus();
    inputSystem = InputHub();
    entitySystem = FieldEntities();
}

void UIETCManageInfoWindow::AddEventListener() {
    // Upgrade replies reach the window through this listener; the requests themselves wait for
    // nothing.
    ListenFor<UpgradeEtcRecvPacket>(&UIETCManageInfoWindow::OnUpgraded);
}

void UIETCManageInfoWindow::Open(const Values& values) {
    isBackAction = true;
    // A value that is absent or of another type leaves the earlier row or list in place. With no
    // row at all, nothing is drawn.
    if (const auto row = values.Count() > 0 ? values[0].TryGet<Row>() : std::nullopt) etcUIData = *row;
    if (const auto rows = values.Count() > 1 ? values[1].TryGet<std::vector<Row>>() : std::nullopt) itemList = *rows;
    if (etcUIData) UpdateUI();
}

// The model is rebuilt when the row index changes or no model exists. A redraw after an upgrade
// therefore keeps the body, along with the angle to which the player has turned it.
void UIETCManageInfoWindow::Set3DModel() {
    if (etcUIData->index == currentLoadIndex && etcModel) return;
    if (etcModel) etcModel->Destroy();
    etcModel = nullptr;
    currentLoadIndex = etcUIData->index;
    const ETCData& etc = *etcUIData->etcData;
    etcModel = ShowEtcModel(etc, modelRoot, etc.UI_Rotate, objAnimator);
    if (!etcModel) return;
    // The scale shrinks as the screen grows taller: a UI_Scale of 100 stays 100 at a height of
    // 1080 and becomes 50 at 2160.
    modelRoot->SetLocalScale(Vector3(static_cast<float>(etc.UI_Scale) * kReferenceHeight / Screen::Height()));
}

// Needs etcUIData to be set; Open, Step and OnUpgraded check that before they call. Every widget
// that depends on the object is written anew, as the previous row may have been of another kind or
// level.
void UIETCManageInfoWindow::UpdateUI() {
    Set3DModel();
    const ETCData& etc = *etcUIData->etcData;
    titleText->SetText(LocalString::Get(etc.nameCode));
    descText->SetText(LocalString::Get(etc.ETC_Desc));
    iconImage->SetSprite(GUI::GetIconSprite(etc.iconID));
    detailInfo->SetActive(false);

    const int held = userDB->userHouseModel->Get_Storage_Item_TIDCount(etc.typeID);
    const int level = etc.GetCurrLevel();
    if (etc.IsMaxLevel()) {
        pieceCountText->SetText(LocalString::Get("UICommonMaxDesc"));
        currLvText->SetText(LocalString::Get("UiCommonLevelNumber", level, ""));
        nextLevelObj->SetActive(false);
        pieceCountGauge->SetFillAmount(1);
    } else {
        const int needed = etc.GetPieceCount();
        pieceCountText->SetText(LocalString::Get("UiCommonADCount02", held, needed));
        pieceCountGauge->SetFillAmount(needed > 0 ? static_cast<float>(held) / static_cast<float>(needed) : 1);
        currLvText->SetText(LocalString::Get("UiCommonLevelNumber", level, ""));
        // The next level is offered from level 1 on: level 3 shows 4 beside it, while an object at
        // level 0 shows none.
        nextLevelObj->SetActive(level > 0);
        if (level > 0) nextLvText->SetText(LocalString::Get("UiCommonLevelNumber", level + 1, ""));
    }

    const bool isBot = etc.etcType == eEtcType::Bot;
    const eEtcStatType botStats[] = {eEtcStatType::CheckInterval, eEtcStatType::ChaseSpeed, eEtcStatType::AOBonus,
                                     eEtcStatType::OfflineHarverstTime};
    const eEtcStatType objectStats[] = {eEtcStatType::Air, eEtcStatType::Clean};
    for (int i = 0; i < std::ssize(etcStatList); ++i) {
        // Bots have four stats and other objects two. The test also keeps the index inside
        // objectStats; for bots, etcStatList must hold no more than the four entries of botStats.
        const bool shown = isBot || i < 2;
        etcStatList[i]->GetNode()->SetActive(shown);
        if (shown) etcStatList[i]->SetData(isBot, isBot ? botStats[i] : objectStats[i], etc);
    }
    if (isBot) detailInfo->SetActive(true);

    const eEtcStatus status = etc.GetStatus();
    switch (status) {
        case eEtcStatus::MaxLevel:
            upgradeMessageText->SetText(LocalString::Get("UIPopupETCStorageMaxLevelDesc"));
            break;
        case eEtcStatus::UnObtain:
        case eEtcStatus::Obtainable:
            upgradeMessageText->SetText(LocalString::Get("UIPopupETCStorageGetDesc"));
            break;
        default:
            upgradeMessageText->SetText(LocalString::Get("UiPopupBuildingManagerButton"));
            break;
    }
    // The cover comes off for the two statuses in which OnClickBtnUpgrade sends a request.
    upgradeDisableCover->SetActive(status != eEtcStatus::Obtainable && status != eEtcStatus::LevelupAble);
    // Taking an object out needs it to be in storage and at level 1 or more, the same two
    // conditions that OnClickBtnOutObject tests.
    outObjDisableCover->SetActive(!(etc.IsOnStorage && level > 0));
}

void UIETCManageInfoWindow::Step(int offset) {
    if (itemList.empty() || !etcUIData) return;
    const int count = static_cast<int>(itemList.size());
    // Wraps at both ends. The remainder of a negative number is negative in C++, hence the added
    // count: from index 0 of 5, a step of -1 gives -1, then 4. From index 4, a step of 1 gives 0.
    const int next = ((etcUIData->index + offset) % count + count) % count;
    etcUIData = itemList.at(next);
    UpdateUI();
}

void UIETCManageInfoWindow::OnClickBtnLeft() {
    Step(-1);
}
void UIETCManageInfoWindow::OnClickBtnRight() {
    Step(1);
}

void UIETCManageInfoWindow::OnClickBtnBack() {
    Hide();
    // The list window does not read these values; its Open builds the rows again, so an upgrade
    // made here shows up there.
    ShowWindow("UIETCManageWindow", {etcUIData ? Value(*etcUIData) : Value(), itemList});
}

// A centred notice is sent with no node and no offset, others with this window's node and an
// offset of 10 upwards. Without the event system the notice is dropped.
void UIETCManageInfoWindow::ShowNotice(const std::string& key, bool atCentre) {
    if (uiEventSystem) {
        uiEventSystem->Send_Event_TextNoti(atCentre ? nullptr : GetNode(), atCentre ? Vector3(0) : Vector3(0, 10, 0),
                                           LocalString::Get(key), 50);
    }
}

void UIETCManageInfoWindow::OnClickBtnUpgrade() {
    if (!etcUIData) return;
    const ETCData& etc = *etcUIData->etcData;
    switch (etc.GetStatus()) {
        case eEtcStatus::MaxLevel:
            ShowNotice("AlertMessageETCMaxLevel");
            break;
        case eEtcStatus::UnObtain:
        case eEtcStatus::LevelupDisable:
            ShowNotice("UIPopupETCStorageNotEnoughPieceDesc");
            break;
        case eEtcStatus::Obtainable:
            // An object still to be obtained is asked for under building uid 0, the value a row
            // has when there is no building. A level-up names the existing building instead.
            RequestUpgradeEtc(0, etc.typeID);
            break;
        case eEtcStatus::LevelupAble:
            RequestUpgradeEtc(etcUIData->uid, etc.typeID);
            break;
    }
}

void UIETCManageInfoWindow::RequestUpgradeEtc(int buildingUID, int buildingID) {
    // The id is sent as a 16-bit number, so it must not exceed 32767.
    const auto packet = MakePacket<UpgradeEtcSendPacket>(buildingUID, static_cast<int16_t>(buildingID));
    if (packet && gameNetSystem) gameNetSystem->AddPacket(packet);
}

// Brings the player's data in line with the reply, then redraws. Environment values and item
// counts go through the account system when there is one, and straight into the models otherwise.
// The redraw comes last because it reads level, storage flag and piece count from that data.
void UIETCManageInfoWindow::OnUpgraded(const Ref<UpgradeEtcRecvPacket>& reply) {
    const auto& message = *reply->netResponse;
    const Ref<AccountModel> account = userDB->account;
    if (userAccountSystem) {
        userAccountSystem->SetEnvironmentData(Define_UI::eMenu::UpdateBuildingAir, message.buildingair(), true);
        userAccountSystem->SetEnvironmentData(Define_UI::eMenu::UpdateBuildingClean, message.buildingclean(), true);
    } else {
        account->SetBuildingAir(message.buildingair());
        account->SetBuildingClean(message.buildingclean());
    }
    // The row on show gets the uid at once, so that a following level-up or deployment names the
    // right building.
    if (etcUIData) etcUIData->uid = message.buildinguid();
    const Ref<userMapDataModel> map = userDB->user_MapDataModel;
    if (const auto building = map->buildings_Dic.Get(message.buildinguid())) {
        // A building already known changes its level and nothing else; it stays where it is,
        // placed or stored.
        building->level = message.level();
    } else {
        map->AddBuildingData(message.buildinguid(), message.buildingid(), message.level(), 0, Vector3(0), 0);
        // A newly obtained object has no place in the field yet, so it is entered at position zero
        // and marked as stored.
        map->buildings_Dic.Get(message.buildinguid())->eStatus = Protocol::BuildingStatus::Storage;
        // MakeRows runs again only when the list opens, so the flag is set here; otherwise the
        // object could not be taken out from this window right after it was obtained.
        if (etcUIData) etcUIData->etcData->IsOnStorage = true;
        map->Add_MapData(message.buildinguid(), message.buildingid(), Vector3(0), 0, false);
    }
    for (const auto& stack : message.itemstacks()) {
        if (userAccountSystem) {
            userAccountSystem->SetStoredItemCount(stack.itemid(), stack.stack());
        } else {
            userDB->userHouseModel->Set_Storage_Item_Count(stack.itemid(), stack.stack());
        }
    }
    // The arrows show the rows of this list, so they must know the new uid too: a bot just obtained, then left and
    // found again, would otherwise be sent out under no uid.
    for (Row& row : itemList) {
        if (row.etcData->id == message.buildingid()) row.uid = message.buildinguid();
    }
    if (etcUIData) UpdateUI();
}

void UIETCManageInfoWindow::OnClickBtnOutObject() {
    if (!etcUIData) return;
    const ETCData& etc = *etcUIData->etcData;
    // The level is tested before the storage flag, since an object not yet obtained is not in
    // storage either and would get the message that it is already placed.
    if (etc.GetCurrLevel() < 1) return ShowNotice("AlertMessageETCNotGainDesc", true);
    if (!etc.IsOnStorage) return ShowNotice("AlertMessageETCPlaceAlreadyDesc", true);
    // Other objects are handed over to the edit panel with their type id. The method ends there
    // without hiding this window itself.
    if (etc.etcType != eEtcType::Bot) {
        if (inputSystem) inputSystem->Send_UIObjEventData(Define_UI::eMenu::Shop_Sub_ETC, etc.typeID, true);
        if (uiEventSystem) {
            uiEventSystem->Send_UIEditPanelEvent(Define_UI::EditBuildingUIMenuType::Edit_Depoly, etc.typeID, 0,
                                                 Define_UI::eShopSubMenu::ETC, -1);
        }
        return;
    }
    Protocol::MultiMoveBuilding placement;
    // The placement carries the uid alone; no position is set for a bot.
    placement.set_buildinguid(etcUIData->uid);
    const int botID = etc.etcBot ? etc.etcBot->Fish_ID : 0;
    // The entity system sends the deployment when it exists; otherwise the same request is built
    // and queued here. The window closes in both cases without waiting for an answer.
    if (entitySystem) {
        entitySystem->NetSendDeploy({placement}, {}, botID);
    } else if (const auto packet =
                   MakePacket<BuildingDeployReqSendPacket>(std::vector{placement}, std::vector<int>{}, botID);
               packet && gameNetSystem) {
        gameNetSystem->AddPacket(packet);
    }
    Hide();
}

void UIETCManageInfoWindow::OnClickBtnDetailInfo() {
    if (const auto tooltip = ShowWindow("UIToolTipPopupWindow").As<UIToolTipPopupWindow>()) {
        tooltip->SetData(detailInfo, eToolTipType::EtcDetailInfo, "", "");
    }
}

bool UIETCManageInfoWindow::IsHaveTutorialEtc() const {
    // True for every status except Obtainable, so also for an object that cannot be obtained yet.
    // Without a row it is false.
    return etcUIData && etcUIData->etcData->GetStatus() != eEtcStatus::Obtainable;
}

void UIETCManageInfoWindow::OnPrepareDrag(const Ref<PointerEvent>& pointer) {
    // Decided once, where the drag begins: a drag started on the stage goes on turning the model
    // after the finger leaves it, and one started elsewhere does not turn it.
    m_DragOnStage = uIDragObj && pointer->hit && pointer->hit->IsChildOf(uIDragObj);
}

void UIETCManageInfoWindow::OnDrag(const Ref<PointerEvent>& pointer) {
    if (!etcModel || !m_DragOnStage) return;
    Vector3 angles = etcModel->LocalEulerAngles();
    // With a modelRotationSpeed of 0.5, a move of 10 to the right lowers the angle by 5.
    angles.y -= pointer->delta.x * modelRotationSpeed;
    etcModel->SetLocalEulerAngles(angles);
}

void UIETCManageInfoWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    if (etcModel) etcModel->Destroy();
    etcModel = nullptr;
    // No row has index -1, so the next opening builds its model afresh.
    currentLoadIndex = -1;
}

NEROVA_DESCRIBE(EtcBoxTimeline,
                FIELDS(camTarget, playableList, map_baseMat, targetFogColor, targetDistanceFogColor, targetSkyboxColor,
                       canvas),
                METHODS(ShowResult, ShakeRightSound, ShakeLeftSound, ShakeFastSound, BoxBounce, ShiningBox));
NEROVA_COMPONENT(EtcBoxTimeline);

namespace {

// The field's view, which the box's scene replaces for a moment.
Handle<Camera> FieldCameraView() {
    const Handle<CustomCamera> rig = FieldCamera();
    // Null without a field camera; both callers test for it.
    return rig ? rig->mainCamera : nullptr;
}

// The buildings and the town's effects would stand in front of the box.
int BoxHiddenLayers() {
    // One bit for each layer: layers 8, 9 and 10 would give 256 + 512 + 1024 = 1792.
    return 1 << GO::GetBuildingLayer() | 1 << GO::GetBuildingBioLayer() | 1 << GO::GetFxTownLayer();
}

}  // namespace

void EtcBoxTimeline::_OnStart() {
    timelineSystem = Timelines();
    const auto cameras = Framework::GetSystem<GUICameraSystem>();
    if (canvas && cameras) canvas->SetCamera(cameras->GetCamera());
}

// Turns on the playable with the given name and turns off the rest; a name that matches none
// leaves them all off. The changes to the map colour and the camera last until _OnDisable, so the
// component has to be disabled for the field to return to normal.
void EtcBoxTimeline::ShowPlayable(const std::string& timelineObjName, Action<> callback) {
    for (const Handle<Node>& playable : playableList) {
        if (playable) playable->SetActive(playable->Name() == timelineObjName);
    }
    endCallback = std::move(callback);
    if (NerovaMainManager::Inst) NerovaMainManager::Inst->ChangeMapBaseColor(true);
    if (const Handle<Camera> camera = FieldCameraView()) camera->cullingMask &= ~BoxHiddenLayers();
}

void EtcBoxTimeline::_OnDisable() {
    for (const Handle<Node>& playable : playableList) {
        if (playable) playable->SetActive(false);
    }
    if (NerovaMainManager::Inst) NerovaMainManager::Inst->ChangeMapBaseColor(false);
    // The three layers are switched on whatever their state was before ShowPlayable; the earlier
    // mask is not stored.
    if (const Handle<Camera> camera = FieldCameraView()) camera->cullingMask |= BoxHiddenLayers();
}

void EtcBoxTimeline::ShowResult() {
    // The callback is kept after the call, so a second ShowResult runs it again until ShowPlayable
    // replaces it. An empty one is skipped.
    if (endCallback) endCallback();
}

void EtcBoxTimeline::ShakeRightSound() {
    PlaySound(10050);
}
void EtcBoxTimeline::ShakeLeftSound() {
    PlaySound(10051);
}
void EtcBoxTimeline::ShakeFastSound() {
    PlaySound(10052);
}
void EtcBoxTimeline::BoxBounce() {
    PlaySound(10053);
}
void EtcBoxTimeline::ShiningBox() {
    PlaySound(10054);
}

NEROVA_DESCRIBE(UIEtc3DObjRoot, METHODS(EndAnimation));
NEROVA_COMPONENT(UIEtc3DObjRoot);
NEROVA_COMPONENT(UIEtcBtn);

}  // namespace Game
