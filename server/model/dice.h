// The server's chance. The same seed and the same requests give the same draws.
#pragma once

#include <random>
#include <vector>

namespace Server {

class Dice {
public:
    explicit Dice(uint64_t seed) : m_Engine(seed) {}

    // Both ends are possible.
    int Between(int low, int high);

    // A position below `size`, by the weights at the same positions; evenly when none of them is positive.
    // Throws when there is nothing to choose from.
    size_t Position(size_t size, std::vector<int> weights = {});

    template <class T>
    T Pick(const std::vector<T>& choices, const std::vector<int>& weights = {}) {
        return choices[Position(choices.size(), weights)];
    }

    template <class Row, class Weight>
    const Row& PickRow(const std::vector<const Row*>& rows, Weight Row::* weight) {
        std::vector<int> weights;
        for (const Row* row : rows) weights.push_back(row->*weight);
        return *Pick(rows, weights);
    }

    // Up to `count` different entries, in the order drawn.
    std::vector<int> Draw(std::vector<int> choices, int count);

private:
    std::mt19937_64 m_Engine;
};

}  // namespace Server
