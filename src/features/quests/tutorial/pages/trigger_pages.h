// The one-off lessons that game events start: the ETC box, the crop field, the second area, the first expedition and
// its reward, and placing a decoration and what it does.
#pragma once

#include "features/quests/tutorial/ui_tutorial_base.h"

namespace Game {

class UITutorial_EtcGacha : public UITutorial_Base {
public:
    void OnClickNext() override;
    void ShowTutorial() override;
    void ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) override;
};

class UITutorial_CoralFactoryCreate : public UITutorial_Base {
public:
    void OnClickNext() override;
    void ShowTutorial() override;
    void ShowTutorialCutScene() override;
    void ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) override;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void OnEventTutorialClickUI();
};

class UITutorial_SecondAreaPreview : public UITutorial_Base {
public:
    void OnClickNext() override;
    void ShowTutorial() override;
    void SelectLandMarkFactory(int nTableID);
    // Nothing in the game calls this.
    void SetIndicatorMoveLandMarkPos();
};

class UITutorial_Expedition : public UITutorial_Base {
public:
    static void Describe(Type<UITutorial_Expedition>& type);

    void OnClickNext() override;
    void ShowTutorial() override;
    void ShowTutorialCutScene() override;
    void ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) override;
    void DelayedPlay();
};

class UITutorial_ExpeditionRewardDesc : public UITutorial_Base {
public:
    void OnClickNext() override;
    void ShowTutorial() override;
};

class UITutorial_DecoCreate : public UITutorial_Base {
public:
    void OnClickNext() override;
    void ShowTutorial() override;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void OnEventTutorialClickUI();
};

class UITutorial_DecoDesc : public UITutorial_Base {
public:
    void OnClickNext() override;
    void ShowTutorial() override;
    void ShowTutorialCutScene() override;
};

}  // namespace Game
