// The player's breeding slots that hold a visiting fish. No reply fills them yet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/player/account.h"
#include "framework/core/data_model.h"
#include "framework/core/map_container.h"
#include "framework/core/object.h"

namespace Game {

struct BreederInfo {
    BreederInfo() = default;
    // Copies only the two ids; PlatformID stays empty on this path.
    explicit BreederInfo(const Account& account) : GameUID(account.GameUID), ProfileID(account.ProfileID) {}
    BreederInfo(uint64_t gameUID, int profileID, std::string platformID)
        : GameUID(gameUID), ProfileID(profileID), PlatformID(std::move(platformID)) {}

    uint64_t GameUID = 0;
    int ProfileID = 0;
    std::string PlatformID;
};

// The slot keeps its own copy of the breeder, so later changes to the BreederInfo passed in don't
// reach it.
struct SocialBreedSlot {
    SocialBreedSlot() = default;
    // Without a breeder the slot belongs to nobody: game uid 0, profile 0 and no platform id.
    SocialBreedSlot(int slot, int npcFish, int64_t deliveryEnd, std::optional<BreederInfo> breeder = std::nullopt)
        : slotID(slot), npcFishID(npcFish), deliveryEndTicks(deliveryEnd), owner(breeder.value_or(BreederInfo())) {}

    int slotID = 0;
    int npcFishID = 0;
    int64_t deliveryEndTicks = 0;
    BreederInfo owner;
};

class UserBreedModel : public IDataModel {
public:
    void Initialize() override {}
    void Reset() override;

    // The key comes from the slot itself, so the slot must not be null, and changing its slotID
    // afterwards leaves it filed under the old number.
    void AddSocialBreedSlot(const Ref<SocialBreedSlot>& slot) { net_SocialBreedSlotDic.Set(slot->slotID, slot); }
    Ref<SocialBreedSlot> GetSocialBreedSlot(int slotID) const { return net_SocialBreedSlotDic.Get(slotID); }
    // Hands out the map itself: what a caller adds or removes changes the model.
    auto& GetSocialBreedDictionary() { return net_SocialBreedSlotDic; }

    MapContainer<int, Ref<SocialBreedSlot>> net_SocialBreedSlotDic;
    // Empty means that no breeder is set, which differs from a BreederInfo whose game uid is 0.
    std::optional<BreederInfo> breederInfo;
    int shareSlotID = 0;
};

}  // namespace Game
