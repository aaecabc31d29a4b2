/*
 * Starts the game in two steps. Waking creates the registries and loads the settings;
 * OnClickConnectToSelectServer then makes the systems, runs the game's own initialisation and
 * loads the first scene. ResetFramework empties what the game has filled and repeats the second
 * step, while systemManager and the loaded settings stay. The steps share the static instance,
 * through which the Make calls reach the registries.
 */
#include "framework/core/framework.h"

#include "framework/core/hooks.h"
#include "framework/core/singleton.h"
#include "platform/core/screen.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace NN {
namespace {

constexpr const char* kConfigurationPath = "System/ConfigRepositoryHolder";
constexpr int kDefaultPoolCount = 1;
constexpr int kDefaultGrowCount = 1;

// Drops the fraction: 1919 at a scale of 0.5 gives 959.
int Scaled(int pixels, float scale) {
    return static_cast<int>(static_cast<float>(pixels) * scale);
}

}  // namespace

NEROVA_DESCRIBE(Framework,
                FIELDS(frameRate, firstSceneName, rebootingScene, emptyScene, mainScene, MainBGM, ScreenScale),
                METHODS(OnClickConnectToSelectServer));
NEROVA_COMPONENT(Framework);

void Framework::FreePoolObj(const Ref<PoolObjectBase>& object, bool isForce) {
    if (object && instance) instance->globalObjectPools->Free(object, isForce);
}

void Framework::_OnAwake() {
    // Only the first framework object of a run measures. With 1920 at a scale of 0.5 the width
    // becomes 960; measuring that again would give 480.
    if (originalWidth->pixels == kNotMeasured) originalWidth->pixels = Screen::Width();
    if (originalHeight->pixels == kNotMeasured) originalHeight->pixels = Screen::Height();
    // The picture fills the window, which keeps the mode it was opened in.
    Screen::SetSize(Scaled(originalWidth->pixels, ScreenScale), Scaled(originalHeight->pixels, ScreenScale));
    // MakeSystem and the other static calls go through instance, so it is set before the steps
    // below.
    instance = this;
    // The display keeps the screen saver off while the window is open, and the frame loop goes on, without drawing,
    // while the window is minimised: the screen never sleeps and the game runs in the background with no call here.
    Screen::SetTargetFrameRate(frameRate);
    _Initialize_FrameworkEvent();
    _Initialize_System();
    _CreateConfigurationSystem();
}

void Framework::OnClickConnectToSelectServer() {
    _OnInitialize_System();
    _Initialize_Game();
    _StartStartScene();
}

void Framework::ResetFramework() {
    SgtManager::instance().SgtObjectFreeAll();
    gameSystemManager->Clear();
    tableDataManager->Clear();
    gameDatabaseManager->Clear();
    // Puts a new event manager in place of the old one before the second step, as events made
    // earlier would be lost with the old one.
    _Initialize_FrameworkEvent();
    OnClickConnectToSelectServer();
}

void Framework::Rebooting(bool isRebooting) {
    // The mark is set before the load, so that the reboot scene finds it.
    Hooks::MarkRebootLogin(isRebooting);
    LoadMainScene(rebootingScene);
}

void Framework::LoadMainScene(const std::string& sceneName) {
    mainSceneLoader->LoadScene(sceneName);
}

void Framework::CallPreClearBySceneDependencySystem() {
    gameSystemManager->CallPreClearBySceneDefendencySystem();
}

void Framework::RemoveSceneDependencySystem() {
    // The systems go first, while the scene's events are still registered.
    gameSystemManager->RemoveSceneDependencySystemAll();
    eventManager->RemoveSceneDependencySystemAll();
}

void Framework::_Initialize_FrameworkEvent() {
    // The hooks run with the new manager in place, so events they make are registered there.
    eventManager = MakeRef<EventManager>();
    Hooks::MakeSceneEvent();
    Hooks::CreateNetworkManager();
}

void Framework::_Initialize_System() {
    systemManager = GO::MakeSceneNode<SystemManager>("SystemManager", GetNode(), false);
    systemManager->Initialize();
    gameSystemManager = GO::MakeSceneNode<GameSystemManager>("GameSystemManager", GetNode(), false);
    gameSystemManager->Initialize();
    tableDataManager = MakeRef<TableDataManager>();
    tableDataManager->Initialize();
    gameDatabaseManager = MakeRef<GameDatabaseManager>();
    gameDatabaseManager->Initialize();
}

void Framework::_CreateConfigurationSystem() {
    configuration = MakeSystem<ConfigurationSystem>();
    configuration->Startup(kConfigurationPath);
    configuration->Initialize();
}

void Framework::_OnInitialize_System() {
    _CreateStandardSystem();
    _CreateDiagnosticsSystem();
    _CreateGlobalObjectPools();
    _CreateSceneLoaderSystem();
    _CreateNetworkSystem();
}

void Framework::_StartStartScene() {
    if (!firstSceneName.empty()) mainSceneLoader->LoadSceneAndFadeOut(firstSceneName);
}

void Framework::_CreateStandardSystem() {
    standard = MakeSystem<StandardSystem>();
    standard->Initialize();
}

void Framework::_CreateDiagnosticsSystem() {
    _MakeInstance_Logger();
    _MakeInstance_Checker();
}

void Framework::_CreateGlobalObjectPools() {
    // When the second step runs again, the pools exist already and MakeSystem gives the registered
    // object, so they are reset before Startup sets them up anew.
    if (globalObjectPools) globalObjectPools->Reset();
    globalObjectPools = MakeSystem<GlobalObjectPools>();
    globalObjectPools->Startup(kDefaultPoolCount, kDefaultGrowCount, _MakeGlobalObjectPoolsBuilder());
    globalObjectPools->Initialize();
}

void Framework::_CreatePlatformSystem() {
    Hooks::MakePlatformSystem();
}

void Framework::_MakeInstance_Logger() {
    MakeSystem<Logger>()->Initialize();
}

void Framework::_MakeInstance_Checker() {
    MakeSystem<Checker>()->Initialize();
}

Ref<IGlobalObjectPoolsBuilder> Framework::_MakeGlobalObjectPoolsBuilder() {
    return MakeRef<FWGlobalObjectPoolsBuilder>();
}

// An unfilled hook gives an empty handle, so the hook must be filled, or this method overridden,
// before a scene is loaded.
Handle<ISceneLoader> Framework::_MakeInstance_MainSceneLoader() {
    return Hooks::MakeMainSceneLoader();
}

}  // namespace NN
