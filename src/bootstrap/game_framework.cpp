/*
 * Brings the game's systems up in a fixed order and afterwards answers the back key. Launch makes
 * the resident component, whose start runs Connect; that waits a few frames and then hands over to
 * the server connection unless the framework has been started already. The overridden
 * _OnInitialize and _Make methods fill in the steps that the base framework leaves to the game.
 * Once loading is over, Update passes the back key to ABBAction, which closes one window, and
 * WaitHidingUI releases the key again through isHidingUI.
 */
#include "bootstrap/game_framework.h"

#include "features/events/push/local_push.h"

#include "features/production/entities/production/actor_product_part.h"
#include "features/production/entities/states/structure_states.h"

#include "bootstrap/account/social_handler.h"
#include "bootstrap/config/game_config.h"
#include "bootstrap/config/game_network_config.h"
#include "bootstrap/content/asset_bundle_system.h"
#include "bootstrap/content/cdn_manager_system.h"
#include "bootstrap/scene/game_main_scene_loader.h"
#include "bootstrap/services/gallery_sharing_system.h"
#include "bootstrap/services/log_collect_system.h"
#include "bootstrap/services/mediation_system.h"
#include "bootstrap/services/native_system.h"
#include "data/player/system_databases.h"
#include "data/player/user_database.h"
#include "data/tables/game_tables.h"
#include "data/tables/sqlite_system.h"
#include "data/util/quit_message.h"
#include "features/environment/expedition/fish_info/ui_expedition_fish_info_window.h"
#include "features/quests/systems/tutorial_system.h"
#include "field/entities/actor/actor_idle_state.h"
#include "field/entities/registry/game_entity_factory.h"
#include "framework/entity/entity_command.h"
#include "framework/util/go.h"
#include "mainscreen/settings/ui_game_setting_window.h"
#include "net/game_network_system.h"
#include "platform/device/rewarded_video.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"
#include "ui/fx/sound/audio_listener_manager.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/fx/timeline/timeline_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system/alert_popup.h"
#include "ui/window/system/fade_screen.h"
#include "ui/window/system/gui_camera_system.h"
#include "ui/window/system/log_popup.h"
#include "ui/window/system_popup_manager.h"
#include "ui/window/ui_system_popup.h"

namespace Game {
namespace {

// Counted by Connect before it looks at isStarted.
constexpr int kStartFrames = 3;
constexpr int kTickPerPumpingCount = 10;
constexpr int kPresetPoolCount = 20;
constexpr int kPresetGrowCount = 10;
constexpr const char* kTitleScene = "Title_Scene";
constexpr const char* kSummonWindow = "UIETCSummonWindow";

// The levels come from the configuration; the three other profiles of the builds for testers and for the stores are
// kept beside it and not chosen.
class GameLogger : public Logger {
public:
    enum class eProfile { Develop, PreTest, FinalTest, Service };

    void Initialize() override {
        // The base class sets itself up first, so that the levels of the profile have the last
        // word.
        Logger::Initialize();
        Apply(eProfile::Develop);
    }

private:
    static void Apply(eProfile profile) {
        switch (profile) {
            case eProfile::Develop:
                // Without a configuration the levels stay as the base class left them. The values
                // are copied once, so a later change in the configuration does not reach the
                // logger by itself.
                if (const auto config = Framework::GetConfiguration<GameLoggerConfig>()) {
                    infoLogLevel(config->devInfoLogLevel());
                    debugLogLevel(config->devDebugLogLevel());
                    LogEnable(config->logenable());
                }
                break;
            case eProfile::PreTest:
                infoLogLevel(eLevel::BelowNormal);
                debugLogLevel(eLevel::Normal);
                break;
            case eProfile::FinalTest:
                // Only the information level is set here; the debug level stays as the base class
                // left it. The Service profile changes neither.
                infoLogLevel(eLevel::Normal);
                break;
            case eProfile::Service:
                break;
        }
    }
};

// The same numbers as the preset pair, but kept apart, so that the pools of the structure and crop
// states can be tuned without touching the idle states.
constexpr int kStatePoolCount = 20;
constexpr int kStateGrowCount = 10;

// Decides which kinds of state data get a pool of a chosen size. The framework receives it through
// _MakeGlobalObjectPoolsBuilder. A new state whose data should have its own size needs a line in
// Build.
class GameGlobalObjectPoolsBuilder : public FWGlobalObjectPoolsBuilder {
public:
    void Build(GlobalObjectPools& pools) override {
        pools.Assign<ActorIdleState::IdleStateData>(kPresetPoolCount, kPresetGrowCount);
        pools.Assign<StructureConstructingBehaviourState::ConstructingStateData>(kStatePoolCount, kStateGrowCount);
        pools.Assign<CropsProducingBehaviourState::cropsProducingStateData>(kStatePoolCount, kStateGrowCount);
        pools.Assign<StructureConstructSecondBehaviourState::ConstructSecondStateData>(kStatePoolCount,
                                                                                       kStateGrowCount);
    }

    // Not run by Build: the product commands get the default pools when first used.
    void _BuildEntityCommandData(GlobalObjectPools& pools) {
        pools.Assign<ActorProductEnterCmd>();
        pools.Assign<ActorproductUpdateCmd>();
        pools.Assign<ActorProductExitCmd>();
    }
};

Handle<Node> ChildOf(const Handle<Node>& parent, const std::string& name) {
    const Handle<Node> node = GO::MakeSceneNode(name, parent, false);
    return node;
}

}  // namespace

NEROVA_COMPONENT(GameFramework);

// The address is stored first and the node stays dormant until the last line, so that the
// component cannot start before the address is known and the node has been marked to outlive its
// scene.
void GameFramework::Launch(const std::string& contentNetwork) {
    *GameNetworkConfig::launchAddress = contentNetwork;
    const Handle<Node> node = Scenes::CreateDormant("GameFramework");
    node->AddComponent<GameFramework>();
    Scenes::KeepAcrossScenes(node);
    node->SetActive(true);
}

// The three conditions have to hold together. The build can end while the title scene is still
// loaded, and then the answer is still false.
bool GameFramework::isFinishLoading() const {
    if (!m_FinishLoading) return false;
    const Handle<Scene> title = Scenes::Find(kTitleScene);
    if (title && title->IsLoaded()) return false;
    const auto tutorials = TutorialSystem::Get();
    // A missing tutorial system counts as not finished, so the back key stays dead until the
    // system exists.
    return tutorials && !tutorials->IsPlayingTutorial();
}

Routine GameFramework::Connect() {
    // The wait gives such a developer scene time to start the framework itself. Testing isStarted
    // before the wait would miss that and start everything twice.
    for (int frame = 0; frame < kStartFrames; ++frame) co_await EndOfFrame();
    // A developer scene starts the framework as soon as it makes it; the start-up is not run a second time.
    if (isStarted) co_return;
    // Set before the connection begins, so that the steps it sets off see the new value.
    if (const auto config = GetConfiguration<GameNetworkConfig>()) config->UseLocalResource = false;
    OnClickConnectToSelectServer();
}

void GameFramework::_OnInitialize_System() {
    // Set before anything is made, so that a Connect still waiting out its frames finds it and
    // stops.
    isStarted = true;
    Framework::_OnInitialize_System();
    // Each root is made only when it is missing, so a second run keeps the old ones with the
    // systems that hang on them. The node of gameSystemManager must exist by this point.
    if (!FriendRoot) FriendRoot = ChildOf(gameSystemManager->GetNode(), "FriendSystem");
    if (!MyRoot) MyRoot = ChildOf(gameSystemManager->GetNode(), "MySystem");
    MakeSystem<NativeSystem>()->Initialize();
    MakeSystem<EntityCmdDispatcher>();
    MakeMonoSystem<MediationSystem>()->Initialize();
    MakeMonoSystem<LogCollectSystem>()->Initialize();
    const auto sqlite = MakeMonoSystem<SQLiteSystem>();
    // Startup hands over the settings and comes before Initialize. The sound, camera, reporter and
    // network systems follow the same order.
    sqlite->Startup(true);
    sqlite->Initialize();
    MakeMonoSystem<AudioListenerManager>()->Initialize();
    MakeInterfaceSystems();
    MakeMonoSystem<AssetBundleSystem>()->Initialize();
    MakeMonoSystem<GallerySharingSystem>()->Initialize();
    MakeMonoSystem<CDNManagerSystem>()->Initialize();
    MakeMonoSystem<OfferWallSystem>()->Initialize();
    MakeMonoSystem<LocalPush>()->Initialize();
}

// Makes what the player hears and sees over the game. It is a part of _OnInitialize_System and
// relies on its place in that order.
void GameFramework::MakeInterfaceSystems() {
    const auto sound = MakeMonoSystem<GameSoundSystem, SoundSystem>();
    sound->Startup("Sound/SoundSystemResource");
    sound->Initialize();
    const auto camera = MakeMonoSystem<GUICameraSystem>();
    camera->Startup("GUI/UICamera");
    camera->Initialize();
    const auto reporter = MakeMonoSystem<ReporterSystem>();
    reporter->Startup("Reporter/reporter");
    reporter->Initialize();
    MakeSystem<LocalString>()->Initialize();
    // The texts are loaded once their system has been initialised, and before the popups below are
    // made.
    LocalString::LoadLocalString();
    // The template paths are static fields. Each is filled before the window's system is
    // initialised, so the path is in place when it is needed.
    UIModalCollider::ms_TemplateFullFileName = "Window/System/UIModalCollider";
    AlertPopup::ms_TemplateFullFileName = "Window/System/UIAlertPopup";
    // These are keys of localised texts, not the texts themselves, and their order matters: OK,
    // Cancel, Yes, No.
    AlertPopup::ms_ButtonLocalStringCode = {"UiCommonOk", "UiCommonCancel", "UiCommonYes", "UiCommonNo"};
    AlertPopup::SetButtonSpriteName("button_Red", "button_Red");
    MakeSystem<AlertPopup>()->Initialize();
    LogPopup::ms_TemplateFullFileName = "Window/System/UILogPopup";
    MakeSystem<LogPopup>()->Initialize();
    FadeScreen::ms_TemplateFullFileName = "Window/System/UIFadeScreen";
    MakeSystem<FadeScreen>()->Initialize();
}

void GameFramework::_OnInitialize_Game() {
    Framework::_OnInitialize_Game();
    MakeMonoGameSystem<GameEntityFactory>(false)->Initialize();
    // The tables are made before the databases, so they are already there when a database
    // initialises.
    MakeGameTables();
    MakeGameDatabase<UserDatabase>()->Initialize();
    MakeGameDatabase<NetworkDatabase>()->Initialize();
    MakeGameDatabase<ContentsDatabase>()->Initialize();
    MakeGameDatabase<GameSystemDatabase>()->Initialize();
}

void GameFramework::_MakeInstance_Logger() {
    MakeSystem<GameLogger, Logger>()->Initialize();
}

// The base framework asks for its builder here, which lets it use the game's list of pools without
// knowing the class.
Ref<IGlobalObjectPoolsBuilder> GameFramework::_MakeGlobalObjectPoolsBuilder() {
    return MakeRef<GameGlobalObjectPoolsBuilder>();
}

// The loader is returned already initialised, and so is the network system below.
Handle<ISceneLoader> GameFramework::_MakeInstance_MainSceneLoader() {
    const auto loader = MakeMonoSystem<GameMainSceneLoader, MainSceneLoader>();
    loader->Initialize();
    return loader;
}

Handle<SystemMonoBase> GameFramework::_MakeInstance_NetworkSystem() {
    const auto network = MakeMonoSystem<GameNetworkSystem, NetworkSystem>();
    network->Startup(kTickPerPumpingCount, true);
    network->Initialize();
    return network;
}

// Only the back key waits for loading to end. The two developer keys work at any time, also on the
// title.
void GameFramework::Update() {
    if (Input::GetKeyDown(Key::Escape) && isFinishLoading()) ABBAction();
    if (Input::GetKeyDown(Key::F12)) globalObjectPools->PrintProfiling();
    if (Input::GetKeyDown(Key::F10)) Rebooting(true);
}

// One press deals with one window at most. The watch mode window comes first, then an active
// system popup, then the top window of the stack; with none of them open, the player is asked
// whether to quit.
void GameFramework::ABBAction() {
    // Without this, a second press during a closing animation would go on to the window
    // underneath.
    if (isHidingUI) return;
    // An advert over the game has the back key, as on a phone, so the window that asked for it is still there for
    // its reward.
    if (RewardedVideo::IsPlaying()) return;
    if (const auto timelines = Timelines(); timelines && timelines->isBoxTimeLine) return;
    const auto windows = GlobalPopupManager::Inst();
    // The summon window holds the back key completely: while it is open, nothing under or over it
    // is closed either.
    if (!windows || windows->GetPopup(kSummonWindow)) return;

    Handle<PopupUI> hiding;
    if (const auto watchMode = windows->GetPopupWatchModeWindow();
        watchMode && watchMode->GetNode()->IsActiveInHierarchy()) {
        watchMode->Hide();
        hiding = watchMode;
    } else if (const auto systemPopups = SystemPopupManager::Inst();
               systemPopups && systemPopups->GetActiveSystemPopup()) {
        // The handle is taken before the close, because afterwards the manager may no longer
        // report this popup as active.
        hiding = systemPopups->GetActiveSystemPopup();
        hiding->OnClickBtnClose();
        isHidingUI = true;
    } else if (const Handle<PopupUI> top = windows->GetPopupAtLIFO(); !top) {
        // Nothing is being hidden here, so the method leaves without starting the wait.
        AskWhetherToQuit();
        return;
    } else {
        // Tested before IsBackAction, so this window is hidden directly in the Normal manner and
        // neither of its button handlers runs.
        if (top.As<UIExpeditionFishInfoWindow>()) {
            top->Hide({PopupUI::hideType::Normal});
        } else if (top->IsBackAction()) {
            // A window with a step of its own to go back to handles the key like its back button,
            // so it need not close.
            top->OnClickBtnBack();
        } else {
            top->OnClickBtnClose();
        }
        // The handler may have destroyed the window, which leaves the handle empty. Then there is
        // no animation to wait for and the key stays free.
        if (top) isHidingUI = true;
        hiding = top;
    }
    StartRoutine(WaitHidingUI(hiding));
}

void GameFramework::AskWhetherToQuit() {
    const auto systemPopups = SystemPopupManager::Inst();
    // Without the popup manager the question cannot be shown; the press has no effect and the game
    // goes on.
    if (!systemPopups) return;
    systemPopups
        ->ShowSystemPopupUI(UISystemPopup::PopupType::TwoButton, LocalString::Get("QuitPopupTitle"),
                            NN::STD::SetQuitMsg())
        ->SetButtonText({LocalString::Get("SytemButtonEndGame"), "", "", LocalString::Get("UICommonGoOn")})
        ->SetOnClickButtonAction({this, [](UISystemPopup::ButtonType button) {
                                      // Only Confirm ends the game. For any other button this
                                      // handler does nothing.
                                      if (button == UISystemPopup::ButtonType::Confirm) Engine::Quit();
                                  }});
}

// The handle is taken by value because the routine lives on over several frames, after the
// caller's variable is gone. The wait ends when the window has finished hiding or no longer
// exists.
Routine GameFramework::WaitHidingUI(Handle<PopupUI> window) {
    while (window && window->IsHiding()) co_await NextFrame();
    // Reached in both cases; if it were skipped for a destroyed window, the back key would stay
    // blocked.
    isHidingUI = false;
}

// A sign-out requested too early is postponed until the service is active and the handler exists.
// There is no time limit, so while either is absent the routine keeps waiting.
Routine GameFramework::SignOutOfGamesService() {
    while (!GamesService::IsActive()) co_await NextFrame();
    while (!SocialHandler::Instance()) co_await NextFrame();
    SocialHandler::Instance()->GoogleSignOut();
}

}  // namespace Game
