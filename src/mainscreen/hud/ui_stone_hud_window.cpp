/*
 * Drives one bar of icon slots for whatever field object is selected. Open takes the menu kind and
 * uid, and OpenSetting switches on that kind's preset slots before its own setting method adjusts
 * them from the models. A running timer is a coroutine that reprices instant completion frame by
 * frame and closes the window at the end. Adverts and cash send packets, whose replies write new
 * times into the models and restart the gauge. Handlers branch on currMenu and _currUID, while
 * isOpenNextWindow, buttonClickClose and doingAttach must be set before closing, because the
 * closing code reads them.
 */
#include "mainscreen/hud/ui_stone_hud_window.h"

#include "data/account/user_account_system.h"
#include "features/events/noti/noti_point_system.h"
#include "features/production/entities/hud/structure_hud_parts.h"
#include "features/production/windows/crop/ui_crop_window.h"

#include "field/map/edit/snapping_target.h"

#include "bootstrap/game_define.h"
#include "bootstrap/services/log_collect_system.h"
#include "bootstrap/services/mediation_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "data/util/skip_costs.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/creation/stone_hud_part.h"
#include "features/fish/models/fish_model.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_data.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/tables/building_table.h"
#include "features/social/community/community_system.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/parts/actor_timer_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/standard_system.h"
#include "framework/util/gui.h"
#include "framework/util/std.h"
#include "framework/util/string_maker.h"
#include "mainscreen/field_access.h"
#include "net/game_network_system.h"
#include "packets/auth_packets.h"
#include "packets/fish_packets.h"
#include "packets/production_packets.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Fish2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system/gui_camera_system.h"

namespace Game {
namespace {

using Define_UI::eMenu;

constexpr int kOpenSoundID = 10012;
constexpr float kFieldNoticeSize = 50;
// Subtracted from the y of the GUI camera's position, so the notice appears below the centre of
// that camera.
constexpr float kFieldNoticeDrop = 150;
constexpr Vector3 kAdNoticePos{0, 1, 0};
constexpr float kCameraReleaseDistance = 15;
// Server times here are in ticks of 100 nanoseconds, so table values given in seconds are
// multiplied by this before they are added to them.
constexpr int64_t kTicksPerSecond = 10'000'000;

// The advert-start log's kinds, as the server counts them.
constexpr int kAdTypeResourceProduction = 2;
constexpr int kAdTypeSummonTime = 3;
constexpr int kAdTypePurification = 4;
constexpr int kAdTypePollutant = 8;

// Looks in the house storage for the product the items table names as the ticket. With no such row
// the answer is false.
bool HasAdSkipTicket() {
    const auto items = Framework::RequireTable<Items_Table>();
    const auto ticket = items->GetAdSkipTicketData();
    return ticket && UserHouse()->GetStoredProductCount(ticket->id) > 0;
}

// Null when there is no entity system, so a caller that dereferences the result has to test it
// first.
Handle<ActorEntity> EntityOf(EntityUID uid) {
    const auto entities = Framework::GetGameSystem<GameEntitySystem>();
    return entities ? entities->FindEntity(uid).As<ActorEntity>() : nullptr;
}

// The table itself is required, but a recipe id may have no row; StartStoneGauge then counts the
// total time as 0.
Ref<FishRecipeData> RecipeOf(int recipeID) {
    const auto recipes = Framework::RequireTable<FishRecipeTable>();
    return recipes->GetData(recipeID);
}

}  // namespace

// Members are listed here by identifier, odd spellings included, so renaming or removing one in
// the class needs the same change in this list.
NEROVA_DESCRIBE(UIStoneHudWindow,
                FIELDS(IConGroup, UpgradeIconGroup, SpawnStateICon, Gage, InOutputItem, buildingName, InputCount,
                       OutputCount, OutputItemImage, inoutPutAni, uICropPickingItem, ImmeditateCharge, m_txtAdCount,
                       m_txtAdDecreaseTime, m_imgAdGauge, adSkipToolTipObj, NotiRedPointSummon, NotiNewPointNewRecipe,
                       NotiNewPointGroupSkinBuy, deleteCost, deleteCostImage, m_imgPollutionGauge, autoAoCount,
                       fcIconImage),
                METHODS(OnClickBtnClose, OnClickInfo, OnClickSpawn, OnClickImmediate, OnClickBtnAds,
                        OnClickDeletePollution, OnClickRewardPollution, OnClickSkinChange, OnClickPhoto,
                        OnClickMoveToAdventure, OnClickRecieveAccAO, OnClickSendStorage, OnClickEditMode,
                        OnClickFixedCharge));
NEROVA_COMPONENT(UIStoneHudWindow);

void UIStoneHudWindow::OnCreate() {
    PopupUI::OnCreate();
    // Maps a menu kind to the indices of IConGroup that start visible. Crop, for example, begins
    // with slots 0, 1 and 3, and FamrlandSetting then changes some of them by the field's state.
    // Reordering IConGroup means renumbering these lists.
    preSetUISetting = {
        {eMenu::StoneHud, {0, 1, 2}}, {eMenu::Nature, {0, 1, 4}},         {eMenu::Crop, {0, 1, 3}},
        {eMenu::ETC, {0, 9}},         {eMenu::Select_Fish, {0, 5, 6, 7}}, {eMenu::Deco, {0, 9}},
        {eMenu::GiftBox, {10}},       {eMenu::ETC_Bot, {0, 12, 13}},      {eMenu::Pollution, {10}},
    };
}

// ---------------------------------------------------------------------------------------------------------------
// Showing and hiding

void UIStoneHudWindow::_OnInitialize(const Values& values) {
    // Caches the systems the handlers use. The account system and event bus may be null, so their
    // uses are guarded or fall back to the account and house models. The constant table is
    // dereferenced without a test, here and in Open, so this has to run before Open.
    PopupUI::_OnInitialize(values);
    gameUserInputSystem = InputHub();
    uiEventInteractiveSystem = UIBus();
    userAccountSystem = UserAccountSys();
    pollutionSystem = PollutionSystem::Get();
    communitySystem = CommunitySystem::Get();
    fishTable = Framework::GetTable<FishTable>();
    m_cConstantTable = Framework::RequireTable<GameRule_ConstantTable>();
    // Stays null when the framework or its standard system is not up; CostText then formats
    // without it.
    strMaker = Framework::Get() && Framework::Get()->standard ? Framework::Get()->standard->stringMaker : nullptr;
    purification_Charge_Time = m_cConstantTable->GetConstantData(eConstantType::Purification_Charge_Time)->val;
}

void UIStoneHudWindow::AddEventListener() {
    // The Contains test keeps a repeated call from registering the timer handler twice, which
    // would run it twice per event.
    if (const auto events = UIEvents();
        events && !events->Event_EndHudTimerEvent.Contains({this, &UIStoneHudWindow::OnEndHudTimer})) {
        Listen(&UIEvent::Event_EndHudTimerEvent, &UIStoneHudWindow::OnEndHudTimer);
    }
    using Self = UIStoneHudWindow;
    // OnEventNet_Result is overloaded on the packet type, so its bare address would be ambiguous;
    // the cast picks the overload for this packet. A further reply type needs its own overload and
    // a cast like these.
    ListenFor<ReqProductionFarmlandSubTimeRecvPacket>(
        static_cast<void (Self::*)(const Ref<ReqProductionFarmlandSubTimeRecvPacket>&)>(&Self::OnEventNet_Result));
    ListenFor<FishDeliverySubTimeRecvPacket>(
        static_cast<void (Self::*)(const Ref<FishDeliverySubTimeRecvPacket>&)>(&Self::OnEventNet_Result));
    ListenFor<FishDeliveryCompleteRecvPacket>(
        static_cast<void (Self::*)(const Ref<FishDeliveryCompleteRecvPacket>&)>(&Self::OnEventNet_Result));
}

// Expects the menu kind as value 0 and the object's uid as value 1. The two are stored before
// OpenSetting, since the setting methods look up their models through them.
void UIStoneHudWindow::Open(const Values& values) {
    currMenu = values.Get<eMenu>(0);
    // Cleared for this showing; left over from an earlier OnClickInfo, it would make Hide keep the
    // crop field targeted.
    isOpenNextWindow = false;
    _currUID = ReadEntityUID(values, 1);
    // A uid of 0 means that no object was named, so the world's stone is taken if there is one.
    // Without a world the uid stays 0, and StoneHudSetting falls back to the account's stone
    // level.
    if (static_cast<int64_t>(_currUID) == 0) {
        const auto world = CurrentWorld();
        if (world && !world->stoneModelList.empty()) _currUID = world->GetStoneModel()->uid;
    }
    // Read before OpenSetting, because the gauge started from there prints this limit through
    // ShowAdCount.
    m_nAdDailyMaxCount = m_cConstantTable->GetConstantData(eConstantType::AD_Max_Count)->val;
    OpenSetting();
    buttonClickClose = false;
    doingAttach = false;
    if (adSkipToolTipObj) {
        adSkipToolTipObj->SetActive(userAccountSystem ? userAccountSystem->HasAdSkipTicket() : HasAdSkipTicket());
    }
    if (const auto sound = GameSound()) sound->player->PlayOneShotFX(kOpenSoundID);
}

// Can be run again for a new kind: it first returns the bar to a bare state, then applies the
// preset, then lets the kind's method have the last word on single slots.
void UIStoneHudWindow::OpenSetting() {
    // Presets only switch slots on, so without this pass the slots of the kind shown before would
    // stay visible.
    for (const auto& slot : IConGroup) slot->SetActive(false);
    for (const int slot : preSetUISetting[currMenu]) ShowSlot(slot, true);
    if (Gage) Gage->SetActive(false);
    if (InOutputItem) InOutputItem->SetActive(false);
    switch (currMenu) {
        case eMenu::StoneHud:
            StoneHudSetting();
            break;
        case eMenu::Nature:
            NatureSetting();
            break;
        case eMenu::Crop:
            FamrlandSetting();
            break;
        case eMenu::ETC:
            ETCSetting();
            break;
        case eMenu::Select_Fish:
            FishHudSetting();
            break;
        case eMenu::Deco:
            DecoSetting();
            break;
        // Both kinds share one setting method and one advert request, but OnClickBtnAds logs them
        // as different advert types, so currMenu must keep them apart.
        case eMenu::GiftBox:
        case eMenu::Pollution:
            PollutionHudSetting();
            break;
        case eMenu::ETC_Bot:
            ETCBotSetting();
            break;
        default:
            break;
    }
}

// Also called by code, such as the gauge's end callback, and not just by the button. The flag is
// raised before the base close so that a Hide run from there skips the upgrade event. With
// doingAttach set the camera is left as it is, because the fish's own window follows.
void UIStoneHudWindow::OnClickBtnClose() {
    buttonClickClose = true;
    if (!doingAttach) ReleaseCamera();
    PopupUI::OnClickBtnClose();
}

void UIStoneHudWindow::Hide(const Values& values) {
    // A gauge left running would go on repricing a hidden bar and would call OnClickBtnClose when
    // its time came.
    StopRoutine(m_ieFishSumonGage);
    if (buttonEffect) {
        buttonEffect->Destroy();
        buttonEffect = nullptr;
    }
    // Undoes the OnTarget(true) of FamrlandSetting. When OnClickInfo is opening the building
    // window for the same field, the field stays targeted.
    if (currMenu == eMenu::Crop && !isOpenNextWindow) {
        if (const auto entity = EntityOf(_currUID)) {
            if (const auto hud = entity->GetPart<FarmlandHudPart, ActorHudPart>()) {
                hud->OnTarget(static_cast<int>(_currUID), false);
            }
        }
    }
    PopupUI::Hide(values);
    // Sent only when the window was hidden by some way other than OnClickBtnClose, which sets the
    // flag.
    if (!buttonClickClose) {
        if (const auto& bus = uiEventInteractiveSystem) bus->Send_Event_OnUpgradeHud(static_cast<int>(_currUID));
    }
    if (currMenu == eMenu::Deco) {
        if (const auto entity = EntityOf(_currUID)) {
            if (const auto hud = entity->GetPart<DecoHudPart, ActorHudPart>()) hud->ShowRemainTimeHud(false);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Helpers

void UIStoneHudWindow::ShowSlot(int slot, bool show) {
    // Indices outside the group and empty entries are ignored, so a preset may name slot 13 even
    // if the group is shorter. std::ssize gives a signed count, which keeps the comparison with an
    // int free of sign conversion.
    if (slot >= 0 && slot < std::ssize(IConGroup) && IConGroup[slot]) IConGroup[slot]->SetActive(show);
}

// The enum's values are used directly as indices into IConGroup, so their order must match the
// order of the slots.
void UIStoneHudWindow::ShowSlot(StoneHudIcon slot, bool show) {
    ShowSlot(static_cast<int>(slot), show);
}

// The name is a text key that is looked up here, not the text to show. Below the maximum level the
// last argument is an empty string.
void UIStoneHudWindow::SetTitle(const std::string& name, int level, bool isMax) {
    if (!buildingName) return;
    buildingName->SetText(LocalString::Get("UiPopupBuildingHudTitle", LocalString::Get(name), level,
                                           isMax ? LocalString::Get("UICommonMaxDesc1") : std::string()));
}

// Affordability changes only the colour tag; it blocks nothing. Both paths build the same string
// of opening tag, formatted amount and closing tag, so a change to one belongs in the other too.
std::string UIStoneHudWindow::CostText(int amount, bool affordable) {
    const std::string_view tag = affordable ? "<#F7EDFF>" : "<#ff99bc>";
    if (!strMaker) return fmt::format("{}{}</color>", tag, STD::Thound_Format(amount));
    return strMaker->AppendFormat("{0}{1}{2}", tag, STD::Thound_Format(amount), "</color>").ToString();
}

// Without the account system the balance is compared directly: 10 cash against a price of 10
// leaves 0 and passes, while a price of 11 leaves -1 and fails.
bool UIStoneHudWindow::CanPayCash(int amount) const {
    return userAccountSystem ? userAccountSystem->CheckAssets(eItemType::NerovaCash, amount, false, 0)
                             : UserAccount()->userCash - amount >= 0;
}

// Without a GUI camera the notice is placed relative to the origin instead.
void UIStoneHudWindow::FieldNotice(const std::string& text) {
    Vector3 position(0, -kFieldNoticeDrop, 0);
    if (const auto system = Framework::GetSystem<GUICameraSystem>(); system && system->guiCamera) {
        position += system->guiCamera->Position();
    }
    if (const auto& bus = uiEventInteractiveSystem) bus->Send_Event_TextNoti(nullptr, position, text, kFieldNoticeSize);
}

void UIStoneHudWindow::ReleaseCamera() {
    if (const auto& bus = uiEventInteractiveSystem)
        bus->Send_FollowCamEvent(nullptr, 0, kCameraReleaseDistance, {}, true);
}

void UIStoneHudWindow::ShowAdCount() {
    if (m_txtAdCount) {
        m_txtAdCount->SetText(LocalString::Get("UiCommonADCount02", UserAccount()->adCount, m_nAdDailyMaxCount));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The stone

void UIStoneHudWindow::StoneHudSetting() {
    const int64_t now = ServerNow();
    const auto delivery = UserHouse()->user_FishDeliveryData;

    // The stone's own row; outside a field, that of the account's stone level.
    const auto world = CurrentWorld();
    const auto model = world ? world->GetStoneModel(static_cast<int>(_currUID)) : nullptr;
    Ref<Building_BaseData> stone = model ? model->BuildingData() : nullptr;
    // The row is sought in three steps: the model's own, the table's row for the account's stone
    // level, then the table's first stone. If even that is missing, level and maxLevel come out
    // equal, so the title is left alone and the upgrade slot is hidden.
    if (!stone) {
        const auto buildings = Framework::RequireTable<Building_Table>();
        const auto first = buildings->GetStoneDatabyIndex(0);
        const auto atLevel = first ? buildings->GetStoneData(first->typeID, UserAccount()->stoneLevel) : nullptr;
        stone = atLevel ? atLevel : first;
    }
    const int level = stone ? stone->building_level : UserAccount()->stoneLevel;
    const int maxLevel = stone ? stone->Max_Level : level;
    if (stone) SetTitle(stone->nameCode, level, level >= maxLevel);

    // The stone's own widget: a ready life icon pays out, anything else goes back to the pool.
    const auto entities = FieldEntities();
    const auto stoneEntity = entities ? entities->FindEntity<ActorEntity>(eEntityType::Stone, _currUID) : nullptr;
    const auto stoneHud = stoneEntity ? stoneEntity->GetPart<StoneHudPart, ActorHudPart>() : nullptr;
    if (const auto widget = stoneHud ? stoneHud->Gethud_inhudpart(0) : nullptr) {
        if (stoneHud->isOpenHeartHud) {
            widget->OnClickIconLayer();
        } else {
            widget->GetFreeHud();
        }
    }

    ShowSlot(StoneHudIcon::eUpgrade, level < maxLevel);
    // A negative condition lights the first upgrade icon, zero or more the second. With no model
    // the stone counts as having no next level.
    const int condition = model ? model->GetStoneUpgradeCondition() : StoneModel::kNoNextLevel;
    if (UpgradeIconGroup.size() >= 2) {
        UpgradeIconGroup[0]->SetActive(condition < 0);
        UpgradeIconGroup[1]->SetActive(condition >= 0);
    }

    // Index of the spawn icon to light: 0 with no fish in creation, 1 while its timer runs, 2 once
    // it is ready. With a fish set and a delivery time of 500, a clock of 499 gives 1 and a clock
    // of 500 gives 2.
    int summonState = 0;
    if (delivery->fishID != 0 && now < delivery->deliveryTime) {
        StartStoneGauge();
        ShowSlot(StoneHudIcon::eInfo, false);
        // Has to come after the level test above, which may have just switched the upgrade slot
        // on.
        ShowSlot(StoneHudIcon::eUpgrade, false);
        ShowSlot(StoneHudIcon::eFish, false);
        ShowSlot(StoneHudIcon::eImmediate, true);
        summonState = 1;
    } else {
        summonState = delivery->fishID != 0 ? 2 : 0;
    }
    for (size_t index = 0; index < SpawnStateICon.size(); ++index) {
        SpawnStateICon[index]->SetActive(static_cast<int>(index) == summonState);
    }
    const auto marks = NotiPointSystem::Get();
    if (NotiRedPointSummon)
        NotiRedPointSummon->SetActive(marks && marks->IsOnNotiRedPoint(Define_UI::eNotiRedPoint::SummonFish));
    if (NotiNewPointNewRecipe)
        NotiNewPointNewRecipe->SetActive(marks && marks->IsOnNotiNewPoint(Define_UI::eNotiNewPoint::NewRecipe));
}

// The end time is captured by value, so a changed delivery time takes effect only when this is
// called again, as the reply to a shortened delivery does. The old routine is stopped first;
// otherwise two gauges would write the same price label.
void UIStoneHudWindow::StartStoneGauge() {
    const auto delivery = UserHouse()->user_FishDeliveryData;
    const auto recipe = RecipeOf(delivery->recipeID);
    const int64_t totalTime = recipe ? recipe->Time_Remaining : 0;
    const int64_t endTime = delivery->deliveryTime;
    StopRoutine(m_ieFishSumonGage);
    m_ieFishSumonGage = StartRoutine(
        FillGage(endTime, {this, [this, endTime, totalTime] { SetImmeditateChargeCount(endTime, totalTime); }},
                 {this, &UIStoneHudWindow::OnClickBtnClose}));
}

void UIStoneHudWindow::OnEndHudTimer(int value) {
    // The event can arrive while another kind is shown, whose bar must not be touched. The size
    // test covers the indices 1 and 2 used below, which are the running and ready icons of
    // StoneHudSetting.
    if (value != 1 || currMenu != eMenu::StoneHud || SpawnStateICon.size() < 3) return;
    SpawnStateICon[2]->SetActive(true);
    SpawnStateICon[1]->SetActive(false);
}

// Leads to one of three outcomes: a notice while the timer runs, a request to open the finished
// fish, or the recipe window when no fish is set. The bar is closed first in each case.
void UIStoneHudWindow::OnClickSpawn() {
    const auto delivery = UserHouse()->user_FishDeliveryData;
    if (ServerNow() < delivery->deliveryTime) {
        OnClickBtnClose();
        FieldNotice(LocalString::Get("AlertPopupFishRecipeTimeRemaining"));
        return;
    }
    OnClickBtnClose();
    if (delivery->fishID != 0) {
        if (const auto creation = Framework::GetGameSystem<FishCreationSystem>()) creation->ReqDeliveryFishOpen();
    } else {
        ShowWindow("UIRecipeSelectWindow");
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Crop fields

Ref<FarmlandModel> UIStoneHudWindow::ShownFarmland() const {
    // Looks the model up afresh from _currUID on each call, so callers see the current record.
    // Null when there is no world.
    const auto world = CurrentWorld();
    return world ? world->GetStructureModel(static_cast<int>(_currUID)).As<FarmlandModel>() : nullptr;
}

// Shows either the upgrade slot or the info slot, by whether a price row exists for the next
// level. The callback runs only when there is a next level, and before this method returns, so it
// may capture the caller's locals by reference.
void UIStoneHudWindow::ShowUpgradeSlots(int nextPriceID, const std::function<bool()>& canUpgradeNow) {
    const auto prices = Framework::RequireTable<Building_Price_Table>();
    const bool hasNext = static_cast<bool>(prices->GetData(nextPriceID));
    ShowSlot(StoneHudIcon::eInfo, !hasNext);
    ShowSlot(StoneHudIcon::eUpgrade, hasNext);
    if (hasNext && UpgradeIconGroup.size() >= 2) {
        const bool canUpgrade = canUpgradeNow();
        UpgradeIconGroup[0]->SetActive(canUpgrade);
        UpgradeIconGroup[1]->SetActive(!canUpgrade);
    }
}

void UIStoneHudWindow::FamrlandSetting() {
    const auto model = ShownFarmland();
    const auto row = model ? model->FarmlandRow() : nullptr;
    if (!row) return;
    if (uICropPickingItem) uICropPickingItem->SetUID(model);
    const auto entity = EntityOf(_currUID);
    if (const auto hud = entity ? entity->GetPart<FarmlandHudPart, ActorHudPart>() : nullptr) {
        // Paired with OnTarget(false) in Hide.
        hud->OnTarget(static_cast<int>(_currUID), true);
        if (const auto widget = hud->Gethud_inhudpart(0)) widget->OnClickIconLayer();
    }
    // A field without an entity counts as idle. In the harvest state the model decides: with a
    // currentCropID of 0 nothing is left to wait for, so the bar offers planting instead of
    // instant completion.
    bool busy = entity && entity->ActiveState() != Actor::eState::FarmLandIdle;
    if (entity && entity->ActiveState() == Actor::eState::FarmLandHarvest) busy = model->currentCropID != 0;
    SetTitle(row->nameCode, row->building_level, row->building_level >= row->Max_Level);
    if (Gage) Gage->SetActive(false);
    if (InOutputItem) InOutputItem->SetActive(!busy);
    // Upgrade and info are first set together by the busy state; on an idle field with a HUD part,
    // ShowUpgradeSlots then narrows them down to one.
    ShowSlot(StoneHudIcon::eUpgrade, !busy);
    ShowSlot(StoneHudIcon::eInfo, !busy);
    ShowSlot(StoneHudIcon::eImmediate, busy);
    if (busy) {
        StartFarmlandGauge();
    } else {
        if (const auto hud = entity ? entity->GetPart<FarmlandHudPart, ActorHudPart>() : nullptr) {
            ShowUpgradeSlots(row->GetNextPriceID(), [&hud] { return hud->CheckUpgradeCondition(); });
        }
        if (InputCount) {
            const auto& accounts = userAccountSystem;
            const bool affordable = accounts ? accounts->CheckAssets(eItemType::AO, row->input_item_count, false, 0)
                                             : UserAccount()->userNerovaOrganic >= row->input_item_count;
            InputCount->SetText(CostText(row->input_item_count, affordable));
        }
        if (OutputCount) OutputCount->SetText(STD::Thound_Format(row->output_item_count));
        if (OutputItemImage) {
            OutputItemImage->SetSprite(GUI::GetIconSprite(NN::GUI::ConvertItemIDToIconID(row->output_item_ID)));
        }
        // The selected field is handed over before input switches to the crop state, so that state
        // starts with its field already known.
        if (const auto snapping = Snapping()) snapping->SetSelectedFarmField(model->uid, row->id);
        if (const auto& input = gameUserInputSystem) input->Send_Event_ChangeControlState(eControlState::Crop);
    }
    if (inoutPutAni) {
        RectTransform::Of(inoutPutAni)->SetAnchoredPosition({99, -109});
        if (const auto hand = inoutPutAni->GetComponent<Image>()) hand->SetColor(Constant::FactoryHandColor);
        if (inoutPutAni->ChildCount() > 0) {
            if (const auto tint = inoutPutAni->GetChild(0)->GetComponent<Image>())
                tint->SetColor(Constant::FacotyrHandColor_tint);
        }
    }
}

// The price callback reads the field's end time anew on each frame, but FillGage keeps the end it
// was started with. After the end time changes this must therefore be called again, or the window
// would close at the old time.
void UIStoneHudWindow::StartFarmlandGauge() {
    const auto model = ShownFarmland();
    const auto row = model ? model->FarmlandRow() : nullptr;
    if (!row) return;
    const int64_t totalTime = row->time;
    const auto endOf = [](const Ref<FarmlandModel>& field) {
        // A field without a product record yields 0, which lies in the past, so the gauge ends on
        // its first pass.
        return field && field->net_FarmlandProduct ? field->net_FarmlandProduct->product().endtimeticks() : 0;
    };
    StopRoutine(m_ieFishSumonGage);
    m_ieFishSumonGage = StartRoutine(FillGage(
        endOf(model), {this, [this, endOf, totalTime] { SetImmeditateChargeCount(endOf(ShownFarmland()), totalTime); }},
        {this, &UIStoneHudWindow::OnClickBtnClose}));
}

void UIStoneHudWindow::OnEventNet_Result(const Ref<ReqProductionFarmlandSubTimeRecvPacket>& reply) {
    UserAccount()->SetAdCount(reply->AdCount);
    UserAccount()->SetAdLastUpdateTime(reply->AdLastUpdateTime);
    for (const auto& item : reply->netResponse->updateditems()) {
        if (const auto& accounts = userAccountSystem) {
            // The reply carries resulting stack sizes, not differences, so they are set rather
            // than added.
            accounts->SetStoredItemCount(item.itemid(), item.stack());
        } else {
            UserHouse()->Set_Storage_Item_Count(item.itemid(), item.stack());
        }
    }
    // The reply names its crop field: the window may show another object by the time it arrives.
    const auto world = CurrentWorld();
    const auto field = world ? world->GetStructureModelByNetUid(reply->BuildingUID).As<FarmlandModel>() : nullptr;
    // The advert count and storage above belong to the account and are applied even if the field
    // is no longer found.
    if (!field || !reply->UpdatedProduct) return;
    if (!field->net_FarmlandProduct) field->net_FarmlandProduct = MakeRef<Protocol::Farmland>();
    // Of the record the reply carries only the new ready time counts; what grows there stays as it was.
    const int64_t end = reply->UpdatedProduct->product().endtimeticks();
    field->net_FarmlandProduct->mutable_product()->set_endtimeticks(end);
    if (const auto entity = EntityOf(field->uid)) {
        if (const auto timer = entity->TimerPart()) {
            // The entity's timer still runs towards the old end, so it is stopped and started
            // again with the new one.
            timer->StopTimer();
            timer->runTimer(end);
        }
    }
    const auto row = field->FarmlandRow();
    if (const auto& bus = uiEventInteractiveSystem) {
        bus->Send_Event_OnFishGaugeOnOff(eMenu::Farmland, end, row ? row->time : 0, false,
                                         static_cast<int>(field->uid));
    }
    // From here on only this window is concerned, so it goes on only if it is visible and still
    // shows the field the reply is about.
    if (currMenu != eMenu::Crop || field->uid != _currUID || !GetNode()->IsActiveInHierarchy()) return;
    if (ServerNow() >= end) {
        OnClickBtnClose();
    } else {
        StartFarmlandGauge();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The timer gauge and its prices

Routine UIStoneHudWindow::FillGage(int64_t endTime, Action<> eachFunc, Action<> gageEndFunc) {
    // The callback runs before the end test, so the price is set at least once even if the time
    // has already passed. The end callback fires only when the loop finishes by itself; a routine
    // that is stopped never reaches it.
    while (true) {
        const int64_t now = ServerNow();
        if (eachFunc) eachFunc();
        if (now >= endTime) break;
        co_await NextFrame();
    }
    if (gageEndFunc) gageEndFunc();
}

// Runs on each frame of the gauge. It stores the price in ImmeditateChargeCount, which
// OnClickImmediate later checks against the balance. Remaining time is held at 0 or above, so a
// late frame cannot pass a negative span to the price formula.
void UIStoneHudWindow::SetImmeditateChargeCount(int64_t endTime, int64_t totalTime) {
    const int64_t remaining = std::max<int64_t>(0, endTime - ServerNow());
    const int cost = NN::Util_GameMath::CalculateSkipCash(remaining, totalTime);
    const Handle<Node> slot = IConGroup.size() > 3 ? IConGroup[static_cast<int>(StoneHudIcon::eImmediate)] : nullptr;
    const Handle<Node> cashIcon = slot ? slot->FindDescendant("Immediate_Icon") : nullptr;
    const Handle<Node> freeIcon = slot ? slot->FindDescendant("NoneCash_Icon") : nullptr;
    // A price below 1 means completion is free: the free icon replaces the cash icon, and the
    // advert slot goes because there is nothing worth shortening.
    if (cost < 1) {
        if (cashIcon) cashIcon->SetActive(false);
        if (freeIcon) freeIcon->SetActive(true);
        ShowSlot(StoneHudIcon::eAd, false);
    } else {
        if (cashIcon) cashIcon->SetActive(true);
        if (freeIcon) freeIcon->SetActive(false);
        ShowSlot(StoneHudIcon::eAd, true);
        ShowAdCount();
        if (m_txtAdDecreaseTime) {
            m_txtAdDecreaseTime->SetText(
                LocalString::Get("UiCommonADTimeDecrease01", NN::Util_GameMath::CalculateAdsSkipMinute(totalTime)));
        }
    }
    // The price is recalculated every frame but changes rarely; testing for a change keeps the
    // advert gauge from being stopped and restarted each time.
    if (cost != ImmeditateChargeCount) {
        ImmeditateChargeCount = cost;
        RestartAdChargeGauge();
    }
    // Set even when the price is unchanged, since the balance that decides its colour may have
    // moved.
    if (ImmeditateCharge) ImmeditateCharge->SetText(CostText(cost, CanPayCash(cost)));
}

void UIStoneHudWindow::RestartAdChargeGauge() {
    StopRoutine(adChargeGaugeCoroutine);
    adChargeGaugeCoroutine = StartRoutine(AdChargeGauge());
}

// Fills the gauge while no advert is available and ends once the count reaches 1. If one is
// available from the start, the loop is skipped and only the count text is refreshed at the end of
// the frame.
Routine UIStoneHudWindow::AdChargeGauge() {
    while (UserAccount()->adCount < 1) {
        if (m_imgAdGauge) m_imgAdGauge->SetFillAmount(NN::Util_GameMath::CalculateAdChargeGauge());
        co_await NextFrame();
    }
    co_await EndOfFrame();
    ShowAdCount();
}

// ---------------------------------------------------------------------------------------------------------------
// Adverts and instant completion

void UIStoneHudWindow::OnClickBtnAds() {
    const auto account = UserAccount();
    if (account->adCount < 1) {
        // The wait is rounded up to whole seconds. With 199.8 seconds left, 1,998,000,000 ticks
        // plus 9,999,999 divide to 200, shown as 3 and 20. A moment already past gives 0.
        const int64_t next =
            account->adLastUpdateTime +
            m_cConstantTable->GetConstantData(eConstantType::AD_Count_Charge_Time)->val * kTicksPerSecond - ServerNow();
        const int64_t seconds = std::max<int64_t>(0, (next + kTicksPerSecond - 1) / kTicksPerSecond);
        if (const auto& bus = uiEventInteractiveSystem) {
            bus->Send_Event_TextNoti(nullptr, kAdNoticePos,
                                     LocalString::Get("SystemMessageAdCharging", seconds / 60, seconds % 60), 30);
        }
        return;
    }
    // The buff is tested before the ticket, so no ticket is requested while the buff holds. Either
    // one skips the video and goes straight to the reward request.
    if (account->HasAdSkipBuff()) {
        ReqCompleteWatchAds(false);
        return;
    }
    if (HasAdSkipTicket()) {
        ReqCompleteWatchAds(true);
        return;
    }
    const auto mediation = Framework::RequireSystem<MediationSystem>();
    if (mediation->IsShowVideo()) {
        // Crop fields, and other kinds not named below, keep the production type.
        int adType = kAdTypeResourceProduction;
        if (currMenu == eMenu::GiftBox) adType = kAdTypePurification;
        if (currMenu == eMenu::StoneHud) adType = kAdTypeSummonTime;
        if (currMenu == eMenu::Pollution) adType = kAdTypePollutant;
        RequestLogAdStartSendPacket::RequestLogAdStart(static_cast<eADType>(adType));
    }
    // The callback reads currMenu when it runs, not when the button was pressed, so both the log
    // kind and the request follow the menu set at that moment.
    mediation->ShowVideo({this, [this] {
                              using Kind = LogCollectSystem::AdShowType;
                              Kind kind = Kind::Production;
                              if (currMenu == eMenu::GiftBox) kind = Kind::Giftbox;
                              if (currMenu == eMenu::Pollution) kind = Kind::Pollution;
                              if (currMenu == eMenu::StoneHud) kind = Kind::Summon;
                              LogCollectSystem::AdSHow(kind);
                              ReqCompleteWatchAds(false);
                          }});
}

void UIStoneHudWindow::ReqCompleteWatchAds(bool isTicket) {
    if (currMenu == eMenu::GiftBox || currMenu == eMenu::Pollution) return ReqCompletePollutionAds(isTicket);
    if (currMenu == eMenu::StoneHud) {
        const auto delivery = UserHouse()->user_FishDeliveryData;
        // If the creation finished while the advert played, or no fish is set, there is no time to
        // cut: the stone goes to its finished state and no packet is sent.
        if (ServerNow() >= delivery->deliveryTime || delivery->fishID == 0) {
            SetStoneState(Actor::eState::Creation_Finish);
            return;
        }
        QueuePacket<FishDeliverySubTimeSendPacket>(isTicket);
        return;
    }
    // Any remaining kind is treated as a crop field; if the shown object has no farmland model,
    // nothing is sent.
    if (const auto field = ShownFarmland())
        QueuePacket<ReqProductionFarmlandSubTimeSendPacket>(field->net_Uid, isTicket);
}

void UIStoneHudWindow::OnClickImmediate() {
    const auto& accounts = userAccountSystem;
    // Checks against the price last shown by the gauge. Nothing is deducted here: for the stone,
    // the new balance arrives with the reply. The bar closes whether or not the check passes.
    if (accounts ? accounts->CheckAssets(eItemType::NerovaCash, ImmeditateChargeCount, true, 0)
                 : CanPayCash(ImmeditateChargeCount)) {
        if (currMenu != eMenu::StoneHud) {
            const auto field = ShownFarmland();
            if (field) GameNetworkSystem::Get()->ReqCompleteFarmlandProduction(field->net_Uid, EntityOf(_currUID));
        } else if (UserHouse()->user_FishDeliveryData->fishID != 0) {
            QueuePacket<FishDeliveryCompleteSendPacket>();
        }
    }
    OnClickBtnClose();
}

void UIStoneHudWindow::OnEventNet_Result(const Ref<FishDeliveryCompleteRecvPacket>& reply) {
    // The server's time and balance replace the local ones. On the path without an account system
    // the cash display has to be told by an event sent from here.
    UserHouse()->user_FishDeliveryData->deliveryTime = reply->UpdatedDelivery.deliverytime();
    if (const auto& accounts = userAccountSystem) {
        accounts->SetUserCash(reply->NerovaCash);
    } else {
        UserAccount()->userCash = reply->NerovaCash;
        if (const auto& bus = uiEventInteractiveSystem) bus->Send_UpdateUIEvent(eMenu::UpdateCashData);
    }
    // Runs whether or not the bar is still up, since OnClickImmediate closes it right after
    // sending the request.
    SetStoneState(Actor::eState::Creation_Finish);
}

void UIStoneHudWindow::OnEventNet_Result(const Ref<FishDeliverySubTimeRecvPacket>& reply) {
    // Written before StartStoneGauge is called below, which reads the delivery time from this
    // record.
    UserHouse()->user_FishDeliveryData->deliveryTime = reply->UpdatedDelivery.deliverytime();
    UserAccount()->SetAdCount(reply->AdCount);
    UserAccount()->SetAdLastUpdateTime(reply->AdLastUpdateTime);
    for (const auto& item : reply->netResponse->updateditems()) {
        if (const auto& accounts = userAccountSystem) {
            accounts->SetStoredItemCount(item.itemid(), item.stack());
        } else {
            UserHouse()->Set_Storage_Item_Count(item.itemid(), item.stack());
        }
    }
    // Another kind's bar keeps its own gauge: the stone's creation may be cut from elsewhere while it is up.
    if (currMenu == eMenu::StoneHud && GetNode()->IsActiveInHierarchy()) StartStoneGauge();
    SetStoneState(Actor::eState::Creation);
}

// Finds the stone by entity type rather than by _currUID, because a reply may arrive while the bar
// shows some other object.
void UIStoneHudWindow::SetStoneState(Actor::eState state) {
    const auto entities = FieldEntities();
    if (const auto stone = entities ? entities->FindEntityByType(eEntityType::Stone).As<ActorEntity>() : nullptr) {
        stone->SetActiveBehaviourState(state);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Info

void UIStoneHudWindow::OnClickInfo(bool enableUpdate) {
    if (currMenu == eMenu::Select_Fish) {
        // Set before closing, so that OnClickBtnClose does not release the camera on the way to
        // the fish's window.
        doingAttach = true;
        OnClickBtnClose();
        // The fish's window takes its uid as a plain number.
        ShowWindow("UIFieldFishWindow", {static_cast<int>(_currUID)});
        return;
    }
    // Set before closing, so that Hide leaves a crop field targeted. currMenu and _currUID are
    // still valid after the close, as Hide does not clear them.
    isOpenNextWindow = true;
    OnClickBtnClose();
    ShowWindow("UIBuildingWindow", {currMenu, _currUID, enableUpdate});
}

}  // namespace Game
