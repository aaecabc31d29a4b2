/*
 * Runs the states of a breeding building. The start state plays an effect while a routine walks
 * through the curve profile of the spawner given in the state data, calling methods of the state
 * by name as their keys are passed. One of these, ShowFinishEffect, plays the closing effect and
 * ends the state. The finish state ends as soon as it is entered.
 */
#include "features/fish/entities/breeding_states.h"

#include "data/tables/fx_table.h"
#include "devtools/school/school_zone_controller.h"
#include "features/production/models/building_model.h"
#include "field/entities/parts/actor_timer_part.h"
#include "field/entities/parts/effect_part.h"
#include "framework/core/framework.h"
#include "framework/entity/entity_animator.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

namespace {

constexpr int kStartEffect = 10001;
constexpr int kFinishEffect = 10005;

}  // namespace

void BreedingBehaviourStateBase::_OnPostInitialize() {
    actor = owner.As<ActorEntity>();
    if (!actor) return;
    dataModel = actor->GetModel<BuildingModel>();
    animPart = actor->AnimatorPart();
    timerPart = actor->TimerPart();
    effectPart = actor->EffectPart();
    currentAnimName = "Ani_" + std::to_string(animCount);
}

void BreedingBehaviourStateBase::_PlayAnimation() {
    if (animPart) animPart->Play(currentAnimName);
}

void BreedingStartBehaviourState::BreedingStartBehaviourStateStateData::Clear(bool isRecycle) {
    StateData::Clear(isRecycle);
    // The object comes from a pool, so a spawner left here could show up in its next use.
    spawner = nullptr;
}

NEROVA_DESCRIBE(BreedingStartBehaviourState, METHODS(ShowFinishEffect, OnPageEvent));
NEROVA_COMPONENT(BreedingStartBehaviourState);

Ref<BreedingStartBehaviourState::BreedingStartBehaviourStateStateData> BreedingStartBehaviourState::MakeStateData(
    const Handle<SchoolZoneController>& spawner) {
    const auto data = Framework::GetPoolObj<BreedingStartBehaviourStateStateData>();
    data->spawner = spawner;
    return data;
}

void BreedingStartBehaviourState::_OnEnter() {
    BreedingBehaviourStateBase::_OnEnter();
    if (effectPart) effectPart->Play(kStartEffect, true);
    const auto data = GetStateData<BreedingStartBehaviourStateStateData>();
    schoolzoneController = data ? data->spawner : nullptr;
    StartRoutine(RunProfile(schoolzoneController));
}

Routine BreedingStartBehaviourState::RunProfile(Handle<SchoolZoneController> spawner) {
    const float start = Time::Now();
    float progress = 0;
    size_t next = 0;
    // Without a spawner or a profile no event could end the state, so it ends here at once.
    if (!spawner || !spawner->_animationCurveProfile) {
        _NotifyFinish();
        co_return;
    }
    // A copy, as the routine reads it over many frames and must not depend on the spawner staying
    // alive.
    const AnimationCurveEventProfile profile = *spawner->_animationCurveProfile;
    const Ref<FXTable> effects = Framework::RequireTable<FXTable>();
    const Ref<EffectData> effect = effects->GetEffectData(kStartEffect);
    const float duration = effect ? effect->duration : 0;
    while (Time::Now() - start <= duration) {
        co_await EndOfFrame();
        // Progress is the elapsed share of the effect, and key times are compared with it: with a
        // duration of 4, a key at 0.5 is passed just after 2 seconds. A missing effect gives
        // duration 0, hence the guard.
        if (duration > 0) progress += Time::DeltaTime() / duration;
        if (next >= profile.info.size()) continue;
        const AnimationCurveEventInfo& event = profile.info[next];
        const auto& keys = profile.curve.Keys();
        // At most one event runs per frame, in the profile's order: an event whose key is not yet
        // passed holds back those after it.
        if (event.keyframe >= 0 && event.keyframe < std::ssize(keys) && keys[event.keyframe].time < progress) {
            CallByName(event.methodName);
            ++next;
        }
    }
}

void BreedingStartBehaviourState::ShowFinishEffect() {
    if (effectPart) effectPart->Play(kFinishEffect, true);
    _NotifyFinish();
}

void BreedingFinishBehaviourState::_OnEnter() {
    BreedingBehaviourStateBase::_OnEnter();
    _NotifyFinish();
}

}  // namespace Game
