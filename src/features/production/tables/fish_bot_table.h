// How the fish bots hunt and harvest, by bot id.
#pragma once

#include <optional>

#include "data/rows/fish_rows.h"
#include "data/rows/production_rows.h"
#include "data/tables/actor_data.h"
#include "data/tables/keyed_table.h"

namespace Game {

struct FishBot_Data : ActorData {
    void SetBotData(const SQLite::Data::ETC_Bot& row);
    void SetFishResourceInfo(const SQLite::Data::Fish_Resource_Info& row);

    SQLite::Data::ETC_Bot botData;
    std::optional<SQLite::Data::Fish_Resource_Info> resourceData;
    int FishSchoolGroup_ID = 0;
    std::vector<int> FishSchoolBox_ID;
    float TargetCheckDistance = 0;

    // Indexed by the level of the player's bot, which is 0 while it is not owned.
    std::vector<float> TargetCheckInterval;
    std::vector<float> TargetChaseSpeedFactor;
    std::vector<float> AO_Bonuses_Min;
    std::vector<float> AO_Bonuses_Max;
    std::vector<float> Logout_Havest_Times;
};

class FishBotTable : public KeyedTable<FishBot_Data> {
public:
    void Build() override;
};

}  // namespace Game
