/*
 * Sets up an actor for a cut-scene and the state that shows it. The model takes its record from
 * the cut-scene row, and the builder adds the state part to the usual actor parts. The play state
 * gathers the actor's parts once after initialisation, switches the camera and the body's
 * cut-scene object on entry, and routes animation and menu signals into _OnEvent.
 */
#include "features/quests/cinematics/cinematic_entity.h"

#include "features/quests/cinematics/cinematic_system.h"
#include "field/entities/actor/actor_idle_state.h"
#include "field/entities/parts/drama_parts.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/object_pool.h"
#include "framework/entity/entity_animator.h"
#include "framework/entity/entity_body_mesh.h"
#include "platform/render/camera.h"

namespace Game {

void CinematicModel::Initialize() {
    ActorModel::Initialize();
    SetKind(eEntityType::Cinematic);
}

void CinematicModel::Startup(EntityUID uid, const Ref<CinematicData>& data) {
    cinematicData = data;
    ActorModel::Startup(uid, data);
    // Set after the base startup, so this value stands whatever the base has written.
    isFriendField = false;
}

void CinematicBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) {
    ActorBuilder::BuildEntityPart(entity, partMgr);
    // Without its states the entity could not be set idle, nor ever play.
    AddPart<CinematicBehaviourStatePart, EntityBehaviourStatePart>(entity);
}

Handle<EntityNodeState> CinematicBehaviourStatePart::_CreateRootFSMState() {
    return ActorBehaviourStatePart::_CreateRootFSMState();
}

void CinematicBehaviourStatePart::_BuildFSMState(const Handle<EntityNodeState>&) {
    AddState<ActorIdleState>(Actor::eState::Idle);
}

Ref<CinematicPlayBehaviourState::cinematicStateData> CinematicPlayBehaviourState::MakeStateData(Define_UI::eMenu menu) {
    const auto data = GlobalObjectPools::instance->Get<cinematicStateData>();
    // The object comes from a shared pool and may have been used before; Startup overwrites its
    // menu, so no earlier value is carried along.
    data->Startup(menu);
    return data;
}

void CinematicPlayBehaviourState::_OnPostInitialize() {
    EntityBehaviourState::_OnPostInitialize();
    actor = owner.As<ActorEntity>();
    // Each early return leaves the remaining handles null, which is why the later methods test
    // them before use. A missing body mesh part also leaves animPart unset, so no animation
    // signals are listened to.
    if (!actor) return;
    entityBodyMeshPart = actor->GetPart<EntityBodyMeshPart>();
    if (!entityBodyMeshPart) return;
    skinnedMeshpart = entityBodyMeshPart.As<EntitySkinnedBodyMeshPart>();
    animPart = actor->AnimatorPart();
    entitySignalPart = actor->GetPart<EntitySignalDramaPart>();
    cinematicSystem = CinematicSystem::Get();
}

void CinematicPlayBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    mainCam = Platform::Camera::Main();
    if (mainCam) mainCam->SetEnabled(false);
    // The cast in _OnPostInitialize gives null for a body that is not skinned; there is then no
    // cut-scene object to show, though the camera is still switched off.
    if (skinnedMeshpart && skinnedMeshpart->cinematicChildTemplate) {
        skinnedMeshpart->cinematicChildTemplate->SetActive(true);
    }
}

void CinematicPlayBehaviourState::_OnAddEventListener() {
    EntityBehaviourState::_OnAddEventListener();
    if (animPart) animPart->partEvent()->Event_AnimationEvent.Add(this, &CinematicPlayBehaviourState::OnAnimationEvent);
    if (const auto input = InputEvents()) input->Event_UIMenuEvent.Add(this, &CinematicPlayBehaviourState::OnMenuEvent);
}

void CinematicPlayBehaviourState::_OnRemoveEventListener() {
    EntityBehaviourState::_OnRemoveEventListener();
    if (animPart) {
        animPart->partEvent()->Event_AnimationEvent.Remove(this, &CinematicPlayBehaviourState::OnAnimationEvent);
    }
    // The input events are looked up again and tested, as they may be gone by the time the state
    // stops listening.
    if (const auto input = InputEvents()) {
        input->Event_UIMenuEvent.Remove(this, &CinematicPlayBehaviourState::OnMenuEvent);
    }
}

}  // namespace Game
