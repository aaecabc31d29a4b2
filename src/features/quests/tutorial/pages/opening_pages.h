// The pages of the opening scenario: waking the stone, moving the camera, opening the first quest, collecting Life
// and claiming the first quest's reward.
#pragma once

#include "features/quests/tutorial/ui_tutorial_base.h"
#include "net/reply_listener.h"

namespace Game {

class EntityEffectPart;
struct UpdateLifeRecvPacket;

class UITutorial_WakeUpStone : public UITutorial_Base {
public:
    static constexpr int STONE_TOUCH_EFFECT_ID = 10158;

    static void Describe(Type<UITutorial_WakeUpStone>& type);

    void OnClickNext() override;
    void ShowTutorial() override;
    void ShowTutorialCutScene() override;
    void ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) override;
    // Shows the step without the base set-up; the end of a mask fade calls it too.
    void ShowNextStep();
    void PlayWakeUpEffect();

    Handle<Node> m_goIntroFadeIn;
    // A dot for each tap that the sleeping stone still takes in before the step goes on; its first dot is copied.
    Handle<Node> m_goTapsLeft;

protected:
    void _OnAwake() override;

private:
    void PlayMask(const char* state);
    void StoneTrigger(const std::string& trigger);
    bool AbsorbTap(int& taps);
    // Shows that many dots, none of them lit, or hides them for none.
    void ShowTheTaps(int taps);
    // Lights the dots of the taps given, leaving one unlit for each of those still to come.
    void LightTheTapsGiven(int stillToCome);

    int m_nWakeUpTap1Cnt = 0;
    int m_nWakeUpTap2Cnt = 0;
    int m_nTapDots = 0;
    Handle<EntityEffectPart> m_cStoneEntityEffectPart;
};

// On the intro mask, whose fade animations end by calling OnIntroFadeComplete.
class UITutorial_WakeUpStone_AnimEventFunc : public MonoBase {
public:
    static void Describe(Type<UITutorial_WakeUpStone_AnimEventFunc>& type);
    void OnIntroFadeComplete();

protected:
    void _OnAwake() override;

private:
    Handle<UITutorial_WakeUpStone> m_cUITutorial_WakeUpStone;
};

class UITutorial_CameraControl : public UITutorial_Base {
public:
    void OnClickNext() override;
    void ShowTutorial() override;
    void ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) override;
    void ShowTutorialScenario() override;

private:
    Routine CameraTilt(int step);
    Routine DelayAnimationPlay(Handle<Node> hint, std::string trigger);

    RoutineHandle m_ieCameraTIlt;
};

class UITutorial_MainQuestOpen : public UITutorial_Base {
public:
    void OnClickNext() override;
    void ShowTutorial() override;
    void ShowTutorialCutScene() override;
};

class UITutorial_ProductLife : public UITutorial_Base {
public:
    void OnClickNext() override;
    void ShowTutorial() override;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void OnEventNet_Result(const Ref<UpdateLifeRecvPacket>& reply);

    ReplyListener m_Replies;
};

class UITutorial_MainQuestRewardGet : public UITutorial_Base {
public:
    void OnClickNext() override;
    void ShowTutorial() override;
    void ShowTutorialCutScene() override;
    void ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) override;

protected:
    std::vector<Handle<Node>> SpokenOfInAWindow() const override;
};

}  // namespace Game
