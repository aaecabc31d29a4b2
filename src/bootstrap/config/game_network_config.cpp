/*
 * Builds the content network's addresses from one base address, a folder for the purpose and the
 * server type, and holds the gateway's address and port. _OnAwake has to settle the base first,
 * because the address methods append to it without adding a slash. The version document then
 * supplies the gateway through SetConfigData.
 */
#include "bootstrap/config/game_network_config.h"

#include "bootstrap/config/server_documents.h"
#include "framework/core/hooks.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

// The configuration is looked up when the hook is called, not when it is filled; until there is
// one, the answer is false.
const Hooks::Fill kFillUseLocalResource(Hooks::UseLocalResource, [] {
    const auto config = Framework::GetConfiguration<GameNetworkConfig>();
    return config && config->LocalResourceUse();
});

}  // namespace

NEROVA_DESCRIBE(GameNetworkConfig, FIELDS(UseNetWork, UseLocalDB, UseLocalResource, m_ServerType, port, m_AutoLogIn,
                                          m_LocalTimeOut, CDNBASEURL, bannerServerURL, GateFolder, PatchFolder,
                                          serverVersionFileName, serverCommonFileName, useDataCompare));
NEROVA_COMPONENT(GameNetworkConfig);

void GameNetworkConfig::_OnAwake() {
    // The launch address replaces the setting before the slash is checked, so it may be given
    // without one.
    if (!launchAddress->empty()) CDNBASEURL = *launchAddress;
    if (!CDNBASEURL.ends_with('/')) CDNBASEURL += '/';
}

void GameNetworkConfig::_DoResetData() {
    // A fresh object supplies the values, so the initialisers in the header remain their one
    // source. A new field still needs its own line below.
    const GameNetworkConfig defaults;
    UseNetWork = defaults.UseNetWork;
    UseLocalDB = defaults.UseLocalDB;
    UseLocalResource = defaults.UseLocalResource;
    m_ServerType = defaults.m_ServerType;
    _serverIP = defaults._serverIP;
    port = defaults.port;
    m_AutoLogIn = defaults.m_AutoLogIn;
    m_LocalTimeOut = defaults.m_LocalTimeOut;
    // This also forgets a choice made by hand, after which SetConfigData follows its document
    // again.
    configChangeData = defaults.configChangeData;
    GateFolder = defaults.GateFolder;
    PatchFolder = defaults.PatchFolder;
    serverVersionFileName = defaults.serverVersionFileName;
    serverCommonFileName = defaults.serverCommonFileName;
    useDataCompare = defaults.useDataCompare;
    // The content network's address has no default but the build's own, so it stays.
}

void GameNetworkConfig::SetConfigData(const Ref<ServerVersionData>& data) {
    // `data` is dereferenced only when nothing was chosen by hand, and must not be null then.
    const ServerVersionData& chosen = configChangeData ? *configChangeData : *data;
    _serverIP = chosen.serverIP;
    port = chosen.port;
}

// The range test relies on Develop being the first and Live the last enumerator; a value outside
// gives an empty text.
std::string GameNetworkConfig::GetServerName() const {
    const bool isKnown = m_ServerType >= eServerType::Develop && m_ServerType <= eServerType::Live;
    return isKnown ? EnumName(m_ServerType) : "";
}

std::string GameNetworkConfig::ContentName() const {
    if (m_ServerType == eServerType::Review) return EnumName(eServerType::Live);
    // An unknown type falls back to Develop, so that the address does not lose its folder.
    return GetServerName().empty() ? EnumName(eServerType::Develop) : GetServerName();
}

// Only the gate keeps Review apart: its path is "nrvwgate/Review/AOS/", while GetCDNServer uses
// "Live/" for the same type.
std::string GameNetworkConfig::GetGateCDNServer() const {
    return CDNBASEURL + GateFolder + (m_ServerType == eServerType::Review ? GetServerName() : ContentName()) + "/AOS/";
}

// Number and file name are joined directly: version 3 asks for "3serverversion.json".
std::string GameNetworkConfig::GetServerVersionUrl(int clientVersion) const {
    return GetGateCDNServer() + std::to_string(clientVersion) + serverVersionFileName;
}

// `address` must end with a slash; data version "12" then adds "sqlite/12.zip".
std::string GameNetworkConfig::GetTableUrl(const std::string& address, const std::string& dataVersion) const {
    return address + "sqlite/" + dataVersion + ".zip";
}

// Position 2 on a live server gives "Live/2/AOS/" after the base address.
std::string GameNetworkConfig::GetAssetBundleUrl(int assetPosition) const {
    return GetCDNServer() + std::to_string(assetPosition) + "/AOS/";
}

}  // namespace Game
