// The world map's own requests, and the expedition replies that it applies while it is open.
#include <algorithm>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_house_model.h"
#include "features/environment/expedition/expedition_notice.h"
#include "features/environment/expedition/hud/ui_expedition_hud_window.h"
#include "features/environment/expedition/world_map/expedition_path.h"
#include "features/environment/expedition/world_map/ui_world_map_window.h"
#include "features/environment/models/expedition_data.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/events/noti/noti_point_system.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/windows/result/reward_result.h"
#include "features/quests/systems/achievement_system.h"
#include "features/quests/systems/quest_system.h"
#include "field/entities/models/environment_model.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "net/game_network_system.h"
#include "packets/expedition_packets.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

constexpr int kOpenMapSound = 10018;
// The account balances are entered under these ids in the Item section of a RewardMap, beside the
// storage items that GainItems enters there, so one result window gets them all.
constexpr int kLife = 1;
constexpr int kCash = 2;
constexpr int kCoral = 5;
constexpr int kSeaweed = 6;
// A zone's star count that brings up the third completion notice in OnFishSold and OnRewarded.
constexpr int kAllStars = 3;

Ref<ExpeditionZoneData> Zone(int zoneID) {
    return Framework::GetTable<ExpeditionZoneTable>()->GetData(zoneID);
}

// The zone's area name fills the placeholder of the text. A zone missing from the table gives an
// empty name, so the notice still appears.
std::string ZoneText(const std::string& key, int zoneID) {
    const auto zone = Zone(zoneID);
    return LocalString::Get(key, zone ? zone->GetAreaName() : std::string());
}

// Changes the house's own fish record in place; a uid without a record there changes nothing.
void SetFishStatus(int fishUID, Protocol::Fish_eStatus status) {
    if (const auto fish = UserHouse()->GetFishData(fishUID)) fish->eStatus = status;
}

void RemoveFromField(int fishUID) {
    if (const auto creation = Framework::GetGameSystem<FishCreationSystem>()) creation->RemoveEntityNList(fishUID);
}

void CheckExpedition(int zoneID) {
    if (const auto quests = Framework::GetGameSystem<QuestSystem>()) quests->CheckExpedition(zoneID);
}

void CheckExpeditionComplete(int zoneID) {
    if (const auto quests = Framework::GetGameSystem<QuestSystem>()) quests->CheckExpeditionComplete(zoneID);
}

// Copies the zone's mission counters from a reply. They are totals and are assigned, not added, so
// applying the same reply twice gives the same result. The requires test is settled at compile
// time for each reply type: one without sellfishcount() still compiles and leaves SellFishCount as
// it was.
template <class Reply>
void TakeMission(ExpeditionMapData& progress, const Reply& reply) {
    progress.QuestCount = reply.questcount();
    progress.QuestStar = reply.queststar();
    if constexpr (requires { reply.sellfishcount(); }) progress.SellFishCount = reply.sellfishcount();
}

// Records a gain of a total in the rewards, and sets the new total.
void Gain(RewardMap& rewards, int item, int64_t before, int64_t after) {
    // The reply carries the new total, so the gain is the difference: 120 before and 150 after
    // enters 30. An equal or lower total enters nothing, which lets OnRewarded find the map empty.
    // The total itself is stored by the caller.
    if (after > before) rewards.Get(eItemResult::Item)[item] = static_cast<int>(after - before);
}

// An item's stack is its new total in storage, not the amount added. The old count has to be read
// before Set_Storage_Item_Count overwrites it, or the difference would be zero and the item would
// be missing from the result window.
void GainItems(RewardMap& rewards, const auto& items) {
    const auto house = UserHouse();
    for (const auto& item : items) {
        Gain(rewards, item.itemid(), house->Get_Storage_Item_TIDCount(item.itemid()), item.stack());
        house->Set_Storage_Item_Count(item.itemid(), item.stack());
    }
}

}  // namespace

// The six reply types share one handler, which sorts them out by type. A new reply needs a Listen
// here and a branch in OnEventNet_Result. The start reply has neither; it is applied by OnStarted.
void UIWorldMapWindow::AddEventListener() {
    // Listening again puts these behind the other listeners, as every show did.
    m_Replies.Listen<ExpeditionCompleteRecvPacket>(this, &UIWorldMapWindow::OnEventNet_Result);
    m_Replies.Listen<ExpeditionRewardRecvPacket>(this, &UIWorldMapWindow::OnEventNet_Result);
    m_Replies.Listen<ExpeditionSubTimeRecvPacket>(this, &UIWorldMapWindow::OnEventNet_Result);
    m_Replies.Listen<ExpeditionSellItemRecvPacket>(this, &UIWorldMapWindow::OnEventNet_Result);
    m_Replies.Listen<ExpeditionSellFishRecvPacket>(this, &UIWorldMapWindow::OnEventNet_Result);
    m_Replies.Listen<ExpeditionOpenMapRecvPacket>(this, &UIWorldMapWindow::OnEventNet_Result);
}

// Tries the casts in turn and hands the packet to the first that fits; a packet of another type is
// ignored.
void UIWorldMapWindow::OnEventNet_Result(const Ref<NetRecvPacket>& packet) {
    if (const auto completed = packet.As<ExpeditionCompleteRecvPacket>()) {
        OnCompleted(completed);
    } else if (const auto itemSold = packet.As<ExpeditionSellItemRecvPacket>()) {
        OnItemSold(itemSold);
    } else if (const auto fishSold = packet.As<ExpeditionSellFishRecvPacket>()) {
        OnFishSold(fishSold);
    } else if (const auto rewarded = packet.As<ExpeditionRewardRecvPacket>()) {
        OnRewarded(rewarded);
    } else if (const auto timeCut = packet.As<ExpeditionSubTimeRecvPacket>()) {
        OnTimeCut(timeCut);
    } else if (const auto opened = packet.As<ExpeditionOpenMapRecvPacket>()) {
        OnMapOpened(opened);
    }
}

void UIWorldMapWindow::RemoveEventListener() {
    // The replies to requests sent from the map or its windows are applied even after it has closed, so the
    // listeners stay; the next show replaces them.
}

// Asks for the next map level after checking it locally. At level 2 the star requirement is read
// from grade 3, and 3 is the level sent. The account's level does not change here; OnMapOpened
// sets it from the reply.
void UIWorldMapWindow::RequestOpenMap() {
    const auto account = UserAccount();
    const auto grades = Framework::GetTable<ExpeditionZoneGradeTable>();
    const int level = account->ExpeditionMapLevel;
    // This test has to come first, because the row for level + 1 is used below without a null
    // check.
    if (!grades->HasNextGrade(level)) {
        ExpeditionNotice(LocalString::Get("AlertMessageCantExpandAnymoreDesc"));
        return;
    }
    if (account->GetExpeditionStar() < grades->GetData(level + 1)->tableData.Expedition_Required_Star) {
        ExpeditionNotice(LocalString::Get("AlertDescNotEnoughStar"));
        return;
    }
    QueuePacket<ExpeditionOpenMapSendPacket>(level + 1);
}

// Sends a claim only for a zone whose status is Reward. In that case the input is left as it is,
// and OnRewarded switches it on when the reply arrives.
void UIWorldMapWindow::RequestRecieveReward(int zoneID) {
    const auto zone = Zone(zoneID);
    if (!zone || zone->GetStatus() != eExpeditionZoneStatus::Reward) {
        // Nothing goes out, so no reply would switch the input that the tap switched off back on.
        if (const auto input = Framework::GetGameSystem<GameUserInputSystem>()) input->SetInteractableUI(true);
        return;
    }
    // The id is narrowed to 16 bits for the packet, so zone ids must stay within 32767.
    QueuePacket<ExpeditionRewardSendPacket>(static_cast<int16_t>(zoneID));
}

// Takes a bare packet and casts it itself; anything but a start reply is dropped before any state
// changes.
void UIWorldMapWindow::OnStarted(const Ref<NetRecvPacket>& packet) {
    const auto started = packet.As<ExpeditionStartRecvPacket>();
    if (!started) return;
    const auto& reply = *started->netResponse;
    selectedZoneID = -1;
    // A fresh record replaces whatever the account held for this zone, while OnTimeCut edits the
    // held record in place. Code that keeps a reference to the old record will not see the new
    // voyage.
    auto record = MakeRef<ExpeditionData>();
    record->expedition = reply.updatedexpedition();
    UserAccount()->expeditionDic.Set(record->expedition.expeditionid(), record);
    // The zone is the player's from its first voyage on, as the server lists it, so the red dots see it come back.
    UserAccount()->GetExpeditionMap(record->expedition.expeditionid());
    // The stack is what remains of the item, so it is set and not subtracted.
    UserHouse()->Set_Storage_Item_Count(reply.updateditem().itemid(), reply.updateditem().stack());
    SetFishStatus(record->expedition.fishuid(), Protocol::Fish::EXPEDITION);
    CreateFish(record);
    UpdateZone();
    UpdateSideScrollPopup(0, true);
    // A uid of 0 means the voyage has no fish to take off the field. The house keeps the fish's
    // record, now marked EXPEDITION, and OnRewarded uses that record to bring the fish back.
    if (record->expedition.fishuid() != 0) RemoveFromField(record->expedition.fishuid());
}

// Applies a voyage that was finished early: the zone's record is replaced, the cash balance is set
// from the reply, and the fish is taken off the map. The reward is not granted here; it comes with
// the separate claim that OnRewarded applies.
void UIWorldMapWindow::OnCompleted(const Ref<ExpeditionCompleteRecvPacket>& packet) {
    const auto& reply = *packet->netResponse;
    auto record = MakeRef<ExpeditionData>();
    record->expedition = reply.updatedexpedition();
    // Overrides the reply's end time with one that has already passed. With the server clock at
    // 1000 the end becomes 999, so a comparison with the current time finds the voyage over
    // whether or not it accepts equality.
    record->expedition.set_endtimetick(ServerNow() - 1);
    const int zoneID = record->expedition.expeditionid();
    UserAccount()->expeditionDic.Set(zoneID, record);
    if (const auto accounts = UserAccountSys()) accounts->SetUserCash(reply.updatednerovacash());
    RemoveFish(record->expedition.fishuid());
    selectedZoneID = -1;
    if (uiExpeditionHudWindow) uiExpeditionHudWindow->Hide({hideType::Normal});
    UpdateZone();
    UpdateSideScrollPopup(0, true);
    // Runs after the account holds the finished record, so quest code that looks the zone up finds
    // the new state.
    CheckExpeditionComplete(zoneID);
}

// The zone is taken from the packet object, not from the reply body. The second-star notice is
// shown without comparing stars, unlike in OnFishSold and OnRewarded.
void UIWorldMapWindow::OnItemSold(const Ref<ExpeditionSellItemRecvPacket>& sold) {
    const auto& reply = *sold->netResponse;
    UserHouse()->Set_Storage_Item_Count(reply.updateditem().itemid(), reply.updateditem().stack());
    TakeMission(*UserAccount()->GetExpeditionMap(sold->expeditionID), reply);
    UpdateZone();
    ExpeditionNotice(ZoneText("MessageExpeditionQuestCompleteEffect2", sold->expeditionID));
    CheckExpeditionComplete(sold->expeditionID);
}

// Applies the sale of fish to a zone's mission. Data, quests and achievements are updated at once,
// while the zone's redraw and the star notice wait until the result window closes.
void UIWorldMapWindow::OnFishSold(const Ref<ExpeditionSellFishRecvPacket>& sold) {
    const auto& reply = *sold->netResponse;
    const int zoneID = sold->expeditionID;
    selectedZoneID = -1;
    const auto progress = UserAccount()->GetExpeditionMap(zoneID);
    // Has to be read before TakeMission overwrites it; otherwise the comparison in the closing
    // step would never see a change.
    const int starsBefore = progress->QuestStar;
    TakeMission(*progress, reply);
    for (const int uid : sold->deleteFisheUIDs) {
        // The family is read before the record goes.
        const auto fish = UserHouse()->GetFishData(uid);
        const auto row = fish ? fish->GetFishData() : nullptr;
        UserHouse()->RemoveFishData(uid);
        RemoveFromField(uid);
        // The achievement counts fish, not sales: a sale of three fish adds 1 three times. The
        // quest check needs the family as well, so it is left out for a fish whose record or table
        // row is not found.
        if (const auto achievements = AchievementSystem::Get()) {
            achievements->CheckNormal(eAchievementType::Expedition_Sell_Fish_All, 1);
        }
        if (const auto quests = Framework::GetGameSystem<QuestSystem>(); quests && row) {
            quests->QuestCheckExpeditionSellFish(row->family);
        }
    }
    RewardMap rewards;
    GainItems(rewards, reply.updateditem());
    UserAccount()->SetFishAir(reply.fishair());
    if (const auto accounts = UserAccountSys())
        accounts->SetEnvironmentData(Define_UI::eMenu::UpdataFishAir, reply.fishair(), false);
    // Copied out as a number because the closing step runs later, when the packet behind the reply
    // may already be gone. Going from 2 stars to 3 shows the notice; staying at 3 does not.
    const int starsAfter = reply.queststar();
    // The window is requested even when no item was gained, while OnRewarded leaves it out for an
    // empty map.
    ShowResult(MakeRef<RewardMap>(rewards),
               {this, [this, zoneID, starsBefore, starsAfter] {
                    UpdateZone();
                    if (starsAfter != starsBefore && starsAfter == kAllStars) {
                        ExpeditionNotice(ZoneText("MessageExpeditionQuestCompleteEffect3", zoneID));
                    }
                }});
    CheckExpeditionComplete(zoneID);
}

// Applies a claimed reward. The order matters throughout: old values are read before the reply's
// totals replace them, and the voyage's fish is looked up before its record is removed. The zone's
// redraw and star notice come last, after the result window if there is one.
void UIWorldMapWindow::OnRewarded(const Ref<ExpeditionRewardRecvPacket>& packet) {
    const auto& reply = *packet->netResponse;
    if (const auto input = Framework::GetGameSystem<GameUserInputSystem>()) input->SetInteractableUI(true);
    const int zoneID = reply.expeditionid();
    const auto account = UserAccount();
    const auto house = UserHouse();
    const auto accounts = UserAccountSys();
    // Taken before the removal below, since the record is the source here for which fish made the
    // trip. Without a record the uid falls back to 0.
    const auto record = account->GetExpeditionData(zoneID);
    const int fishUID = record ? record->expedition.fishuid() : 0;
    SetFishStatus(fishUID, Protocol::Fish::WORLD);
    account->expeditionDic.Remove(zoneID);

    RewardMap rewards;
    // These four lines have to run before the setters below. With 300 coral held and 350 in the
    // reply, 50 is entered; after SetUserCoral both figures would be 350 and nothing would be.
    Gain(rewards, kLife, account->userLife, reply.updatedlife());
    Gain(rewards, kCash, account->userCash, reply.updatednerovacash());
    Gain(rewards, kCoral, account->userCoral, reply.updatedcoral());
    Gain(rewards, kSeaweed, account->userSeaweeds, reply.updatedseaweed());
    if (accounts) {
        accounts->SetUserLife(reply.updatedlife());
        accounts->SetUserCash(static_cast<int>(reply.updatednerovacash()));
        accounts->SetUserCoral(reply.updatedcoral());
        accounts->SetUserSeaweed(reply.updatedseaweed());
    }
    // Theme 0 stands for no theme. One that the account already owns is neither shown nor added
    // again, which keeps duplicates out of the list and new marks off old themes.
    if (const int theme = reply.rewardthemeid();
        theme != 0 && std::ranges::find(account->themes, theme) == account->themes.end()) {
        rewards.Get(eItemResult::Skin)[theme] = 0;
        if (const auto marks = NotiPointSystem::Get()) marks->SetNotiNewPointSkinThemes(theme);
        account->themes.push_back(theme);
    }
    GainItems(rewards, reply.updateditem());
    for (const auto& recipe : reply.updatedrecipe()) {
        const auto owned = house->GetRecipe(recipe.recipeid());
        // The reply's count is again a total: 10 pieces with 7 owned enters 3, and a recipe not
        // owned yet enters all 10. It has to be worked out before Add_Recipe changes the owned
        // count. Unlike Gain, this also enters a difference of 0.
        rewards.Get(eItemResult::RecipePiece)[recipe.recipeid()] = recipe.count() - (owned ? owned->recipeCount : 0);
        house->Add_Recipe(recipe.recipeid(), recipe.count(), true);
    }
    // Undoes what OnStarted did by putting the fish back on the field from its house record; a
    // fish that the house no longer holds is not created.
    if (const auto fish = house->GetFishData(fishUID); fish) {
        if (const auto creation = Framework::GetGameSystem<FishCreationSystem>()) {
            creation->CreationFishWithoutAction(fish->TID, fishUID, fish);
        }
    }
    UpdateSideScrollPopup(0, true);

    // A trip that brings nothing still earns its stars and counts: only the popup is left out.
    const auto progress = account->GetExpeditionMap(zoneID);
    // Kept for the closing step, which announces a star only if TakeMission changed the count.
    const int starsBefore = progress->QuestStar;
    TakeMission(*progress, reply);
    CheckExpedition(zoneID);
    CheckExpeditionComplete(zoneID);
    if (const auto achievements = AchievementSystem::Get())
        achievements->CheckNormal(eAchievementType::Expedition_All, 1);
    // Captures plain values, not the reply, since it may run long after this method returns. One
    // notice at most is shown, for the count reached: going from 1 star to 3 shows just the third.
    // A first star is announced only in a zone whose recipe flag is set.
    const auto afterwards = [this, zoneID, starsBefore, stars = reply.queststar()] {
        UpdateZone();
        if (stars == starsBefore) return;
        const auto zone = Zone(zoneID);
        if (stars == 1 && zone && zone->tableData.Expedition_Reward_Recipe_Bool != 0) {
            ExpeditionNotice(ZoneText("MessageExpeditionQuestCompleteEffect1", zoneID));
        } else if (stars == 2) {
            ExpeditionNotice(ZoneText("MessageExpeditionQuestCompleteEffect2", zoneID));
        } else if (stars == kAllStars) {
            ExpeditionNotice(ZoneText("MessageExpeditionQuestCompleteEffect3", zoneID));
        }
    };
    // Without a window there is no closing to wait for, so the closing step runs directly.
    if (rewards.IsEmpty()) {
        afterwards();
        return;
    }
    ShowResult(MakeRef<RewardMap>(rewards), {this, afterwards});
}

// Applies a shortened voyage. The new end time goes both to the account's record and to the fish
// on the map, which holds an end time of its own and would otherwise keep the old one.
void UIWorldMapWindow::OnTimeCut(const Ref<ExpeditionSubTimeRecvPacket>& packet) {
    const auto& reply = *packet->netResponse;
    const auto& expedition = reply.updatedexpedition();
    const auto account = UserAccount();
    // Only the end time is the reply's: the voyage's fish is the one the record holds.
    int fishUID = 0;
    if (const auto record = account->GetExpeditionData(expedition.expeditionid())) {
        record->expedition.set_endtimetick(expedition.endtimetick());
        fishUID = record->expedition.fishuid();
    }
    account->SetAdCount(reply.adcount());
    account->SetAdLastUpdateTime(reply.adlastupdatetime());
    const auto accounts = UserAccountSys();
    // Stacks are new totals. They go through the account system when there is one, and straight to
    // the house's storage otherwise.
    for (const auto& item : reply.updateditems()) {
        if (accounts) {
            accounts->SetStoredItemCount(item.itemid(), item.stack());
        } else {
            UserHouse()->Set_Storage_Item_Count(item.itemid(), item.stack());
        }
    }
    for (const auto& fish : fishObjectList) {
        if (fish && fish->FishUID == fishUID) fish->SetExpeditionEndTime(expedition.endtimetick());
    }
    UpdateZone();
    UpdateSideScrollPopup(0, true);
    BackGroundTouchAction();
}

// Stores the new level at once but keeps the map's own controls hidden while the expansion result
// is showing. The zones are redrawn for that level when the result closes.
void UIWorldMapWindow::OnMapOpened(const Ref<ExpeditionOpenMapRecvPacket>& packet) {
    const auto& reply = *packet->netResponse;
    UserAccount()->ExpeditionMapLevel = reply.updatedlevel();
    HideSideScrollPopup();
    ShowFishTourBtn(false);
    ShowDefaultUI(false);
    if (topBarUI) topBarUI->SetActive(false);
    const auto result = ShowWindow("UIExpandResultWindow",
                                   {LocalString::Get("UIPopupExpeditionExpandTitle"),
                                    LocalString::Get("UIPopupExpeditionExpandDesc", reply.updatedlevel()), true});
    // Brings back what was hidden above, so anything added to the hiding has to be restored here
    // too.
    const auto reveal = [this] {
        if (topBarUI) topBarUI->SetActive(true);
        ShowFishTourBtn(true);
        ShowDefaultUI(true);
        UpdateZone();
        UpdateHUD();
        PlaySound(kOpenMapSound);
    };
    // If the window did not open, no hide action would ever fire and the top bar and buttons would
    // stay hidden, so they are restored right away.
    if (!result) {
        reveal();
        return;
    }
    result->AddHideAction({this, [reveal](Handle<PopupUI>) { reveal(); }});
}

// Runs the follow-up when the result window closes, or immediately if the window could not be
// opened, so the caller's redraw and notices are not lost. An empty action is allowed.
void UIWorldMapWindow::ShowResult(const Ref<RewardMap>& rewards, Action<> afterwards) {
    const auto window = ShowWindow("UIItemresultWindow", {rewards, eResultOpenType::Adventure});
    if (!window) {
        if (afterwards) afterwards();
        return;
    }
    window->AddHideAction({this, [afterwards](Handle<PopupUI>) {
                               if (afterwards) afterwards();
                           }});
}

}  // namespace Game
