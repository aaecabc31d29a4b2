// The player's running expedition to a zone, and the progress made there.
#pragma once

#include "protocol/messages/Expedition.pb.h"

namespace Game {

struct ExpeditionData {
    bool HasReward() const;

    CommonLib::Protocol::Expedition expedition;
};

struct ExpeditionMapData {
    explicit ExpeditionMapData(int zoneID = 0) : ExpeditionID(zoneID) {}
    explicit ExpeditionMapData(const CommonLib::Protocol::Expedition_Map& map);

    int ExpeditionID = 0;
    int QuestStar = 0;   // missions done, 0 to 3
    int QuestCount = 0;  // progress of the current mission
    int SellFishCount = 0;
};

}  // namespace Game
