// What one row of the event pass window shows: a level with its two rewards, or a challenge. The window makes the
// records and its cells keep and change the same ones, so a cell's claimed mark lasts until the window rebuilds.
#pragma once

#include <string>

#include "data/rows/enums.h"
#include "mainscreen/info_popup_category.h"

namespace Game {

struct Item_EvPassReward_Data {
    // -999 in the row that only ends the list.
    int eventID = 0;
    int eventPointID = 0;
    bool isStartItem = false;
    bool isBuyPremium = false;
    // False on the row of the next level only, which sells the points still missing.
    bool isBoostingOff = true;
    int boostingPointCount = 0;
    int boostingCashCount = 0;
    float gaugeRate = 0;
    int currLevel = 0;
    eEventPassRewardType normal_RewardType = eEventPassRewardType::None;
    eEventPassRewardType premium_RewardType = eEventPassRewardType::None;
    InfoPopupCategory normal_Reward_InfoType = InfoPopupCategory::EndInfo;
    InfoPopupCategory premium_Reward_InfoType = InfoPopupCategory::EndInfo;
    int normal_Reward_tID = 0;
    int premium_Reward_tID = 0;
    std::string normal_Reward_Name;
    std::string premium_Reward_Name;
    int normal_Reward_Count = 0;
    int premium_Reward_Count = 0;
    // 0 hides that track's reward.
    int normal_Reward_IconID = 0;
    int premium_Reward_IconID = 0;
    bool isNormalGetReward = false;
    bool isPremiumGetReward = false;
    bool isNormalDoneReward = false;
    bool isPremiumDoneReward = false;
};

struct Item_EvPassChallenge_Data {
    eQuestDayType eQuestType = eQuestDayType::None;
    int questID = 0;
    int questIndex = 0;
    std::string questDesc;
    std::string questReward;
    std::string questProcess;
    int questIconID = 0;
    float questProcessRate = 0;
    bool isRewardGet = false;
};

}  // namespace Game
