// A summary of another player's account.
#pragma once

#include <cstdint>
#include <string>

namespace Game {

struct Account {
    // TODO(data): the constructor from an NPCData and a heart count.
    uint64_t GameUID = 0;
    std::string WorldName;
    int Level = 0;
    int ProfileID = 0;
    int64_t Heart = 0;
};

}  // namespace Game
