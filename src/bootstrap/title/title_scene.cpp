/*
 * Runs the title scene from its first frame until it unloads itself. Waking prepares the settings,
 * the social handler and the title system, builds the state machine and connects it to the scene
 * event; the start pipeline then activates the first state. Later the scene is left through a
 * touch-to-start screen, through the opening video for a new account, or by a plain fade. These
 * ways share the background fade, the sound switch and the stored end actions, and each unloads
 * the title and calls its caller's action.
 */
#include "bootstrap/title/title_scene.h"

#include <charconv>
#include <fstream>
#include "bootstrap/account/social_handler.h"
#include "bootstrap/config/game_config.h"
#include "bootstrap/config/game_network_config.h"
#include "bootstrap/config/local_data_manager.h"
#include "bootstrap/config/setting_data_model.h"
#include "bootstrap/content/version_manager.h"
#include "bootstrap/services/log_collect_system.h"
#include "bootstrap/title/title_states.h"
#include "bootstrap/title/title_system.h"
#include "bootstrap/windows/title_windows.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "framework/util/go.h"
#include "framework/util/go_assets.h"
#include "framework/util/gui.h"

#include "platform/animation/tween.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/paths.h"
#include "platform/device/device.h"
#include "platform/device/video_player.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"
#include "platform/web/web_request.h"
#include "ui/fx/sound/audio_clips.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/window/framework/ui_window_manager.h"
#include "ui/window/system/fade_screen.h"
#include "ui/window/system_popup_manager.h"
#include "ui/window/ui_system_popup.h"

namespace Game {
namespace {

using Title::eEvent;
using Title::eState;

constexpr const char* kTitleScene = "Title_Scene";
constexpr const char* kLoadingWindow = "UITitleResourceLoadingWindow";
constexpr const char* kTouchStartWindow = "UITitleTouchStartWindow";
constexpr int kFieldMusic = 20001;
constexpr float kBackgroundFade = 2;
constexpr float kLogoFade = 0.5f;
// Added to kLogoFade wherever the logo is waited for: 0.5 + 1.1 gives 1.6 seconds from the start
// of a fade to the next step.
constexpr float kLogoPause = 1.1f;
// Counted from the start of the video, after which VideoDim is shown over it.
constexpr float kDimDelay = 2;

void FadeMusicToField() {
    if (const auto sound = GameSound()) sound->FadeInNOutBgm(kFieldMusic, GameSoundSystem::eFadeInoutType::Default);
}

void ShowSoundSystem(bool isShown) {
    if (const auto sound = GameSound()) sound->GetNode()->SetActive(isShown);
}

}  // namespace

NEROVA_DESCRIBE(TitleScene,
                FIELDS(bg, bgGroup, verInfo, serverInfo, patchVerInfo, VideoDim, logoImage, canvasTarget, vplayer, eff,
                       spriteAtlas, bgAtlas, titleUIRoot),
                METHODS(OnClickVideoSkip));
NEROVA_COMPONENT(TitleScene);

// The order matters: settings are loaded before the language and graphic level are applied, and
// the title system and the social handler exist before the states that use them are built.
void TitleScene::_OnAwake() {
    SceneBaseT::_OnAwake();
    if (VideoDim) VideoDim->SetActive(false);
    GO::ClearAll();
    GUI::ClearAll();
    Util_AudioClip::ClearAllClip();
    // Starts transparent because ShowTouchToStart later fades it in.
    if (logoImage) logoImage->SetAlpha(0);

    // Cleared before the request, so an id that is delivered straight away is not wiped. Until the
    // callback runs, the member is empty.
    m_Adid.clear();
    Device::RequestAdvertisingId({this, [this](std::string id) { m_Adid = std::move(id); }});

    gameClientConfig = Framework::GetConfiguration<GameClientConfig>();
    LocalDataManager::Instance()->LoadSettingData();
    if (const auto sound = GameSound()) sound->player->PlayOutGameBGM();

    Framework::MakeMonoGameSystem<TitleSystem>(true)->Initialize();
    // Made only when no instance exists, so coming back to the title keeps the handler already
    // there instead of adding a second one.
    if (!SocialHandler::Instance()) GO::MakeSceneNode<SocialHandler>("SocialHandler", nullptr, true);
    _BuildMainState();

    SocialHandler::Instance()->InitSocialHandlerDevice();
    const auto settings = Settings();
    LocalString::SetLanguage(settings->language);
    settings->ChangeGraphicLevel(settings->graphicLevel);

    // Blank until the database is loaded; OnSqliteLoaded then fills in the versions and the server
    // name.
    if (verInfo) verInfo->SetText("");
    if (serverInfo) serverInfo->SetText("");
    if (!VersionManager::Instance()) GO::MakeSceneNode<VersionManager>("VersionManager", nullptr, true);

    // Connects the states' SendEvent to the root node. Without it no event would reach a
    // transition and the flow would stay in its first state.
    Framework::GetEvent<SceneBase::Event>()->Event_Common.Add(m_TitleFSM, &FSMState::OnEventReciver);
    TitleSystem::Get()->myEvent->Event_SqliteLoaded.Add(this, &TitleScene::OnSqliteLoaded);
    if (const auto log = Framework::GetSystem<LogCollectSystem>())
        log->EnterLog(LogCollectSystem::EnterLogType::GameStart);
}

void TitleScene::_OnStart() {
    SceneBaseT::_OnStart();
}

void TitleScene::_OnDestroy() {
    if (const auto sceneEvent = Framework::GetEvent<SceneBase::Event>()) {
        // Takes back the subscription made in _OnAwake with the same object and method, so the
        // scene event does not keep calling the machine of a destroyed scene.
        sceneEvent->Event_Common.Remove(m_TitleFSM, &FSMState::OnEventReciver);
    }
    // The title leaves by itself rather than through the scene loader, so its system goes with it here.
    if (TitleSystem::Get() && !IsApplicationQuit())
        Framework::Get()->gameSystemManager->RemoveSystem<TitleSystem>(true);
    SceneBaseT::_OnDestroy();
}

// Lays out the flow. The main path runs ServerCheck, DataPatch, PlatformLogin, SocialLogin,
// CheckPlatformExist, Clause, RequestSignUp, Request, Movie, ResourceLoading, MoveNextScene. A new
// step needs both a state added here and a transition leading to it, and both have to be in place
// before Build.
void TitleScene::_BuildMainState() {
    m_TitleFSM = FSMNodeState::MakeRootStateNode<TitleFSMNodeState>(ToInt(eState::Root), GetNode(),
                                                                    MakeRef<TitleFSMLogger>(), nullptr);
    // The type_identity argument carries the state class into the lambda, because an ordinary call
    // cannot name a lambda's template parameter.
    const auto add = [this]<class T>(std::type_identity<T>, eState id) { return m_TitleFSM->AddState<T>(ToInt(id)); };
    add(std::type_identity<TitleState_ServerCheck>(), eState::ServerCheck)
        ->MakeTransition(eEvent::ServerCheck_Sucess, eState::DataPatch);
    add(std::type_identity<TitleState_DataPatch>(), eState::DataPatch)
        ->MakeTransition(eEvent::DataPatch_Sucess, eState::PlatformLogin);
    add(std::type_identity<TitleState_ServerLogin>(), eState::ServerLogin)
        ->MakeTransition(eEvent::ServerLogin_Success, eState::PlatformLogin);
    add(std::type_identity<TitleState_PlatformService>(), eState::PlatformLogin)
        ->MakeTransition(eEvent::PlatformLogin_Success, eState::SocialLogin);
    add(std::type_identity<TitleState_SocialLogin>(), eState::SocialLogin)
        ->MakeTransition(eEvent::SocialLogin_Success, eState::CheckPlatformExist);
    const auto verify = add(std::type_identity<TitleState_VerifyAccount>(), eState::CheckPlatformExist);
    verify->MakeTransition(eEvent::CheckPlatform_Success, eState::Clause);
    // The way back: after a refused or forgotten sign-in the flow enters PlatformLogin again and
    // repeats the account check from there.
    verify->MakeTransition(eEvent::CheckPlatform_Fail, eState::PlatformLogin);
    const auto signUp = add(std::type_identity<TitleState_RequestSignUp>(), eState::RequestSignUp);
    signUp->MakeTransition(eEvent::SignUp_Success, eState::Request);
    signUp->MakeTransition(eEvent::CheckPlatform_Fail, eState::PlatformLogin);
    add(std::type_identity<TitleState_GDPR>(), eState::GDPR)->MakeTransition(eEvent::GDPR_Sucess, eState::Clause);
    add(std::type_identity<TitleState_Clause>(), eState::Clause)
        ->MakeTransition(eEvent::Clause_Sucess, eState::RequestSignUp);
    add(std::type_identity<TitleState_Request>(), eState::Request)
        ->MakeTransition(eEvent::Request_Sucess, eState::Movie);
    add(std::type_identity<TitleState_Movie>(), eState::Movie)
        ->MakeTransition(eEvent::Movie_Sucess, eState::ResourceLoading);
    add(std::type_identity<TitleState_ResourceLoading>(), eState::ResourceLoading)
        ->MakeTransition(eEvent::ResourceLoading_Success, eState::MoveNextScene);
    add(std::type_identity<TitleState_MoveNextScene>(), eState::MoveNextScene);
    m_TitleFSM->Build();
}

Routine TitleScene::_OnSceneStartPipeLine() {
    if (m_UIWorkPage) m_UIWorkPage->SetActivePage();
    if (m_StageWorkPage) m_StageWorkPage->SetActivePage();
    if (const auto fade = Framework::GetSystem<FadeScreen>()) fade->Close();
    // Starts the flow, and comes last so that the pages are active and the fade screen has been
    // told to close before the first state works.
    m_TitleFSM->SetActiveState(ToInt(eState::ServerCheck));
    co_return;
}

void TitleScene::Update() {
    // Checked every frame, but the flag lets the popup open only once. The test for the popup
    // manager holds it back until there is one, since ShowNoNetworkPopup uses it unchecked.
    if (!Device::IsNetworkReachable() && !m_IsNoNetworkShown && SystemPopupManager::Inst()) ShowNoNetworkPopup();
}

void TitleScene::ShowNoNetworkPopup() {
    m_IsNoNetworkShown = true;
    popup = SystemPopupManager::Inst()->ShowSystemPopupUI(UISystemPopup::PopupType::OneButton, "",
                                                          LocalString::Get("SystemMessageAlertNetworkNotConnect"),
                                                          LocalString::Get("UiCommonOk"));
    // The single button closes the game, so the title does not continue after this message.
    if (popup) popup->SetHidePopupAction({this, [](Handle<PopupUI>) { Engine::Quit(); }});
}

void TitleScene::EditorShowPopup() {
    ShowNoNetworkPopup();
}

void TitleScene::OnSqliteLoaded(const Ref<EventData>&) {
    SetVersionInfo();
}

void TitleScene::SetVersionInfo() {
    const auto network = Framework::GetConfiguration<GameNetworkConfig>();
    if (verInfo) verInfo->SetText(gameClientConfig->ShowClientVersion());
    if (patchVerInfo) patchVerInfo->SetText(gameClientConfig->ShowPatchVersion());
    if (serverInfo) serverInfo->SetText("Server : " + network->GetServerName());
}

// Replaces the server line with one that ends in the account number: number 42 on a server called
// Test gives "Server : Test_42".
void TitleScene::ShowGameUID(int32_t gameUID) {
    const auto network = Framework::GetConfiguration<GameNetworkConfig>();
    if (serverInfo) serverInfo->SetText("Server : " + network->GetServerName() + "_" + std::to_string(gameUID));
}

void TitleScene::SetPatchVersionInfo(const std::string& text) {
    if (patchVerInfo) patchVerInfo->SetText(text);
}

void TitleScene::FadeBackground(Action<> then) {
    // The title's own page goes with its background, so that only the field is left.
    const Action<> afterFade{this, [this, then] {
                                 if (m_UIWorkPage) m_UIWorkPage->SetDeactivePage();
                                 then();
                             }};
    // With no group to fade, the page is closed and the action runs at once, so the callers'
    // chains go on either way. The action is called unchecked and must not be empty.
    if (!bgGroup) return afterFade();
    Tweens::To(bgGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, kBackgroundFade).OnComplete(afterFade);
}

void TitleScene::UnloadTitle() {
    Scenes::Unload(kTitleScene);
}

// Undoes the ShowSoundSystem(false) of PlayVideo. The sound node is switched on first, so that the
// music fade starts on an active one.
void TitleScene::RestoreSound() {
    ShowSoundSystem(true);
    FadeMusicToField();
}

// Leaves by way of the touch screen: the background fades for two seconds, then the logo appears,
// and endAction waits until the player touches.
void TitleScene::TitleSceneCompleatSet(Action<> endAction) {
    m_WindowManager->Close(kLoadingWindow);
    if (eff) eff->SetActive(false);
    FadeMusicToField();
    FadeBackground({this, [this, endAction] { StartRoutine(ShowTouchToStart(endAction)); }});
}

Routine TitleScene::ShowTouchToStart(Action<> endAction) {
    co_await Seconds(0.1f);
    if (logoImage) Tweens::To(logoImage, &Image::Alpha, &Image::SetAlpha, 1.0f, kLogoFade);
    // Seconds does not follow the tween, so the wait covers the fade itself and then the pause
    // with the logo fully visible.
    co_await Seconds(kLogoFade + kLogoPause);
    const auto window = m_WindowManager->Get<UITitleTouchStartWindow>(kTouchStartWindow);
    // The action is set before the window opens, so the first touch already finds it.
    window->SetData({this, [this, endAction] {
                         // The logo leaves in its own routine while endAction runs at the touch.
                         // The logo starts to fade 1.5 seconds after it, and the scene unloads
                         // after 1.5 + 1.6 = 3.1 seconds.
                         StartRoutine(FadeOutLogoAndUnload());
                         endAction();
                     }});
    m_WindowManager->Open(kTouchStartWindow);
}

Routine TitleScene::FadeOutLogoAndUnload() {
    co_await Seconds(1.5f);
    if (logoImage) Tweens::To(logoImage, &Image::Alpha, &Image::SetAlpha, 0.0f, kLogoFade);
    co_await Seconds(kLogoFade + kLogoPause);
    UnloadTitle();
}

// Leaves without the touch screen. A new account sees the video first; any other goes straight to
// the background fade.
void TitleScene::TitlesSceneCompleatNextTutorial(Action<> endAction) {
    m_WindowManager->Close(kLoadingWindow);
    if (eff) eff->SetActive(false);
    if (UserDB()->account->IsNew) {
        if (titleUIRoot) titleUIRoot->SetActive(false);
        // Kept apart from the video's own action, because skipping drops that one but still has to
        // reach the caller.
        skipend = endAction;
        PlayVideo({this, [this, endAction] {
                       FadeBackground({this, [this, endAction] {
                                           RestoreSound();
                                           UnloadTitle();
                                           endAction();
                                           if (VideoDim) VideoDim->SetActive(false);
                                       }});
                   }});
        StartRoutine(AfterVideoStarted());
        return;
    }
    // No video has played here, so the sound node was not switched off and the music fade alone is
    // enough.
    FadeBackground({this, [this, endAction] {
                        FadeMusicToField();
                        UnloadTitle();
                        endAction();
                    }});
}

Routine TitleScene::AfterVideoStarted() {
    co_await Seconds(kDimDelay);
    if (VideoDim) VideoDim->SetActive(true);
}

void TitleScene::PlayVideo(Action<> endAction) {
    // Stored before anything can fail, so that a missing player, reported through OnVideoError,
    // still runs the action and the flow continues.
    videoEnd = std::move(endAction);
    // Silences the game's sound during the video. Whoever ends the video has to call RestoreSound,
    // as the end action and the skip both do.
    ShowSoundSystem(false);
    if (!vplayer) {
        OnVideoError("no video player");
        return;
    }
    // The handlers stay on the player, so a second PlayVideo must not add them again; otherwise
    // one ending would be handled twice.
    if (!m_IsVideoSubscribed) {
        m_IsVideoSubscribed = true;
        vplayer->onEnded.Add(this, &TitleScene::OnVideoEnded);
        vplayer->onError.Add(this, &TitleScene::OnVideoError);
    }
    vplayer->SetEnabled(true);
    vplayer->Play();
}

void TitleScene::OnVideoEnded() {
    if (vplayer) vplayer->SetEnabled(false);
    // The exchange empties the member before the call, so an error or a second ending after this
    // one finds nothing to run.
    if (videoEnd) std::exchange(videoEnd, {})();
}

// A failed video counts as a finished one: the same action runs, and the player is not held up at
// the title.
void TitleScene::OnVideoError(std::string) {
    if (vplayer) vplayer->Stop();
    if (videoEnd) std::exchange(videoEnd, {})();
}

void TitleScene::OnClickVideoSkip() {
    // Dropped before the player stops, so that an ending raised by Stop cannot begin the normal
    // fade and unload as well.
    videoEnd = {};
    if (vplayer) vplayer->Stop();
    RestoreSound();
    UnloadTitle();
    // Runs the caller's action once; a second click finds it empty.
    if (skipend) std::exchange(skipend, {})();
    if (VideoDim) VideoDim->SetActive(false);
}

// The fade takes 0.4 seconds and the wait 0.5, which leaves a short margin before the unload.
// endAction follows at the end of a frame, after the unload has been asked for.
Routine TitleScene::BlendToUnloadScene(Action<> endAction) {
    if (bg) Tweens::To(bg, &Image::Alpha, &Image::SetAlpha, 0.0f, 0.4f).IgnoreTimeScale();
    co_await Seconds(0.5f);
    UnloadTitle();
    co_await EndOfFrame();
    endAction();
}

// The delays are kept even without an image, so endAction comes at the same time either way. With
// a start delay of 1, a duration of 0.5 and an end delay of 0.25 it runs after 1.75 seconds.
// ignoreTimeScale applies to the fade alone.
Routine TitleScene::CrossFadeAlphaImage(Handle<Image> image, float alpha, float duration, bool ignoreTimeScale,
                                        float startDelay, float endDelay, Action<> endAction) {
    co_await Seconds(startDelay);
    if (image) {
        const Tween fade = Tweens::To(image, &Image::Alpha, &Image::SetAlpha, alpha, duration);
        if (ignoreTimeScale) fade.IgnoreTimeScale();
    }
    co_await Seconds(duration + endDelay);
    if (endAction) endAction();
}

void TitleScene::SwapCanvasCamera(const Handle<Camera>& camera) {
    if (!canvasTarget) return;
    // Only the outgoing camera's node is switched off. The new one is not switched on here, so the
    // caller has to pass a camera that is already active.
    if (const auto current = canvasTarget->GetCamera()) current->GetNode()->SetActive(false);
    canvasTarget->SetCamera(camera);
}

// Saves the body under the Assets folder of the persistent data. The name must be a plain file
// name: "a.png" is written, while "x/a.png" is not. The completion runs in both cases and after a
// failed request, so it does not tell whether a file was saved.
Routine TitleScene::DownloadAsset(std::string url, std::string fileName, Action<> completion) {
    const auto request = WebRequest::Get(url);
    co_await request;
    // The name comes from whoever calls this, so it may not lead out of the folder.
    if (!request->HasFailed() && fileName.find_first_of("/\\") == std::string::npos && fileName != ".." &&
        fileName != ".") {
        const auto folder = Paths::PersistentData() / "Assets";
        // The stream does not create folders, so without this the first download would have
        // nowhere to go. An existing folder is left as it is.
        std::filesystem::create_directories(folder);
        // Binary mode keeps the bytes unchanged on every platform, and an earlier file of that
        // name is replaced.
        std::ofstream(folder / fileName, std::ios::binary) << request->Body();
    }
    if (completion) completion();
}

// Asks for the headers only, so the size is known without loading the body. The result is -1 when
// the size is unknown, which keeps it apart from a real length of 0.
Routine TitleScene::GetFileSize(std::string url, Action<int64_t> result) {
    const auto request = WebRequest::Head(url);
    co_await request;
    int64_t size = -1;
    if (!request->HasFailed()) {
        // A length that is no number counts as unknown, like a failed request.
        if (const auto length = request->ResponseHeader("Content-Length")) {
            int64_t parsed = 0;
            const auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), parsed);
            // from_chars stops at the first character that does not fit, so the end is compared
            // too: "12ab" parses as 12 but stops early and stays -1. A number too large for
            // int64_t sets the error and stays -1 as well.
            if (error == std::errc() && end == length->data() + length->size()) size = parsed;
        }
    }
    if (result) result(size);
}

}  // namespace Game
