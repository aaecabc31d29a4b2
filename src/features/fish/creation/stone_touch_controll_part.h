// Counts quick taps on the stone and lets it react to them, up to a most. No stone is built with it yet.
#pragma once

#include "field/entities/parts/actor_timer_part.h"

namespace Game {

class StoneTouchControllPartEvent : public ActorTimerEvent {};

class StoneTouchControllPart : public ActorPartT<StoneTouchControllPartEvent> {
public:
    enum class eInputType { None, Down };

    void Initialize() override;
    void OnStoneTouch(bool touched);

    Handle<ActorEntity> actor;
    int touchCount = 0;
    int maxCount = 20;
    float clickdelay = 0.3f;
    float clicktime = 0;
    float newTime = 0;
    bool touchStopped = true;
    float startTimer = 0;
    eInputType currentInputType = eInputType::None;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
};

}  // namespace Game
