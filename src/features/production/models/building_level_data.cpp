/*
 * Builds one building's record from plain values or from the protocol message, and works out which
 * skin it shows.
 */
#include "features/production/models/building_level_data.h"

#include "features/production/tables/building_skin_table.h"
#include "framework/core/framework.h"
#include "framework/util/game_math.h"
#include "protocol/messages/Building2.pb.h"

namespace Game {

BuildingLevelData::BuildingLevelData(int uid, int tid, int level, int skinID, Status status, Vector3 pos, float rot)
    : uid(uid), tid(tid), level(level), skinID(skinID), eStatus(status), pos(pos), rot(rot) {}

BuildingLevelData::BuildingLevelData(const CommonLib::Protocol::Building2& building)
    : BuildingLevelData(
          building.buildinguid(), building.buildingid(), building.level(), building.skinid(), building.status(),
          Util_GameMath::ConvertBuildingPosToFloat(Vector3(building.posx(), building.posy(), building.posz())),
          building.rot()) {}

// Replacing the whole object keeps only the uid: the cached skin table is dropped as well and is
// looked up again when next needed.
void BuildingLevelData::SetBuildingLevelData(int newTid, int newLevel, int newSkinID, Status status, Vector3 newPos,
                                             float newRot) {
    *this = BuildingLevelData(uid, newTid, newLevel, newSkinID, status, newPos, newRot);
}

int BuildingLevelData::GetSelectedSkinID() const {
    // A chosen skin returns before the table is touched, so the lookup runs only for the default.
    if (skinID != 0) return skinID;
    if (!skinTable) skinTable = Framework::GetTable<Building_Skin_Table>();
    return skinTable->GetDefaultSkin(tid);
}

}  // namespace Game
