#include "features/quests/models/tutorial_data_model.h"

#include <cstdint>
#include <vector>

namespace Game {

namespace {

// One value of 0 or 1 for each of the 32 bits, the least significant first.
std::vector<uint8_t> ConvertToBitValues(int value) {
    std::vector<uint8_t> bits(32);
    const auto pattern = static_cast<uint32_t>(value);
    for (size_t bit = 0; bit < bits.size(); ++bit) bits[bit] = (pattern >> bit) & 1u;
    return bits;
}

}  // namespace

void TutorialDataModel::SetTriggerTuto(int nBitArray) {
    const std::vector<uint8_t> bits = ConvertToBitValues(nBitArray);
    for (int kind = 0; kind < ToInt(eTutoTriggerType::MaxCount); ++kind) {
        SetTriggerTuto(static_cast<eTutoTriggerType>(kind), bits.at(kind) == 1);
    }
}

}  // namespace Game
