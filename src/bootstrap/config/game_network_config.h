// Where the servers are. The content network's address is a setting; the gateway's comes from there at run time.
#pragma once

#include <string>

#include "framework/core/framework.h"
#include "platform/core/per_run.h"

namespace Game {

struct ServerVersionData;

NEROVA_ENUM(eServerType, Develop, QA, Review, Live);

class GameNetworkConfig : public ConfigurationData {
public:
    static constexpr const char* DBInfoFileName = "AOS.json";

    static void Describe(Type<GameNetworkConfig>& type);

    // Whoever starts the game may name another content network here, before the configuration is loaded.
    static inline PerRun<std::string> launchAddress;

    bool NetWorkUse() const { return UseNetWork; }
    bool LocalDBUse() const { return UseLocalDB; }
    bool LocalResourceUse() const { return UseLocalResource; }
    eServerType serverType() const { return m_ServerType; }
    const std::string& serverIP() const { return _serverIP; }
    bool autoLogin() const { return m_AutoLogIn; }
    int localTimeout() const { return m_LocalTimeOut; }

    // Takes the gateway's address from the document, unless one was chosen by hand.
    void SetConfigData(const Ref<ServerVersionData>& data);
    void ChangeConfigData(const Ref<ServerVersionData>& data) { configChangeData = data; }
    void ChangeServerType(eServerType type) { m_ServerType = type; }
    void ChangeServerPort(const std::string& newPort) { port = newPort; }
    void ChangeLocalResourceUse(bool use) { UseLocalResource = use; }

    std::string domainName() const { return _serverIP + ":" + port + "/"; }
    std::string GetServerName() const;

    std::string GetServerCommonUrl() const { return CDNBASEURL + GateFolder + serverCommonFileName; }
    std::string GetGateCDNServer() const;
    std::string GetServerVersionUrl(int clientVersion) const;
    std::string GetAssetBundleServer() const { return GetPatchServer() + "AOS/"; }
    std::string GetPatchServer() const { return CDNBASEURL + "nrvwpatch/" + ContentName() + "/"; }
    std::string GetStringServer() const { return CDNBASEURL + "nrvwstring/" + ContentName() + "/"; }
    std::string GetCDNServer() const { return CDNBASEURL + ContentName() + "/"; }
    std::string GetTableUrl(const std::string& address, const std::string& dataVersion) const;
    std::string GetTableUrl(const std::string& dataVersion) const { return GetTableUrl(GetCDNServer(), dataVersion); }
    std::string GetVersionFileUrl() const { return GetCDNServer() + ContentName() + "_" + DBInfoFileName; }
    std::string GetAssetBundleUrl(int assetPosition) const;

    bool UseNetWork = false;
    bool UseLocalDB = true;
    bool UseLocalResource = false;
    eServerType m_ServerType = eServerType::Develop;
    std::string _serverIP;
    std::string port = "15500";
    bool m_AutoLogIn = false;
    int m_LocalTimeOut = 0;
    Ref<ServerVersionData> configChangeData;
    // With a closing slash.
    std::string CDNBASEURL;
    // Empty when the banners lie on the content network.
    std::string bannerServerURL;
    std::string GateFolder = "nrvwgate/";
    std::string PatchFolder = "nrvwpatch/";
    std::string serverVersionFileName = "serverversion.json";
    std::string serverCommonFileName = "common.json";
    bool useDataCompare = false;

protected:
    void _OnAwake() override;
    void _DoResetData() override;

private:
    // A build under review has a gate of its own, but plays the live content.
    std::string ContentName() const;
};

}  // namespace Game
