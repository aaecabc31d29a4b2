// The state of an actor that has nothing to do: it swims, shows its idle effect, or now and then does a trick.
#pragma once

#include "field/entities/actor/actor_entity.h"

namespace Game {

class ActorEffectPart;
class BuildingModel;

class ActorIdleState : public EntityBehaviourState {
public:
    struct IdleStateData : StateData {
        // The actor was there before; it has not just been bought.
        bool reConnect = false;
    };

    static Ref<IdleStateData> MakeStateData(bool reConnect);

protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;
    virtual void _PlayIdleAnimation();
    virtual void _playEffect(int fxID);

    // Idle loops before an ETC object's next trick.
    int etcIdleCount = 0;
    Handle<ActorTimerPart> timerPart;
    Handle<ActorEffectPart> fxpart;
    // Only of a building or crop.
    Ref<BuildingModel> dataModel;
    Handle<ActorEntity> actor;
    Vector3 fxScaleVector{1};
    Handle<EntityUnitedAnimatorPart> animPart;

private:
    void RestorePrice();
    void DrawIdleCount();
    void endAnimation(const Ref<EventData>& event);
};

}  // namespace Game
