#include "bootstrap/config/game_network_config.h"

#include "bootstrap/config/server_documents.h"
#include "framework/core/hooks.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

const Hooks::Fill kFillUseLocalResource(Hooks::UseLocalResource, [] {
    const auto config = Framework::GetConfiguration<GameNetworkConfig>();
    return config && config->LocalResourceUse();
});

}  // namespace

NEROVA_DESCRIBE(GameNetworkConfig, FIELDS(UseNetWork, UseLocalDB, UseLocalResource, serverType, port, autoLogin,
                                          localTimeout, CDNBASEURL, bannerServerURL, GateFolder, PatchFolder,
                                          serverVersionFileName, serverCommonFileName, useDataCompare));
NEROVA_COMPONENT(GameNetworkConfig);

void GameNetworkConfig::_OnAwake() {
    if (!launchAddress->empty()) CDNBASEURL = *launchAddress;
    if (!CDNBASEURL.ends_with('/')) CDNBASEURL += '/';
}

void GameNetworkConfig::_DoResetData() {
    const GameNetworkConfig defaults;
    UseNetWork = defaults.UseNetWork;
    UseLocalDB = defaults.UseLocalDB;
    UseLocalResource = defaults.UseLocalResource;
    serverType = defaults.serverType;
    serverIP = defaults.serverIP;
    port = defaults.port;
    autoLogin = defaults.autoLogin;
    localTimeout = defaults.localTimeout;
}

void GameNetworkConfig::SetConfigData(const Ref<ServerVersionData>& data) {
    const ServerVersionData& chosen = configChangeData ? *configChangeData : *data;
    serverIP = chosen.serverIP;
    port = chosen.port;
}

std::string GameNetworkConfig::GetServerName() const {
    const bool isKnown = serverType >= eServerType::Develop && serverType <= eServerType::Live;
    return isKnown ? EnumName(serverType) : "";
}

std::string GameNetworkConfig::ContentName() const {
    if (serverType == eServerType::Review) return EnumName(eServerType::Live);
    return GetServerName().empty() ? EnumName(eServerType::Develop) : GetServerName();
}

std::string GameNetworkConfig::GetGateCDNServer() const {
    return CDNBASEURL + GateFolder + (serverType == eServerType::Review ? GetServerName() : ContentName()) + "/AOS/";
}

std::string GameNetworkConfig::GetServerVersionUrl(int clientVersion) const {
    return GetGateCDNServer() + std::to_string(clientVersion) + serverVersionFileName;
}

std::string GameNetworkConfig::GetTableUrl(const std::string& address, const std::string& dataVersion) const {
    return address + "sqlite/" + dataVersion + ".zip";
}

std::string GameNetworkConfig::GetAssetBundleUrl(int assetPosition) const {
    return GetCDNServer() + std::to_string(assetPosition) + "/AOS/";
}

}  // namespace Game
