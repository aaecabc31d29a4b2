// The windows of the title scene. The title states open and fill them through the scene's window manager, and they
// answer with title events or with the actions that they were given.
#pragma once

#include <string>
#include <vector>

#include "bootstrap/title/title_system.h"
#include "net/reply_listener.h"
#include "ui/window/framework/ui_page_window.h"
#include "ui/window/framework/ui_window.h"

namespace Platform {
class Image;
class InputField;
class Text;
}  // namespace Platform

namespace Game {

struct CreateNicknameRecvPacket;

// The title's message box with one or two buttons.
class UITitlePopupWindow : public UIPanelWindow {
public:
    static void Describe(Type<UITitlePopupWindow>& type);

    // Leaves the buttons shown or hidden as they are.
    void SetPopupData(const std::string& title, const std::string& subtitle, const std::string& subtitle2,
                      const std::string& desc, const std::string& lbtn, const std::string& rbtn, Action<> lclick,
                      Action<> rclick);
    // One button, on the left.
    void SetExitGame(const std::string& btnlb, Action<> click);
    void OnClickLButton();
    void OnClickRButton();

    Handle<Text> titleLB;
    Handle<Text> subTitleLB;
    Handle<Text> subTitleLB2;
    Handle<Text> descLB;
    Handle<Text> lButtonLB;
    Handle<Text> rButtonLB;
    Handle<Node> lButton;
    Handle<Node> rButton;
    Action<> lButtonClick;
    Action<> rButtonClick;
};

// The choice of sign-in. Its buttons pass 1 Apple, 2 the games service, 3 the social network, 4 guest.
class UITitleLoginPopupWindow : public UIPanelWindow {
public:
    static void Describe(Type<UITitleLoginPopupWindow>& type);

    // Shows the games service's button only on Android, and Apple's only on an iPhone.
    void SetLoginPlatform();
    void OnClickLoginButton(int loginType);

    Handle<Node> appleLoginButton;
    Handle<Node> gpgsLoginButton;
};

// The terms of use. The continue button stays covered until both boxes are ticked.
class UITitleClauseWindow : public UIPanelWindow {
public:
    static void Describe(Type<UITitleClauseWindow>& type);

    void UpdateState();
    void OnClickClause01();
    void OnClickClause02();
    void OnClickAllAgree();
    void OnClickNext();
    void OnClickOpenLink01();
    void OnClickOpenLink02();

    Handle<Node> loginBtnDisable;
    Handle<Node> clause01On;
    Handle<Node> clause02On;
    bool clauseState01 = false;
    bool clauseState02 = false;

protected:
    void _OnOpen() override;
};

// The progress of the data patch, with a changing tip.
class UITitleProgressWindow : public UIPanelWindow {
public:
    static void Describe(Type<UITitleProgressWindow>& type);

    void Open(ResponseHandle::Handle handle, Ref<OpenParam> openParam) override;
    void SetValue(float fillaoumt);
    void SetInfo(const std::string& count, const std::string& desc);
    void SetData(float fillamount, const std::string& count, const std::string& desc);
    void SetData(float fillamount) { SetValue(fillamount); }
    std::string RandomDesc() const;
    void ChangeRandomDesc();

    Handle<Image> progressFG;
    Handle<Text> countLB;
    Handle<Text> descLB;
    float minTimer = 1;
    float maxTimer = 3;
    float nextChangeTimer = 0;
    bool isAutoTimer = false;
    bool IsPause = false;
    std::vector<std::string> descList;

private:
    void Update() override;
};

class UITitleTouchStartWindow : public UIPanelWindow {
public:
    static void Describe(Type<UITitleTouchStartWindow>& type);

    void SetData(Action<> call) { clickDelegate = std::move(call); }
    void OnClickTouch();

    Action<> clickDelegate;
};

class UITitleMainPageWindow : public UIPageWindow {
protected:
    void _OnOpen() override;
};

// A panel that shows nothing of the loading.
class UITitleLoadingProgressWidget : public UIPanelWindow {
public:
    void UpdateStatusDesc(const std::string& desc) {}
    void UpdateProgress(float mainPer, float subPer) {}
};

// Counts the groups of a loading that it runs itself, and only writes the share to the log.
class UITitleResourceLoadingPageWindow : public UIPageWindow {
public:
    void InitLoadingState(int totalCnt);
    void UpdateLoadingGroup(const Handle<UITitleLoadingProgressWidget>& widget, int curGroupCnt, int totalSubCnt,
                            const std::string& name);
    void UpdateSubCount(const Handle<UITitleLoadingProgressWidget>& widget, int curSubCount);

    int totalGroupCount = 0;
    int curGroupCount = 0;
    int totalSubCount = 0;
    int curSubCount = 0;

protected:
    Routine _OnOpenRoutine() override;

private:
    void UpdateProgress(const Handle<UITitleLoadingProgressWidget>& widget);
};

class UITitleResourceLoadingWindow : public UIPanelWindow {};

// The developers' server log-in, which passes at once without a network.
class UITitleLoginWindow : public UIPanelWindow {
public:
    static void Describe(Type<UITitleLoginWindow>& type);

    void OnEventUI_Login() { StartRoutine(LogIn()); }
    void OnEventNet_Login(const Ref<TitleSystem::Event::TitleEventData>& param);

    Handle<Text> m_ServerLogInDesc;
    std::string m_authoKey;
    std::string m_password;
    Handle<TitleSystem> titleSystem;
    // The log-in answers through the title events, so the window's receiver listens to nothing.
    ReplyListener asyncReciver;

protected:
    void _OnInitialize() override;

private:
    Routine LogIn();
};

// The developers' old log-in with a nickname.
class UITitleMakeNicknameWindow : public UIPanelWindow {
public:
    static void Describe(Type<UITitleMakeNicknameWindow>& type);

    void OnEventUI_OK();
    void OnEventNet_Result(const Ref<CreateNicknameRecvPacket>& reply);
    void OnEventNet_Nickname(const Ref<TitleSystem::Event::TitleEventData>& param);
    void ControlLogInPopUp(bool show);

    Handle<Node> m_PopupRoot;
    Handle<InputField> m_UserIDInput;
    Handle<InputField> m_PasswordInput;
    Handle<Text> m_UserIDInputText;
    Handle<Text> m_PasswordInputText;
    Handle<Text> placeholder_ID;
    Handle<Text> placeholder_PW;
    Handle<TitleSystem> titleSystem;
    Handle<Text> titleNameField;

protected:
    void _OnInitialize() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void Update() override;

    // The replies it waits for.
    ReplyListener asyncReciver;
};

}  // namespace Game
