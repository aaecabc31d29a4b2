// Ties a structure to edit mode: remembers where it stood, turns it, and confirms or undoes its move.
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "field/entities/actor/actor_part.h"
#include "field/entities/parts/animation_event_receiver.h"
#include "field/map/picking/field_picking_controller.h"
#include "ui/define_ui.h"

namespace Game {

class ActorEffectPart;
class GameEntitySystem;
class GameNetworkConfig;
class ParticleController;
class TileControlSystem;

// Carries a state's wish for another HUD to the HUD part.
class ActorUIInteractiveEvent : public ActorEvent {
public:
    struct HudChangeEvent : EventData {
        Define_UI::eHudType hudType{};
        EntityUID buildingUID;
        bool isSkip = false;
    };

    void Send_HudChangeEvent(Define_UI::eHudType hudType, EntityUID buildingUID, bool isSkip);

    Handlers<Ref<HudChangeEvent>> Event_HudChanged;
};

class ActorUIInteractivePart : public ActorPartT<ActorUIInteractiveEvent> {
public:
    void Initialize() override;
    void Clear(bool isRecycle) override;

    // Idle effects, which turn with the structure.
    void AddParticle(const Handle<ParticleController>& particle);
    void rot_Fx(float angle);

    void Set_ConfirmedPos();
    void RevertPosition();
    void PickingAnimation(const Vector3& target) {}
    void callBackSequenceFinish() { playableAnimation = true; }

    bool playableAnimation = true;
    // The structure has been picked up.
    bool enabled_Rotation = false;
    float currentYAngle = 0;
    Define_UI::EditBuildingUIMenuType editMenuType{};
    std::vector<Handle<ParticleController>> particlelist;
    Handle<ActorEffectPart> effectpart;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void OnObjectPickingEvent(const Ref<FieldPickingController::Event::PickingObjectInfoEventData>& info);
    void OnUIEvent(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data);
    void OnUICloseEvent(const Ref<GameUserInputSystem::Event::UIMenuCloseEventData>& data);
    void Confirm();
    std::vector<Handle<Node>> Bodies() const;
    std::vector<Handle<ObjectEntity>> BodyOwners() const;
    void TurnModels(float degrees);
    void FreeTiles();

    Vector3 currentrot{0};
    Handle<ActorEntity> actor;
    Handle<FieldPickingController> fieldPickingController;
    Handle<TileControlSystem> tileControlSystem;
    Handle<GameEntitySystem> gameEntitySystem;
    Handle<GameNetworkConfig> netConfigSystem;
    // The game ships no pick curve, so the profile stays empty and a pick plays no curve.
    std::optional<AnimationCurveEventProfile> _animationCurveProfile;
    std::vector<float> temp_PreRotationY;
    // How the object and each entity it carries were turned when it was picked, for an undo.
    Quaternion startRotation = Euler(Vector3(0));
    std::vector<std::pair<Handle<ObjectEntity>, float>> startYaws;
    Handle<Node> org_Parent;
    std::array<int, 2> movePos{};
};

}  // namespace Game
