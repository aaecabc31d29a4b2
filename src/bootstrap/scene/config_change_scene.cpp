/*
 * Lets a developer choose a server by type, by typed address or from a list, and then starts the
 * connection. A choice is first written into the network configuration, and StartGame then unloads
 * this scene and hands over to the framework, so the choice is in place before connecting begins.
 * The handlers that choose a server rely on _OnStart having fetched that configuration.
 */
#include "bootstrap/scene/config_change_scene.h"

#include <re2/re2.h>

#include "bootstrap/config/game_network_config.h"
#include "bootstrap/config/server_documents.h"
#include "bootstrap/game_framework.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/device/preferences.h"
#include "platform/scene/describe.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"
#include "ui/window/system/fade_screen.h"

namespace Game::ConfigChange {
namespace {

constexpr const char* kDeveloperPort = "15500";
constexpr const char* kThisScene = "ConfigChange_Scene";

// What an address after "http://" may look like: a host, with a port and a path or without.
bool FormsAnAddress(const std::string& text) {
    static const RE2 pattern(R"([\w.-]+(:\d{1,5})?(/[\w./-]*)?)");
    return RE2::FullMatch(text, pattern);
}

}  // namespace

NEROVA_DESCRIBE(ConfigChangeScene, FIELDS(assetBundleToggle, ipInput, portInput, developerMachines),
                METHODS(OnClickDevelop, OnClickQA, OnClickReview, OnClickLive, OnClicStart, OnClickDeveloperMachine,
                        OnClickClear, OnClickGPGSLogout, OnClickAssetBundleUse));
NEROVA_COMPONENT(ConfigChangeScene);

void ConfigChangeScene::_OnStart() {
    SceneBaseT::_OnStart();
    netConfig = Framework::GetConfiguration<GameNetworkConfig>();
    netConfig->ChangeLocalResourceUse(false);
    // The toggle shows the opposite of the local-resource flag. It is set without notifying, so
    // that showing the state does not count as a click.
    if (assetBundleToggle && !netConfig->LocalResourceUse()) assetBundleToggle->SetIsOnWithoutNotify(true);
}

Routine ConfigChangeScene::_OnSceneStartPipeLine() {
    if (const auto fade = Framework::GetSystem<FadeScreen>()) fade->Close();
    co_return;
}

void ConfigChangeScene::OnClickDevelop() {
    netConfig->ChangeServerType(eServerType::Develop);
    StartGame();
}

void ConfigChangeScene::OnClickQA() {
    netConfig->ChangeServerType(eServerType::QA);
    StartGame();
}

void ConfigChangeScene::OnClickReview() {
    netConfig->ChangeServerType(eServerType::Review);
    StartGame();
}

void ConfigChangeScene::OnClickLive() {
    netConfig->ChangeServerType(eServerType::Live);
    StartGame();
}

void ConfigChangeScene::OnClicStart() {
    const std::string address = ipInput ? ipInput->GetText() : "";
    // A missing input field reads as an empty text and stops here too, with the configuration
    // unchanged and the scene still open.
    if (!FormsAnAddress(address)) return;
    const auto chosen = MakeRef<ServerVersionData>();
    chosen->serverIP = address;
    chosen->port = portInput ? portInput->GetText() : "";
    netConfig->ChangeConfigData(chosen);
    StartGame();
}

void ConfigChangeScene::OnClickDeveloperMachine(int index) {
    // The scene can replace the list, so the bound follows its actual length. With two entries, 0
    // and 1 are accepted and 2 is ignored.
    if (index < 0 || index >= static_cast<int>(developerMachines.size())) return;
    const auto chosen = MakeRef<ServerVersionData>();
    chosen->serverIP = developerMachines.at(index);
    chosen->port = kDeveloperPort;
    netConfig->ChangeConfigData(chosen);
    StartGame();
}

// Wipes the stored preferences and stays in the scene; a server still has to be chosen afterwards.
void ConfigChangeScene::OnClickClear() {
    Preferences::DeleteAll();
}

void ConfigChangeScene::OnClickGPGSLogout() {
    GameFramework::Get()->GPGSLogout();
}

void ConfigChangeScene::StartGame() {
    Scenes::Unload(kThisScene);
    Framework::Get()->OnClickConnectToSelectServer();
}

}  // namespace Game::ConfigChange
