// Hosts the cut-scene signals of the field: which cut-scene to play, what the interface does meanwhile, and the
// pausing and captions of its animation. Nothing in the game raises them yet; the cut-scene entity and the main
// screen listen.
#pragma once

#include <string>

#include "framework/core/event.h"
#include "framework/core/system_mono_base.h"
#include "ui/define_ui.h"

namespace Game {

struct CutScenePlay_EventData : EventData {
    std::string name;
};

struct CutSceneUI_EventData : EventData {
    bool UIVisible = false;
    Define_UI::eCinematicUIType cinematicUIType = Define_UI::eCinematicUIType::None;
    int nextCinematicTID = 0;
    bool isCinematicEnd = false;
    std::string cinematicname;
};

struct CutSceneAnimationControl_EventData : EventData {
    bool animationPause = false;
};

struct CutSceneAnimationText_EventData : EventData {
    std::string descText;
};

class CinematicSystem : public GameSystemMonoBase {
public:
    struct Event : EventElement {
        void Send_Event_CutScenePlay(const std::string& name) {
            SendPooled<CutScenePlay_EventData>(Event_CutScenePlay, [&](auto& data) { data.name = name; });
        }
        void Send_Event_CutSceneUI(bool visible, Define_UI::eCinematicUIType type, int nextCinematicTID = 0,
                                   bool isCinematicEnd = false, const std::string& cinematicName = {}) {
            SendPooled<CutSceneUI_EventData>(Event_CutSceneUI, [&](auto& data) {
                data.UIVisible = visible;
                data.cinematicUIType = type;
                data.nextCinematicTID = nextCinematicTID;
                data.isCinematicEnd = isCinematicEnd;
                data.cinematicname = cinematicName;
            });
        }
        void Send_CutSceneAnimationControl(bool pause) {
            SendPooled<CutSceneAnimationControl_EventData>(Event_CutSceneAnimationControl,
                                                           [&](auto& data) { data.animationPause = pause; });
        }
        void Send_Event_CutSceneAnimationText(const std::string& text) {
            SendPooled<CutSceneAnimationText_EventData>(Event_CutSceneAnimationText,
                                                        [&](auto& data) { data.descText = text; });
        }

        Handlers<Ref<CutScenePlay_EventData>> Event_CutScenePlay;
        Handlers<Ref<CutSceneUI_EventData>> Event_CutSceneUI;
        Handlers<Ref<CutSceneAnimationControl_EventData>> Event_CutSceneAnimationControl;
        Handlers<Ref<CutSceneAnimationText_EventData>> Event_CutSceneAnimationText;
    };

    static Handle<CinematicSystem> Get();
    static Ref<Event> Events();

    void Initialize() override;
};

// Whether a cut-scene payload switches the whole interface on or off, rather than some part of it.
inline bool IsAllOnOrOff(const CutSceneUI_EventData& data) {
    return data.cinematicUIType == Define_UI::eCinematicUIType::All_Off ||
           data.cinematicUIType == Define_UI::eCinematicUIType::All_On;
}

}  // namespace Game
