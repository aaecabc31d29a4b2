// Decides which tutorial message comes next, sends the tutorial's progress, and tells the rest of the game whether a
// tutorial is playing. The scenario is one chain of chapters that every new player walks; trigger chapters are
// one-off lessons that game events start.
#pragma once

#include "data/rows/enums.h"
#include "framework/core/event.h"
#include "framework/core/system_mono_base.h"

namespace Game {

class TutorialChapter_Table;
class TutorialDataModel;
class UIEventInteractiveSystem;
class UserDatabase;

class TutorialSystem : public GameSystemMonoBase {
public:
    // How controls and pages tell each other that the action a tutorial waits for was done.
    struct Event : EventElement {
        void Send_Event_TutorialUIControl(const Ref<EventData>& payload) {
            if (Event_TutorialUI) Event_TutorialUI(payload);
        }
        void Send_Event_TutorialQuestOpenEffectFinish() {
            if (Event_TutorialQuestOpenEffectFinish) Event_TutorialQuestOpenEffectFinish();
        }
        void Send_Event_TutorialObjectPicking() {
            if (Event_TutorialObjectPicking) Event_TutorialObjectPicking();
        }
        void Send_Event_TutorialClickUI() {
            if (Event_TutorialClickUI) Event_TutorialClickUI();
        }

        Handle_EventData Event_TutorialUI;
        Handle_Default Event_TutorialQuestOpenEffectFinish;
        Handle_Default Event_TutorialObjectPicking;
        Handle_Default Event_TutorialClickUI;
    };

    static Handle<TutorialSystem> Get();

    void Initialize() override;

    // Below 1 the scenario, otherwise the trigger chapter of that kind. Whether a message was shown.
    bool Play(int nTriggerTutoType);
    bool PlayScenario();
    bool PlayTrigger(eTutoTriggerType type);

    bool IsPlayingTutorial() const;
    bool IsCompleteScenarioTutorial() const;
    // Hides the second area's landmark HUD until the expand lesson is done.
    void CheckSecondAreaHud();

    void ReqTutorialUpdate(int nTutorialChapterID);
    void ReqTutorialTriggerUpdate(eTutoTriggerType type);

    void SetProductFishAOTutorialOn(bool isOn) { m_isOnProductFishAO = isOn; }
    const Ref<Event>& MyEvent() const { return myEvent; }

    Handle<UIEventInteractiveSystem> uiInterctiveSystem;
    Ref<UserDatabase> m_cUserInfo;
    Ref<TutorialDataModel> m_cTutorialDataInfo;
    Ref<TutorialChapter_Table> m_cTutorialChapterTable;
    Ref<Event> myEvent;
    bool m_isOnProductFishAO = false;

private:
    void IntEventData();
    // Hides the tutorial window when it is shown, then shows it with the chapter and message.
    void ShowMessage(int chapterID, int messageID);
    static bool IsTutorialWindowActive();
};

}  // namespace Game
