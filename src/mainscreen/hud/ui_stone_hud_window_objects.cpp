// The object HUD's kinds without a production timer: pollutants and gift boxes, fish, fish bots, nature objects,
// decorations and the other ETC objects.
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_map_data_model.h"
#include "data/util/gui.h"
#include "features/fish/entities/fish_bot_entity.h"
#include "features/fish/entities/fish_entity.h"
#include "features/production/entities/hud/structure_hud_parts.h"
#include "features/production/entities/structure_shader_part.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/tables/building_skin_table.h"
#include "features/production/tables/building_table.h"
#include "features/production/tables/etc_data.h"
#include "features/shop/tables/shop_table.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/edit/snapping_target.h"
#include "mainscreen/field_access.h"
#include "packets/fish_packets.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"

#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/items_table.h"
#include "data/util/skip_costs.h"
#include "features/environment/models/expedition_data.h"
#include "features/environment/nature/nature_hud_part.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/environment/pollution/pollution_hud_part.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/environment/tables/expedition_zone_data.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/events/noti/noti_point_system.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/school/school_child.h"
#include "features/fish/tables/fish_table.h"
#include "features/social/community/community_system.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "framework/core/framework.h"
#include "framework/util/std.h"
#include "mainscreen/hud/ui_stone_hud_window.h"

#include "features/social/friend_field/friend_entity_system.h"
#include "field/entities/parts/effect_part.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "net/game_network_system.h"
#include "packets/expedition_packets.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/physics/collider.h"
#include "protocol/enum_values.h"
#include "protocol/messages/Building2.pb.h"
#include "protocol/messages/Expedition.pb.h"
#include "protocol/messages/Fish2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

// The sparkle on a pollutant that the player has cleaned for a friend.
constexpr int kFriendCleanEffect = 10153;

}  // namespace
namespace {

using Define_UI::eMenu;

// A fish of growth level 2 is turned away from an expedition with a message; level 3 is the first
// that passes.
constexpr int kExpeditionGrowthLevel = 3;
constexpr float kNoticeSize = 50;
constexpr int kFixedChargeIcon = 2034;

}  // namespace

// The search runs afresh on each call and matches _currUID with the fish's UID, so it gives null
// once the fish has left the player's list. What it returns is the entry of that list itself, not
// a copy, so a status written through it, as in OnClickSendStorage, changes the player's own data.
Ref<NetFishData> UIStoneHudWindow::ShownFish() const {
    for (const auto& fish : UserHouse()->user_FishDataList) {
        if (fish && EntityUID(fish->fishUID) == _currUID) return fish;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Pollutants and gift boxes

Handle<PollutionEntity> UIStoneHudWindow::ShownPollutant() const {
    // A friend's field keeps its entities in another registry than the player's own field, so the
    // UID must be looked up in the one that matches the field on show. With no community system
    // the field counts as the player's own.
    const auto& community = communitySystem;
    if (community && !community->IsMyField()) {
        const auto friends = FriendEntitySystem::Get();
        return friends ? friends->FindEntity(_currUID).As<PollutionEntity>() : nullptr;
    }
    const auto entities = Framework::GetGameSystem<GameEntitySystem>();
    return entities ? entities->FindEntity(_currUID).As<PollutionEntity>() : nullptr;
}

// The world's list is tried first, and a missing world only skips that step. The entity lookup
// behind it still runs, so callers get null only when both ways fail.
Ref<PollutionModel> UIStoneHudWindow::ShownPollutionModel() const {
    const auto core = FieldCore();
    const auto world = core ? core->GetCurrModeModel() : nullptr;
    if (world) {
        for (const auto& model : world->pollutionModelList) {
            if (model && model->uid == _currUID) return model;
        }
    }
    // The gift box is no member of the world's pollutants.
    const auto entities = Framework::GetGameSystem<GameEntitySystem>();
    const auto entity = entities ? entities->FindEntity(_currUID).As<ActorEntity>() : nullptr;
    return entity ? entity->GetModel<PollutionModel>() : nullptr;
}

// Three cases leave by their own way out: a friend's field, where the player spends a help charge;
// a RegenerationStone, which offers only the advert; and a pollutant of the player's own, which
// can be started for a price or is being cleaned already. ReChargePollutionCoroutine calls this
// again while the window is open, so each case sets both the delete and the advert slot rather
// than trusting what was shown before.
void UIStoneHudWindow::PollutionHudSetting() {
    const auto model = ShownPollutionModel();
    if (!model || !model->pollutionData) return;
    const auto& row = model->pollutionData->tableData;
    if (buildingName) buildingName->SetText(LocalString::Get(row.Pollutant_Name));
    if (Gage) Gage->SetActive(false);
    const auto& pollution = pollutionSystem;
    if (!pollution) return;
    const auto& community = communitySystem;
    if (community && !community->IsMyField()) {
        ShowSlot(StoneHudIcon::eDelete, true);
        ShowSlot(StoneHudIcon::eAd, false);
        // The old routine goes before a new one may start; otherwise each refresh with no charges
        // would add one more loop writing to the same gauge.
        m_rechargePollutionCoroutine.Stop();
        // Any charge left means a full gauge that needs no updating. Only at zero is the routine
        // needed, to fill the gauge until the next charge arrives.
        if (pollution->CleanHelpCount() != 0) {
            if (m_imgPollutionGauge) m_imgPollutionGauge->SetFillAmount(1);
        } else {
            m_rechargePollutionCoroutine = StartRoutine(ReChargePollutionCoroutine());
        }
        if (deleteCost) {
            // The cost text doubles as the charge counter here: two charges left of a maximum of
            // five read "2/5".
            deleteCost->SetText(
                fmt::format("{}/{}", pollution->CleanHelpCount(),
                            m_cConstantTable->GetConstantData(eConstantType::Purification_Charge_Max)->val));
        }
        // Helping a friend costs a charge and no item, so the whole group around the item icon is
        // hidden. The branch for the player's own pollutants switches it on again, as the same
        // nodes serve both.
        if (deleteCostImage && deleteCostImage->GetNode()->Parent()) {
            deleteCostImage->GetNode()->Parent()->SetActive(false);
        }
        return;
    }
    if (m_imgPollutionGauge) m_imgPollutionGauge->SetFillAmount(1);
    // This kind has no cleaning to start and no price, so it returns before the cleaning record
    // and the cost lists are read.
    if (row.Pollutant_Type == ePollutantType::RegenerationStone) {
        ShowSlot(StoneHudIcon::eDelete, false);
        ShowSlot(StoneHudIcon::eAd, true);
        ShowAdCount();
        RestartAdChargeGauge();
        if (m_txtAdDecreaseTime) m_txtAdDecreaseTime->SetText(LocalString::Get("UIPopupADPurify"));
        return;
    }
    const auto info = pollution->NetCleanInfo();
    // A node ID of 0 in the record means that nothing is being cleaned, so it is ruled out before
    // the comparison. With node 7 under way, pollutant 7 gets the advert button, while pollutant 9
    // still gets the delete button and its price.
    const bool beingCleaned = info && info->cleannodeid() != 0 && info->cleannodeid() == model->NodeID();
    if (beingCleaned) {
        ShowAdCount();
        if (m_txtAdDecreaseTime) {
            // The minutes are worked out from the full cleaning time in the table row, not from
            // the time that is left.
            m_txtAdDecreaseTime->SetText(LocalString::Get("UiCommonADTimeDecrease01",
                                                          Util_GameMath::CalculateCleanAdsSkipMinute(row.Cost_Time)));
        }
        RestartAdChargeGauge();
        ShowSlot(StoneHudIcon::eDelete, false);
        ShowSlot(StoneHudIcon::eAd, true);
    } else {
        ShowSlot(StoneHudIcon::eDelete, true);
        ShowSlot(StoneHudIcon::eAd, false);
    }
    const auto& data = *model->pollutionData;
    // Only the first cost entry is shown, the same one that OnClickDeletePollution checks. The two
    // must keep to the same entry, or the button would name another price than the one tested.
    if (deleteCost && !data.costItemCountList.empty()) {
        deleteCost->SetText(STD::Thound_Format(data.costItemCountList.front()));
    }
    if (deleteCostImage && deleteCostImage->GetNode()->Parent()) deleteCostImage->GetNode()->Parent()->SetActive(true);
    if (deleteCostImage && !data.costItemIDList.empty()) {
        deleteCostImage->SetSprite(GUI::GetIconSpriteByItemID(data.costItemIDList.front()));
    }
}

// Runs only while the player has no help charge on a friend's field. It never grants a charge: it
// reads the count from the pollution system once a second, moves the gauge, and hands over to
// PollutionHudSetting when the count is no longer zero.
Routine UIStoneHudWindow::ReChargePollutionCoroutine() {
    // Widened to 64 bits before the multiplication, since seconds turned into ticks can outgrow an
    // int. The field starts at the lowest int, so until it is set the length is negative, and the
    // check on length below leaves the gauge alone.
    const int64_t length = int64_t{purification_Charge_Time} * kTicksPerSecond;
    while (true) {
        const auto& pollution = pollutionSystem;
        if (!pollution) co_return;
        // PollutionHudSetting redraws the counter and fills the gauge, so the routine ends here
        // instead of drawing a last step itself.
        if (pollution->CleanHelpCount() != 0) {
            co_await EndOfFrame();
            PollutionHudSetting();
            co_return;
        }
        if (m_imgPollutionGauge && length > 0) {
            // The share of the recharge time gone since the count last changed, by the server's
            // clock: 150 seconds into a recharge of 600 gives 0.25.
            m_imgPollutionGauge->SetFillAmount(
                static_cast<float>(ServerNow() - pollution->CleanHelpCountLastUpdateTick()) /
                static_cast<float>(length));
        }
        co_await Seconds(1);
    }
}

// The same button does two jobs. On a friend's field it spends a help charge; on the player's own
// it checks the price and starts the cleaning. Either way the click stops without a request if the
// model, its table data or the pollution system is missing.
void UIStoneHudWindow::OnClickDeletePollution() {
    const auto entity = ShownPollutant();
    const auto model = ShownPollutionModel();
    const auto& pollution = pollutionSystem;
    if (!model || !model->pollutionData || !pollution) return;
    const auto& row = model->pollutionData->tableData;
    const auto& community = communitySystem;
    if (community && !community->IsMyField()) {
        const auto record = pollution->GetFriendCleanData(model->NodeID());
        // The order decides which notice the player sees. An owner status of 1 ends the click
        // silently; after that a lack of charges is reported before the fact that a friend has
        // already helped, so a player with no charges hears only about the charges.
        if (record && record->ownerstatus() == 1) return;
        if (pollution->CleanHelpCount() < 1) return FieldNotice(LocalString::Get("UIMessageCleanNotEnough"));
        if (record && record->frienduid() != 0) {
            return FieldNotice(LocalString::Get("AlertMessageAlreadyPurificationDesc"));
        }
        // Entity and model were looked up above, before the window closes, and nothing below reads
        // _currUID again.
        OnClickBtnClose();
        const Handle<PollutionEntity> target = entity;
        // The action belongs to the community system and not to this window, which has just been
        // closed. It holds the pollutant by handle and tests it first, because the entity may have
        // left the field by the time it runs.
        community->NetSend_FriendClean(static_cast<int16_t>(model->NodeID()), static_cast<int16_t>(row.ID),
                                       {community.Get(), [target] {
                                            if (!target) return;
                                            if (const auto hud = target->pollutionHudPart()) hud->UpdateHudData();
                                            if (const auto effects = target->GetPart<EntityEffectPart>()) {
                                                effects->Play(kFriendCleanEffect, true);
                                            }
                                        }});
        return;
    }
    const auto& data = *model->pollutionData;
    // Empty cost lists give item 0 and amount 0; with no item row the kind becomes None, and a
    // failed check then ends in the general notice.
    const int costItem = data.costItemIDList.empty() ? 0 : data.costItemIDList.front();
    const int cost = data.costItemCountList.empty() ? 0 : data.costItemCountList.front();
    const auto item = Framework::GetTable<Items_Table>()->GetData(costItem);
    const auto info = pollution->NetCleanInfo();
    // Only one pollutant can be cleaned at a time, so any running cleaning blocks the start,
    // whichever node it is on. This comes before the price check: a busy player who is also short
    // of the item is told about the cleaning.
    if (info && info->cleannodeid() != 0) return FieldNotice(LocalString::Get("AlertDescAlreadyPurify"));
    const auto& accounts = userAccountSystem;
    const eItemType kind = item ? item->itemType : eItemType::None;
    if (accounts && accounts->CheckAssets(kind, cost, false, costItem)) {
        // The pollutant may be gone when this runs, so its own HUD is refreshed only if it is
        // still there; the window is reopened in either case.
        const Action<> restart = {this, [this, entity] {
                                      if (const auto hud = entity ? entity->pollutionHudPart() : nullptr) {
                                          hud->UpdateHudData();
                                      }
                                      ReOpenByDeletePollution();
                                  }};
        // A RegenerationArea has its own request, which also carries the row ID.
        // OnClickRewardPollution splits the same way, and the two must stay in step so that a
        // cleaning is started and rewarded by the matching pair.
        if (row.Pollutant_Type == ePollutantType::RegenerationArea) {
            pollution->NetSend_CleanRandomStart(model->NodeID(), row.ID, restart);
        } else {
            pollution->NetSend_CleanAreaStart(model->NodeID(), restart);
        }
        return;
    }
    // Reached when the player cannot pay; the kind of the cost item picks the text. A new kind of
    // cost item needs a case here to get a notice of its own.
    switch (kind) {
        case eItemType::Life:
            return FieldNotice(LocalString::Get("AlertDescNotEnoughLife"));
        case eItemType::AO:
            return FieldNotice(LocalString::Get("AlertDescNotEnoughAO"));
        case eItemType::Coral:
            return FieldNotice(LocalString::Get("AlertDescNotEnoughCoral"));
        case eItemType::Seaweed:
            return FieldNotice(LocalString::Get("AlertDescNotEnoughSeaweed"));
        default:
            return FieldNotice(LocalString::Get("NeedString - AlertDescNotEnoughItem"));
    }
}

void UIStoneHudWindow::ReOpenByDeletePollution() {
    // Copied now and captured by value, because the action runs after the window has hidden and
    // must not depend on what _currUID holds by then.
    const int64_t uid = int64_t(_currUID);
    // Emptied first, so that nothing queued earlier runs along with the reopening. Going through a
    // full hide and open sets the window up anew for the pollutant, now that its cleaning has
    // started.
    completeAction = {};
    completeAction.Add(this, [uid] { ShowWindow("UIStoneHudWindow", {Define_UI::eMenu::Pollution, uid}); });
    CompleteAfter("Hide");
}

// Called for an advert on a pollutant or gift box. A RegenerationStone gets its reward outright;
// any other kind has its running cleaning cut short. isTicket is only passed on to the request.
void UIStoneHudWindow::ReqCompletePollutionAds(bool isTicket) {
    const auto model = ShownPollutionModel();
    const auto& pollution = pollutionSystem;
    if (!model || !model->pollutionData || !pollution) return;
    const auto& row = model->pollutionData->tableData;
    if (row.Pollutant_Type == ePollutantType::RegenerationStone) {
        pollution->NetSend_CleanFixReward({this,
                                           [] {
                                               // The box is searched for when the reply is handled
                                               // and not captured beforehand, so a box that has
                                               // gone in the meantime is simply left out.
                                               const auto system = PollutionSystem::Get();
                                               const auto box = system ? system->FindGiftboxEntity() : nullptr;
                                               if (box) box->SetActiveBehaviourState(Actor::eState::GiftBox_Disappear);
                                           }},
                                          isTicket);
        return;
    }
    const Handle<PollutionEntity> entity = ShownPollutant();
    pollution->NetSend_CleanSubTime(static_cast<int16_t>(model->NodeID()), static_cast<int16_t>(row.ID),
                                    {this,
                                     [this, entity] {
                                         if (const auto hud = entity ? entity->pollutionHudPart() : nullptr) {
                                             hud->UpdateHudData();
                                         }
                                         const auto system = PollutionSystem::Get();
                                         const auto info = system ? system->NetCleanInfo() : nullptr;
                                         // Decided by the server's clock and the end time as it
                                         // stands after the cut. At 12:05, a cleaning due at 12:30
                                         // that loses 30 minutes ended at 12:00, so the window
                                         // hides; losing 10 leaves it due at 12:20, and the window
                                         // stays.
                                         if (info && ServerNow() >= info->cleanendtime()) return Hide();
                                         // The window stays with the cleaning, and its advert button shows the view
                                         // just spent, or the recharge once there is none left.
                                         ShowAdCount();
                                         RestartAdChargeGauge();
                                     }},
                                    isTicket);
}

// The model is reached through the entity here, since the request needs the entity as well:
// without it on the field nothing is sent. The lookup uses the registry of the player's own field
// only.
void UIStoneHudWindow::OnClickRewardPollution() {
    const auto entities = Framework::GetGameSystem<GameEntitySystem>();
    const Handle<PollutionEntity> entity = entities ? entities->FindEntity(_currUID).As<PollutionEntity>() : nullptr;
    const auto model = entity ? entity->pollutionModel() : nullptr;
    const auto& pollution = pollutionSystem;
    if (!model || !model->pollutionData || !pollution) return;
    const auto& row = model->pollutionData->tableData;
    if (row.Pollutant_Type == ePollutantType::RegenerationArea) {
        pollution->NetSend_CleanRandomReward(model->NodeID(), row.ID, entity);
    } else {
        pollution->NetSend_CleanAreaReward(model->NodeID(), entity);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Fish

void UIStoneHudWindow::FishHudSetting() {
    const auto fish = ShownFish();
    // The table the window holds is preferred; without it the fish finds its own row. If neither
    // gives a row, the title keeps its earlier text.
    const auto row = !fish ? nullptr : fishTable ? fishTable->GetData(fish->TID) : fish->GetFishData();
    if (row) SetTitle(row->nameCode, fish->GrowthLevel, false);
}

void UIStoneHudWindow::FishHudTextChange(const std::string& nameCode, int growthLevel, int fishUID) {
    // Callers may report any fish. News of fish 12 is dropped while the window shows fish 15 or
    // another kind of object, where it would overwrite the wrong title.
    if (currMenu != eMenu::Select_Fish || EntityUID(fishUID) != _currUID) return;
    SetTitle(nameCode, growthLevel, false);
}

void UIStoneHudWindow::showIconEffcet(eMenu kind, int fishUID) {
    if (kind != eMenu::Select_Fish || EntityUID(fishUID) != _currUID) return;
    constexpr int kTourEffect = 10101;
    const auto slot = static_cast<size_t>(StoneHudIcon::eTour);
    // A second call plays the effect already on the button rather than stacking another beside it.
    if (!buttonEffect && slot < IConGroup.size() && IConGroup[slot]) {
        if (const auto particle = GUI::GetUiParticle(IConGroup[slot], kTourEffect)) buttonEffect = particle->GetNode();
    }
    if (const auto particle = buttonEffect ? buttonEffect->GetComponent<ParticleSystem>() : nullptr) particle->Play();
}

void UIStoneHudWindow::OnClickPhoto() {
    if (NerovaMainManager::Inst) NerovaMainManager::Inst->SetWatchMode(true, false);
    CloseWindow("UIFieldFishWindow");
    // Set before the close, so that the flag already holds while the window is closing.
    doingAttach = true;
    OnClickBtnClose();
}

// The checks run in a fixed order: storage space, growth level, a suitable zone, then the ticket.
// The first that fails ends the click with its one message, and nothing is sent until all have
// passed.
void UIStoneHudWindow::OnClickMoveToAdventure() {
    // The storage-full window shows itself.
    if (const auto& accounts = userAccountSystem; accounts && !accounts->CheckStoreSpace(true, false, 0, 0)) return;
    const auto fish = ShownFish();
    const auto row = fish ? fish->GetFishData() : nullptr;
    if (!row) return;
    if (fish->GrowthLevel < kExpeditionGrowthLevel) {
        ShowMessage(LocalString::Get("AlertPopupNotEnoughFishLvDesc"));
        return;
    }
    const auto zones = Framework::RequireTable<ExpeditionZoneTable>();
    // The result is either a zone's ID or one of the four reasons why there is none. Each reason
    // must have its case below, because whatever reaches the default is used as an ID to fetch the
    // zone.
    const int zoneID = zones->FindSuitableExpedition(row->rank);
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
    // The zone's own ticket is used without asking. Only when the player lacks it does the
    // question about the global ticket come up, and the expedition then starts with that item.
    if (zone->IsEnoughTicket(false)) {
        StartExpedition(fish, zoneID, zone->tableData.Ticket_Item_ID);
        return;
    }
    // The fish and the zone are captured, since the answer comes later and must apply to the fish
    // that was asked about, not to the one the window shows by then.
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

// The notice and the release of the fish do not wait for the server. The fish stops taking taps as
// soon as the request is queued, so it cannot be sent twice while the reply is under way; its
// status changes only in the reply handler of sendpacket.
void UIStoneHudWindow::StartExpedition(const Ref<NetFishData>& fish, int zoneID, int ticketItem) {
    const auto zone = Framework::GetTable<ExpeditionZoneTable>()->GetData(zoneID);
    sendpacket(fish, zone, ticketItem);
    const auto row = fish->GetFishData();
    FieldNotice(LocalString::Get("UiPopupExpeditionStart", zone->GetAreaName(),
                                 row ? LocalString::Get(row->nameCode) : std::string()));
    const auto entities = FieldEntities();
    DisableFishTarget(entities ? entities->FindFishEntity(fish->fishUID) : nullptr);
}

void UIStoneHudWindow::sendpacket(const Ref<NetFishData>& fish, const Ref<ExpeditionZoneData>& zone, int ticketItem) {
    const auto started = [this](const Ref<NetRecvPacket>& packet) {
        const auto& reply = *packet.As<ExpeditionStartRecvPacket>()->netResponse;
        const auto& expedition = reply.updatedexpedition();
        auto data = MakeRef<ExpeditionData>();
        data->expedition = expedition;
        auto& started = UserAccount()->expeditionDic;
        // An earlier voyage under the same expedition ID may still be listed; it is removed first
        // so that the new data takes its place.
        started.Remove(expedition.expeditionid());
        started.Add(expedition.expeditionid(), data);
        // The server lists the sea among the player's from its first voyage on, and the voyage's red dot looks only
        // at listed seas: set off from here, it is listed at once, as from the world map.
        UserAccount()->GetExpeditionMap(expedition.expeditionid());
        // The server's remaining stack is stored as it is, with no subtraction here: with five
        // tickets held and a reply of four, the count becomes four, and handling the same reply
        // twice would not take off another.
        UserHouse()->Set_Storage_Item_Count(reply.updateditem().itemid(), reply.updateditem().stack());
        // The reply names the fish: by now the window may show another one.
        for (const auto& owned : UserHouse()->user_FishDataList) {
            if (owned->fishUID == expedition.fishuid()) owned->eStatus = Protocol::FishStatus::Expedition;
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
}

// A missing fish is allowed: the camera is released all the same.
void UIStoneHudWindow::DisableFishTarget(const Handle<FishEntity>& fish) {
    if (fish) {
        if (const auto collider = fish->GetNode()->GetComponentInChildren<Collider>(true)) collider->SetEnabled(false);
    }
    ReleaseCamera();
}

void UIStoneHudWindow::OnClickSendStorage() {
    const Vector3 centre(Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0);
    // The screen centre is captured by value because for a bot this may run after the method has
    // returned.
    const auto notice = [centre] {
        if (const auto bus = UIBus()) {
            bus->Send_Event_TextNoti(nullptr, centre, LocalString::Get("AlertMessageKeepingBotDesc"), kNoticeSize);
        }
    };
    if (currMenu == eMenu::ETC_Bot) {
        const auto bot = ShownBot();
        // What the bot has gathered is collected first, and the bot is taken off the field in the
        // completion. The other way round, the collection would name a bot that is already gone.
        // The model is fetched beforehand, as the window closes at the end of this method.
        RecieveAccAO({this, [bot, notice] {
                          notice();
                          if (!bot) return;
                          if (const auto entities = Framework::GetGameSystem<GameEntitySystem>()) {
                              entities->NetSendDeploy({}, {bot->net_Uid}, 0);
                          }
                          const int rowID = bot->etcBuildingData ? bot->etcBuildingData->id : 0;
                          UserMap()->RemoveEtcBot(rowID, bot->net_Uid, bot->uid);
                      }});
    } else {
        notice();
        // Only a fish that is out in the world is moved; one that is away on an expedition keeps
        // its status.
        if (const auto fish = ShownFish(); fish && fish->eStatus == Protocol::FishStatus::World) {
            if (const auto& accounts = userAccountSystem) {
                accounts->RequestMoveFishManual(EntityUID(fish->fishUID));
            } else {
                // Without the account system the new status is written at once and the move is
                // queued directly, with the fish in the first of the four lists.
                fish->eStatus = Protocol::FishStatus::Shelter;
                QueuePacket<FishMoveReqSendPacket>(std::vector<int>{fish->fishUID}, std::vector<int>{},
                                                   std::vector<int>{}, std::vector<int>{});
            }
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

// The completion runs in both cases: handed to the gathering request when there is something to
// collect, or called on the spot when there is nothing. Callers can therefore put their next step
// in it without checking the bot first.
void UIStoneHudWindow::RecieveAccAO(Action<> completion) {
    MapContainer<int, std::vector<int>> gathered;
    if (const auto bot = ShownBot(); bot && !bot->AcquireFishList.empty()) {
        // Refreshed before it is copied into the request, so that the request carries the current
        // list.
        bot->RefreshAcquireFishList();
        gathered.Add(bot->net_Uid, bot->AcquireFishList);
    }
    if (gathered.count() > 0) {
        if (const auto entities = Framework::GetGameSystem<GameEntitySystem>()) {
            entities->NetSend_AutoAcquireAO(gathered, true, completion);
        }
        UpdateAutoAoCount();
    } else if (completion) {
        completion();
    }
}

// The fish is given a waypoint at the vanishing point and is removed from the field on arrival. If
// it has no school member or the map has no such point, it stays where it is. The arrival action
// has no owner and keeps only the UID, because sendpacket closes the window right after this call
// and the swim outlasts it.
void UIStoneHudWindow::SwimAway(int fishUID) {
    constexpr float kAwaySpeed = 5;
    const auto entities = FieldEntities();
    const auto fish = entities ? entities->FindFishEntity(fishUID) : nullptr;
    const auto manager = MapExpandManager::Get();
    if (!fish || !fish->schoolchild || !manager || !manager->expeditionDisappearPoint) return;
    const EntityUID uid = fish->uid();
    fish->schoolchild->SetCustomWaypoint(kAwaySpeed, manager->expeditionDisappearPoint->Position(),
                                         {kUnowned, [uid](Handle<NRVW_SchoolChild>) {
                                              if (const auto field = FieldEntities()) field->RemoveEntity(uid);
                                          }});
}

void UIStoneHudWindow::OnClickRecieveAccAO() {
    if (currMenu == eMenu::ETC_Bot) RecieveAccAO({});
}

void UIStoneHudWindow::UpdateAutoAoCount() {
    // Callers need not know what the window shows; for any kind but a bot the call does nothing.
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

Ref<BuildingModel> UIStoneHudWindow::ShownStructure() const {
    const auto world = CurrentWorld();
    return world ? world->GetStructureModel(static_cast<int>(_currUID)) : nullptr;
}

// Looks only in the registry of the player's own field, unlike ShownPollutant, which switches to
// the friend's.
Handle<ActorEntity> UIStoneHudWindow::ShownEntity() const {
    const auto entities = Framework::GetGameSystem<GameEntitySystem>();
    return entities ? entities->FindEntity(_currUID).As<ActorEntity>() : nullptr;
}

void UIStoneHudWindow::ETCSetting() {
    const auto model = ShownStructure();
    if (model && model->actorData && buildingName) buildingName->SetText(LocalString::Get(model->actorData->nameCode));
}

void UIStoneHudWindow::NatureSetting() {
    const auto model = ShownStructure();
    const auto row = model ? model->BuildingData().As<NatureBuilding_Data>() : nullptr;
    if (!row) return;
    const auto buildings = Framework::RequireTable<Building_Table>();
    // The row one level up with the same type and skin; none means that this is the top level. For
    // a level 4 object, level 5 is looked up, and if it is missing the title gets the maximum
    // mark.
    const auto next = buildings->GetNatureData(row->typeID, row->building_level + 1, row->skin_ID);
    if (const auto entity = ShownEntity()) {
        if (const auto hud = entity->HudPart()) hud->_FreeHud(0);
        const auto nature = entity->GetPart<NatureHudPart, ActorHudPart>();
        // The condition refers to a local variable, so ShowUpgradeSlots must call it before
        // returning and must not keep it.
        ShowUpgradeSlots(row->GetNextPriceID(), [&nature] { return nature && nature->CheckUpgradeCondition(); });
    }
    const auto skins = Framework::RequireTable<Building_Skin_Table>();
    const auto skin = skins->GetData(row->skin_ID);
    if (buildingName) {
        // The skin's name is translated first and then placed in the title together with the
        // level; a missing skin leaves its place empty.
        buildingName->SetText(LocalString::Get("UiPopupBuildingHudTitle", skin ? LocalString::Get(skin->Skin_Name) : "",
                                               row->building_level, next ? "" : LocalString::Get("UICommonMaxDesc1")));
    }
    if (NotiNewPointGroupSkinBuy) {
        const auto marks = NotiPointSystem::Get();
        NotiNewPointGroupSkinBuy->SetActive(marks && marks->IsOnNotiNewPointSkinThemes());
    }
}

void UIStoneHudWindow::OnClickSkinChange() {
    OnClickBtnClose();
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetFieldRootBtnVisible(false);
    // The UID is read after the window has closed, so closing must leave _currUID as it was.
    ShowWindow("UINatureManageWindow", {_currUID});
}

void UIStoneHudWindow::DecoSetting() {
    const auto model = ShownStructure().As<DecoModel>();
    const auto row = model ? model->DecoRow() : nullptr;
    // Slot 11 lies just past the last named StoneHudIcon, hence the overload that takes a number.
    // It is set before the row is tested, so that a decoration without a row hides the button
    // instead of keeping the one from the object shown before.
    ShowSlot(11, row && row->DecoType == eDecoType::Special);
    if (!row) return;
    const auto shop = Framework::RequireTable<Shop_Table>();
    // The first product decides alone: the icon is set only if the shop has a package for it,
    // though OnClickFixedCharge passes the whole list on.
    if (!row->Production_IDs.empty() && shop->GetShopPackageData(row->Production_IDs.front()) && fcIconImage) {
        fcIconImage->SetSprite(GUI::GetIconSprite(kFixedChargeIcon));
    }
    if (const auto entity = ShownEntity()) {
        if (const auto hud = entity->GetPart<DecoHudPart, ActorHudPart>()) {
            hud->OnClickIconLayer(true);
            hud->ShowRemainTimeHud(true);
        }
    }
    if (buildingName) buildingName->SetText(LocalString::Get(row->nameCode));
}

void UIStoneHudWindow::OnClickFixedCharge() {
    const auto model = ShownStructure().As<DecoModel>();
    const auto row = model ? model->DecoRow() : nullptr;
    if (row) ShowWindow("UIFixedChargeShopWindow", {row->Production_IDs, model->activeProductID});
}

void UIStoneHudWindow::OnClickEditMode() {
    const auto entity = ShownEntity();
    // The flashing stops and the object is grabbed before the edit state and the panel are
    // announced, so whatever reacts to those finds it already in hand.
    if (entity) {
        if (const auto shader = entity->GetPart<StructureShaderPart, ActorShaderPart>()) shader->StopFlashEffectAll();
        if (const auto snapping = Framework::GetGameSystem<SnappingTarget>()) snapping->SetGrabbedObject(entity);
    }
    if (const auto& input = gameUserInputSystem) input->Send_Event_ChangeControlState(eControlState::Edit);
    if (const auto& bus = uiEventInteractiveSystem) {
        bus->Send_UIEditPanelEvent(Define_UI::EditBuildingUIMenuType::Edit_Created, 0, 0, Define_UI::eShopSubMenu::NONE,
                                   -1);
    }
}

}  // namespace Game
