#include "field/entities/parts/actor_ui_interactive_part.h"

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
    // TODO(map): fieldPickingController = the FieldPickingController on the parent of the field camera.
    currentrot = Vector3(0);
    particlelist.clear();
    playableAnimation = true;
}

void ActorUIInteractivePart::_OnAddEventListener() {
    // TODO(map): OnUIEvent on GameUserInputSystem's Event_UIMenuEvent, OnUICloseEvent on its Event_UIMenuCloseEvent
    // and OnObjectPickingEvent on the picking controller's Event_PickingObjInfoEvent.
}

void ActorUIInteractivePart::_OnRemoveEventListener() {
    // TODO(map): remove the three handlers that _OnAddEventListener registers.
}

void ActorUIInteractivePart::Clear(bool isRecycle) {
    ActorPartT::Clear(isRecycle);
    particlelist.clear();
}

void ActorUIInteractivePart::AddParticle(const Handle<ParticleController>& particle) {
    if (std::ranges::find(particlelist, particle) == particlelist.end()) particlelist.push_back(particle);
}

void ActorUIInteractivePart::rot_Fx(float angle) {
    currentrot.y = angle;
    for (const auto& particle : particlelist) {
        if (particle) particle->GetNode()->SetLocalRotation(Euler(currentrot));
    }
}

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
    owner->GetModel()->pos = owner->GetNode()->Position();
    enabled_Rotation = false;
    FreeTiles();
}

void ActorUIInteractivePart::RevertPosition() {
    const Handle<Node> node = owner->GetNode();
    node->SetParent(org_Parent);
    node->SetPosition(owner->GetModel()->startPos);
    enabled_Rotation = false;
    const auto bodies = Bodies();
    for (size_t i = 0; i < bodies.size() && i < temp_PreRotationY.size(); ++i) {
        bodies[i]->SetLocalRotation(Euler(Vector3(0, temp_PreRotationY[i], 0)));
    }
    FreeTiles();
}

void ActorUIInteractivePart::FreeTiles() {
    // TODO(map): FreeTile() of every ActorTileCheckPart under the object.
}

void ActorUIInteractivePart::OnObjectPickingEvent(const Ref<EventData>& event) {
    // TODO(map): for a PickingObjectInfoEventData whose objUID is the owner's: enabled_Rotation, startPos, the bodies'
    // local y angles into temp_PreRotationY, editMenuType from the payload, org_Parent, and the error-level log
    // "selectObj UID =====" with the uid.
}

void ActorUIInteractivePart::OnUIEvent(const Ref<EventData>& event) {
    // TODO(map): the edit menu's confirm (25, 26), cancel (27) and rotate (24) buttons for a UIMenuBtnEventData.
}

void ActorUIInteractivePart::OnUICloseEvent(const Ref<EventData>& event) {
    // TODO(map): closing Edit_Mode (23) while picked with Edit_Created calls RevertPosition.
}

}  // namespace Game
