// The base of every tutorial page. The tutorial window opens the page that serves a chapter with one message; the
// page shows the message's steps one after the other (a dim, a typed text, a pointing hand, a highlight, a Next area)
// and decides in OnClickNext what the last step leads to.
#pragma once

#include <string>

#include "data/rows/enums.h"
#include "framework/core/mono_base.h"
#include "framework/entity/object_entity.h"
#include "platform/core/routine.h"

namespace Platform {
class Animator;
}  // namespace Platform

namespace Game {

class ActorEntity;
class FishEntity;
class HudSystem;
class TutorialDataModel;
class TutorialSystem;
class UIEventInteractiveSystem;
class UIFieldRootPageWindow;
class UITutorialWindow;
class UserDatabase;
struct NetFishData;
struct TutorialMessage_Data;

class UITutorial_Base : public MonoBase {
public:
    static constexpr int DEFINE_STONE_TABLE_ID = 101;
    static constexpr int DEFINE_CORAL_FACTORY_TABLE_ID = 1001;
    static constexpr int DEFINE_CORAL_GROUP_ONE_TABLE_ID = 3001;
    static constexpr int DEFINE_CORAL_GROUP_TWO_TABLE_ID = 3002;
    static constexpr int DEFINE_LANDMARK_TABLE_ID = 8002;
    static constexpr int DEFINE_TUTORIAL_EXPEDITION_NODE_ID = 102;

    static void Describe(Type<UITutorial_Base>& type);

    void Open(const Handle<UITutorialWindow>& window, int nTutorialChapterID, int nTutorialID);
    // Whether the page serves that chapter.
    bool Serves(eTutoChapterType chapter, eTutoContinueType scenario, eTutoTriggerType trigger) const;

    virtual void OnClickNext() = 0;
    virtual void ShowTutorial();
    virtual void ShowTutorialCutScene();
    virtual void ShowTutorialScenario();
    virtual void ShowTutorialDialogue(const Ref<TutorialMessage_Data>& row);
    virtual void ShowTutorialGuide(const Ref<TutorialMessage_Data>& row);

    bool IsTextTyping() const { return m_isTextTyping; }
    bool IsTouchable() const { return m_isTouchable; }
    int GetCurTutorialMsgLength() const { return m_nTutorialMsgLength; }
    int GetTutorialIdx() const { return m_nTutorialID % 100; }
    void StopTextTyping();

    eTutoChapterType m_eTutorialChapterType = eTutoChapterType::None;
    eTutoContinueType m_eTutorialContinueType = eTutoContinueType::None;
    eTutoTriggerType m_eTutorialTriggerType = eTutoTriggerType::None;
    float m_fTypeWriterSpeed = 0.05f;

protected:
    void _OnAwake() override;
    void _OnStart() override;

    // The index of the step being shown, and its text key and layout; empty past the row's lists.
    int CurrentStep() const;
    std::string StepText(const Ref<TutorialMessage_Data>& row, int index) const;
    std::string StepLayout(const Ref<TutorialMessage_Data>& row, int index) const;
    Ref<TutorialMessage_Data> MessageRow() const;
    bool IsLastMessage() const;

    Routine TypeWriterEffect(std::string text);
    Routine DelayAnimTrigger(Handle<Animator> animator, std::string trigger);
    Routine FollowTarget(Handle<Node> target, Handle<Node> follower);
    Routine PointingAtARoundSign(Handle<Node> root, std::string sign, float turn, int step, bool atItsEnd, bool level);
    void StartTyping(const std::string& key);
    void SetIndicatorPos(const Ref<TutorialMessage_Data>& row);
    // Types the current step's text, points at its target and lays the window out as the step asks.
    void ShowStep(const Ref<TutorialMessage_Data>& row);
    // The field objects that the step being shown speaks of, which its text must leave in sight; none by default.
    virtual std::vector<Handle<ActorEntity>> SpokenOfOnTheField() const { return {}; }
    // The parts of an open window that the step's text speaks of, which it must leave in sight too; none by default.
    virtual std::vector<Handle<Node>> SpokenOfInAWindow() const { return {}; }
    void SetDefaultCustomCamera();
    void SelectStone();
    void SelectCoralFactory(Action<> end);
    void SelectCoralGroup(Action<> end);
    int GetEntityModelUID(int nTableID) const;
    Handle<ObjectEntity> GetLandMarkEntity(int nTableID) const;

    // The set-ups that the pages share.
    void ShowButtons(bool visible, const std::vector<int>& buttons);
    void HudsOn(bool on);
    void QuietProductionHuds();
    void QuestWindowAway();
    void Timer(float seconds);
    void Finger(const std::string& trigger);
    void CameraToFish(const Handle<FishEntity>& fish);
    void ReportChapter();
    void ReportChapterAtEnd();
    void ReportTrigger(eTutoTriggerType type);
    void MarkTrigger(eTutoTriggerType type);
    // Plays on with the page's argument and closes the window when nothing is left.
    void PlayOn(int argument);
    // Hides the hand, the speech box and the frames while the step waits for the game.
    void HidePointer();
    void HideFrames();
    // A round sign with its caption below it, as on the stone bar and at the main screen's foot, would have its
    // caption covered by a hand hanging from a fingertip on the sign: while this step shows, the hand is turned by so
    // many degrees, to point at the sign from its side or from above, and its fingertip rests just inside the sign's
    // edge, wherever the sign stands.
    void PointAtARoundSign(const Handle<Node>& root, const std::string& sign, float turn);
    // A wide button at a window's foot, whose words fill its middle, leaves no room in the window for a hand hanging
    // below a fingertip on it that does not cover the words: the hand is turned by so many degrees to point at the
    // button from a side, and its fingertip rests just inside the button's end on that side, beside the words.
    void PointAtTheEndOf(const Handle<Node>& root, const std::string& button, float turn);
    // A round sign at the end of a bar along the screen's edge: the hand, turned by so many degrees to lie along the
    // bar, points at it from the side with its fingertip just inside the sign's rim, level with the sign's middle.
    void PointAlongABarAt(const Handle<Node>& root, const std::string& sign, float turn);
    Handle<FishEntity> FirstFishEntity() const;
    Ref<NetFishData> FirstFish() const;
    // Where the camera looks at an object: its centre, else its top, else its node.
    static Handle<Node> CentreOrTop(const Handle<ActorEntity>& actor);
    static Handle<ActorEntity> FirstBuildingOfType(int typeID);

    Ref<UserDatabase> m_cUserInfo;
    Handle<TutorialSystem> m_cTutorialSystem;
    Ref<TutorialDataModel> m_cTutorialInfo;
    Handle<UIEventInteractiveSystem> m_cUIEventInteractiveSystem;
    Handle<UITutorialWindow> m_cUITutorialWindow;
    Handle<UIFieldRootPageWindow> m_cUIFieldRoot;
    Handle<HudSystem> m_cHudSystem;
    int m_nTutorialChapterID = 0;
    int m_nTutorialID = 0;
    int m_nTutorialMsgLength = 0;
    bool m_isTouchable = true;
    bool m_isTextTyping = false;
    RoutineHandle m_coTextTyping;
    int m_nCoralGroupTutoChapterID = 0;
    int m_nFishSummonStartTutoChapterID = 0;

private:
    // Draws the hand and the frame faint while the text is typed, and full once a tap on what they point at counts.
    Routine ShowWhenATapCounts();
    // Keeps the text box off what the step speaks of, on the row's side of the screen or else on the other.
    Routine KeepTheSpokenOfInSight();
    void PlaceTheTextBox();

    // Where the row hangs the text box, and whether it stands on the other side instead.
    Handle<Node> m_goTextBoxAnchor;
    Vector2 m_vt2TextBoxPos{0};
    bool m_isTextBoxMirrored = false;
};

}  // namespace Game
