// An account in brief, as the two summary requests report it. An account without data has targetGameUID 0.
#pragma once

#include <cstdint>
#include <string>

namespace Game {

enum class ePlatformCode : int;

struct SummaryInfo {
    void Fill(const auto& reply, uint64_t gameUID, ePlatformCode requestPlatformCode) {
        platformCode = requestPlatformCode;
        profileID = static_cast<int16_t>(reply.profileid());
        worldName = reply.worldname();
        level = reply.level();
        exp = reply.exp();
        life = reply.life();
        nerovaCash = reply.nerovacash();
        lastUpdateTimeTick = reply.lastupdatetimeticks();
        totalFishAmount = static_cast<int16_t>(reply.totalfishcount());
        targetGameUID = gameUID;
    }

    ePlatformCode platformCode{};
    int16_t profileID = 0;
    std::string worldName;
    int level = 0;
    int exp = 0;
    int life = 0;
    int nerovaCash = 0;
    int64_t lastUpdateTimeTick = 0;
    int16_t totalFishAmount = 0;
    uint64_t targetGameUID = 0;
};

}  // namespace Game
