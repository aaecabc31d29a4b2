// An object that the player has placed on the field or keeps in storage.
#pragma once

#include "data/rows/enums.h"
#include "framework/core/object.h"
#include "platform/core/math.h"

namespace Game {

namespace MapData {

struct MapdataInfo {
    int OID = 0;  // the server's uid
    int TID = 0;
    Vector3 pos;
    float rotY = 0;
    float StartTimeTicks = 0;
    float EndTimeTicks = 0;
    bool isOpen = false;
    bool isWorld = false;
    eBuildingType buildingType = eBuildingType::None;
};

}  // namespace MapData

}  // namespace Game
