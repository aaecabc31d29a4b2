// What the gateway client remembers between requests: above all the token and sequence that the login hands out.
#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/text/date_time.h"

namespace NetworkLayer {

class NetworkDataManager : public Platform::Component {
public:
    struct AuthTokenInfo {
        std::string ID;
        // Half an hour after the login, on the device's clock. The server alone decides when a token has run out, so
        // nothing here reads it: a request goes out with the token whatever this says.
        Platform::DateTime ExpireTime;
    };
    static constexpr double kTokenLifeMinutes = 30;

    // The number that every frame after a login carries.
    struct CPacketSequence {
        uint32_t _id = 0;
        uint32_t ID() const { return _id; }
    };

    // Nothing in the game makes one.
    struct PlatformInfo {
        std::string id = "qauser";
        int16_t type = 1;
        std::string deviceID = "device-qauser";
        uint64_t gameUID = 0;
    };

    void CreateAuthToken(std::string token) {
        AuthToken = {std::move(token), Platform::DateTime::Now().AddMinutes(kTokenLifeMinutes)};
    }
    void InitPacketSequence(uint32_t initSeq) {
        if (!PacketSequence) PacketSequence = CPacketSequence{._id = 0};
        PacketSequence->_id = initSeq;
    }

    void CreatePlatformInfo(const std::string& platformID, int16_t platformType, const std::string& deviceID,
                            uint64_t gameUID) {
        Platform = {platformID, platformType, deviceID, gameUID};
    }

    // Does nothing without a platform record.
    void UpdatePlatformInfo(const std::string& platformID, int16_t platformType, uint64_t gameUID) {
        if (Platform) Platform = {platformID, platformType, Platform->deviceID, gameUID};
    }
    uint64_t GameUID() const { return Platform ? Platform->gameUID : 0; }
    std::string DeviceID() const { return Platform ? Platform->deviceID : ""; }

    std::optional<AuthTokenInfo> AuthToken;         // None before the first login.
    std::optional<CPacketSequence> PacketSequence;  // None before the first login; then the same until the next.
    std::optional<PlatformInfo> Platform;
};

}  // namespace NetworkLayer
