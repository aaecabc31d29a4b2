// Lets the stone say something to itself now and then.
#pragma once

#include "field/entities/actor/actor_part.h"

namespace Game {

class ActorTalkPart : public ActorPart {
public:
    void PostInitialize() override;

    void runTimer();
    void StopTimer() { StopAllRoutines(); }

    bool TalkOnOff = false;

private:
    Routine Talk(int intervalSeconds);
};

}  // namespace Game
