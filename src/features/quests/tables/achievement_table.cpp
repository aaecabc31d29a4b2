/*
 * Indexes the achievement rows twice, by ID and by counted type, so that a type's record at a
 * given level and the presence of a higher one can be looked up.
 */
#include "features/quests/tables/achievement_table.h"

#include "data/tables/data_manager.h"

namespace Game {

std::vector<eAchievementType> AchievementTable::CountedTypes() {
    // The range test leans on the enum's order: a kind with a value from Get_Item_Check up is not
    // counted.
    auto types = EnumValues<eAchievementType>();
    std::erase_if(types,
                  [](auto type) { return type == eAchievementType::None || type >= eAchievementType::Get_Item_Check; });
    return types;
}

void AchievementTable::Initialize() {
    for (const eAchievementType type : CountedTypes()) achievementDicByType.Set(type, {});
}

void AchievementTable::Build() {
    dataContainer.Clear();
    Initialize();
    for (const auto& row : DataManager::GetAchievements()) {
        const auto data = MakeRef<AchievementData>(row);
        dataContainer.Add(row.ID, data);
        // A row of an uncounted kind can be reached by ID alone.
        if (achievementDicByType.ContainsKey(row.Object_Type))
            achievementDicByType.At(row.Object_Type).Set(row.ID, data);
    }
}

Ref<AchievementData> AchievementTable::GetCurrAchievement(eAchievementType type, int level) const {
    if (!achievementDicByType.ContainsKey(type)) return nullptr;
    return FirstRecord(achievementDicByType.At(type), [&](const auto& data) { return data.tableData.Level == level; });
}

// Gaps do not matter: with levels 1, 2 and 4, level 2 still has a next.
bool AchievementTable::IsExistNextAchievement(eAchievementType type, int level) const {
    return achievementDicByType.ContainsKey(type) &&
           FirstRecord(achievementDicByType.At(type), [&](const auto& data) { return data.tableData.Level > level; });
}

}  // namespace Game
