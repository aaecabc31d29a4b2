/*
 * Draws ranges, weighted positions and distinct entries from one engine, so adding or reordering
 * draws changes the results that follow.
 */
#include "server/model/dice.h"

#include <numeric>
#include <stdexcept>

namespace Server {

int Dice::Between(int low, int high) {
    // An empty or single-value range leaves the engine untouched. The 64-bit width keeps the
    // widest range from overflowing.
    return high <= low ? low : low + static_cast<int>(m_Engine() % (int64_t{high} - low + 1));
}

size_t Dice::Position(size_t size, std::vector<int> weights) {
    if (size == 0) throw std::runtime_error("the game data gives nothing to draw from");
    weights.resize(size);
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total <= 0) return m_Engine() % size;

    size_t position = 0;
    // With weights 2, 0, 3 a roll of 3 passes the first, leaving 1, passes the zero and stops at
    // position 2.
    for (int roll = Between(0, total - 1); roll >= weights[position]; ++position) roll -= weights[position];
    return position;
}

std::vector<int> Dice::Draw(std::vector<int> choices, int count) {
    std::vector<int> drawn;
    while (std::ssize(drawn) < count && !choices.empty()) {
        drawn.push_back(Pick(choices));
        std::erase(choices, drawn.back());
    }
    return drawn;
}

}  // namespace Server
