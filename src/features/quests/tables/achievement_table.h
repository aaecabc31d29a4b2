// The levels of each kind of achievement.
#pragma once

#include "data/rows/quest_rows.h"
#include "data/tables/keyed_table.h"

namespace Game {

struct AchievementData {
    // The row is the whole record; there is nothing more to make of it.
    void InitTable() {}

    SQLite::Data::Achievement tableData;
};

class AchievementTable : public KeyedTable<AchievementData> {
public:
    // The kinds that the player has a count of. Get_Item_Check is read from the storage instead.
    static std::vector<eAchievementType> CountedTypes();

    void Initialize() override;
    void Build() override;

    Ref<AchievementData> GetCurrAchievement(eAchievementType type, int level) const;
    bool IsExistNextAchievement(eAchievementType type, int level) const;

    MapContainer<eAchievementType, RecordMap<AchievementData>> achievementDicByType;
};

}  // namespace Game
