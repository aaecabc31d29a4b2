// The pages of the scenario's fish and coral group chapters: calling the first fish from a recipe, opening it,
// touching a happy fish, levelling it up, collecting its AO and waking a coral group.
#pragma once

#include "features/quests/tutorial/ui_tutorial_base.h"

namespace Game {

class UITutorial_FishSummonStart : public UITutorial_Base {
public:
    static void Describe(Type<UITutorial_FishSummonStart>& type);

    void OnClickNext() override;
    void ShowTutorial() override;
    void ShowTutorialCutScene() override;
    void ShowTutorialScenario() override;
    void ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) override;

    Handle<Node> m_goRegistMaterialDim;
};

class UITutorial_FishSummonFinish : public UITutorial_Base {
public:
    static void Describe(Type<UITutorial_FishSummonFinish>& type);

    void OnClickNext() override;
    void ShowTutorial() override;
    void ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) override;
    void OnFinishDeliveryEffect();
    // Nothing in the game calls these two.
    void OnFishGaugeOnOff();
    Routine StoneComment();
};

// The happy-fish and level-up pages differ only in their step and delay.
class UITutorial_FishTouchBase : public UITutorial_Base {
public:
    static void Describe(Type<UITutorial_FishTouchBase>& type);

    void OnClickNext() override;
    void ShowTutorial() override;
    void ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) override;
    void DelayNextPlay();

protected:
    UITutorial_FishTouchBase(int touchStep, float delay) : m_nTouchStep(touchStep), m_fDelay(delay) {}
    void _OnDisable() override;
    // The camera follows the fish in its own late step, so the ring and the hand go to where the fish is drawn after
    // it.
    void LateUpdate() override;

private:
    // Keeps the ring, the hand and the Next area of a touch step on the fish while the ring shows.
    Routine KeepTheRingOnTheFish(Handle<FishEntity> fish);
    void RingTheFish(const Handle<FishEntity>& fish);

    int m_nTouchStep;
    float m_fDelay;
    Handle<FishEntity> m_RingedFish;
    float m_RingAcross = 0;
};

class UITutorial_FishExpUp : public UITutorial_FishTouchBase {
public:
    UITutorial_FishExpUp() : UITutorial_FishTouchBase(3, 2.5f) {}
};

class UITutorial_FishLvUp : public UITutorial_FishTouchBase {
public:
    UITutorial_FishLvUp() : UITutorial_FishTouchBase(2, 3) {}
};

class UITutorial_ProductFishAO : public UITutorial_Base {
public:
    void OnClickNext() override;
    void ShowTutorial() override;
    void ShowTutorialCutScene() override;
    void ShowTutorialScenario() override;
    void ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) override;

private:
    Handle<FishEntity> GetTutorialFishEntity() const;
    // Keeps the ring, the hand and the Next area of the step that names the AO on the AO over that fish.
    Routine KeepTheRingOnTheAO(Handle<FishEntity> fish);
};

class UITutorial_CoralGroupCreate : public UITutorial_Base {
public:
    void OnClickNext() override;
    void ShowTutorial() override;
    void ShowTutorialCutScene() override;
    void ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) override;

protected:
    std::vector<Handle<ActorEntity>> SpokenOfOnTheField() const override;

private:
    void OnCoralGroupReached();
};

}  // namespace Game
