// The one window that every tutorial message is shown in. It holds a page for each kind of chapter, opens the page
// that serves the chapter being played, and follows the replies that move a waiting chapter on.
#pragma once

#include <vector>

#include "data/rows/enums.h"
#include "net/reply_listener.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Game {

struct FishDeliveryRecvPacket;
struct FishOpenDeliveryRecvPacket;
struct QuestListRecvPacket;
struct QuestOpenMainRecvPacket;
struct QuestRewardRecvPacket;
class TutorialChapter_Table;
class TutorialDataModel;
class TutorialSystem;
class UITutorial_Base;
class UserDatabase;

class UITutorialWindow : public PopupUI {
public:
    NEROVA_NESTED_ENUM(eFingerType, One, Two, Expand, Rotate);

    static void Describe(Type<UITutorialWindow>& type);

    void OnClickNext();
    void OnClickDim();
    void OnClickBtnClose() override;
    // Report a chapter or a trigger lesson, unless the server has it already.
    void ReqTutorialUpdate(int nTutoChapterID);
    void ReqTutorialTriggerUpdate(eTutoTriggerType type);
    // The page that serves the chapter being shown, or none.
    Handle<UITutorial_Base> CurrentPage() const;
    // Where the shown lesson's buttons are drawn over the field, which the widgets over it go round as they go round
    // the main screen's: the Next button beside a speech.
    static std::vector<Rect> ControlsOnScreen();

    std::vector<Handle<UITutorial_Base>> m_lstChapterPage;
    Handle<Node> m_goIndicatorRoot;
    Handle<Node> m_goHand;
    Handle<Node> m_goTextBoxArea;
    Handle<Node> m_goDialog;
    Handle<Node> m_goCloseBtn;
    Handle<Node> m_goDim;
    Handle<Node> m_goOffsetRoot;
    Handle<Node> m_goNextBtn;
    std::vector<Handle<Node>> m_arrFingerType;
    Handle<Node> m_goTextBg;
    Handle<Node> m_goScenarioTextBg;
    Handle<Node> m_rtEffectSquare;
    Handle<Node> m_rtEffectCircle;
    Handle<Text> m_txtDesc;
    Handle<Text> m_txtScenarioDesc;
    Handle<Text> m_txtDialogDesc;
    Vector2 m_vt2ScenarioTextBoxPos{0};

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void RemoveEventListener() override;
    void Open(const Values& values) override;

private:
    void OnQuestList(const QuestListRecvPacket& reply);
    void OnMainQuestOpened(const QuestOpenMainRecvPacket& reply);
    void OnFishDelivered(const FishDeliveryRecvPacket& reply);
    void OnFishOpened(const FishOpenDeliveryRecvPacket& reply);
    void OnQuestRewarded(const QuestRewardRecvPacket& reply);
    void OnEventTutorialClickUI();
    void OnEventTutorialObjectPicking();
    Routine FishSummonEffectDelay();
    Routine QuestRewardGetDelay();
    float FishSummonWait() const;
    bool Play(int argument);

    Ref<UserDatabase> m_cUserInfo;
    Handle<TutorialSystem> m_cTutorialSystem;
    Ref<TutorialDataModel> m_cTutorialInfo;
    Ref<TutorialChapter_Table> m_cTutorialChapterTable;
    int m_nTutorialChapterID = 0;
    int m_nTutorialID = 0;
    int m_nProductLifeTutoChapterID = 0;
    int m_nQuestRewardGetTutoChapterID = 0;
    bool m_isMade = false;
    ReplyListener m_Replies;
};

}  // namespace Game
