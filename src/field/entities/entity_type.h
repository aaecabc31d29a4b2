// The kinds of entity on the field.
#pragma once

#include "base/enum_names.h"

namespace Game {

NEROVA_ENUM(eEntityType, Fish, Stone, Terrain, Building, Production, FishSchoolZone, Cinematic, Expand, FishBot,
            Pollution, GiftBox, MaxCount, SecondProduction, None);

}  // namespace Game
