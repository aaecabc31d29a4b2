// An expandable map cell on the field: its locked look, its unlock and opening animations, and an opening time on
// the server clock whose remainder and skip price its HUD shows. The field's areas open through their landmarks
// instead, so nothing in the game makes one.
#pragma once

#include "features/production/entities/states/structure_states.h"
#include "features/production/entities/structure_ingame_builder.h"
#include "features/production/models/building_model.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/parts/actor_ui_interactive_part.h"

namespace Game {

struct ExpandMapAreaData;

class ActorEffectPart;
class EffectSystem;
class UserDatabase;

// Ties a field cell to its row of the expansion table and carries what the states and the HUD
// exchange.
class AreaModel : public BuildingModel {
public:
    // Writes the area's body name into the row that is passed in, so the row must not be null.
    void Startup(EntityUID uid, const Ref<ExpandMapAreaData>& row);
    void Initialize() override;

    bool entityLoaded = false;
    Ref<ExpandMapAreaData> expandMapData;
    // Remaining time in ticks; the HUD formats it as time and derives the skip price from it.
    int64_t openTimeLeft = 0;

protected:
    std::string _MakeResourceRootPath() const override { return "Entity/Area/"; }
};

class AreaEntity : public ActorEntity {
public:
    Ref<AreaModel> areaModel() const { return GetModel<AreaModel>(); }
};

class AreaBuilder : public StructureBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;
};

// Shows the waiting and complete stages. It reacts to two sources: changes sent by the area's
// states, and the player's picks on the field.
class AreaHudPart : public ActorHudPart {
public:
    void Initialize() override;
    // Does nothing until a HUD has been obtained, so the type has to be chosen first.
    void SetHudData();

    Handle<AreaEntity> areaentity;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void OnEventHudChange(const Ref<ActorUIInteractiveEvent::HudChangeEvent>& data);
    // Switches between the text with a button and the plain text, depending on whether this area
    // was the one picked.
    void HudPickingEvent(const Ref<EventData>& data);
};

class ExpandAreaBehaviourStatePart : public StructureBehaviourStatePart {
protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override;
};

// What the eight states share.
class ExpandAreaStateBase : public EntityBehaviourState {
public:
    // The page events of the area's clips change nothing.
    void OnPageEvent() {}

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void _OnPostInitialize() override;
    void _OnEnter() override;
    // Plays the state's entry clip; a state without one plays nothing.
    virtual void _PlayAnimation();
    // Null means no entry clip, and _PlayAnimation then leaves the animator as it is.
    virtual const char* AnimationName() const { return nullptr; }
    // A state that overrides OnAnimationEvent must also return true here, or it is never
    // subscribed and its override is never called.
    virtual bool ListensToAnimation() const { return false; }
    virtual void OnAnimationEvent(const Ref<EventData>& data) {}
    // May be called without a playing effect; it then returns at once.
    void FreePlayingEffect();

    Handle<ActorEntity> actor;
    Handle<EntityUnitedAnimatorPart> animPart;
    Handle<ActorTimerPart> timerPart;
    Handle<ActorUIInteractivePart> uiInteractivePart;
    // One model is shared by all states of the area, which lets one state free the effect that
    // another began.
    Ref<AreaModel> dataModel;
    Handle<ActorEffectPart> effectPart;
    Handle<EffectSystem> effectSystem;
    Ref<UserDatabase> userDB;

private:
    // Private and not virtual, so derived states customize OnAnimationEvent and the subscription
    // itself stays the same.
    void OnAnimation(const Ref<EventData>& data) { OnAnimationEvent(data); }
};

// Has no entry clip of its own, so entering it leaves the current animation running.
class ExpandAreaUnlockingBehaviorState : public ExpandAreaStateBase {
public:
    struct ExpandUnlockingStateData : StateData {
        void Startup(Actor::eState next) { state = next; }
        Actor::eState state = Actor::eState::None;
    };
    // Takes the data from the object pool and sets the state on it.
    static Ref<ExpandUnlockingStateData> MakeStateData(Actor::eState state);

protected:
    bool ListensToAnimation() const override { return true; }
};

class ExpandAreaUnlockBehaviorState : public ExpandAreaStateBase {
protected:
    const char* AnimationName() const override { return "ExpandAreaUnlock"; }
};

class ExpandAreaUnlockTouchableBehaviorState : public ExpandAreaStateBase {
protected:
    const char* AnimationName() const override { return "ExpandAreaUnlock_TouchAble"; }
};

// The one state here that leaves by itself: the end of its clip leads to ExpandArea_OpenWait.
class ExpandAreaOpeningBehaviourState : public ExpandAreaStateBase {
public:
    // Farmland gets a random clip speed in place of a particle; other areas play the row's start
    // effect.
    void _playEffect(bool isFarmLand);

protected:
    const char* AnimationName() const override { return "ExpandAreaOpening"; }
    bool ListensToAnimation() const override { return true; }
    void OnAnimationEvent(const Ref<EventData>& data) override;
};

// Entering it starts the countdown from the player's record and asks for the HUD with the skip
// button.
class ExpandAreaOpenWaitBehaviourState : public ExpandAreaStateBase {
protected:
    const char* AnimationName() const override { return "ExpandAreaOpenWait"; }
    void _OnEnter() override;
};

class ExpandAreaOpenCompleteBehaviourState : public ExpandAreaStateBase {
protected:
    const char* AnimationName() const override { return "ExpandAreaOpenComplete"; }
    void _OnEnter() override;
    // Gives the HUD back on leaving, since the icon belongs to this state alone.
    void _OnExit() override;
};

class ExpandAreaOpenEffectBehaviourState : public ExpandAreaStateBase {
protected:
    const char* AnimationName() const override { return "ExpandAreaOpenFinalEffect"; }
    bool ListensToAnimation() const override { return true; }
    void _OnEnter() override;
};

// The final stage: entering it frees any remaining effect and moves the cell to the Terrain layer.
class ExpandAreaOpenBehaviourState : public ExpandAreaStateBase {
protected:
    const char* AnimationName() const override { return "ExpandAreaOpen"; }
    void _OnEnter() override;
};

}  // namespace Game
