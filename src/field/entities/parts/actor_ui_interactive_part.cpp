/*
 * Takes a field object through one round of editing. Picking it records its position, parent,
 * rotation, body angles and model yaws; menu events then turn it, confirm it or put it back from
 * that record. enabled_Rotation marks the object being edited: every part hears the menu, but only
 * one whose object was picked acts on it. The turn is held in three places, the node, the models
 * and the particles, which have to stay in step. Tiles are freed when a round ends by a local
 * confirm or a revert.
 */
#include "field/entities/parts/actor_ui_interactive_part.h"

#include <cmath>

#include "bootstrap/config/game_network_config.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/building_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/edit/actor_tile_check_part.h"
#include "framework/core/logger.h"
#include "framework/entity/entity_body_mesh.h"
#include "ui/fx/particles/particle_controller.h"

namespace Game {

void ActorUIInteractiveEvent::Send_HudChangeEvent(Define_UI::eHudType hudType, EntityUID buildingUID, bool isSkip) {
    SendPooled<HudChangeEvent>(Event_HudChanged, [&](HudChangeEvent& data) {
        data.hudType = hudType;
        data.buildingUID = buildingUID;
        data.isSkip = isSkip;
    });
}

void ActorUIInteractivePart::Initialize() {
    ActorPartT::Initialize();
    // The picking controller sits on the camera's node. Without a camera the handle stays empty,
    // and adding and removing the listeners both skip it.
    if (const Handle<CustomCamera> camera = FieldCamera()) {
        fieldPickingController = camera->GetNode()->GetComponent<FieldPickingController>();
    }
    currentrot = Vector3(0);
    actor = owner;
    tileControlSystem = Framework::GetGameSystem<TileControlSystem>();
    gameEntitySystem = FieldEntities();
    netConfigSystem = Framework::GetConfiguration<GameNetworkConfig>();
    movePos = {};
    particlelist.clear();
    playableAnimation = true;
}

void ActorUIInteractivePart::_OnAddEventListener() {
    if (const auto hub = InputEvents()) {
        hub->Event_UIMenuEvent.Add(this, &ActorUIInteractivePart::OnUIEvent);
        hub->Event_UIMenuCloseEvent.Add(this, &ActorUIInteractivePart::OnUICloseEvent);
    }
    if (fieldPickingController && fieldPickingController->myEvent) {
        fieldPickingController->myEvent->Event_PickingObjInfoEvent.Add(this,
                                                                       &ActorUIInteractivePart::OnObjectPickingEvent);
    }
}

// Mirrors _OnAddEventListener; a handler added there has to be removed here too.
void ActorUIInteractivePart::_OnRemoveEventListener() {
    if (const auto hub = InputEvents()) {
        hub->Event_UIMenuEvent.Remove(this, &ActorUIInteractivePart::OnUIEvent);
        hub->Event_UIMenuCloseEvent.Remove(this, &ActorUIInteractivePart::OnUICloseEvent);
    }
    if (fieldPickingController && fieldPickingController->myEvent) {
        fieldPickingController->myEvent->Event_PickingObjInfoEvent.Remove(
            this, &ActorUIInteractivePart::OnObjectPickingEvent);
    }
}

void ActorUIInteractivePart::Clear(bool isRecycle) {
    ActorPartT::Clear(isRecycle);
    particlelist.clear();
}

void ActorUIInteractivePart::AddParticle(const Handle<ParticleController>& particle) {
    // Adding the same particle again changes nothing, so callers need not keep track.
    if (std::ranges::find(particlelist, particle) == particlelist.end()) particlelist.push_back(particle);
}

void ActorUIInteractivePart::rot_Fx(float angle) {
    // Sets the yaw outright and does not add to it. Handles whose particle is gone stay in the
    // list and are passed over.
    currentrot.y = angle;
    for (const auto& particle : particlelist) {
        if (particle) particle->GetNode()->SetLocalRotation(Euler(currentrot));
    }
}

// Several meshes may belong to one entity, so each owner is listed once. Listed twice, it would be
// turned by 180 instead of 90 degrees in TurnModels. Owners without a model are left out, which
// lets callers use entityModel unchecked.
std::vector<Handle<ObjectEntity>> ActorUIInteractivePart::BodyOwners() const {
    std::vector<Handle<ObjectEntity>> owners;
    for (const auto& part : owner->GetComponentsInChildren<EntityBodyMeshPart>()) {
        const auto skinned = part.As<EntitySkinnedBodyMeshPart>();
        if (!skinned || !skinned->owner || !skinned->owner->entityModel) continue;
        if (std::ranges::find(owners, skinned->owner) == owners.end()) owners.push_back(skinned->owner);
    }
    return owners;
}

// The order counts: RevertPosition matches these bodies by index with the angles saved at picking,
// so both have to come from this same walk.
std::vector<Handle<Node>> ActorUIInteractivePart::Bodies() const {
    std::vector<Handle<Node>> bodies;
    for (const auto& part : owner->GetComponentsInChildren<EntityBodyMeshPart>()) {
        if (const auto skinned = part.As<EntitySkinnedBodyMeshPart>(); skinned && skinned->bodyGO) {
            bodies.push_back(skinned->bodyGO);
        }
    }
    return bodies;
}

void ActorUIInteractivePart::Set_ConfirmedPos() {
    // The model takes over the place where the node stands now, which makes the move final on this
    // side.
    owner->GetModel()->pos = owner->GetNode()->Position();
    enabled_Rotation = false;
    FreeTiles();
}

void ActorUIInteractivePart::RevertPosition() {
    const Handle<Node> node = owner->GetNode();
    // The parent goes back first, so that position and rotation are set under the same parent they
    // were read under.
    node->SetParent(org_Parent);
    node->SetPosition(owner->GetModel()->startPos);
    enabled_Rotation = false;
    const auto bodies = Bodies();
    // Bounded by both lists, since the number of bodies may have changed after picking. A body
    // without a saved angle is left as it is.
    for (size_t i = 0; i < bodies.size() && i < temp_PreRotationY.size(); ++i) {
        bodies[i]->SetLocalRotation(Euler(Vector3(0, temp_PreRotationY[i], 0)));
    }
    // The rotate button turns the object itself and the dial and the button both write the yaw into the models, so
    // undoing the body angles alone would leave it turned, or send its next move with a turn that is no longer seen.
    node->SetRotation(startRotation);
    for (const auto& [entity, yaw] : startYaws) {
        if (entity && entity->entityModel) entity->entityModel->rotY = yaw;
    }
    // Reads the yaw from the model, so it has to follow the loop that restores it.
    rot_Fx(owner->GetModel()->rotY);
    FreeTiles();
}

void ActorUIInteractivePart::FreeTiles() {
    for (const auto& check : owner->GetNode()->GetComponentsInChildren<ActorTileCheckPart>(true)) check->FreeTile();
}

void ActorUIInteractivePart::OnObjectPickingEvent(
    const Ref<FieldPickingController::Event::PickingObjectInfoEventData>& info) {
    // Every part hears of every pick; only the picked object's own part goes on.
    if (info->objUID != owner->uid()) return;
    enabled_Rotation = true;
    owner->GetModel()->startPos = owner->GetNode()->Position();
    // Cleared before filling, so a new pick replaces the saved angles and does not shift their
    // indexes.
    temp_PreRotationY.clear();
    for (const auto& body : Bodies()) temp_PreRotationY.push_back(body->LocalEulerAngles().y);
    startRotation = owner->GetNode()->Rotation();
    startYaws.clear();
    for (const auto& entity : BodyOwners()) startYaws.emplace_back(entity, entity->entityModel->rotY);
    editMenuType = info->EditMenuType;
    org_Parent = owner->GetNode()->Parent();
    Logger::Error("selectObj UID ===== {0}", static_cast<int64_t>(owner->uid()));
}

void ActorUIInteractivePart::OnUIEvent(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data) {
    using Menu = Define_UI::eMenu;
    using Edit = Define_UI::EditBuildingUIMenuType;
    if (!enabled_Rotation) return;
    switch (data->cur_Sel_Menu) {
        case Menu::Edit_Mode_Confirm:
        case Menu::Edit_Factory_Mode_Confirm: {
            if (editMenuType == Edit::Edit_Preview) Logger::Error("Edit_Preview");
            // Confirming acts only on an object being edited as Edit_Created; the other edit types
            // leave here unchanged.
            if (editMenuType != Edit::Edit_Created) return;
            if (!netConfigSystem) netConfigSystem = Framework::GetConfiguration<GameNetworkConfig>();
            // With the network off there is no server to ask, so the position is settled at once.
            // Otherwise the structure goes to the entity system as a move.
            if (netConfigSystem && !netConfigSystem->NetWorkUse()) return Set_ConfirmedPos();
            // An object that the server does not know yet has nothing to move.
            const auto structure = owner.As<StructureEntity>();
            const auto model = owner->GetModel<BuildingModel>();
            if (structure && model && model->net_Uid > 0) FieldEntities()->BuildingMultiMove(structure);
            return;
        }
        case Menu::Edit_Mode_Cancel:
            if (editMenuType == Edit::Edit_Created) RevertPosition();
            return;
        case Menu::Edit_Mode_Rotate:
            owner->GetNode()->Rotate(Vector3(0, 90, 0));
            // Takes the angle from the node after its turn, so the particles follow what is seen,
            // while the models are turned by the same 90 degrees.
            rot_Fx(owner->GetNode()->EulerAngles().y);
            TurnModels(90);
            return;
        default:
            return;
    }
}

// The models hold the yaw that the create, move and deploy requests carry, the one the dial writes too: each body
// under the object has turned with it, so each of their owners' yaws turns by as much, kept within the dial's span.
void ActorUIInteractivePart::TurnModels(float degrees) {
    for (const auto& entity : BodyOwners()) {
        float& yaw = entity->entityModel->rotY;
        // A yaw of 135 turned by 90 becomes 225 and is stored as -135. The result lies above -180
        // and up to 180, so a half turn is always written as 180.
        yaw = std::fmod(yaw + degrees, 360.0f);
        if (yaw > 180) yaw -= 360;
        if (yaw <= -180) yaw += 360;
    }
}

void ActorUIInteractivePart::OnUICloseEvent(const Ref<GameUserInputSystem::Event::UIMenuCloseEventData>& data) {
    // Closing the edit menu counts as cancelling. After a cancel by button, enabled_Rotation is
    // already false, so the object is not put back twice.
    if (data->cur_CloseMenu != Define_UI::eMenu::Edit_Mode || !enabled_Rotation) return;
    if (editMenuType == Define_UI::EditBuildingUIMenuType::Edit_Created) RevertPosition();
}

}  // namespace Game
