#include "framework/util/game_math.h"

#include <cmath>

namespace NN::Util_GameMath {

Vector3 ConvertBuildingPosToInt(Vector3 position) {
    // The product is taken in double precision, so 0.1f, which is slightly more than a tenth, gives 101.
    const auto stored = [](double coordinate) { return static_cast<float>(std::ceil(coordinate * ConvertNum)); };
    return Vector3(stored(position.x), stored(position.y), stored(position.z));
}

Vector3 ConvertBuildingPosToFloat(Vector3 stored) {
    return stored / static_cast<float>(ConvertNum);
}

float RoundValue(float number, int place) {
    const float scale = std::pow(10.0f, static_cast<float>(place - 1));
    return std::nearbyint(number * scale) / scale;
}

bool EvenOrOdd(int number) {
    return number % 2 == 0;
}

}  // namespace NN::Util_GameMath
