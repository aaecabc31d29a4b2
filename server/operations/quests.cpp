// The main chapter, the daily quests and achievements. User::Record does the counting.
#include "protocol/messages/Quest.pb.h"
#include "server/operation.h"
#include "server/operations/quest_sets.h"

namespace Server {
namespace {

// Serves the main chapter, the daily quests and the achievements. Chapter and daily set are both a
// QuestSet in the save and follow the same path: ClaimQuest pays each quest, then RewardSet pays
// the whole set once every quest is claimed. For the chapter, that last step is also what allows
// OpenNextChapter to go on. The daily set is replaced lazily, when it is listed or updated after
// its expiry. Counts come from User::Progress at the time of each request.
constexpr int kFirstChapter = 1;
constexpr int kQuestTutorialChapter = 3;

// Each slot of the row is a fixed quest, or a list to draw one from.
std::vector<int> DrawDailyQuests(User& user, const Rows::Quest_Daily& row) {
    // A fixed id above 0 wins over the list beside it; the list is read only when there is no
    // fixed id.
    const std::pair<int, std::string> slots[] = {{row.Quest_ID1, row.Quest_IDs1}, {row.Quest_ID2, row.Quest_IDs2},
                                                 {row.Quest_ID3, row.Quest_IDs3}, {row.Quest_ID4, row.Quest_IDs4},
                                                 {row.Quest_ID5, row.Quest_IDs5}, {row.Quest_ID6, row.Quest_IDs6},
                                                 {row.Quest_ID7, row.Quest_IDs7}, {row.Quest_ID8, row.Quest_IDs8},
                                                 {row.Quest_ID9, row.Quest_IDs9}, {row.Quest_ID10, row.Quest_IDs10}};
    std::vector<int> quests;
    for (const auto& [fixed, list] : slots) {
        std::vector<int> choices = fixed > 0 ? std::vector{fixed} : Ids(list);
        // Quests already chosen are struck out before the draw, so none appears twice: a slot
        // offering 5 and 6 after 5 was taken can only give 6. This holds for fixed ids too. A slot
        // with nothing left is skipped, so the day may have fewer than ten quests.
        std::erase_if(choices, [&](int quest) { return Contains(quests, quest); });
        if (!choices.empty()) quests.push_back(user.dice.Pick(choices));
    }
    return quests;
}

void RenewDailyIfExpired(User& user) {
    QuestSet& set = *user.save.mutable_daily_quests();
    // A new save has expiry 0, so its first request draws a set at once.
    if (user.now < set.expiry()) return;
    // Clearing also drops the claimed marks of the old quests and of the set, which is why the
    // expiry is set after it.
    set.Clear();
    set.set_expiry(user.Tomorrow());
    const int level = user.save.level();
    const auto* row = user.data.First<Rows::Quest_Daily>(
        [&](const auto& daily) { return level >= daily.User_Level_Low && level <= daily.User_Level_High; });
    // The expiry is already set here. If no row covers the player's level, the set stays empty
    // with id 0 until tomorrow, even if the level rises meanwhile.
    if (!row) return;
    set.set_id(row->ID);
    for (const int quest : DrawDailyQuests(user, *row)) set.add_quests()->set_id(quest);
}

void FillDaily(User& user, QuestDaily& daily) {
    // Renewal must come first, since everything below reads the set. Ids, counts and claimed marks
    // are then added in the same order, and the index of a later reward request is a position in
    // that order.
    RenewDailyIfExpired(user);
    const QuestSet& set = user.save.daily_quests();
    daily.set_dailyid(set.id());
    daily.set_totalrewardcheck(set.rewarded());
    daily.set_updatetimeticks(set.expiry());
    for (const QuestProgress& quest : set.quests()) daily.add_questids(quest.id());
    FillProgress(user, set, daily);
}

// The reference leads into the save, so marks set through it are kept. Any other type fails with
// the result the caller chose.
QuestSet& SetOf(User& user, eReqQuestType type, Result otherwise) {
    Require(type == QUEST_MAIN || type == QUEST_DAILY, otherwise);
    return type == QUEST_MAIN ? *user.save.mutable_main_quests() : *user.save.mutable_daily_quests();
}

void ListQuests(User& user, const Quest_List_Request&, Quest_List_Response& reply) {
    QuestMain& main = *reply.mutable_main();
    main.set_mainid(user.save.main_quests().id());
    main.set_totalrewardcheck(user.save.main_quests().rewarded());
    FillProgress(user, user.save.main_quests(), main);
    FillDaily(user, *reply.mutable_daily());
}

void UpdateDaily(User& user, const Quest_Update_Request&, Quest_Update_Response& reply) {
    FillDaily(user, *reply.mutable_daily());
}

void RewardQuest(User& user, const Quest_Reward_Request& request, Quest_Reward_Response& reply) {
    QuestSet& set = SetOf(user, request.type(), Result::QUEST_REWARD_WRONG_REQ_QUEST_TYPE);
    // ClaimQuest checks the index and the progress, marks the quest and gives its items. The
    // experience is left to this caller.
    const Rows::Quest& quest = ClaimQuest(user, set, request.index(), Result::QUEST_REWARD_ALREADY_REWARDED,
                                          Result::QUEST_REWARD_COUNT_NOT_COMPLETED);
    user.Give(kExp, quest.Reward_XP);
    reply.set_rewardedindex(request.index());
}

void RewardSet(User& user, const Quest_Reward_Total_Request& request, Quest_Reward_Total_Response&) {
    QuestSet& set = SetOf(user, request.type(), Result::QUEST_TOTAL_REWARD_WRONG_REQ_QUEST_TYPE);
    const bool isMain = request.type() == QUEST_MAIN;
    Require(!set.rewarded(), isMain ? Result::QUEST_TOTAL_REWARD_MAIN_ALREADY_REWARDED
                                    : Result::QUEST_TOTAL_REWARD_DAILY_ALREADY_REWARDED);
    // all_of is true for an empty list, so the id check is what refuses a chapter never opened or
    // a day for which no row was found.
    Require(set.id() != 0 && std::ranges::all_of(set.quests(), &QuestProgress::rewarded),
            Result::QUEST_TOTAL_REWARD_FAIL);
    // The mark is set with the first payment, and the check above then refuses a second one. It
    // also limits Complete_Daily_Quest to one count for each daily set.
    set.set_rewarded(true);
    if (isMain) {
        const auto& row = user.data.Get<Rows::Quest_Main>(set.id());
        user.Give(ItemsOf(row.Reward_Item_IDs, row.Reward_Item_Counts));
    } else {
        const auto& row = user.data.Get<Rows::Quest_Daily>(set.id());
        user.Give(ItemsOf(row.Reward_Item_IDs, row.Reward_Item_Counts));
        user.Record(eQuestType::Complete_Daily_Quest);
    }
}

void OpenNextChapter(User& user, const Quest_Open_Main_Request&, Quest_Open_Main_Response& reply) {
    // Id 0 means that no chapter has been opened yet, so the first one needs no earlier reward.
    const int current = user.save.main_quests().id();
    Require(current == 0 || user.save.main_quests().rewarded(), Result::QUEST_OPEN_MAIN_NOT_TOTAL_REWARDED_YET);
    const int next = current == 0 ? kFirstChapter : user.data.Get<Rows::Quest_Main>(current).Next_ID;
    // After the last chapter Next_ID leads to no row; the request then fails here, before the save
    // has changed.
    Require(user.data.Find<Rows::Quest_Main>(next), Result::QUEST_OPEN_MAIN_NO_META);
    user.OpenChapter(next);
    // The tutorial reports this step only afterwards, and would hang on an open chapter after a restart in between.
    user.save.set_tutorial(std::max(user.save.tutorial(), kQuestTutorialChapter));
    reply.set_updatedmainid(next);
}

void TakePicture(User& user, const Quest_Take_Picture_Request& request, Quest_Take_Picture_Response&) {
    // One picture is recorded twice: once in general, and once for the fish in it.
    user.Record(eQuestType::Take_Picture);
    user.RecordFor(request.fishid(), {eQuestType::Take_Picture_Fish});
}

void SharePicture(User& user, const Quest_Share_Picture_Request&, Quest_Share_Picture_Response&) {
    user.Record(eQuestType::Share_Picture);
}

void ListAchievements(User& user, const Achievement_List_Request&, Achievement_List_Response& reply) {
    for (const Achievement& kept : user.save.achievements()) {
        // The saved entry is copied into the reply, and only the copy gets the current count; the
        // save stays as it is.
        Achievement& achievement = *reply.add_achievements() = kept;
        achievement.set_count(user.Progress(static_cast<eAchievementType>(kept.type())));
    }
}

void RewardAchievement(User& user, const Achievement_Reward_Request& request, Achievement_Reward_Response& reply) {
    const auto kind = static_cast<eAchievementType>(request.type());
    Achievement& achievement = user.AchievementOf(kind);
    // Levels are claimed one at a time and in order. With reward level 2 only the row of level 3
    // fits, so a player whose progress already covers several levels sends one request for each.
    // After the highest level no row fits and Found fails.
    const auto isNext = [&](const auto& row) {
        return row.Object_Type == kind && row.Level == achievement.rewardlevel() + 1;
    };
    const auto& row = Found(user.data.First<Rows::Achievement>(isNext), Result::ACHIEVEMENT_REWARD_WRONG_LEVEL);
    Require(user.Progress(kind) >= row.Object_Count, Result::ACHIEVEMENT_REWARD_NOT_COMPLETED);
    // The reference comes from the player's own achievement, so this step decides which row the
    // next request looks for.
    achievement.set_rewardlevel(row.Level);
    user.Give(row.Reward_Item_ID, row.Reward_Item_Count);
    reply.set_type(request.type());
    reply.set_rewardlevel(row.Level);
}

const Operations kOperations = {
    Serve<ProtocolType::Quest_List>(ListQuests),
    Serve<ProtocolType::Quest_Update>(UpdateDaily),
    Serve<ProtocolType::Quest_Reward>(RewardQuest),
    Serve<ProtocolType::Quest_Reward_Total>(RewardSet),
    Serve<ProtocolType::Quest_Open_Main>(OpenNextChapter),
    Serve<ProtocolType::Quest_Take_Picture>(TakePicture),
    Serve<ProtocolType::Quest_Share_Picture>(SharePicture),
    Serve<ProtocolType::Achievement_List>(ListAchievements),
    Serve<ProtocolType::Achievement_Reward>(RewardAchievement),
};

}  // namespace
}  // namespace Server
