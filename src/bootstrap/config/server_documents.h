// The two documents in which the content network tells a client whether and where it may play.
#pragma once

#include <map>
#include <string>

#include "framework/core/object.h"
#include "platform/text/date_time.h"

namespace Game {

struct CommonData {
    // By lower-case country code, falling back to "us".
    const std::string& GetMarketURL(const std::string& region) const {
        return AOSMarketURL.at(AOSMarketURL.contains(region) ? region : "us");
    }

    std::map<std::string, std::string> AOSMarketURL;
    std::map<std::string, std::string> IOSMarketURL;
};

struct ServerVersionData {
    bool IsUnderMaintenance(DateTime now) const { return maintenanceStart <= now && now < maintenanceEnd; }
    // The build is being reviewed by the store: it shows no banners and takes no coupons.
    bool IsInReview() const { return reviewStatus == 1; }
    bool DemandsUpdate() const { return ServerState == 1; }

    // With the scheme.
    std::string serverIP;
    std::string port;
    std::string clientDataUrl;
    // By lower-case language code.
    std::map<std::string, std::string> maintenanceMessage;
    int termsVersion = 0;
    int reviewStatus = 0;
    DateTime maintenanceStart;
    DateTime maintenanceEnd;
    int ServerState = 0;
    // An address that answers "true" to the clients that may play during maintenance.
    std::string whitelistIP;
};

}  // namespace Game
