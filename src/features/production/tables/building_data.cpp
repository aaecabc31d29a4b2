/*
 * Turns a record's shared type id and its level into price-row ids, for the current level or the
 * next, and groups three decoration types under one test.
 */
#include "features/production/tables/building_data.h"

#include "framework/core/object.h"
#include "framework/util/std.h"

namespace Game {

int Building_BaseData::GetPriceID() const {
    return STD::ConvertTIDbyLevel(typeID, building_level);
}

int Building_BaseData::GetNextPriceID() const {
    return STD::ConvertTIDbyLevel(typeID, building_level + 1);
}

bool DecoData::IsBio() const {
    return DecoType == eDecoType::Coral || DecoType == eDecoType::Seaweed || DecoType == eDecoType::Biology;
}

}  // namespace Game
