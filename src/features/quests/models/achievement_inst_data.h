// The player's progress in one kind of achievement.
#pragma once

#include <optional>

#include "data/rows/quest_rows.h"

namespace CommonLib::Protocol {
class Achievement;
}

namespace Game {

class AchievementInstData {
public:
    AchievementInstData(eAchievementType type, int count, int rewardLevel);
    explicit AchievementInstData(const CommonLib::Protocol::Achievement& achievement);

    // The kinds that measure a state, such as the player's level, read it afresh and ignore the stored count.
    int count() const;
    void SetCount(int count) { m_Count = count; }

    // The highest level whose reward has been taken.
    int rewardLevel() const { return m_RewardLevel; }
    void SetRewardLevel(int level);

    bool IsRewardable() const;

    eAchievementType type;
    // The level that is being worked on, or the last one once all are taken.
    std::optional<SQLite::Data::Achievement> tableData;

private:
    int m_Count = 0;
    int m_RewardLevel = 0;
};

}  // namespace Game
