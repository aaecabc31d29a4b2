/*
 * Keeps the player's progress on the event pass that is running now and hands out its rewards.
 * JoinPass comes first in each request and in the shop's hook: it compares the saved pass with the
 * running one and starts over when they differ, so the code after it works on current data. Daily
 * challenges are drawn when the client asks for the pass's state, and claims use the set stored
 * then. Level rewards need enough points and are given once per track, the premium track only
 * after its package was bought.
 */
#include "server/operations/event_pass.h"

#include "protocol/messages/Event.pb.h"
#include "server/operation.h"
#include "server/operations/quest_sets.h"

namespace Server {
namespace {

constexpr int kGiftedFishSize = 10;

// The pass that is running, or null. Starts the player on it when it is new to them.
const Rows::EventPass_Info* JoinPass(User& user) {
    // Takes the first pass whose period holds the present time, so the table's order decides if
    // two overlap.
    const auto* row = user.data.First<Rows::EventPass_Info>(
        [&](const auto& pass) { return IsBetween(user.now, pass.Event_Pass_Day_Start, pass.Event_Pass_Day_End); });
    PassSave& pass = *user.save.mutable_pass();
    // 0 stands for no pass. When a pass ends, the saved ID differs from 0, and the old progress is
    // cleared even though nothing follows it.
    const int id = row ? row->ID : 0;
    if (pass.id() == id) return row;
    // Wipes the premium flag, the claimed levels and both quest sets of the old pass. Going from
    // pass 3 to pass 4, nothing earned in 3 carries over, except points, which are items and not
    // part of this record.
    pass.Clear();
    pass.set_id(id);
    user.PassMain();
    return row;
}

void RenewDailyIfExpired(User& user) {
    QuestSet& daily = *user.save.mutable_pass()->mutable_daily();
    // A cleared set has an expiry of 0, so a player who has just joined a pass gets challenges at
    // once.
    if (user.now < daily.expiry()) return;
    daily.Clear();
    daily.set_expiry(user.Tomorrow());
    const int count = user.data.Constant(eConstantType::Eventpass_DailyMisson_Count);
    // The draw uses the saved pass ID, so JoinPass must have run before. Only the quest's ID is
    // set, and its progress starts from nothing.
    for (const int quest : user.dice.Draw(user.PassChallenges(user.save.pass().id(), eQuestDayType::Daily), count)) {
        daily.add_quests()->set_id(quest);
    }
}

void TellPass(User& user, const EventPass_Info_Request&, EventPass_Info_Response& reply) {
    // The order matters: joining may clear the daily set, which the next call then fills for the
    // right pass.
    JoinPass(user);
    RenewDailyIfExpired(user);
    const PassSave& pass = user.save.pass();
    reply.set_eventid(pass.id());
    reply.set_ispremiumpurchased(pass.premium());
    reply.set_dailynextupdatetick(pass.daily().expiry());
    *reply.mutable_rewardnormals() = pass.normal_levels();
    *reply.mutable_rewardpremiums() = pass.premium_levels();
    FillProgress(user, pass.main(), *reply.mutable_main());
    FillProgress(user, pass.daily(), *reply.mutable_daily());
    for (const QuestProgress& quest : pass.daily().quests()) reply.mutable_daily()->add_questid(quest.id());
}

void RewardChallenge(User& user, const EventPass_Challenge_Reward_Request& request,
                     EventPass_Challenge_Reward_Response&) {
    Require(JoinPass(user), Result::EVENTPASS_CHALLENGE_REWARD_NOT_MATCH_ID);
    // Checked before the choice below, which would take any type other than MAIN for the daily
    // set.
    Require(request.type() == MAIN || request.type() == DAILY, Result::EVENTPASS_CHALLENGE_REWARD_WORONG_REQ_TYPE);
    ClaimQuest(user, request.type() == MAIN ? user.PassMain() : *user.save.mutable_pass()->mutable_daily(),
               request.index(), Result::EVENTPASS_CHALLENGE_REWARD_ALREADY_REWARDED,
               Result::EVENTPASS_CHALLENGE_REWARD_COUNT_NOT_COMLPETED);
}

// What goes into the reply depends on the type: recipes, fishes and a building's uid are written
// here, while items and buffs go to the user alone.
void Grant(User& user, eEventPassRewardType type, int id, int count, EventPass_Point_Reward_Response& reply) {
    switch (type) {
        case eEventPassRewardType::Item:
            user.Give(id, count);
            break;
        case eEventPassRewardType::Buff:
            user.AddBuff(id);
            break;
        case eEventPassRewardType::Recipe:
            *reply.add_recipes() = user.AddRecipePieces(id, count);
            break;
        // The reply has no fish air, so the fish waits in the shelter. The client keeps a fish from the pass at the
        // size of 10 whatever the reply says, so that is its size here too.
        case eEventPassRewardType::Fish: {
            Fish& fish = user.AddFish(id, false);
            // Set before the copy below, so that the save and the reply agree on the size.
            fish.set_size(kGiftedFishSize);
            *reply.add_fishes() = fish;
            break;
        }
        case eEventPassRewardType::Decoration:
            // The decoration goes into storage instead of onto the map, so the reply needs no more
            // than its uid.
            reply.set_buildinguid(user.AddBuilding(id, Building2::STORAGE).buildinguid());
            break;
        default:
            break;
    }
}

void RewardLevel(User& user, const EventPass_Point_Reward_Request& request, EventPass_Point_Reward_Response& reply) {
    const auto& info = Found(JoinPass(user), Result::EVENTPASS_POINT_REWARD_NOT_MATCH_ID);
    // Level numbers repeat from pass to pass, so a row is found by pass and level together.
    const auto isAsked = [&](const auto& row) { return row.Event_Pass_ID == info.ID && row.Level == request.level(); };
    const auto& row =
        Found(user.data.First<Rows::EventPass_Point_Reward>(isAsked), Result::EVENTPASS_POINT_REWARD_NO_TABLE_META1);
    PassSave& pass = *user.save.mutable_pass();
    const bool premium = request.type() == PREMIUM;
    Require(premium || request.type() == NORMAL, Result::EVENTPASS_POINT_REWARD_WRONG_REQ_TYPE);
    Require(!premium || pass.premium(), Result::EVENTPASS_POINT_REWARD_NOT_PREMIUM_USER);
    // Points are compared, not spent. A player with 300 can claim every level that asks for 300 or
    // less.
    Require(user.Count(info.Event_Pass_Point_ID) >= row.Event_Pass_Point,
            Result::EVENTPASS_POINT_REWARD_NOT_ENOUGH_POINT);
    // Tests and marks in one step, so it must stay the last check: a request refused above leaves
    // the level unclaimed. Each track has its own list, so level 5 can be claimed once as normal
    // and once as premium.
    Require(AddOnce(premium ? *pass.mutable_premium_levels() : *pass.mutable_normal_levels(), request.level()),
            Result::EVENTPASS_POINT_REWARD_ALREADY_REWARDED);
    if (premium) {
        Grant(user, row.Premium_Reward_Type, row.Premium_Reward_ID, row.Premium_Reward_Count, reply);
    } else {
        Grant(user, row.Normal_Reward_Type, row.Normal_Reward_ID, row.Normal_Reward_Count, reply);
    }
}

const Operations kOperations = {
    Serve<ProtocolType::EventPass_Info>(TellPass),
    Serve<ProtocolType::EventPass_Challenge_Reward>(RewardChallenge),
    Serve<ProtocolType::EventPass_Point_Reward>(RewardLevel),
};

}  // namespace

void OnPackageBought(User& user, int package) {
    // Joining first makes sure that the premium flag set below lands on the running pass and is
    // not cleared by the next request.
    const Rows::EventPass_Info* info = JoinPass(user);
    if (!info || info->Premium_Pass_Shop_ID != package) return;
    Require(!user.save.pass().premium(), Result::STORE_PURCHASE_COUNT_INCORRECT);
    user.save.mutable_pass()->set_premium(true);

    // A package's reply can carry only items and buffs.
    const std::vector<int> types = Ints(info->Premium_Pass_Bonus_Reward_Types);
    const ItemCounts bonuses = ItemsOf(info->Premium_Pass_Bonus_Reward_IDs, info->Premium_Pass_Bonus_Reward_Counts);
    for (int i = 0; i < std::ssize(bonuses); ++i) {
        // Types and bonuses are matched by position: the second type says what to do with the
        // second ID and count. Other types give nothing.
        if (At(types, i) == ToInt(eEventPassRewardType::Item)) user.Give(bonuses[i].item, bonuses[i].count);
        if (At(types, i) == ToInt(eEventPassRewardType::Buff)) user.AddBuff(bonuses[i].item);
    }
}

}  // namespace Server
