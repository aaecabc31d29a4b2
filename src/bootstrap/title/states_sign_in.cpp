// Signing in: the platform, the social network, the accounts that they lead to, the terms and the login.
#include "bootstrap/account/social_handler.h"
#include "bootstrap/config/game_network_config.h"
#include "bootstrap/config/server_documents.h"
#include "bootstrap/game_framework.h"
#include "bootstrap/services/log_collect_system.h"
#include "bootstrap/services/mediation_system.h"
#include "bootstrap/title/title_scene.h"
#include "bootstrap/title/title_states.h"
#include "bootstrap/title/title_system.h"
#include "bootstrap/windows/title_windows.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "framework/util/player_prefs.h"
#include "net/game_network_system.h"
#include "packets/auth_packets.h"
#include "platform/device/rewarded_video.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

using Title::eEvent;

constexpr const char* kPopupWindow = "UITitlePopupWindow";
constexpr const char* kClauseWindow = "UITitleClauseWindow";
constexpr const char* kTermsKey = "termsVersion";
// Returned by GetInt when the device holds no accepted terms, so a device without a stored version
// is not taken for one that accepted version 0.
constexpr int kNoTerms = -1;

// Fetches the instance anew on each call. TitleScene::_OnAwake makes the SocialHandler before it
// builds the states, so they use the handle without checking it.
Handle<SocialHandler> Handler() {
    return SocialHandler::Instance();
}

void OpenTitlePopup() {
    TitleScene::Get()->OpenPopupWindow(kPopupWindow);
}

}  // namespace

NEROVA_COMPONENT(TitleState_ServerLogin);

void TitleState_ServerLogin::_OnEnter() {
    TitleFSMState::_OnEnter();
    StartRoutine(OpenLoginWindow());
}

Routine TitleState_ServerLogin::OpenLoginWindow() {
    TitleScene::Get()->OpenPopupWindow(Frame::ePopupWindow::UITitleLoginWindow);
    co_return;
}

NEROVA_COMPONENT(TitleState_PlatformService);

// A remembered login type is resumed without asking the player; None opens the choice of logins
// instead. Both ways report through the same getLoginResult flag, so one routine can wait for
// either.
void TitleState_PlatformService::_OnEnter() {
    TitleFSMState::_OnEnter();
    LogCollectSystem::EnterLog(LogCollectSystem::EnterLogType::LoginPopup);
    if (Handler()->GetLastLoginType() != ePlatformCode::None) {
        Handler()->StartAuthenticate(SocialHandler::kResumeLogin);
    } else {
        Handler()->ShowLoginPopup();
    }
    StartRoutine(WaitForSignIn());
}

// Polls once a second, so the flow may move on up to about a second after the result is there. A
// flag already set on entry passes without any wait.
Routine TitleState_PlatformService::WaitForSignIn() {
    while (!Handler()->getLoginResult) co_await Seconds(1);
    SendEvent(eEvent::PlatformLogin_Success);
}

NEROVA_COMPONENT(TitleState_SocialLogin);

void TitleState_SocialLogin::_OnEnter() {
    TitleFSMState::_OnEnter();
    StartRoutine(WaitForSocialNetwork());
}

// Holds the flow until the social network is initialised, because the account check that follows
// may ask isFBLoggedIn or call FacebookLogOut.
Routine TitleState_SocialLogin::WaitForSocialNetwork() {
    while (!Handler()->isFBInitialized()) co_await Seconds(1);
    SendEvent(eEvent::SocialLogin_Success);
}

NEROVA_COMPONENT(TitleState_VerifyAccount);

// Asks the server which accounts belong to the known sign-ins. The answer comes back through
// OnRecvPacket, and nothing is decided before it.
void TitleState_VerifyAccount::_OnEnter() {
    TitleFSMState::_OnEnter();
    titleSystem = TitleSystem::Get();
    titleSystem->CheckPlatformExist();
}

void TitleState_VerifyAccount::_OnAddEventListener() {
    m_Replies.Listen(this, &TitleState_VerifyAccount::OnRecvPacket);
    m_Replies.ListenForChecks<AuthSummaryInfoRecvPacket>(this);
}

void TitleState_VerifyAccount::_OnRemoveEventListener() {
    m_Replies.StopAll();
}

// Each reply starts the decision afresh: a WaitSceneChange left from an earlier reply is stopped
// and its flag cleared, so that it cannot send CheckPlatform_Success on the strength of an old
// choice.
void TitleState_VerifyAccount::OnRecvPacket(const Ref<CheckPlatformExistRecvPacket>& reply) {
    StopAllRoutines();
    waitSceneChange = false;
    if (reply->result != eNetworkResult::SUCCESS) return;
    Decide(reply->gameUID, reply->platformCodes);
}

// Chooses the login type from two parallel lists, where gameUIDs[i] is the account of codes[i] and
// 0 means that there is none. With codes Guest, Facebook and ids 5, 9 both accounts exist and
// differ, so the last login type settles it; with ids 0, 9 only the Facebook account counts; with
// ids 0, 0 or empty lists the present sign-in decides, or else the player.
void TitleState_VerifyAccount::Decide(const std::vector<uint64_t>& gameUIDs, const std::vector<int>& codes) {
    std::optional<size_t> facebookAt;
    // Stays at the first place if no platform or guest code is found. With the single code
    // Facebook and id 7, both lookups then give 7, and the equal ids below lead to Facebook.
    size_t platformAt = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        const auto code = static_cast<ePlatformCode>(codes[i]);
        // A code that occurs twice counts with its last place, and the same holds for the platform
        // codes below.
        if (code == ePlatformCode::Facebook) facebookAt = i;
        if (code == ePlatformCode::GooglePlayGameService || code == ePlatformCode::AppleID ||
            code == ePlatformCode::Guest) {
            platformAt = i;
        }
    }
    // The lists may differ in length: a place past the end reads as no account here and as None in
    // codeAt, so a short reply cannot index out of range.
    const auto uidAt = [&](size_t i) { return i < gameUIDs.size() ? gameUIDs[i] : 0; };
    const auto codeAt = [&](size_t i) {
        return i < codes.size() ? static_cast<ePlatformCode>(codes[i]) : ePlatformCode::None;
    };
    // Without a social-network entry there is no account of it, whatever lies at the first place.
    const uint64_t uidP = uidAt(platformAt);
    const uint64_t uidF = facebookAt ? uidAt(*facebookAt) : 0;
    const auto handler = Handler();

    if (uidP != 0 && uidF != 0) {
        // Both sign-ins lead to the same account, so nothing has to be signed out.
        if (uidF == uidP) {
            handler->SetLoginType(ePlatformCode::Facebook);
        } else if (handler->GetLastLoginType() == ePlatformCode::Facebook) {
            // Two different accounts: the one used last wins, and the other sign-in is ended so
            // that the two do not stay active side by side. A platform login marked as passed over
            // is left alone.
            if (!handler->isPlatformLoginPass) handler->GoogleSignOut();
            handler->SetLoginType(codeAt(*facebookAt));
        } else {
            if (handler->isFBLoggedIn()) handler->FacebookLogOut();
            handler->SetLoginType(codeAt(platformAt));
        }
    } else if (uidP != 0) {
        // Only the platform or guest account exists. A code outside these three leaves the login
        // type as it was, and the flow still goes on.
        switch (codeAt(platformAt)) {
            case ePlatformCode::GooglePlayGameService:
                handler->SetLoginType(ePlatformCode::GooglePlayGameService);
                break;
            case ePlatformCode::AppleID:
                handler->SetLoginType(ePlatformCode::AppleID);
                break;
            case ePlatformCode::Guest:
                // The social-network id has no account, so signing in with it would make a new, empty one. A guest
                // who last signed in as this guest keeps the guest's reef: a log-in whose link was never made (the
                // server failed to keep it, or the game ended before it went) is not the account's own. A player who
                // chose the social network in this title's choice still starts with it.
                handler->SetLoginType(handler->isLoginFaceBook() && handler->GetLastLoginType() != ePlatformCode::Guest
                                          ? ePlatformCode::Facebook
                                          : ePlatformCode::Guest);
                break;
            default:
                break;
        }
    } else if (uidF != 0) {
        // Only the social-network account exists. It is taken without a question when the platform
        // login was passed over; otherwise the player has to confirm it.
        if (handler->isPlatformLoginPass) {
            handler->SetLoginType(ePlatformCode::Facebook);
        } else {
            AskAboutFacebookAccount();
        }
    } else if (handler->isPlatformLogin()) {
        handler->SetLoginType(ePlatformCode::GooglePlayGameService);
    } else if (handler->isLoginFaceBook()) {
        handler->SetLoginType(ePlatformCode::Facebook);
    } else {
        AskAboutAccount();
    }
    // Comes last because the routine does not wait at all when waitSceneChange is false; by now
    // the login type is set or a popup has raised the flag.
    StartRoutine(WaitSceneChange());
}

// Offers the account found under the social network while the platform sign-in has none.
// Cancelling goes back to the login choice; loading signs the platform out, takes Facebook as the
// type and lets WaitSceneChange pass.
void TitleState_VerifyAccount::AskAboutFacebookAccount() {
    waitSceneChange = true;
    popup = TitleNotice::Window();
    popup->SetPopupData("", "", "", LocalString::Get("SystemMessageFacebookLoginConfirm"),
                        LocalString::Get("UiCommonCancel"), LocalString::Get("UiCommonLoadData"),
                        {this,
                         [this] {
                             // waitSceneChange stays true on this way, so the waiting routine
                             // cannot report success after the failure has been sent.
                             FailCheckPlatform();
                             popup->Close();
                         }},
                        {this, [this] {
                             if (Handler()->isPlatformLogin()) Handler()->GoogleSignOut();
                             Handler()->SetLoginType(ePlatformCode::Facebook);
                             waitSceneChange = false;
                             popup->Close();
                         }});
    if (popup->lButton) popup->lButton->SetActive(true);
    if (popup->rButton) popup->rButton->SetActive(true);
    OpenTitlePopup();
}

// Asked when neither an account nor an active sign-in was found: go on as a guest, or return to
// the login choice to authenticate.
void TitleState_VerifyAccount::AskAboutAccount() {
    waitSceneChange = true;
    popup = TitleNotice::Window();
    popup->SetPopupData(LocalString::Get("UILoginIDSignInTitle"), "", "", LocalString::Get("UILoginIDSignInDesc"),
                        LocalString::Get("UiCommonJustGo"), LocalString::Get("UiCommonAuth"),
                        {this,
                         [this] {
                             Handler()->SetLoginType(ePlatformCode::Guest);
                             // Cleared only after the login type is set, since the flow may leave
                             // this state as soon as the routine sees the flag down.
                             waitSceneChange = false;
                             popup->Close();
                         }},
                        {this, [this] {
                             FailCheckPlatform();
                             popup->Close();
                         }});
    if (popup->lButton) popup->lButton->SetActive(true);
    if (popup->rButton) popup->rButton->SetActive(true);
    OpenTitlePopup();
}

void TitleState_VerifyAccount::FailCheckPlatform() {
    // Has to come before the event. The send is synchronous and enters PlatformLogin, which at
    // once reads the last login type to choose between resuming and asking.
    Handler()->ForgetSignIn();
    SendEvent(eEvent::CheckPlatform_Fail);
}

// Checks the flag every frame, so an answer in the popup moves the flow on without a noticeable
// delay.
Routine TitleState_VerifyAccount::WaitSceneChange() {
    while (waitSceneChange) co_await NextFrame();
    SendEvent(eEvent::CheckPlatform_Success);
}

// Repeats the account question once the platform login is there; the new reply goes through
// OnRecvPacket and Decide again.
Routine TitleState_VerifyAccount::RequestLogin() {
    while (!Handler()->isPlatformLogin()) co_await NextFrame();
    if (titleSystem) titleSystem->CheckPlatformExist();
}

NEROVA_COMPONENT(TitleState_Clause);

void TitleState_Clause::_OnEnter() {
    TitleFSMState::_OnEnter();
    LogCollectSystem::EnterLog(LogCollectSystem::EnterLogType::Clause);
    // Only the exact version counts as accepted: with 3 stored and 4 on the server, the window
    // opens again.
    if (PlayerPrefs::GetInt(kTermsKey, kNoTerms) == GameFramework::Get()->serverVersionData->termsVersion) {
        SendEvent(eEvent::Clause_Sucess);
        // The send has already left this state, so falling through would open the terms window
        // over the next one.
        return;
    }
    TitleScene::Get()->OpenPopupWindow(kClauseWindow);
}

NEROVA_COMPONENT(TitleState_RequestSignUp);

// Sends the sign-up request on entry; the flow moves on when a ReqAuthLoginRecvPacket arrives.
void TitleState_RequestSignUp::_OnEnter() {
    TitleFSMState::_OnEnter();
    TitleSystem::Get()->ReqSignUp();
}

void TitleState_RequestSignUp::_OnAddEventListener() {
    m_Replies.Listen(this, &TitleState_RequestSignUp::OnRecvPacket);
}

void TitleState_RequestSignUp::_OnRemoveEventListener() {
    m_Replies.StopAll();
}

void TitleState_RequestSignUp::OnRecvPacket(const Ref<ReqAuthLoginRecvPacket>&) {
    SendEvent(eEvent::SignUp_Success);
}

NEROVA_COMPONENT(TitleState_GDPR);

void TitleState_GDPR::_OnEnter() {
    TitleFSMState::_OnEnter();
    // Captures nothing, so it can still start the videos after the send has left this state. The
    // copies held by the consent handlers need no state pointer either.
    const auto start = [] {
        SendEvent(eEvent::GDPR_Sucess);
        if (const auto mediation = Framework::GetSystem<MediationSystem>()) mediation->InitVideo();
    };
    if (RewardedVideo::CanCollectPersonalInfo() && !RewardedVideo::DoConsentRulesApply()) {
        // The advert service speaks of a consent only once it is known, given or refused, so the unknown status
        // that would keep the state waiting never arrives.
        RewardedVideo::On().consentChanged.Add(this, [start](bool) { start(); });
        RewardedVideo::On().consentDialogFailed.Add(this, [start] {
            // With no dialog there is no answer, so the consent is set as refused before the
            // videos are initialised.
            RewardedVideo::SetConsent(false);
            start();
        });
        // Called after both handlers are added, so that an answer raised during the call would
        // still be heard.
        RewardedVideo::ForceConsentRules();
        return;
    }
    start();
}

NEROVA_COMPONENT(TitleState_MakeNickname);

void TitleState_MakeNickname::_OnEnter() {
    TitleFSMState::_OnEnter();
    LogCollectSystem::EnterLog(LogCollectSystem::EnterLogType::LoginPopup);
    const auto scene = TitleScene::Get();
    scene->GetPopupWindow<UITitleMakeNicknameWindow>("UITitleMakeNicknameWindow");
    const std::string stored = PlayerPrefs::GetString("AccountID", "");
    // The window is skipped only if automatic login is on and an id is stored. The id goes into
    // the account before the finish is notified, so whatever follows finds it there.
    if (Framework::GetConfiguration<GameNetworkConfig>()->autoLogin() && !stored.empty()) {
        UserDB()->account->SetAccountID(stored);
        _NotifyFinish();
        return;
    }
    scene->OpenPopupWindow(Frame::ePopupWindow::UITitleMakeNicknameWindow);
}

NEROVA_COMPONENT(TitleState_CreateAccount);

void TitleState_CreateAccount::_OnEnter() {
    TitleFSMState::_OnEnter();
    const auto window = TitleScene::Get()->GetPopupWindow<UITitleMakeNicknameWindow>("UITitleMakeNicknameWindow");
    if (window) window->ControlLogInPopUp(false);
}

NEROVA_COMPONENT(TitleState_Firebase);

Routine TitleState_Firebase::Wait() {
    co_await Seconds(1);
}

NEROVA_COMPONENT(TitleState_ShowLogo);

Routine TitleState_ShowLogo::Show() {
    // Loaded before the event is sent, so the states after the logo can already look up their
    // texts.
    LocalString::LoadLocalString();
    co_await EndOfFrame();
    SendEvent(eEvent::ShowLogo_Sucess);
}

}  // namespace Game
