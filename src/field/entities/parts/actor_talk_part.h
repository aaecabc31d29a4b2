// Lets the stone say something to itself now and then.
#pragma once

#include <string>
#include <vector>

#include "field/entities/actor/actor_part.h"

namespace Game {

class StoneHudPart;

class ActorTalkPart : public ActorPart {
public:
    void Initialize() override;
    void PostInitialize() override;

    void runTimer();
    void StopTimer() { StopAllRoutines(); }

    Handle<StoneHudPart> hudpart;
    Handle<ActorEntity> actor;
    std::vector<std::string> taklStrings;
    int animChangeNum = 0;
    bool TalkOnOff = false;

private:
    Routine Talk(int intervalSeconds);
};

}  // namespace Game
