// What the common reward window shows: rewards by kind, each a map from id to count, and why they were given.
//
//     RewardMap rewards;
//     rewards.Get(eItemResult::Item)[kAO] = 40;
//     ShowWindow("UIItemresultWindow", {MakeRef<RewardMap>(rewards), eResultOpenType::Quest});
#pragma once

#include <map>

#include "base/enum_names.h"

namespace Game {

NEROVA_ENUM(eItemResult, None, RecipePiece, Item, Skin, Fish, Deco);

// Why a reward is shown, which chooses the window's title.
NEROVA_ENUM(eResultOpenType, None, Adventure, Recipe, Quest, Attendance_Daily, Attendance_Continuous, Achievement,
            ExpandReward, Coupon, FixedCharge_Daily, FixedCharge_Reward, GiftBox_Reward, Pollution_Reward,
            BillingTrigger, EventPassReward);

struct RewardMap {
    // The rewards of one kind, by id, in the order of their ids.
    std::map<int, int>& Get(eItemResult kind) { return byKind[static_cast<int>(kind)]; }
    bool IsEmpty() const {
        for (const auto& [kind, rewards] : byKind) {
            if (!rewards.empty()) return false;
        }
        return true;
    }

    std::map<int, std::map<int, int>> byKind;
};

}  // namespace Game
