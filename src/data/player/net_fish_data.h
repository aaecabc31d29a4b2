// A fish that the player owns, and the one that the stone is making.
#pragma once

#include <cstdint>

#include "framework/core/object.h"
#include "platform/core/math.h"

namespace CommonLib::Protocol {
class FishDelivery;
enum Fish_eStatus : int;
}  // namespace CommonLib::Protocol

namespace Game {

namespace Protocol = CommonLib::Protocol;

struct Fish_Data;

struct NetFishData {
    Ref<Fish_Data> GetFishData() const;

    int fishUID = 0;
    Protocol::Fish_eStatus eStatus{};
    int TID = 0;
    Vector3 pos{0};
    bool isLock = false;  // against selling
    int64_t LastAcquireTime = 0;
    int modelScale = 0;
    int GrowthLevel = 0;
    int GrowthExp = 0;
    int64_t GrowthTime = 0;
    bool isNew = false;  // the first of its species, and not yet looked at
};

struct NetFishDeliveryData {
    NetFishDeliveryData() = default;
    NetFishDeliveryData(const Protocol::FishDelivery& delivery);
    operator Protocol::FishDelivery() const;

    int fishID = 0;  // 0 while no delivery runs
    int recipeID = 0;
    int64_t deliveryTime = 0;  // when the fish is ready
    bool isObject = false;     // the stone shows the finished delivery already
};

}  // namespace Game
