// What the server asks of the texts that players type.
#pragma once

#include "server/model/game_data.h"

namespace Server {

constexpr int kLongestMessage = 50;

// Parsing has already made sure that the text is UTF-8.
inline bool HasLength(const std::string& text, int least, int most) {
    const auto letters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    return letters >= least && letters <= most;
}

inline bool HasLength(const std::string& text, const GameData& data, eConstantType least, eConstantType most) {
    return HasLength(text, data.Constant(least), data.Constant(most) > 0 ? data.Constant(most) : kLongestMessage);
}

}  // namespace Server
