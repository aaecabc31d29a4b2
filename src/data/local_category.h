// What a gauge, a flying icon or a reward stands for. The values are neither item ids nor those of eItemType.
#pragma once

#include "base/enum_names.h"

namespace Game {

NEROVA_ENUM(eLocalCategory, None, Exp, NerovaCash, Life, Item, Building, Fish, AO, Coral, Seaweeds, fishAir, usableAir,
            Temperature, Clean, DecoPoint, CleanPoint);

}  // namespace Game
