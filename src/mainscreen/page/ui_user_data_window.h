// The money bar at the top of the main screen: level, experience, the five currencies, air, clean and decoration
// points, and the buff icons. It reads the account; the account system writes the values.
#pragma once

#include <vector>

#include "ui/bus/ui_event_payloads.h"
#include "ui/window/framework/ui_window.h"

namespace NN {
class StringMaker;
}

namespace Platform {
class Animator;
class Canvas;
class Text;
}  // namespace Platform

namespace Game {

class GameUserInputSystem;
class PollutionSystem;
class UIScoreObject;
class UserAccountSystem;
class UserDatabase;
enum class eToolTipType : int;

class UIUserDataWindow : public UIWindow {
public:
    static void Describe(Type<UIUserDataWindow>& type);

    void UpdateUserDataUI();
    void UpdateExpCount();
    void UpdateLifeCount();
    void UpdateCashCount();
    void UpdateAOCount();
    void UpdateCoralCount();
    void UpdateSeaweedsCount();
    void UpdatefishAirCount();
    void UpdateusableAirCount();
    void UpdateCleanCount();
    void UpdateDecoCount();
    void UpdateUIBuff();
    void CheckRedDot();
    void AttendRedDotOnOff();
    void SideMenuRedDotOnOff();
    // Shows the alert icon while the water is not clean.
    void CheckCleanAlertIcon();
    // A landed clean icon may lift the reef out of a warning or danger.
    void ShowCleanSpeechBubble(int nBeforeCnt, int nAfterCnt);

    // The sprite of an icon row, or nothing.
    std::string GetIcon(int _iconTID) const;
    // Where the counters and groups of counters that show stand on the screen.
    std::vector<Rect> ShownCountersOnScreen() const;
    // The same for the main screen's counters, none while it has none.
    static std::vector<Rect> MainScreensCountersOnScreen();
    void UpdateFishCount();

    void OnClickBtnFishManager();
    void OnClickBtnAir();
    void OnClickBtnClean();
    void OnClickBtnDecoPoint();
    void OnClickBtnAO();
    void OnClickBtnCoral();
    void OnClickBtnSeaweed();
    void OnClickBtnBuff(int buffType);
    void OnClickShowDropMenuOn();
    void OnClickShowDropMenuOff();
    void OnClickCashShop(int _naviIndex);
    void OnClickBtnAttendance();
    void OnClickBtnCleanAlert();

    Handle<Text> userLevel;
    Handle<UIScoreObject> expScore;
    Handle<UIScoreObject> heartScore;
    Handle<UIScoreObject> cashScore;
    Handle<UIScoreObject> aoScore;
    Handle<UIScoreObject> coralScore;
    Handle<UIScoreObject> seaweedsScore;
    Handle<UIScoreObject> fishairScore;
    Handle<UIScoreObject> usableairScore;
    Handle<UIScoreObject> cleanScore;
    Handle<UIScoreObject> decoPointScore;
    Handle<Text> userPopulation;
    std::vector<Handle<Node>> uiBuffObject;
    int earnedExp = 0;
    // A template may set it; nothing here reads it.
    Handle<Canvas> storageButtonCanvas;
    Handle<Node> DropMenuOn;
    Handle<Node> DropMenuOff;
    Handle<Animator> DropAnimator;
    Handle<Node> attendRedDot;
    Handle<Node> sideMenuRedDot;
    Handle<Node> m_goCleanAlert;
    Handle<Node> m_goCleanAlertSpeechBubble;
    Handle<Node> m_goCleanAlertEffect;
    Handle<Text> m_txtCleanAlertSpeechBubble;
    bool showSlide = false;
    // Taken when the bar is made, the input hub when it starts. The text builder and the input hub are not read here.
    Ref<UserDatabase> userDB;
    Ref<NN::StringMaker> strMaker;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<GameUserInputSystem> gameUserInputSystem;
    Handle<PollutionSystem> m_cPollutionSystem;

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnEnable() override;
    void _OnOpen() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void Update() override;

private:
    void OnGainExp(const Ref<UIEventPayloads::UserAccount_ExpEventData>& data);
    void OnChangeCashValue(const Ref<UIEventPayloads::UserAccount_CashEventData>& data);
    void OnLevelUp();
    void ShowTooltip(const Handle<UIScoreObject>& at, eToolTipType type, const std::string& title,
                     const std::string& text);
    Routine AutoDisableCleanSpeechBubble(float seconds);

    RoutineHandle bubbleHide;
};

}  // namespace Game
