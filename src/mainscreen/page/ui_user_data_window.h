// The money bar at the top of the main screen: level, experience, the five currencies, air, clean and decoration
// points, and the buff icons. It reads the account; the account system writes the values.
#pragma once

#include <vector>

#include "ui/window/framework/ui_window.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Game {

class UIScoreObject;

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
    // A landed clean icon may lift the reef out of a warning or danger.
    void ShowCleanSpeechBubble(int nBeforeCnt, int nAfterCnt);

    void OnClickBtnFishManager();
    void OnClickShowDropMenuOn();
    void OnClickShowDropMenuOff();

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
    std::vector<Handle<Node>> uiBuffObject;
    Handle<Node> DropMenuOn;
    Handle<Node> DropMenuOff;
    Handle<Node> attendRedDot;
    Handle<Node> sideMenuRedDot;

protected:
    void _OnOpen() override;
};

}  // namespace Game
