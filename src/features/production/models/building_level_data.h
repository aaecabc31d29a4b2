// Where one of the player's buildings stands, at which level and in which skin.
#pragma once

#include "framework/core/object.h"
#include "platform/core/math.h"

namespace CommonLib::Protocol {
class Building2;
enum Building2_eStatus : int;
}  // namespace CommonLib::Protocol

namespace Game {

class Building_Skin_Table;

struct BuildingLevelData {
    using Status = CommonLib::Protocol::Building2_eStatus;

    BuildingLevelData(int uid, int tid, int level, int skinID, Status status, Vector3 pos, float rot);
    explicit BuildingLevelData(const CommonLib::Protocol::Building2& building);

    void SetBuildingLevelData(int newTid, int newLevel, int newSkinID, Status status, Vector3 newPos, float newRot);
    // The skin to show: a skinID of 0 stands for the building's default.
    int GetSelectedSkinID() const;

    int uid;
    int tid;
    int level;
    int skinID;
    Status eStatus;
    Vector3 pos;
    float rot;
    // Looked up at the first question about the default skin, then kept.
    mutable Ref<Building_Skin_Table> skinTable;
};

}  // namespace Game
