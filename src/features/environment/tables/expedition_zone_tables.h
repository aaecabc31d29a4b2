// The zones of the world map, and the grades by which they open.
#pragma once

#include "data/tables/keyed_table.h"
#include "data/tables/row_table.h"
#include "features/environment/tables/expedition_zone_data.h"

namespace Game {

class ExpeditionZoneTable : public KeyedTable<ExpeditionZoneData> {
public:
    // Why FindSuitableExpedition found no zone.
    static constexpr int kNoOpenZone = -1;
    static constexpr int kOnlyRewardsWaiting = -2;
    static constexpr int kNoFreeZone = -3;
    static constexpr int kNotEnoughTickets = -4;

    void Build() override;

    int GetQuestID(int zoneID, int index) const { return GetData(zoneID)->expeditionQuestIDs.at(index); }
    // 0 when no zone unlocks the theme.
    int GetZoneIDbySkinTheme(int themeID) const;
    // Empty, rather than no list at all, for a grade without zones: a caller walks it without a test first.
    std::vector<Ref<ExpeditionZoneData>> GetZoneDataByGrade(int grade) const;
    // The free zone with the lowest id that the player has tickets for, sparing the map-wide ones if possible.
    int FindSuitableExpedition(int grade) const;
};

struct ExpeditionZoneGradeData {
    SQLite::Data::Expedition_Zone_Grade tableData;
};

class ExpeditionZoneGradeTable : public RowTable<SQLite::Data::Expedition_Zone_Grade, ExpeditionZoneGradeData,
                                                 &DataManager::GetExpedition_Zone_Grades> {
public:
    bool HasNextGrade(int grade) const { return dataContainer.ContainsKey(grade + 1); }
};

}  // namespace Game
