// A cut-scene object of the field: an actor whose body plays a cut-scene in the world while the field camera rests.
// The field builds one for every cut-scene of its model; nothing in the game gives the model any yet.
#pragma once

#include "data/tables/cinematic_table.h"
#include "field/entities/actor/actor_behaviour.h"
#include "field/entities/actor/actor_builder.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/entity/entity_behaviour.h"
#include "ui/define_ui.h"

namespace Platform {
class Camera;
}  // namespace Platform

namespace Game {

class CinematicSystem;
class EntitySignalDramaPart;

class CinematicModel : public ActorModel {
public:
    void Initialize() override;
    // Keeps the row, which is also the actor's record, on the player's own field.
    void Startup(EntityUID uid, const Ref<CinematicData>& data);

    Ref<CinematicData> cinematicData;

protected:
    std::string _MakeResourceRootPath() const override { return "Entity/Cinematic/"; }
};

class CinematicEntity : public ActorEntity {
public:
    Ref<CinematicModel> cinematicModel() const { return GetModel<CinematicModel>(); }

protected:
    void _OnPostInitialize() override { ActorEntity::_OnPostInitialize(); }
};

// The standard parts of an actor, and the cut-scene's states.
class CinematicBuilder : public ActorBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;
};

class CinematicBehaviourStatePart : public ActorBehaviourStatePart {
public:
    void SetActiveState(int state, const Ref<FSMState::StateData>& data = nullptr) {
        ActorBehaviourStatePart::SetActiveState(state, data);
    }
    int currentActiveState() const { return GetActiveState(); }

protected:
    Handle<EntityNodeState> _CreateRootFSMState() override;
    void _BuildFSMState(const Handle<EntityNodeState>& root) override;
};

// Plays the body's cut-scene: the field camera is switched off and the body's cut-scene object on.
class CinematicPlayBehaviourState : public EntityBehaviourState {
public:
    struct cinematicStateData : FSMState::StateData {
        void Startup(Define_UI::eMenu menu) { showMenuType = menu; }
        Define_UI::eMenu showMenuType = Define_UI::eMenu::None;
    };
    static Ref<cinematicStateData> MakeStateData(Define_UI::eMenu menu);

    std::string currentAnimName;
    Handle<ActorEntity> actor;
    Handle<EntityUnitedAnimatorPart> animPart;
    Handle<EntityBodyMeshPart> entityBodyMeshPart;
    Handle<EntitySkinnedBodyMeshPart> skinnedMeshpart;
    Handle<EntitySignalDramaPart> entitySignalPart;
    Handle<CinematicSystem> cinematicSystem;
    Handle<Platform::Camera> mainCam;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void _OnPostInitialize() override;
    void _OnEvent(const Ref<EventData>& event) override {}
    void _OnEnter() override;
    void _OnExit() override { EntityBehaviourState::_OnExit(); }
    virtual void _PlayAnimation() {}

private:
    void OnAnimationEvent(const Ref<EventData>& event) { _OnEvent(event); }
    void OnMenuEvent(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& event) { _OnEvent(event); }
};

}  // namespace Game
