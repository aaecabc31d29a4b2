// What the main chapter, the daily quests and the event pass's challenges have in common.
#pragma once

#include "server/model/user.h"

namespace Server {

template <class Record>
void FillProgress(const User& user, const QuestSet& set, Record& record) {
    for (const QuestProgress& quest : set.quests()) {
        record.add_counts(user.Progress(quest));
        record.add_rewardchecks(quest.rewarded());
    }
}

// Pays the items of a finished quest, once.
inline const Rows::Quest& ClaimQuest(User& user, QuestSet& set, int index, Result taken, Result unfinished) {
    Require(index >= 0 && index < set.quests_size(), unfinished);
    QuestProgress& quest = *set.mutable_quests(index);
    const auto& row = user.data.Get<Rows::Quest>(quest.id());
    Require(!quest.rewarded(), taken);
    Require(user.Progress(quest) >= row.Object_Count, unfinished);
    quest.set_rewarded(true);
    user.Give(ItemsOf(row.Reward_Item_IDs, row.Reward_Item_Counts));
    return row;
}

}  // namespace Server
