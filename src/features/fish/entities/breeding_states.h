// The two states of a breeding building. Nothing in the game enters them yet: they play what a spawner's curve
// profile asks for, and end.
#pragma once

#include <string>

#include "field/entities/actor/actor_entity.h"

namespace NN {
class EntityUnitedAnimatorPart;
}

namespace Game {

class ActorTimerPart;
class BuildingModel;
class EntityEffectPart;
class SchoolZoneController;

// Holds the actor's model and parts, looked up once in _OnPostInitialize. They stay empty when the
// owner is not an ActorEntity, so derived states test them before use.
class BreedingBehaviourStateBase : public EntityBehaviourState {
protected:
    void _OnPostInitialize() override;
    virtual void _PlayAnimation();

    Handle<ActorEntity> actor;
    Ref<BuildingModel> dataModel;
    Handle<EntityUnitedAnimatorPart> animPart;
    Handle<ActorTimerPart> timerPart;
    Handle<EntityEffectPart> effectPart;
    // Read only when _OnPostInitialize builds currentAnimName; a later change does not alter the
    // name.
    int animCount = 1;
    std::string currentAnimName = "Ani_1";
};

class BreedingStartBehaviourState : public BreedingBehaviourStateBase {
public:
    struct BreedingStartBehaviourStateStateData : StateData {
        void Clear(bool isRecycle) override;
        Handle<SchoolZoneController> spawner;
    };

    static void Describe(Type<BreedingStartBehaviourState>& type);
    static Ref<BreedingStartBehaviourStateStateData> MakeStateData(const Handle<SchoolZoneController>& spawner);

    void ShowFinishEffect();
    // Does nothing, but is registered by name so that a curve event can call it.
    void OnPageEvent() {}

protected:
    void _OnEnter() override;

private:
    // Takes the handle by value: the routine goes on after _OnEnter returns, when a reference
    // could dangle.
    Routine RunProfile(Handle<SchoolZoneController> spawner);

    Handle<SchoolZoneController> schoolzoneController;
};

class BreedingFinishBehaviourState : public BreedingBehaviourStateBase {
public:
    void OnPageEvent() {}

protected:
    void _OnEnter() override;
};

}  // namespace Game
