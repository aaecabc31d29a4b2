/*
 * Tells by the server's clock whether an expedition has ended, and copies a protocol map message
 * into plain progress fields.
 */
#include "features/environment/models/expedition_data.h"

#include "field/entities/models/environment_model.h"

namespace Game {

bool ExpeditionData::HasReward() const {
    // The end tick itself counts as finished: with an end of 500, a clock of 500 gives true and
    // 499 gives false.
    return ServerNow() >= expedition.endtimetick();
}

ExpeditionMapData::ExpeditionMapData(const CommonLib::Protocol::Expedition_Map& map)
    : ExpeditionID(map.expeditionid()),
      QuestStar(map.queststar()),
      QuestCount(map.questcount()),
      SellFishCount(map.sellfishcount()) {}

}  // namespace Game
