// What the events of animation clips carry to the entities, and the document that lists those events.
#pragma once

#include <string>
#include <vector>

#include "framework/entity/entity_animator.h"
#include "platform/scene/component.h"

namespace Game {

struct AniEventAttackActionData : AnimationEventData {
    int sequence = 0;
};

struct AniEventActionBreakData : AnimationEventData {
    bool IsActionBreak = true;
};

struct AniEventEffectData : AnimationEventData {
    int tableID = 0;  // an effect of FXTable
};

struct AniEventSoundData : AnimationEventData {
    int tableId = 0;  // a sound of FXTable
};

struct AniEventShakingData : AnimationEventData {
    int shakingAmount = 0;
    float shakeDuration = 0;
    std::string haveParent;
};

struct AniEventVignetteData : AnimationEventData {
    int amount = 0;
    float duration = 0;
};

struct AniEventDOFData : AnimationEventData {
    float focusDistance = 0;
};

struct AniEventToolEffectData : AnimationEventData {
    int iPostion = 0;
    float fVector = 0;
    std::string strFxName;
    Handle<Node> obFxObject;
};

namespace AnimationSignal {

struct AnimationEventData {
    std::string functionName;
    float time = 0;
    int intParameter = 0;
};

struct AnimationClipsData {
    std::string key;
    std::vector<AnimationEventData> aniEventDatas;
    float totalTime = 0;
    float breakTime = 0;
};

struct ActorAnimationData {
    std::string templateName;
    int actorType = 0;
    std::vector<AnimationClipsData> clipDatas;
};

struct AnimationSignalData {
    std::vector<ActorAnimationData> actors;
};

}  // namespace AnimationSignal

}  // namespace Game
