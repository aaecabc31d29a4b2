// The outcome of a gateway operation. The names are data: they key the NetworkResult table.
#pragma once

#include <cstdint>
#include <string>

namespace CommonLib::Protocol {

enum class eNetworkResult : int32_t {
#define NEROVA_RESULT(name) name,
#define NEROVA_RESULT_AT(name, value) name = (value),
#include "protocol/network_result.def"

    // Each feature owns a block of codes; a block's base has the value of its first code.
    NETWORK_RANG_SIZE = 200,
    NETWORK_BASE = 1000,
    AUTH_BASE = 1000,
    ACCOUNT_BASE = 1200,
    BUILDING_BASE = 1400,
    FISH_BASE = 1600,
    ITEM_BASE = 1800,
    ENVIRONMENT = 2000,
    FISH_BOOK_BASE = 2200,
    EXPAND_MAP_BASE = 2400,
    FREIEND_BASE = 2600,
    PRODUCTION_BASE = 2800,
    QUEST_BASE = 3000,
    EXPEDITION_BASE = 3200,
    LANDMARK_BASE = 3400,
    POSTBOX_BASE = 3600,
    EVENT_BASE = 3800,
    BUFF_BASE = 4000,
    ACHIEVEMENT_BASE = 4200,
    STORE_BASE = 4600,
    PLATFORM_BASE = 4800,
    CLEAN_BASE = 5000,
    RANK_BASE = 5200,
};

// The code's own name, never its block's; the decimal digits for a value that is no code.
std::string ResultName(eNetworkResult result);

}  // namespace CommonLib::Protocol
