/*
 * Runs the windows of the title scene, from messages, sign-in choice and terms to the progress
 * bar, the loading page and two log-in forms. The terms and log-in windows report a finished step
 * by sending an eEvent to TitleFSMState and then close, while the popup and the touch window run
 * an action that their opener handed in. The accepted terms version, the log-in key and the
 * nickname go to PlayerPrefs, so they outlast the run. With the network switched off in
 * GameNetworkConfig, the log-in forms send their success event themselves instead of waiting for a
 * reply.
 */
#include "bootstrap/windows/title_windows.h"

#include "bootstrap/account/social_handler.h"
#include "bootstrap/config/game_network_config.h"
#include "bootstrap/config/server_documents.h"
#include "bootstrap/game_framework.h"
#include "bootstrap/title/title_fsm.h"
#include "bootstrap/title/title_system.h"
#include "data/tables/sqlite_system.h"
#include "data/tables/url_table.h"
#include "framework/util/player_prefs.h"
#include "net/game_network_system.h"
#include "packets/auth_packets.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/device/rewarded_video.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/window/system/alert_popup.h"

namespace Game {
namespace {

using Title::eEvent;

// These strings name values already stored on players' devices, so their spelling has to stay.
// Under another log-in key name, for instance, the stored key would not be found and a new one
// would be made.
constexpr const char* kTermsKey = "termsVersion";
constexpr const char* kLoginKeyKey = "AuthoKey";
constexpr const char* kNicknameKey = "nickName";
// The highest number that a generated log-in key can end in.
constexpr int kMostLoginKey = 999999;

// Skips a label that is not set, so one window class can serve layouts that leave some of its
// texts out.
void SetLabel(const Handle<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The comparison is exact, including upper and lower case.
bool RunsOn(const std::string& system) {
    return Device::OperatingSystem() == system;
}

}  // namespace

NEROVA_DESCRIBE(UITitlePopupWindow,
                FIELDS(titleLB, subTitleLB, subTitleLB2, descLB, lButtonLB, rButtonLB, lButton, rButton),
                METHODS(OnClickLButton, OnClickRButton));
NEROVA_COMPONENT(UITitlePopupWindow);

void UITitlePopupWindow::SetPopupData(const std::string& title, const std::string& subtitle,
                                      const std::string& subtitle2, const std::string& desc, const std::string& lbtn,
                                      const std::string& rbtn, Action<> lclick, Action<> rclick) {
    SetLabel(titleLB, title);
    SetLabel(subTitleLB, subtitle);
    SetLabel(subTitleLB2, subtitle2);
    SetLabel(descLB, desc);
    SetLabel(lButtonLB, lbtn);
    SetLabel(rButtonLB, rbtn);
    // An empty line would leave a gap in the popup, so it is hidden; the buttons stay as they are.
    if (titleLB) titleLB->GetNode()->SetActive(!title.empty());
    if (subTitleLB) subTitleLB->GetNode()->SetActive(!subtitle.empty());
    if (subTitleLB2) subTitleLB2->GetNode()->SetActive(!subtitle2.empty());
    // An empty action replaces the old one too, so a button cannot run what an earlier message had
    // given it.
    lButtonClick = std::move(lclick);
    rButtonClick = std::move(rclick);
}

// Clears the right button's label and action as well as hiding it, so nothing of a two-button
// message stays behind. The title and the description are left alone. SetPopupData also writes the
// left button's label and action, so when both are called for one message, this call goes last.
void UITitlePopupWindow::SetExitGame(const std::string& btnlb, Action<> click) {
    if (lButton) lButton->SetActive(true);
    SetLabel(lButtonLB, btnlb);
    lButtonClick = std::move(click);
    if (rButton) rButton->SetActive(false);
    SetLabel(rButtonLB, "");
    rButtonClick = {};
}

// The click neither closes the window nor drops the action: closing is left to the action, and a
// second click runs it again.
void UITitlePopupWindow::OnClickLButton() {
    if (lButtonClick) lButtonClick();
}

void UITitlePopupWindow::OnClickRButton() {
    if (rButtonClick) rButtonClick();
}

NEROVA_DESCRIBE(UITitleLoginPopupWindow, FIELDS(appleLoginButton, gpgsLoginButton), METHODS(OnClickLoginButton));
NEROVA_COMPONENT(UITitleLoginPopupWindow);

// On a system that is neither of the two, such as a desktop, both buttons are hidden.
void UITitleLoginPopupWindow::SetLoginPlatform() {
    if (gpgsLoginButton) gpgsLoginButton->SetActive(RunsOn("Android"));
    if (appleLoginButton) appleLoginButton->SetActive(RunsOn("iPhone"));
}

// The window closes as soon as the sign-in has been started and does not wait for its result.
void UITitleLoginPopupWindow::OnClickLoginButton(int loginType) {
    SocialHandler::Instance()->StartAuthenticate(loginType);
    Close();
}

NEROVA_DESCRIBE(UITitleClauseWindow, FIELDS(loginBtnDisable, clause01On, clause02On),
                METHODS(OnClickClause01, OnClickClause02, OnClickAllAgree, OnClickNext, OnClickOpenLink01,
                        OnClickOpenLink02));
NEROVA_COMPONENT(UITitleClauseWindow);

// The ticks are cleared at each opening, so a window that is opened again does not start with the
// earlier agreement.
void UITitleClauseWindow::_OnOpen() {
    UIPanelWindow::_OnOpen();
    clauseState01 = clauseState02 = false;
    UpdateState();
}

// Brings the scene in line with the two flags, so whatever changes a flag has to call this
// afterwards. With one box ticked, true and false give false, and the cover stays on; only true
// and true take it off.
void UITitleClauseWindow::UpdateState() {
    if (clause01On) clause01On->SetActive(clauseState01);
    if (clause02On) clause02On->SetActive(clauseState02);
    if (loginBtnDisable) loginBtnDisable->SetActive(!(clauseState01 && clauseState02));
}

void UITitleClauseWindow::OnClickClause01() {
    clauseState01 = !clauseState01;
    UpdateState();
}

void UITitleClauseWindow::OnClickClause02() {
    clauseState02 = !clauseState02;
    UpdateState();
}

// Ticks both boxes and then takes the same way out as the continue button, so the storing and the
// event live in one place.
void UITitleClauseWindow::OnClickAllAgree() {
    clauseState01 = clauseState02 = true;
    UpdateState();
    OnClickNext();
}

void UITitleClauseWindow::OnClickNext() {
    // The cover over the button is what keeps a player from agreeing to half of the terms.
    PlayerPrefs::SetInt(kTermsKey, GameFramework::Get()->serverVersionData->termsVersion);
    // The accepted version is already stored when the event goes out, so a title state that reads
    // it in response finds the new value. It comes from serverVersionData, which therefore has to
    // be loaded before the terms can be accepted.
    TitleFSMState::SendEvent(eEvent::Clause_Sucess);
    RewardedVideo::SetConsent(true);
    Close();
}

namespace {

// Falls back to the English row when the table has none for the player's language. If that is
// missing too, the result is empty and the link buttons open nothing.
Ref<Url_Data> UrlsOfLanguage() {
    const auto table = Framework::RequireTable<Url_Table>();
    const auto own = table->GetData(SocialHandler::CurrentLanguage());
    return own ? own : table->GetData("en");
}

}  // namespace

void UITitleClauseWindow::OnClickOpenLink01() {
    if (const auto urls = UrlsOfLanguage()) Device::OpenAddress(urls->TermsofService);
}

void UITitleClauseWindow::OnClickOpenLink02() {
    if (const auto urls = UrlsOfLanguage()) Device::OpenAddress(urls->PrivacyPolicy);
}

NEROVA_DESCRIBE(UITitleProgressWindow, FIELDS(progressFG, countLB, descLB, minTimer, maxTimer));
NEROVA_COMPONENT(UITitleProgressWindow);

// The bar is emptied after the base class has opened the window, so a second opening does not
// begin with the last fill.
void UITitleProgressWindow::Open(ResponseHandle::Handle handle, Ref<OpenParam> openParam) {
    UIPanelWindow::Open(std::move(handle), std::move(openParam));
    SetValue(0);
}

void UITitleProgressWindow::SetValue(float fillaoumt) {
    if (progressFG) progressFG->SetFillAmount(fillaoumt);
}

void UITitleProgressWindow::SetInfo(const std::string& count, const std::string& desc) {
    SetLabel(countLB, count);
    SetLabel(descLB, desc);
}

void UITitleProgressWindow::SetData(float fillamount, const std::string& count, const std::string& desc) {
    SetValue(fillamount);
    SetInfo(count, desc);
}

// Random::Range is used here with an upper bound that it leaves out: with three tips it gives 0, 1
// or 2, which at() accepts. An empty list has no valid index and is answered first.
std::string UITitleProgressWindow::RandomDesc() const {
    if (descList.empty()) return "";
    return descList.at(Random::Range(0, static_cast<int>(descList.size())));
}

// Also clears the count, so a caller that shows numbers through SetInfo loses them at the next
// tip. The same tip may be drawn twice in a row, and an empty list blanks the line.
void UITitleProgressWindow::ChangeRandomDesc() {
    SetLabel(countLB, "");
    SetLabel(descLB, RandomDesc());
}

// nextChangeTimer starts at 0, so the first tip comes on the first update with the timer on. If
// that is at 10 seconds and the draw gives 2, the next change comes once the clock has passed 12.
// A pause does not move this time, so a tip that fell due meanwhile changes on the first update
// after it.
void UITitleProgressWindow::Update() {
    if (!isAutoTimer || IsPause || Time::Now() <= nextChangeTimer) return;
    ChangeRandomDesc();
    nextChangeTimer = Time::Now() + Random::Range(minTimer, maxTimer);
}

NEROVA_DESCRIBE(UITitleTouchStartWindow, METHODS(OnClickTouch));
NEROVA_COMPONENT(UITitleTouchStartWindow);

void UITitleTouchStartWindow::OnClickTouch() {
    if (!isOpen()) return;
    // The action is taken out of the field before it runs, so it runs once at most, and an action
    // that calls SetData does not have its new one wiped afterwards.
    if (clickDelegate) std::exchange(clickDelegate, {})();
    Close();
}

NEROVA_COMPONENT(UITitleMainPageWindow);

void UITitleMainPageWindow::_OnOpen() {
    UIPageWindow::_OnOpen();
    _OpenWidget("LogoWidget");
}

NEROVA_COMPONENT(UITitleLoadingProgressWidget);
NEROVA_COMPONENT(UITitleResourceLoadingWindow);
NEROVA_COMPONENT(UITitleResourceLoadingPageWindow);

// Has to come before the first group, since the share is worked out against this total.
void UITitleResourceLoadingPageWindow::InitLoadingState(int totalCnt) {
    totalGroupCount = totalCnt;
    curGroupCount = totalSubCount = curSubCount = 0;
}

// A new group starts its own count at 0, whatever the last group had reached.
void UITitleResourceLoadingPageWindow::UpdateLoadingGroup(const Handle<UITitleLoadingProgressWidget>& widget,
                                                          int curGroupCnt, int totalSubCnt, const std::string& name) {
    curGroupCount = curGroupCnt;
    totalSubCount = totalSubCnt;
    curSubCount = 0;
    UpdateProgress(widget);
}

void UITitleResourceLoadingPageWindow::UpdateSubCount(const Handle<UITitleLoadingProgressWidget>& widget,
                                                      int curSubCount) {
    // The parameter hides the field of the same name, so the field needs this-> to be reached.
    this->curSubCount = curSubCount;
    UpdateProgress(widget);
}

void UITitleResourceLoadingPageWindow::UpdateProgress(const Handle<UITitleLoadingProgressWidget>& widget) {
    // Only the groups count towards the share: group 2 of 100 gives 0.02, whatever curSubCount is.
    // The cast prevents a whole-number division, which would give 0 until the last group, and a
    // total of 0 gives 0 instead of dividing by it.
    const float mainPer = totalGroupCount > 0 ? static_cast<float>(curGroupCount) / totalGroupCount : 0;
    Log::Error(">>>>>>>>>>>>>>>>>>>>>> mainPer =======>" + std::to_string(mainPer));
}

// Walks through groups 0 to 2 of 100, with a frame between the steps so that the game keeps
// drawing. The database is opened during group 1 and closed during group 2, two frames later, so
// it is open across that change of group. Without a SQLiteSystem the counting runs on all the
// same.
Routine UITitleResourceLoadingPageWindow::_OnOpenRoutine() {
    const auto widget = _OpenWidget<UITitleLoadingProgressWidget>("UITitleLoadingProgressWidget");
    co_await NextFrame();
    InitLoadingState(100);
    co_await NextFrame();
    UpdateLoadingGroup(widget, 0, 1, "");
    co_await NextFrame();
    UpdateSubCount(widget, 1);
    co_await NextFrame();
    UpdateLoadingGroup(widget, 1, 1, "");
    co_await NextFrame();
    if (const auto sqlite = Framework::GetSystem<SQLiteSystem>()) sqlite->Open();
    UpdateSubCount(widget, 1);
    co_await NextFrame();
    UpdateLoadingGroup(widget, 2, 1, "");
    co_await NextFrame();
    if (const auto sqlite = Framework::GetSystem<SQLiteSystem>()) sqlite->Close();
    UpdateSubCount(widget, 1);
    co_await Seconds(1);
    if (widget) widget->Close();
}

NEROVA_DESCRIBE(UITitleLoginWindow, FIELDS(m_ServerLogInDesc), METHODS(OnEventUI_Login));
NEROVA_COMPONENT(UITitleLoginWindow);

// The log-in key is made on the first start only, with a number from 1 to 999999, and stored at
// once, so later starts find and reuse it. The log-in then begins without waiting for a click.
void UITitleLoginWindow::_OnInitialize() {
    UIPanelWindow::_OnInitialize();
    titleSystem = TitleSystem::Get();
    SetLabel(m_ServerLogInDesc, LocalString::Get("SystemMessageConnected"));
    m_authoKey = PlayerPrefs::GetString(kLoginKeyKey, "");
    if (m_authoKey.empty()) {
        m_authoKey = "AuthorizedKey" + std::to_string(Random::Range(1, kMostLoginKey + 1));
        PlayerPrefs::SetString(kLoginKeyKey, m_authoKey);
    }
    StartRoutine(LogIn());
}

// With the network off, this counts as a successful log-in. With it on, the routine sends no
// event, and success is reported by OnEventNet_Login.
Routine UITitleLoginWindow::LogIn() {
    if (!Framework::GetConfiguration<GameNetworkConfig>()->NetWorkUse()) {
        TitleFSMState::SendEvent(eEvent::ServerLogin_Success);
        Close();
    }
    // Nothing is awaited here, so this statement is what makes the function a coroutine that can
    // return a Routine.
    co_return;
}

// A missing or failed result sends no event and leaves the window open.
void UITitleLoginWindow::OnEventNet_Login(const Ref<TitleSystem::Event::TitleEventData>& param) {
    if (!param || !param->isSuccess) return;
    TitleFSMState::SendEvent(eEvent::ServerLogin_Success);
    Close();
}

NEROVA_DESCRIBE(UITitleMakeNicknameWindow,
                FIELDS(m_PopupRoot, m_UserIDInput, m_PasswordInput, placeholder_ID, placeholder_PW, titleNameField),
                METHODS(OnEventUI_OK));
NEROVA_COMPONENT(UITitleMakeNicknameWindow);

void UITitleMakeNicknameWindow::_OnInitialize() {
    UIPanelWindow::_OnInitialize();
    // A desktop has no on-screen keyboard, so there is no input line of its own to hide.
    SetLabel(placeholder_ID, LocalString::Get("UiPopupLoginID"));
    SetLabel(placeholder_PW, LocalString::Get("UiPopupLoginPassword"));
    SetLabel(titleNameField, LocalString::Get("UiPopupLoginTitle"));
    titleSystem = TitleSystem::Get();
    PlayerPrefs::SetString(kNicknameKey, m_UserIDInput ? m_UserIDInput->GetText() : "");
}

void UITitleMakeNicknameWindow::_OnAddEventListener() {
    // Looks the system up again if the field is still empty, so registering does not depend on
    // _OnInitialize having run. Success can come in two ways, as a title event or as the reply
    // packet, and both handlers send the same event.
    if (const auto title = titleSystem ? titleSystem : TitleSystem::Get()) {
        title->myEvent->Event_Nickname.Add(this, &UITitleMakeNicknameWindow::OnEventNet_Nickname);
    }
    asyncReciver.Listen(this, &UITitleMakeNicknameWindow::OnEventNet_Result);
}

// Undoes both registrations of _OnAddEventListener; one added there needs its counterpart here, or
// it would outlive the listening window.
void UITitleMakeNicknameWindow::_OnRemoveEventListener() {
    if (const auto title = TitleSystem::Get()) {
        title->myEvent->Event_Nickname.Remove(this, &UITitleMakeNicknameWindow::OnEventNet_Nickname);
    }
    asyncReciver.StopAll();
}

// Checked every frame, so the hint goes as soon as a field gets the focus, before anything is
// typed, and returns when an empty field loses it.
void UITitleMakeNicknameWindow::Update() {
    const auto showPlaceholder = [](const Handle<InputField>& field, const Handle<Text>& placeholder) {
        if (field && placeholder) placeholder->GetNode()->SetActive(!field->IsFocused() && field->GetText().empty());
    };
    showPlaceholder(m_UserIDInput, placeholder_ID);
    showPlaceholder(m_PasswordInput, placeholder_PW);
}

// The ID is checked before the password, so with both empty only the ID's alert appears. Either
// alert leaves the form open for another try. A password field that is not set counts as empty.
void UITitleMakeNicknameWindow::OnEventUI_OK() {
    const auto alerts = Framework::GetSystem<AlertPopup>();
    const std::string id = m_UserIDInput ? m_UserIDInput->GetText() : "";
    if (id.empty()) {
        if (alerts) alerts->Open(AlertPopup::eStyle::Ok, false, nullptr, "ID 를 입력 해 주세요");
        return;
    }
    if (!m_PasswordInput || m_PasswordInput->GetText().empty()) {
        if (alerts) alerts->Open(AlertPopup::eStyle::Ok, false, nullptr, "P/W 를 입력 해 주세요");
        return;
    }
    // Hides the form before the request goes out, so it cannot be confirmed again while the reply
    // is awaited. The window itself stays open to receive that reply.
    ControlLogInPopUp(false);
    // The password is only asked for; the server knows none.
    if (Framework::GetConfiguration<GameNetworkConfig>()->NetWorkUse()) {
        if (titleSystem) titleSystem->MakeNickname(id);
    } else {
        TitleFSMState::SendEvent(eEvent::MakeNickname_Success);
        Close();
    }
}

void UITitleMakeNicknameWindow::OnEventNet_Result(const Ref<CreateNicknameRecvPacket>&) {
    TitleFSMState::SendEvent(eEvent::MakeNickname_Success);
    Close();
}

void UITitleMakeNicknameWindow::OnEventNet_Nickname(const Ref<TitleSystem::Event::TitleEventData>& param) {
    if (!param || !param->isSuccess) return;
    TitleFSMState::SendEvent(eEvent::MakeNickname_Success);
    Close();
}

void UITitleMakeNicknameWindow::ControlLogInPopUp(bool show) {
    if (m_PopupRoot) m_PopupRoot->SetActive(show);
}

}  // namespace Game
