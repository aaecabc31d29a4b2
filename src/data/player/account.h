// Summaries of an account, and the ids that name one.
#pragma once

#include <cstdint>
#include <string>

namespace Game {

// Compared byte by byte: nothing orders account ids, and an order by the device's language would differ between
// players.
using AccountID = std::string;
using UserID = int64_t;

// The player's own.
struct NetUserData {
    int profileID = 0;
    std::string worldName;
    int level = 0;
    int exp = 0;
    int life = 0;
    int nerovaCash = 0;
    int64_t lastUpdatedTimeTick = 0;
    int16_t fishAmount = 0;
};

// That of a field's owner who is not the player.
struct Account {
    template <class Npc>
    Account(const Npc& npc, int64_t heart)
        : GameUID(npc.npcID), WorldName(npc.npcName), Level(static_cast<int16_t>(npc.npcLevel)), Heart(heart) {}

    uint64_t GameUID = 0;
    std::string WorldName;
    int Level = 0;
    int ProfileID = 0;
    int64_t Heart = 0;
};

}  // namespace Game
