// The object HUD's kinds without a production timer: pollutants and gift boxes, fish, fish bots, nature objects,
// decorations and the other ETC objects.
#include "data/player/account_model.h"
#include "data/player/user_map_data_model.h"
#include "features/fish/entities/fish_bot_entity.h"
#include "features/fish/entities/fish_entity.h"
#include "features/production/tables/etc_data.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_main_manager.h"
#include "mainscreen/field_access.h"
#include "packets/fish_packets.h"
#include "platform/physics/collider.h"

#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/environment/models/expedition_data.h"
#include "features/environment/tables/expedition_zone_data.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/school/school_child.h"
#include "features/fish/tables/fish_table.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/input/game_user_input_system.h"
#include "mainscreen/hud/ui_stone_hud_window.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "net/game_network_system.h"
#include "packets/expedition_packets.h"
#include "platform/canvas/text.h"
#include "platform/physics/collider.h"
#include "protocol/messages/Building2.pb.h"
#include "protocol/messages/Expedition.pb.h"
#include "protocol/messages/Fish2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

using Define_UI::eMenu;

constexpr int kExpeditionGrowthLevel = 3;

}  // namespace

Ref<NetFishData> UIStoneHudWindow::ShownFish() const {
    for (const auto& fish : UserHouse()->user_FishDataList) {
        if (fish && EntityUID(fish->fishUID) == _currUID) return fish;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Pollutants and gift boxes

void UIStoneHudWindow::PollutionHudSetting() {
    if (Gage) Gage->SetActive(false);
    // TODO(environment): with the pollution model of the shown entity id in NerovaGameModeCore's GetCurrModeModel():
    // the title "{0}" of its Pollutant_Name; on a friend's field eDelete, the clean-help count over
    // Purification_Charge_Max and its recharge gauge (purification_Charge_Time); on the own field a gift box
    // (RegenerationStone) shows eAd with "UIPopupADPurify", the pollutant being cleaned shows eAd with
    // CalculateCleanAdsSkipMinute of its Cost_Time, any other eDelete with its first cost and currency icon.
    (void)purification_Charge_Time;
}

void UIStoneHudWindow::OnClickDeletePollution() {
    // TODO(environment): on the own field "AlertDescAlreadyPurify" while any cleaning runs, else the clean start of
    // the pollutant's type (NetSend_CleanRandomStart or NetSend_CleanAreaStart) when its first cost is owned, whose
    // completion refreshes PollutionHudPart and shows the window again as Pollution; without the cost the
    // not-enough notice of the cost item's kind. On a friend's field by the FriendClean record: nothing for
    // OwnerStatus 1, "UIMessageCleanNotEnough" without a clean-help point, "AlertMessageAlreadyPurificationDesc" when
    // a friend cleans it, else close and CommunitySystem's NetSend_FriendClean with effect 10153 on completion.
}

void UIStoneHudWindow::OnClickRewardPollution() {
    // TODO(environment): NetSend_CleanRandomReward(node, pollutant, entity) for RegenerationArea, else
    // NetSend_CleanAreaReward(node, entity).
}

// ---------------------------------------------------------------------------------------------------------------
// Fish

void UIStoneHudWindow::FishHudSetting() {
    const auto fish = ShownFish();
    const auto row = fish ? fish->GetFishData() : nullptr;
    if (row) SetTitle(row->nameCode, fish->GrowthLevel, false);
}

void UIStoneHudWindow::FishHudTextChange(const std::string& nameCode, int growthLevel, int fishUID) {
    if (currMenu != eMenu::Select_Fish || EntityUID(fishUID) != _currUID) return;
    SetTitle(nameCode, growthLevel, false);
}

void UIStoneHudWindow::showIconEffcet(eMenu kind, int fishUID) {
    if (kind != eMenu::Select_Fish || EntityUID(fishUID) != _currUID) return;
    // TODO(ui): UI effect 10101 (GUI's GetUiParticle) under the eTour slot, kept in buttonEffect and played.
}

void UIStoneHudWindow::OnClickPhoto() {
    if (NerovaMainManager::Inst) NerovaMainManager::Inst->SetWatchMode(true, false);
    CloseWindow("UIFieldFishWindow");
    doingAttach = true;
    OnClickBtnClose();
}

void UIStoneHudWindow::OnClickMoveToAdventure() {
    // TODO(data): stop here when UserAccountSystem's CheckStoreSpace(true, false, 0, 0) finds no room; it shows the
    // storage-full window itself.
    const auto fish = ShownFish();
    const auto row = fish ? fish->GetFishData() : nullptr;
    if (!row) return;
    if (fish->GrowthLevel < kExpeditionGrowthLevel) {
        ShowMessage(LocalString::Get("AlertPopupNotEnoughFishLvDesc"));
        return;
    }
    const auto zones = Framework::GetTable<ExpeditionZoneTable>();
    const int zoneID = zones ? zones->FindSuitableExpedition(row->rank) : ExpeditionZoneTable::kNoOpenZone;
    switch (zoneID) {
        case ExpeditionZoneTable::kNotEnoughTickets:
            ShowMessage(LocalString::Get("AlertPopupNotEnoughMapDesc"));
            return;
        case ExpeditionZoneTable::kNoFreeZone:
            ShowMessage(LocalString::Get("AlertMessageExpeditionAlreadyAllTravelingDesc"));
            return;
        case ExpeditionZoneTable::kOnlyRewardsWaiting:
            ShowMessage(LocalString::Get("AlertMessageExpeditionGetRewardedFirstDesc"));
            return;
        case ExpeditionZoneTable::kNoOpenZone:
            ShowMessage(LocalString::Get("AlertMessageExpeditionNotOpenAreaDesc"));
            return;
        default:
            break;
    }
    const auto zone = zones->GetData(zoneID);
    if (zone->IsEnoughTicket(false)) {
        StartExpedition(fish, zoneID, zone->tableData.Ticket_Item_ID);
        return;
    }
    AskYesNo(LocalString::Get("AlertPopupExpeditionGrobalticketUseDesc"),
             {this, [this, fish, zoneID] { StartExpedition(fish, zoneID, ExpeditionZoneData::mapItemID); }});
}

namespace {

// The first collider under the fish's node is the one that taps find.
void SetFishPickable(int fishUID, bool pickable) {
    const auto entities = FieldEntities();
    const auto entity = entities ? entities->FindFishEntity(fishUID) : nullptr;
    if (!entity) return;
    if (const auto collider = entity->GetNode()->GetComponentInChildren<Collider>(true)) collider->SetEnabled(pickable);
}

}  // namespace

void UIStoneHudWindow::StartExpedition(const Ref<NetFishData>& fish, int zoneID, int ticketItem) {
    const auto zone = Framework::GetTable<ExpeditionZoneTable>()->GetData(zoneID);
    const auto started = [this](const Ref<NetRecvPacket>& packet) {
        const auto& reply = *packet.As<ExpeditionStartRecvPacket>()->netResponse;
        const auto& expedition = reply.updatedexpedition();
        auto data = MakeRef<ExpeditionData>();
        data->expedition = expedition;
        auto& started = UserAccount()->expeditionDic;
        started.Remove(expedition.expeditionid());
        started.Add(expedition.expeditionid(), data);
        UserHouse()->Set_Storage_Item_Count(reply.updateditem().itemid(), reply.updateditem().stack());
        // The reply names the fish: by now the window may show another one.
        for (const auto& owned : UserHouse()->user_FishDataList) {
            if (owned->fishUID == expedition.fishuid()) owned->eStatus = Protocol::Fish_eStatus_EXPEDITION;
        }
        SwimAway(expedition.fishuid());
        OnClickBtnClose();
    };
    const auto packet =
        QueuePacket<ExpeditionStartSendPacket>(fish->fishUID, static_cast<int16_t>(zone->tableData.ID),
                                               static_cast<int16_t>(ticketItem), false, PacketAction(this, started));
    // A refused start gives the fish back to the player's taps.
    const int fishUID = fish->fishUID;
    packet->failureAction = {this, [fishUID] { SetFishPickable(fishUID, true); }};
    const auto row = fish->GetFishData();
    FieldNotice(LocalString::Get("UiPopupExpeditionStart", zone->GetAreaName(),
                                 row ? LocalString::Get(row->nameCode) : std::string()));
    SetFishPickable(fishUID, false);
    ReleaseCamera();
}

void UIStoneHudWindow::OnClickSendStorage() {
    if (currMenu == eMenu::ETC_Bot) {
        const auto bot = ShownBot();
        RecieveAccAO({this, [this, bot] {
                          FieldNotice(LocalString::Get("AlertMessageKeepingBotDesc"));
                          if (!bot) return;
                          if (const auto entities = Framework::GetGameSystem<GameEntitySystem>()) {
                              entities->NetSendDeploy({}, {bot->net_Uid}, 0);
                          }
                          const int rowID = bot->etcBuildingData ? bot->etcBuildingData->id : 0;
                          UserMap()->RemoveEtcBot(rowID, bot->net_Uid, bot->uid);
                      }});
    } else {
        FieldNotice(LocalString::Get("AlertMessageKeepingBotDesc"));
        // TODO(data): UserAccountSystem's RequestMoveFishManual(_currUID), which also flips the fish's status and
        // sorts it by its lock; until then the fish in the world goes to the shelter here.
        if (const auto fish = ShownFish(); fish && fish->eStatus == Protocol::Fish_eStatus_WORLD) {
            fish->eStatus = Protocol::Fish_eStatus_SHELTER;
            QueuePacket<FishMoveReqSendPacket>(std::vector<int>{fish->fishUID}, std::vector<int>{}, std::vector<int>{},
                                               std::vector<int>{});
        }
    }
    OnClickBtnClose();
}

// ---------------------------------------------------------------------------------------------------------------
// Fish bots

Ref<FishBotModel> UIStoneHudWindow::ShownBot() const {
    const auto world = CurrentWorld();
    if (!world) return nullptr;
    for (const auto& bot : world->fishBotModelList) {
        if (bot && bot->uid == _currUID) return bot;
    }
    return nullptr;
}

void UIStoneHudWindow::RecieveAccAO(Action<> completion) {
    MapContainer<int, std::vector<int>> gathered;
    if (const auto bot = ShownBot(); bot && !bot->AcquireFishList.empty()) {
        bot->RefreshAcquireFishList();
        gathered.Add(bot->net_Uid, bot->AcquireFishList);
    }
    if (gathered.Count() > 0) {
        if (const auto entities = Framework::GetGameSystem<GameEntitySystem>()) {
            entities->NetSend_AutoAcquireAO(gathered, true, completion);
        }
        UpdateAutoAoCount();
    } else if (completion) {
        completion();
    }
}

void UIStoneHudWindow::SwimAway(int fishUID) {
    constexpr float kAwaySpeed = 5;
    const auto entities = FieldEntities();
    const auto fish = entities ? entities->FindFishEntity(fishUID) : nullptr;
    const auto manager = MapExpandManager::Get();
    if (!fish || !fish->schoolchild || !manager || !manager->expeditionDisappearPoint) return;
    const EntityUID uid = fish->Uid();
    fish->schoolchild->SetCustomWaypoint(kAwaySpeed, manager->expeditionDisappearPoint->Position(),
                                         {kUnowned, [uid](Handle<NRVW_SchoolChild>) {
                                              if (const auto field = FieldEntities()) field->RemoveEntity(uid);
                                          }});
}

void UIStoneHudWindow::OnClickRecieveAccAO() {
    if (currMenu == eMenu::ETC_Bot) RecieveAccAO({});
}

void UIStoneHudWindow::UpdateAutoAoCount() {
    if (currMenu != eMenu::ETC_Bot) return;
    if (const auto bot = ShownBot(); bot && autoAoCount)
        autoAoCount->SetText(std::to_string(bot->GetBaseAoAquiredCount()));
}

void UIStoneHudWindow::ETCBotSetting() {
    if (const auto bot = ShownBot(); bot && bot->etcBuildingData && buildingName) {
        buildingName->SetText(LocalString::Get(bot->etcBuildingData->nameCode));
    }
    UpdateAutoAoCount();
}

// ---------------------------------------------------------------------------------------------------------------
// Buildings

void UIStoneHudWindow::ETCSetting() {
    // TODO(production): the title is the localised name of the structure's row.
}

void UIStoneHudWindow::NatureSetting() {
    // TODO(production): with the structure's NatureBuilding_Data: the next level row from Building_Table's
    // GetNatureData(type, level + 1, skin); ActorHudPart's _FreeHud(0); the upgrade slot by the next price row and
    // NatureHudPart's CheckUpgradeCondition; the title with the skin's name; NotiNewPointGroupSkinBuy by
    // NotiPointSystem's IsOnNotiNewPointSkinThemes.
}

void UIStoneHudWindow::OnClickSkinChange() {
    OnClickBtnClose();
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetFieldRootBtnVisible(false);
    // TODO(production): the structure model's entity id, which is the shown one.
    ShowWindow("UINatureManageWindow", {_currUID});
}

void UIStoneHudWindow::DecoSetting() {
    // TODO(production): slot 11 only for a Special decoration; fcIconImage shows icon 2034 when Shop_Table has a
    // package for its first Production_IDs; DecoHudPart's OnClickIconLayer(true) and ShowRemainTimeHud(true); the
    // title is the row's localised name.
    ShowSlot(11, false);
}

void UIStoneHudWindow::OnClickFixedCharge() {
    // TODO(production): "UIFixedChargeShopWindow" with [the DecoData's Production_IDs, the model's activeProductID].
}

void UIStoneHudWindow::OnClickEditMode() {
    // TODO(production): StructureShaderPart's StopFlashEffectAll() on the entity of the shown id.
    if (const auto snapping = Snapping(); snapping && FieldEntities()) {
        snapping->SetGrabbedObject(FieldEntities()->FindEntity(_currUID).As<ActorEntity>());
    }
    if (const auto input = InputHub()) input->Send_Event_ChangeControlState(eControlState::Edit);
    if (const auto bus = UIBus()) {
        bus->Send_UIEditPanelEvent(Define_UI::EditBuildingUIMenuType::Edit_Created, 0, 0, Define_UI::eShopSubMenu::NONE,
                                   -1);
    }
}

}  // namespace Game
