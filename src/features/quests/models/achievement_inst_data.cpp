/*
 * Keeps the stored count and reward level of one achievement and picks the table row to be shown
 * for it. Both constructors end in SetRewardLevel, which chooses the row, and IsRewardable
 * compares that row with whatever count() yields.
 */
#include "features/quests/models/achievement_inst_data.h"

#include <algorithm>

#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "features/quests/tables/achievement_table.h"
#include "framework/core/framework.h"
#include "protocol/messages/Achievement.pb.h"

namespace Game {

AchievementInstData::AchievementInstData(eAchievementType type, int count, int rewardLevel)
    : type(type), _count(count) {
    SetRewardLevel(rewardLevel);
}

AchievementInstData::AchievementInstData(const CommonLib::Protocol::Achievement& achievement)
    : AchievementInstData(static_cast<eAchievementType>(achievement.type()), achievement.count(),
                          achievement.rewardlevel()) {}

int AchievementInstData::count() const {
    switch (type) {
        case eAchievementType::User_Level_Check:
            return UserAccount()->userLv;
        case eAchievementType::Stone_Level_Check:
            return UserAccount()->stoneLevel;
        case eAchievementType::Local_Expand_Check:
            return UserAccount()->openArea;
        case eAchievementType::Recipe_Get_Check:
            return static_cast<int>(std::ranges::count_if(UserHouse()->user_FishRecipeList, &RecipeDataClass::isOpen));
        default:
            return _count;
    }
}

void AchievementInstData::SetRewardLevel(int level) {
    _rewardLevel = level;
    const auto table = Framework::GetTable<AchievementTable>();
    // With level 2 taken, level 3 is asked for first. If the table has no level 3, level 2 is used
    // instead, so a finished achievement still has a row.
    auto current = table->GetCurrAchievement(type, level + 1);
    if (!current) current = table->GetCurrAchievement(type, level);
    tableData = current ? std::optional(current->tableData) : std::nullopt;
}

bool AchievementInstData::IsRewardable() const {
    // A finished achievement holds the row of the level already taken, so Level > _rewardLevel
    // fails and it can't be claimed twice.
    return tableData && tableData->Level > _rewardLevel && count() >= tableData->Object_Count;
}

}  // namespace Game
