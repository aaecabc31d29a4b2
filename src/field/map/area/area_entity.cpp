/*
 * An area's model takes its table row, the builder attaches the parts, and a state machine plays
 * one clip per stage of unlocking and opening. The states pass work along through the shared
 * AreaModel: the opening state stores its particle there, and later states free it on entry. The
 * waiting and complete states send a HUD change through the interactive part, and AreaHudPart
 * answers by choosing the HUD's type and filling it. The HUD handlers check the active state
 * first, so events that arrive in other states change nothing.
 */
#include "field/map/area/area_entity.h"

#include "data/player/user_database.h"
#include "data/tables/fx_table.h"
#include "data/tables/game_rule_tables.h"
#include "data/util/skip_costs.h"
#include "features/production/entities/structure_shader_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/parts/actor_timer_part.h"
#include "field/entities/parts/actor_ui_interactive_part.h"
#include "field/entities/parts/actor_upgrade_part.h"
#include "field/entities/parts/animation_event_receiver.h"
#include "field/entities/parts/body_parts.h"
#include "field/entities/parts/drama_parts.h"
#include "field/entities/parts/effect_part.h"
#include "field/map/edit/actor_tile_check_part.h"
#include "field/map/models/expand_area_model.h"
#include "field/map/picking/object_picking_system.h"
#include "field/map/tables/expandmap_table.h"
#include "framework/core/framework.h"
#include "framework/entity/entity_animator.h"
#include "framework/util/game_math.h"
#include "platform/core/random.h"
#include "platform/scene/layers.h"
#include "platform/scene/type.h"
#include "ui/fx/particles/effect_system.h"

namespace Game {
namespace {

using eState = Actor::eState;
using eHudType = Define_UI::eHudType;

constexpr int kHudSound = 10001;
// The one body used for every area, whatever its row named.
constexpr const char* kAreaBody = "Area_02";

}  // namespace

// The model.

void AreaModel::Startup(EntityUID uid, const Ref<ExpandMapAreaData>& row) {
    // The row is held by reference, so this changes the table's own object for whoever else holds
    // it. It precedes the base Startup, which then receives the row with the name in place.
    row->resName = kAreaBody;
    ActorModel::Startup(uid, row);
    isFriendField = false;
    expandMapData = row;
    // Reset here so that a model started again does not carry the flag over.
    entityLoaded = false;
}

void AreaModel::Initialize() {
    BuildingModel::Initialize();
    // Set after the base has initialized, so Expand is the kind that stays.
    SetKind(eEntityType::Expand);
}

// The builder.

void AreaBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) {
    // The structure's own parts come first, and the area's are added after them.
    StructureBuilder::BuildEntityPart(entity, partMgr);
    AddPart<ExpandAreaBehaviourStatePart, EntityBehaviourStatePart>(entity);
    AddPart<ActorColliderPart, EntityColliderPart>(entity);
    AddPart<StructureShaderPart, ActorShaderPart>(entity);
    AddPart<ActorUpgradePart>(entity);
    AddPart<ActorSignalDramaPart, EntitySignalDramaPart>(entity);
    AddHudPart<AreaHudPart>(entity);
    // The open-wait and complete states send their HUD changes through this part and AreaHudPart
    // listens to it; without it the HUD would not react to a change of state.
    AddPart<ActorUIInteractivePart>(entity);
}

void ExpandAreaBehaviourStatePart::_BuildFSMState(const Handle<EntityNodeState>& root) {
    // The structure's states are registered first, so the area keeps them and adds its own eight
    // under separate keys.
    StructureBehaviourStatePart::_BuildFSMState(root);
    AddState<ExpandAreaUnlockingBehaviorState>(eState::ExpandArea_Unlocking);
    AddState<ExpandAreaUnlockBehaviorState>(eState::ExpandArea_Unlock);
    AddState<ExpandAreaUnlockTouchableBehaviorState>(eState::ExpandArea_Unlock_Touchable);
    AddState<ExpandAreaOpeningBehaviourState>(eState::ExpandArea_Opening);
    AddState<ExpandAreaOpenWaitBehaviourState>(eState::ExpandArea_OpenWait);
    AddState<ExpandAreaOpenCompleteBehaviourState>(eState::ExpandArea_OpenComplete);
    AddState<ExpandAreaOpenEffectBehaviourState>(eState::ExpandArea_OpenEffect);
    AddState<ExpandAreaOpenBehaviourState>(eState::ExpandArea_Open);
}

// The states.

void ExpandAreaStateBase::_OnPostInitialize() {
    EntityBehaviourState::_OnPostInitialize();
    actor = owner.As<ActorEntity>();
    if (!actor) return;
    animPart = actor->AnimatorPart();
    timerPart = actor->TimerPart();
    uiInteractivePart = actor->GetPart<ActorUIInteractivePart>();
    dataModel = actor->GetModel<AreaModel>();
    effectPart = actor->EffectPart().As<ActorEffectPart>();
    effectSystem = Effects();
    userDB = UserDB();
}

void ExpandAreaStateBase::_OnAddEventListener() {
    EntityBehaviourState::_OnAddEventListener();
    // Only states that ask for clip events subscribe. The handler is a single base method that
    // forwards to the virtual OnAnimationEvent, so adding and removing name the same function for
    // every state.
    if (ListensToAnimation() && animPart) {
        animPart->partEvent()->Event_AnimationEvent.Add(this, &ExpandAreaStateBase::OnAnimation);
    }
}

void ExpandAreaStateBase::_OnRemoveEventListener() {
    if (animPart) animPart->partEvent()->Event_AnimationEvent.Remove(this, &ExpandAreaStateBase::OnAnimation);
    EntityBehaviourState::_OnRemoveEventListener();
}

void ExpandAreaStateBase::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    // The clip starts on entry. Derived states do their own work around this call: effects are
    // freed before it, and the timer and HUD follow it.
    _PlayAnimation();
}

void ExpandAreaStateBase::_PlayAnimation() {
    if (const char* name = AnimationName(); name && animPart) animPart->Play(name);
}

// The particle is started by one state and freed by another, so its handle lives on the model.
// Clearing it after the release makes a repeated call do nothing.
void ExpandAreaStateBase::FreePlayingEffect() {
    if (!effectSystem || !dataModel || !dataModel->currentParticleController) return;
    effectSystem->FreeEffect(dataModel->currentParticleController);
    dataModel->currentParticleController = nullptr;
}

Ref<ExpandAreaUnlockingBehaviorState::ExpandUnlockingStateData> ExpandAreaUnlockingBehaviorState::MakeStateData(
    Actor::eState state) {
    const auto data = Framework::GetPoolObj<ExpandUnlockingStateData>();
    // The object comes from a pool and may hold the state of its last use, so Startup must
    // overwrite it.
    data->Startup(state);
    return data;
}

// Of the clip events only the end of the clip counts: it moves the area on to waiting. Other event
// data fails one of the two casts and is ignored.
void ExpandAreaOpeningBehaviourState::OnAnimationEvent(const Ref<EventData>& data) {
    const auto event = data.As<EntityAnimatorEvent::AnimationEvent>();
    if (event && event->clipEventData.As<AniEventEndAnimation>())
        actor->SetActiveBehaviourState(eState::ExpandArea_OpenWait);
}

void ExpandAreaOpeningBehaviourState::_playEffect(bool isFarmLand) {
    if (!dataModel || !dataModel->expandMapData) return;
    if (isFarmLand) {
        // A farmland's cell plays no effect; its clip runs at a pace of its own, as a farmland's building does.
        if (animPart && animPart->animator) animPart->animator->speed = Random::Range(0.8f, 2.0f);
        return;
    }
    if (!effectPart) return;
    // The handle is stored so that the next state's entry can stop the effect. When nothing was
    // played, the model's previous handle is left alone.
    if (const auto particle = effectPart->Play(dataModel->expandMapData->Fx_StartID, false)) {
        dataModel->currentParticleController = particle;
    }
}

void ExpandAreaOpenWaitBehaviourState::_OnEnter() {
    // The opening effect must end before the waiting clip begins.
    FreePlayingEffect();
    ExpandAreaStateBase::_OnEnter();
    if (!dataModel || !dataModel->expandMapData) return;
    // The opening record is found by the cell's grid position. Without one the timer is not
    // started, but the HUD is still requested.
    const auto record =
        userDB->expandAreaModel->GetExpandAreaData(dataModel->expandMapData->indexX, dataModel->expandMapData->indexY);
    if (record && timerPart) timerPart->runTimer(record->endTimeTicks);
    if (uiInteractivePart)
        uiInteractivePart->partEvent()->Send_HudChangeEvent(eHudType::BgText_Button, actor->uid(), false);
}

void ExpandAreaOpenCompleteBehaviourState::_OnEnter() {
    FreePlayingEffect();
    ExpandAreaStateBase::_OnEnter();
    if (uiInteractivePart) uiInteractivePart->partEvent()->Send_HudChangeEvent(eHudType::Icon, actor->uid(), false);
}

void ExpandAreaOpenCompleteBehaviourState::_OnExit() {
    // Releases HUD slot 0, the same slot that AreaHudPart obtains, so the complete icon does not
    // outlive its state.
    if (const auto hud = actor ? actor->HudPart() : nullptr) hud->_FreeHud(0);
    EntityBehaviourState::_OnExit();
}

void ExpandAreaOpenEffectBehaviourState::_OnEnter() {
    FreePlayingEffect();
    ExpandAreaStateBase::_OnEnter();
}

void ExpandAreaOpenBehaviourState::_OnEnter() {
    FreePlayingEffect();
    ExpandAreaStateBase::_OnEnter();
    // From here on, layer masks that include Terrain also take in the opened cell.
    GO::SetLayer(actor->GetNode(), Layers::NameToLayer("Terrain"), true);
}

// The HUD.

void AreaHudPart::Initialize() {
    ActorHudPart::Initialize();
    // Null when the owner is not an AreaEntity; the handlers test it and then do nothing.
    areaentity = owner.As<AreaEntity>();
}

void AreaHudPart::_OnAddEventListener() {
    ActorHudPart::_OnAddEventListener();
    // Both sources are optional and checked separately, so a missing picking system does not cost
    // the part its own HUD events.
    if (const auto ui = owner ? owner->GetPart<ActorUIInteractivePart>() : nullptr) {
        ui->partEvent()->Event_HudChanged.Add(this, &AreaHudPart::OnEventHudChange);
    }
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Add(this, &AreaHudPart::HudPickingEvent);
    }
}

void AreaHudPart::_OnRemoveEventListener() {
    if (const auto ui = owner ? owner->GetPart<ActorUIInteractivePart>() : nullptr) {
        ui->partEvent()->Event_HudChanged.Remove(this, &AreaHudPart::OnEventHudChange);
    }
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Remove(this, &AreaHudPart::HudPickingEvent);
    }
    // The base is undone last, the reverse of the order in which the listeners were added.
    ActorHudPart::_OnRemoveEventListener();
}

// Runs for picks of other objects too: picking this area shows the text with its button, and
// picking anything else brings it back to plain text. Areas that are not waiting ignore it.
void AreaHudPart::HudPickingEvent(const Ref<EventData>& data) {
    const auto pick = data.As<ObjectPickingSystem::Event::UIPickingObjEventData>();
    if (!pick || !areaentity || areaentity->ActiveState() != eState::ExpandArea_OpenWait) return;
    if (!hud) _GetHud(0);
    const bool picked = pick->actorEntity == areaentity.As<ActorEntity>();
    Set_Structure_HUD_Type(picked ? eHudType::BgText_Button : eHudType::BgText, 0, kHudSound);
}

void AreaHudPart::OnEventHudChange(const Ref<ActorUIInteractiveEvent::HudChangeEvent>& data) {
    // The event carries the building's uid, and one meant for another building is dropped.
    if (!areaentity || data->buildingUID != areaentity->uid()) return;
    const eState state = areaentity->ActiveState();
    if (state != eState::ExpandArea_OpenWait && state != eState::ExpandArea_OpenComplete) return;
    // The HUD is obtained on first need and reused afterwards.
    if (!hud) _GetHud(0);
    Set_Structure_HUD_Type(data->hudType, 0, kHudSound);
    // Filled after the type is set, so the values go to the HUD in its new form.
    SetHudData();
}

// A complete area shows only an icon. A waiting one shows the time left and the price to skip it,
// both computed from the same openTimeLeft so that the labels agree.
void AreaHudPart::SetHudData() {
    if (!hud || !areaentity) return;
    const Ref<AreaModel> model = areaentity->areaModel();
    if (areaentity->ActiveState() == eState::ExpandArea_OpenComplete) {
        hud->SetEventIconImage("Icon_Common_Build_Active_Complete");
    } else if (areaentity->ActiveState() == eState::ExpandArea_OpenWait && model) {
        hud->Time_LabelU->SetText(ChangeTimeString(model->openTimeLeft));
        hud->Cash_LabelU->SetText(std::to_string(
            Util_GameMath::CalculateSkipCashByTicks(model->openTimeLeft, eConstantType::Immediately_Time_AreaExtend)));
    }
}

}  // namespace Game
