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
    void SetCount(int count) { _count = count; }

    // The highest level whose reward has been taken.
    int rewardLevel() const { return _rewardLevel; }
    void SetRewardLevel(int level);

    bool IsRewardable() const;

    eAchievementType type;
    // The level that is being worked on, or the last one once all are taken.
    std::optional<SQLite::Data::Achievement> tableData;

private:
    int _count = 0;
    int _rewardLevel = 0;
};

}  // namespace Game
