// The scale of positions exchanged with the server, and two number routines. The prices, which need the tables, are in
// "data/util/skip_costs.h".
#pragma once

#include "framework/core/object.h"
#include "platform/core/math.h"

namespace NN::Util_GameMath {

// Positions are stored and sent as thousandths of a world unit.
inline constexpr int ConvertNum = 1000;

// Rounds up; the whole numbers are still held as floats.
Vector3 ConvertBuildingPosToInt(Vector3 position);
Vector3 ConvertBuildingPosToFloat(Vector3 stored);

// Place 1 rounds to whole numbers, 2 to tenths, 0 to tens. A half goes to the even neighbour.
float RoundValue(float number, int place);
// True for an even number.
bool EvenOrOdd(int number);

}  // namespace NN::Util_GameMath
