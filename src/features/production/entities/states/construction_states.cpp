// The states of a building from its construction to its opening, and of a factory at work.
#include "bootstrap/config/game_network_config.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/fx_table.h"
#include "features/production/entities/states/structure_states.h"
#include "features/production/tables/building_price_table.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/parts/actor_timer_part.h"
#include "field/entities/parts/actor_ui_interactive_part.h"
#include "field/entities/parts/effect_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/edit/actor_tile_check_part.h"
#include "field/map/picking/object_picking_system.h"
#include "framework/entity/entity_animator.h"
#include "net/game_network_system.h"
#include "packets/building_packets.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "ui/bus/ui_event.h"
#include "ui/fx/particles/effect_system.h"
#include "ui/fx/particles/particle_controller.h"

namespace Game {
namespace {

// Types not listed here pass through the constructing state without being priced, recorded on the
// map or given an effect.
bool BuildsOnSite(eBuildingType type) {
    using enum eBuildingType;
    return type == Factory || type == Farmland || type == Farm || type == House || type == Breed || type == Nature;
}

template <class T>
Ref<T> MakePooled() {
    return Framework::GetPoolObj<T>();
}

}  // namespace

// Caches the parts that the derived states use. With an owner that is no ActorEntity the handles
// stay unset, which is why the states test them before each use. Derived versions call this first,
// because they read actor right afterwards.
void StructureStateBase::_OnPostInitialize() {
    EntityBehaviourState::_OnPostInitialize();
    actor = owner.As<ActorEntity>();
    if (!actor) return;
    animPart = actor->AnimatorPart();
    effectPart = actor->EffectPart();
    timerPart = actor->TimerPart();
    uiInteractivePart = actor->GetPart<ActorUIInteractivePart>();
    effectSystem = Effects();
}

// Starts the building's start effect and leaves its handle, and its animator if it has one to
// control, on the model, where the later states pick them up. Without building data or an effect
// row nothing changes.
void StructureStateBase::_playEffect(bool _isFarmLand) {
    const Ref<BuildingModel> model = Model();
    if (!model || !model->buildingData) return;
    const auto table = Framework::RequireTable<FXTable>();
    const Ref<EffectData> effect = table->GetEffectData(model->buildingData->Fx_StartID);
    if (!effect) return;
    // Farmland shows no particles. Its own animator gets a random speed between 0.8 and 2.0, so
    // neighbouring fields do not move in step.
    if (_isFarmLand) {
        if (animPart && animPart->animator) animPart->animator->speed = Random::Range(0.8f, 2.0f);
        model->currentParticleController = nullptr;
        return;
    }
    // Only a scaleable effect takes the building's size; another keeps the fxScaleVector it finds,
    // which the constructing state sets to 1.
    if (effect->scaleable) {
        const auto& row = *model->buildingData;
        fxScaleVector =
            Vector3(static_cast<float>(row.sizeX), static_cast<float>(row.sizeY), static_cast<float>(row.sizeY));
    }
    const Handle<ParticleController> played = effectPart ? effectPart->Play(effect, false) : nullptr;
    if (played) {
        played->GetNode()->SetLocalEulerAngles({0, kEffectRotations[0], 0});
        played->GetNode()->SetLocalScale(fxScaleVector);
    }
    // Stored even when nothing was played, so the model does not keep the handle of an earlier
    // effect.
    model->currentParticleController = played;
    if (effect->AnimControllerable && played) {
        // This animator carries the effect through the whole construction: the following states
        // find it on the model and play "ConstructMid", "ConstructFinish" and "Open" on it.
        model->fx_Animator = played->GetComponentInChildren<Animator>(true);
        if (model->fx_Animator) model->fx_Animator->Play("Constructing");
    }
}

Ref<StructureConstructingBehaviourState::ConstructingStateData> StructureConstructingBehaviourState::MakeStateData(
    int64_t starttime) {
    const auto data = MakePooled<ConstructingStateData>();
    data->Startup(starttime);
    return data;
}

void StructureConstructingBehaviourState::_OnPostInitialize() {
    StructureStateBase::_OnPostInitialize();
    animCount = 1;
    reEnterCnt = -1;
    currentAnimName = "Ani_1";
    fxScaleVector = Vector3(1);
    dataModel = Model();
    tileControlSystem = Framework::GetGameSystem<TileControlSystem>();
    bodyMeshPart = actor ? actor->BodyPart() : nullptr;
}

// Prices the new building, records it on the user's map and then either starts the construction
// effect or, with no time to wait, goes straight to the finish state. The checks come first, so a
// building that fails one is left unrecorded.
void StructureConstructingBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    const Ref<BuildingModel> model = Model();
    if (!actor || actor->Kind() != eEntityType::Building || !model || !model->buildingData) return;
    const auto& row = *model->buildingData;
    if (!BuildsOnSite(row.buildingType)) return;

    // Rows with an Upgrade_Type are counted and priced under their typeID, so rows that share a
    // typeID share one count. Other rows use their own id.
    const int tableID = row.Upgrade_Type ? row.typeID : row.id;
    const Ref<userMapDataModel> map = UserMap();
    // The price depends on how many the user already has. The new one is not yet recorded, hence
    // the + 1: with two on the map, the row for level 3 is taken. Moving Add_MapData above this
    // line would shift the level.
    const auto price =
        Framework::GetTable<Building_Price_Table>()->GetPricedataWithLevel(tableID, map->Get_ObjectCount(tableID) + 1);
    // Without the row there is no build time to count down; the state then changes nothing.
    if (!price) return;
    model->priceData = price;
    map->Add_MapData(model->net_Uid, tableID, model->pos, model->rotY, model->isWorld);
    // Has to follow Add_MapData, so that the collected tiles include the new building.
    if (tileControlSystem) tileControlSystem->CollectMapData();

    model->currentBuildtime = price->build_Time;
    // A build time of 0 skips effect and HUD change and leaves the mesh as it is. The return
    // matters: the actor has already changed state, and the lines below would start a construction
    // effect for a finished building.
    if (price->build_Time < 1) {
        actor->SetActiveBehaviourState(Actor::eState::Structure_Construct_Finish);
        return;
    }
    _playEffect(false);
    // The effect stands in for the body during construction; the finish state shows the mesh
    // again.
    if (bodyMeshPart) bodyMeshPart->Show_Mesh(false);
    if (uiInteractivePart) {
        uiInteractivePart->partEvent()->Send_HudChangeEvent(Define_UI::eHudType::Text_BgText_Button, actor->uid(),
                                                            false);
    }
}

void StructureConstructingBehaviourState::_PlayAnimation() {
    if (animPart && animPart->animator) animPart->Play(currentAnimName);
}

Ref<StructureConstructSecondBehaviourState::ConstructSecondStateData>
StructureConstructSecondBehaviourState::MakeStateData(float starttime) {
    const auto data = MakePooled<ConstructSecondStateData>();
    data->Startup(starttime);
    return data;
}

void StructureConstructSecondBehaviourState::_OnPostInitialize() {
    StructureStateBase::_OnPostInitialize();
    animCount = 1;
    currentAnimName = "ConstructMid";
}

// Drives two animators: the effect's gets "ConstructMid", the body's gets a numbered clip.
// animCount starts at 1 and is raised before the name is built, so the first entry plays "Ani_2".
void StructureConstructSecondBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    const Ref<BuildingModel> model = Model();
    if (model && model->fx_Animator) model->fx_Animator->Play("ConstructMid");
    ++animCount;
    currentAnimName = "Ani_" + std::to_string(animCount);
    _PlayAnimation();
}

void StructureConstructSecondBehaviourState::_PlayAnimation() {
    if (animPart && animPart->animator) animPart->Play(currentAnimName);
}

Ref<StructureConstructFinishBehaviourState::ConstructionSkipData> StructureConstructFinishBehaviourState::MakeStateData(
    bool isSkip) {
    const auto data = MakePooled<ConstructionSkipData>();
    data->Startup(isSkip);
    return data;
}

void StructureConstructFinishBehaviourState::_OnPostInitialize() {
    StructureStateBase::_OnPostInitialize();
    bodyMeshPart = actor ? actor->BodyPart() : nullptr;
    userDB = UserDB();
    netConfig = Framework::GetConfiguration<GameNetworkConfig>();
    netSystem = GameNetworkSystem::Get();
    gameEntitySystem = FieldEntities();
}

// Shows the finished body and leaves the building waiting for the player: nothing here moves on to
// the open state, only the events handled below do.
void StructureConstructFinishBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    if (!actor || actor->Kind() != eEntityType::Building) return;
    const Ref<BuildingModel> model = Model();
    if (!model) return;
    if (bodyMeshPart) bodyMeshPart->Show_Mesh(true);
    // Without an animator from the constructing state, for example after a build time of 0, the
    // start effect is played now. That call may set fx_Animator, so the next line tests it again
    // instead of being an else.
    if (!model->fx_Animator) _playEffect(false);
    if (model->fx_Animator) model->fx_Animator->Play("ConstructFinish");
    if (uiInteractivePart) {
        uiInteractivePart->partEvent()->Send_HudChangeEvent(Define_UI::eHudType::Icon, actor->uid(), false);
    }
    // The body clip plays here only if the state was entered with skip data that says so; missing
    // data counts as no skip.
    if (const auto skip = GetStateData<ConstructionSkipData>(); skip && skip->isSkip) _PlayAnimation();
}

void StructureConstructFinishBehaviourState::_OnAddEventListener() {
    EntityBehaviourState::_OnAddEventListener();
    if (const auto events = UIEvents())
        events->Event_OnExpandStructure.Add(this, &StructureConstructFinishBehaviourState::UIEvent);
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Add(this, &StructureConstructFinishBehaviourState::UIEvent);
    }
}

// Undoes the registrations before the base class removes its own, the reverse of the order in
// which they were added.
void StructureConstructFinishBehaviourState::_OnRemoveEventListener() {
    if (const auto events = UIEvents()) {
        events->Event_OnExpandStructure.Remove(this, &StructureConstructFinishBehaviourState::UIEvent);
    }
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Remove(this, &StructureConstructFinishBehaviourState::UIEvent);
    }
    EntityBehaviourState::_OnRemoveEventListener();
}

// Plays the clip for the building's animation level, so level 2 gives "Ani_2". If the owner's
// owner has a building model, the level of that one counts instead.
void StructureConstructFinishBehaviourState::_PlayAnimation() {
    const Ref<BuildingModel> model = Model();
    if (!model || !animPart || !animPart->animator) return;
    Ref<BuildingModel> source = model;
    if (model->ownersOwner) {
        if (const auto field = model->ownersOwner->GetModel<BuildingModel>()) source = field;
    }
    if (source->buildingData) animPart->Play("Ani_" + std::to_string(source->buildingData->AnimationLevel));
}

// Both event sources share this handler. Each of the two calls casts the payload to its own type
// and does nothing when it does not match, so one event is acted on at most once.
void StructureConstructFinishBehaviourState::UIEvent(const Ref<EventData>& event) {
    OnExpandStructure(event);
    OnPicking(event);
}

// The event reaches every building listening in this state, so the uid decides which one opens.
void StructureConstructFinishBehaviourState::OnExpandStructure(const Ref<EventData>& event) {
    const auto expand = event.As<UIEventPayloads::ExpandEventData>();
    if (expand && actor && expand->uid == actor->uid()) Set_NextState(Actor::eState::Structure_Open);
}

void StructureConstructFinishBehaviourState::OnPicking(const Ref<EventData>& event) {
    const auto pick = event.As<ObjectPickingSystem::Event::UIPickingObjEventData>();
    if (!pick || !pick->actorEntity || !actor || pick->actorEntity.Get() != actor.Get()) return;
    if (actor->Kind() != eEntityType::Building) return;
    const auto model = Model();
    const eBuildingType type = model ? model->BuildingType() : eBuildingType::None;
    // Farms and factories open when picked; other types are opened through the expand event.
    if (type == eBuildingType::Farm || type == eBuildingType::Factory) Set_NextState(Actor::eState::Structure_Open);
}

// Without the network the state changes at once. With it only an open request is sent and the
// building stays in its present state here. Callers have already checked actor.
void StructureConstructFinishBehaviourState::Set_NextState(Actor::eState next) {
    if (!netConfig || !netConfig->NetWorkUse()) {
        actor->SetActiveBehaviourState(next);
        return;
    }
    if (gameEntitySystem) gameEntitySystem->NetSend_BuildingOpen(Model()->net_Uid, actor->uid());
}

void StructureOpenBehaviourState::_OnPostInitialize() {
    StructureStateBase::_OnPostInitialize();
    dataModel = Model();
    bodyMeshPart = actor ? actor->BodyPart() : nullptr;
}

// A state of passage: it shows the body, clears away the construction effect, grants the
// experience, plays the end effect and leaves for Idle, all within the entry.
void StructureOpenBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    if (!actor || actor->Kind() != eEntityType::Building) return;
    const Ref<BuildingModel> model = Model();
    if (!model || !model->buildingData) return;
    const auto& row = *model->buildingData;
    if (bodyMeshPart) bodyMeshPart->Show_Mesh(true);
    // A building whose start effect had no animator has nothing to open.
    if (model->fx_Animator) model->fx_Animator->Play("Open");
    // No + 1 here, unlike in the constructing state, because the building was recorded on the map
    // when construction began.
    const auto price =
        Framework::GetTable<Building_Price_Table>()->GetPricedataWithLevel(row.id, UserMap()->Get_ObjectCount(row.id));
    if (effectSystem && model->currentParticleController) effectSystem->FreeEffect(model->currentParticleController);
    // Cleared after the effect is freed, so that no later state frees the same one again.
    model->currentParticleController = nullptr;
    if (const auto accounts = UserAccountSys(); accounts && price) {
        // SetExp receives the new total, not the gain: 120 points and an acquire_XP of 30 pass
        // 150. Without a price row no experience is given, but the building still opens.
        accounts->SetExp(true, true, ScreenCentre(), UserAccount()->userExp + price->acquire_XP);
    }
    if (const auto hud = actor->HudPart()) hud->_FreeHud(0);
    if (effectPart) {
        if (const auto end = effectPart->Play(row.Fx_EndID, true)) {
            end->GetNode()->SetLocalScale(
                Vector3(static_cast<float>(row.sizeX), static_cast<float>(row.sizeY), static_cast<float>(row.sizeX)));
        }
    }
    // Must stay last, since it leaves this state from within its own entry.
    actor->SetActiveBehaviourState(Actor::eState::Idle);
}

void StructureOpenBehaviourState::_playEffect() {
    const Ref<BuildingModel> model = Model();
    if (!model || !model->buildingData || model->buildingData->Fx_ActiveID == 0 || !effectPart) return;
    const auto played = effectPart->Play(model->buildingData->Fx_ActiveID, false);
    if (played) played->GetNode()->SetLocalEulerAngles(Vector3(0));
    model->currentParticleController = played;
}

void StructureOpenBehaviourState::_PlayAnimation() {
    if (animPart && animPart->animator) animPart->Play(currentAnimName);
}

void StructureOpenWaitingState::_OnPostInitialize() {
    StructureStateBase::_OnPostInitialize();
    bodyMeshPart = actor ? actor->BodyPart() : nullptr;
}

// Does no waiting of its own: the state reports itself finished as soon as it is entered.
void StructureOpenWaitingState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    _NotifyFinish();
}

void StructureOpenWaitingState::_playEffect() {
    const Ref<BuildingModel> model = Model();
    if (!model || !model->buildingData || model->buildingData->Fx_ActiveID == 0 || !effectPart) return;
    const auto played = effectPart->Play(model->buildingData->Fx_ActiveID, false);
    if (played) played->GetNode()->SetLocalEulerAngles(Vector3(0));
    model->currentParticleController = played;
}

void StructureOpenWaitingState::_PlayAnimation() {
    if (animPart && animPart->animator) animPart->Play(currentAnimName);
}

// Only factories get the running effect along with the "WORK" clip; Breed and Quest buildings get
// the clip alone. A missing model counts as type None and does nothing.
void StructureWorkingBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    if (!actor || actor->Kind() != eEntityType::Building) return;
    const Ref<BuildingModel> model = Model();
    switch (model ? model->BuildingType() : eBuildingType::None) {
        case eBuildingType::Factory:
            _PlayAnimation("WORK");
            _playEffect();
            break;
        case eBuildingType::Breed:
        case eBuildingType::Quest:
            _PlayAnimation("WORK");
            break;
        default:
            break;
    }
}

// An Fx_RunID of 0 means that the building has no running effect. The handle goes to the model,
// where the working-finish state looks for it to free it, and the interactive part turns the
// particles to the building's rotation.
void StructureWorkingBehaviourState::_playEffect() {
    const Ref<BuildingModel> model = Model();
    if (!model || !model->buildingData || model->buildingData->Fx_RunID == 0 || !effectPart) return;
    const auto played = effectPart->Play(model->buildingData->Fx_RunID, false);
    model->currentParticleController = played;
    if (uiInteractivePart && played) {
        uiInteractivePart->AddParticle(played);
        uiInteractivePart->rot_Fx(model->rotY);
    }
}

void StructureWorkingBehaviourState::_PlayAnimation(const std::string& name) {
    if (animPart && animPart->animator) animPart->Play(name);
}

// The effect is freed before the finish is reported, because a state that follows may put its own
// effect in the model's handle, and that one would then be freed instead.
void StructureWorkingFinishBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    FreeOnPlayingEffect();
    _NotifyFinish();
}

void StructureWorkingFinishBehaviourState::FreeOnPlayingEffect() {
    const Ref<BuildingModel> model = Model();
    // The model keeps the handle; the next effect replaces it.
    if (effectSystem && model && model->currentParticleController) {
        effectSystem->FreeEffect(model->currentParticleController);
    }
}

void StructureWorkingFinishBehaviourState::_PlayAnimation() {
    if (animPart && animPart->animator) animPart->Play("IDLE");
}

}  // namespace Game
