// The states of a crop field, and of the crop that grows on it.
#include "bootstrap/config/game_config.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/fx_table.h"
#include "data/tables/items_table.h"
#include "features/production/entities/hud/structure_hud_parts.h"
#include "features/production/entities/states/structure_states.h"
#include "features/production/entities/structure_entity.h"
#include "features/quests/models/tutorial_data_model.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/hud/hud_system.h"
#include "field/entities/parts/actor_timer_part.h"
#include "field/entities/parts/actor_ui_interactive_part.h"
#include "field/entities/parts/effect_part.h"
#include "framework/entity/entity_animator.h"
#include "framework/util/date_time_util.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/particles/particle_controller.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

constexpr int kNotOpenEffect = 10050;
constexpr int kOpenedEffect = 10049;
constexpr int kCropStartEffect = 10021;
constexpr int kActivationIcon = 2008;
constexpr int kCoral = 5;
// Compared with a row's typeID and also passed to the hud system as the id of the hud to hide.
constexpr int kTutorialField = 1001;
// One tick is 100 nanoseconds.
constexpr int64_t kTicksPerSecond = 10'000'000;

// Reads the actor unchecked, so call it only from a state that has its owner.
int EntityID(const Handle<ActorEntity>& actor) {
    return static_cast<int>(actor->uid());
}

}  // namespace

Ref<FarmlandData> FarmlandStateBase::Row() const {
    const auto field = Field();
    return field ? field->FarmlandRow() : nullptr;
}

void FarmlandStateBase::SetWorkingEffect(bool working) {
    if (animPart && animPart->coralFactoryEffectController) {
        animPart->coralFactoryEffectController->SetWorkingEffcect(working);
    }
}

// An effect that destroys itself is left to run out, and only lasting ones are handed back. The
// caller's own handle is cleared in either case, so a second call does nothing.
void FarmlandStateBase::Free(Handle<ParticleController>& effect) {
    if (effect && !effect->isAutoDestroy && effectPart) effectPart->FreeEffect(effect);
    effect = nullptr;
}

void FarmlandBehaviourNotopenState::_OnPostInitialize() {
    FarmlandStateBase::_OnPostInitialize();
    if (actor) hudPart = actor->GetPart<FarmlandHudPart, ActorHudPart>();
    userAccountSystem = UserAccountSys();
}

// Shows a field that can be activated: two lasting effects, and a hud with the activation text.
// The model and row are taken afresh, since both can differ from those of the last entry.
void FarmlandBehaviourNotopenState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    farmlandModel = Field();
    farmlandData = Row();
    const auto& field = farmlandModel;
    const auto& row = farmlandData;
    SetWorkingEffect(false);
    if (!field || !row) return;
    // A field in an area not yet reached stays in this state with neither effects nor hud. With
    // openArea 3, a field of terrain 4 stops here and one of terrain 3 goes on.
    if (field->terrainID > UserAccount()->openArea) return;

    if (effectPart) {
        // An area's opening enters this state again on a field that is already in it, to lay out the fields that it
        // has just made reachable. The pair of the entry before goes first: played over, it would never be freed, and
        // the field would twinkle for activation after it has been activated.
        Free(particleController);
        Free(particleController2);
        particleController = effectPart->Play(kNotOpenEffect, false);
        // With no idle effect in the row the second handle stays null, as Free has just cleared
        // it.
        if (row->Fx_IdleID != 0) particleController2 = effectPart->Play(row->Fx_IdleID, false);
    }
    if (!hudPart) return;
    const Handle<Hud_PGUI> hud = hudPart->EnsureHud(0);
    hudPart->Set_Structure_HUD_Type(Define_UI::eHudType::ActivatePoint, 0, ActorHudPart::kClickSound);
    if (hud) {
        // Only a row whose output is kCoral gets the coral text; any other output gets the seaweed
        // one.
        hud->ActiveTextU->SetText(LocalString::Get(row->output_item_ID == kCoral
                                                       ? "UiPopupBuildingManagerCoralActivation"
                                                       : "UiPopupBuildingManagerSeaweedActivation"));
        hud->SetMainIconImage(kActivationIcon);
    }
    // A missing tutorial model counts as a tutorial not done, so the tutorial field's hud is then
    // hidden as well.
    const auto tutorials = UserDB()->m_cTutorialDataModel;
    const bool factoryTutorialDone = tutorials && tutorials->m_dicTriggerTutoInfos.Get(eTutoTriggerType::TutoFactory);
    if (!factoryTutorialDone && row->typeID == kTutorialField) {
        if (const auto huds = Framework::GetGameSystem<HudSystem>()) huds->SetHudOnOff(kTutorialField, false);
    }
}

// The two lasting effects must be freed here, as no later state holds their handles. The opening
// effect is played without keeping its handle, so nothing in this class frees it.
void FarmlandBehaviourNotopenState::_OnExit() {
    Free(particleController);
    Free(particleController2);
    if (effectPart) effectPart->Play(kOpenedEffect, true);
    EntityBehaviourState::_OnExit();
}

void FarmlandBehaviourIdleState::_OnPostInitialize() {
    FarmlandStateBase::_OnPostInitialize();
    if (actor) hudPart = actor->GetPart<FarmlandHudPart, ActorHudPart>();
}

// ReflashEffect frees whatever effect the handle still holds before playing, so entering again
// does not pile up idle effects.
void FarmlandBehaviourIdleState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    ReflashEffect();
    if (hudPart) hudPart->CallHudAtState(EntityID(actor), true);
    if (animPart) animPart->Play("Idle");
    SetWorkingEffect(false);
}

void FarmlandBehaviourIdleState::_OnExit() {
    Free(particleController);
    EntityBehaviourState::_OnExit();
}

// Frees before it plays, so it can be called at any time while the state is active. The row is
// read again on each call, which lets a changed Fx_RunID take effect. Without a row or an effect
// part the field is left with no idle effect.
void FarmlandBehaviourIdleState::ReflashEffect() {
    Free(particleController);
    const auto row = Row();
    if (row && effectPart) particleController = effectPart->Play(row->Fx_RunID, false);
}

// Plays no clip; it only switches the body from its working effects back to its idle ones.
void FarmlandBehaviourIdleState::ReflashIdleAnimState() {
    SetWorkingEffect(false);
}

void FarmlandBehaviourConstructState::_OnPostInitialize() {
    FarmlandStateBase::_OnPostInitialize();
    uiEventInteractiveSystem = UIBus();
}

// The working look comes before the checks, so a field without a product record, or with item id
// 0, still shows it but gets no timer, gauge or growth effect.
void FarmlandBehaviourConstructState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    const auto field = Field();
    SetWorkingEffect(true);
    if (animPart) animPart->Play("Work");
    if (!field || !field->net_FarmlandProduct || field->net_FarmlandProduct->product().itemid() == 0) return;
    const auto& product = field->net_FarmlandProduct->product();
    // The timer takes the end moment in ticks, so entering late in the growth leaves only the
    // remaining time to wait.
    if (timerPart) timerPart->runTimer(product.endtimeticks());
    const auto row = Row();
    if (uiEventInteractiveSystem) {
        uiEventInteractiveSystem->Send_Event_OnFishGaugeOnOff(Define_UI::eMenu::Farmland, product.endtimeticks(),
                                                              row ? row->time : 0, false, EntityID(actor));
    }
    if (row && row->Fx_StartID != 0 && effectPart) {
        // Growth effects have consecutive ids from Fx_StartID on. Each entry begins again at the
        // first, however far ChangeAniState had moved the index.
        AnimationIndex = 0;
        particleController = effectPart->Play(row->Fx_StartID + AnimationIndex, false);
    }
}

// The timer is stopped first because _OnEnter can return before it starts a new one, and the old
// countdown would then go on for a product that is gone.
void FarmlandBehaviourConstructState::_OnReEnter() {
    if (timerPart) timerPart->StopTimer();
    // The growth effect of the entry before would otherwise stay on beside the new one.
    Free(particleController);
    _OnEnter();
}

// Steps through the growth effects and wraps at AnimationLevel. With Fx_StartID 500 and
// AnimationLevel 3 the ids run 500, 501, 502 and then 500 again. A row with a start id of 0 has no
// growth effects and is left alone.
void FarmlandBehaviourConstructState::ChangeAniState() {
    const auto row = Row();
    if (!row || row->Fx_StartID == 0 || !effectPart) return;
    ++AnimationIndex;
    if (AnimationIndex >= row->AnimationLevel) AnimationIndex = 0;
    // Releases the old effect directly and not through Free, as it passes 0.5 along; the handle is
    // overwritten by the next line.
    if (particleController && !particleController->isAutoDestroy) effectPart->FreeEffect(particleController, 0.5f);
    particleController = effectPart->Play(row->Fx_StartID + AnimationIndex, false);
}

// Takes back the gauge that _OnEnter turned on, under the same entity id. The message goes out
// even when that entry returned before showing a gauge.
void FarmlandBehaviourConstructState::_OnExit() {
    if (uiEventInteractiveSystem) {
        uiEventInteractiveSystem->Send_Event_OnFishGaugeOnOff(Define_UI::eMenu::Farmland, 0, 0, true, EntityID(actor));
    }
    Free(particleController);
    EntityBehaviourState::_OnExit();
}

Ref<FarmlandBehaviourHarvestState::FarmLandSkipData> FarmlandBehaviourHarvestState::MakeStateData(bool isSkip) {
    const auto data = Framework::GetPoolObj<FarmLandSkipData>();
    // A pooled object may still hold the value of an earlier use, so the flag is written on each
    // call.
    data->isSkip = isSkip;
    return data;
}

void FarmlandBehaviourHarvestState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    const auto row = Row();
    // The last argument is true as soon as the entry was given state data, whatever its isSkip
    // holds.
    if (uiInteractivePart) {
        uiInteractivePart->partEvent()->Send_HudChangeEvent(Define_UI::eHudType::Icon, actor->uid(),
                                                            GetStateData<StateData>() != nullptr);
    }
    // Shows the last growth effect, counted from 0: with AnimationLevel 3 it is Fx_StartID + 2,
    // the same one that ChangeAniState reaches before it wraps.
    if (row && effectPart) particleController = effectPart->Play(row->Fx_StartID + row->AnimationLevel - 1, false);
}

// The ripe effect is freed before the row's Fx_ActiveID effect plays, so the two do not overlap.
// No handle to the second one is kept.
void FarmlandBehaviourHarvestState::_OnExit() {
    Free(particleController);
    const auto row = Row();
    if (row && effectPart) effectPart->Play(row->Fx_ActiveID, true);
    EntityBehaviourState::_OnExit();
}

Ref<CropsProducingBehaviourState::cropsProducingStateData> CropsProducingBehaviourState::MakeStateData(bool reConnect) {
    const auto data = Framework::GetPoolObj<cropsProducingStateData>();
    data->Startup(reConnect);
    return data;
}

void CropsProducingBehaviourState::_OnPostInitialize() {
    StructureStateBase::_OnPostInitialize();
    dataModel = Model();
    farmland = dataModel && dataModel->ownersOwner ? dataModel->ownersOwner.As<StructureEntity>() : nullptr;
}

// Starts or resumes a crop's growth from the record held by its field, since the times are the
// field's and not the crop's. A crop whose time has already run out goes straight to the finish
// state; the others get a timer and a growth effect.
void CropsProducingBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    const Ref<BuildingModel> crop = Model();
    if (effectPart) effectPart->Play(kCropStartEffect, true);
    // A product time of 0 or less stops here. The comparison below can therefore count on a
    // positive limit, and a passed time of 0, as without a timer part, cannot finish the crop.
    if (!crop || !crop->items_Data || crop->items_Data->product_Time <= 0) return;
    const auto field = crop->ownersOwner ? crop->ownersOwner->GetModel<FarmlandModel>() : nullptr;
    // A crop whose field has no record yet stays here without a timer.
    if (!field || !field->net_FarmlandProduct) return;
    const auto& product = field->net_FarmlandProduct->product();
    const int64_t passed = timerPart ? timerPart->Get_syncTimeForActor(crop) : 0;
    // The limit is worked out in ticks: a product_Time of 60 gives 600,000,000. It needs 64 bits,
    // since 32 would overflow from 215 seconds on. A start time below one second counts as not
    // set.
    if (DateTimeUtil::ticksToSec(product.starttimeticks()) > 0 &&
        passed >= int64_t{crop->items_Data->product_Time} * kTicksPerSecond) {
        actor->SetActiveBehaviourState(Actor::eState::Crop_ProduceFinish);
        _NotifyFinish();
        // Without this return a timer and a growth effect would be started for a crop that has
        // already moved to the finish state.
        return;
    }
    if (timerPart) timerPart->runTimer(product.endtimeticks());
    _playEffect();
}

// The effect id comes from the field's building data, not from the crop. Random speed and rotation
// keep crops that start together from looking alike.
void CropsProducingBehaviourState::_playEffect() {
    const Ref<BuildingModel> crop = Model();
    const auto field = crop && crop->ownersOwner ? crop->ownersOwner->GetModel<BuildingModel>() : nullptr;
    if (!field || !field->buildingData) return;
    if (animPart && animPart->animator) animPart->animator->speed = Random::Range(0.8f, 2.0f);
    const auto played = effectPart ? effectPart->Play(field->buildingData->Fx_StartID, false) : nullptr;
    // The index must stay within 0 to 3, the four entries of kEffectRotations, as at() throws
    // beyond them.
    const int index = Random::Range(0, 4);
    if (played) played->GetNode()->SetLocalEulerAngles({0, kEffectRotations.at(index), 0});
    // Kept on the crop's model and not in this state, so that the finish state can free it.
    crop->currentParticleController = played;
}

void CropsProducingBehaviourState::_PlayAnimation() {
    if (animPart && animPart->animator) animPart->Play(currentAnimName);
}

// A change of clip only: the timer and the growth effect held by the crop's model are not touched
// here.
void CropsProducingSecondBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    _PlayAnimation();
}

void CropsProducingSecondBehaviourState::_PlayAnimation() {
    if (animPart && animPart->animator) animPart->Play(currentAnimName);
}

Ref<CropsProduceFinishBehaviourState::CropSkipStateData> CropsProduceFinishBehaviourState::MakeStateData(bool isSkip) {
    const auto data = Framework::GetPoolObj<CropSkipStateData>();
    data->isSkip = isSkip;
    return data;
}

void CropsProduceFinishBehaviourState::_OnPostInitialize() {
    StructureStateBase::_OnPostInitialize();
    userDB = UserDB();
    modeConfiguration = Framework::GetConfiguration<ModeConfigurationSystem>();
}

// Marks the crop's field as ready to harvest. While the map is edited no icon is asked for, but
// the rest still runs; a missing configuration counts as not editing.
void CropsProduceFinishBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    const bool editing = modeConfiguration && modeConfiguration->testMode() == ModeConfigurationSystem::eTestMode::Edit;
    if (!editing && uiInteractivePart) {
        uiInteractivePart->partEvent()->Send_HudChangeEvent(Define_UI::eHudType::Icon, actor->uid(), false);
    }
    if (!actor || actor->Kind() != eEntityType::Building) return;
    const Ref<BuildingModel> crop = Model();
    const auto field = crop && crop->ownersOwner ? crop->ownersOwner->GetModel<BuildingModel>() : nullptr;
    // Only a field that still names a crop is made harvestable. Otherwise the crop is not
    // registered and its growth effect is not freed here, though the clip below still plays.
    if (field && field->currentCropID > 0) {
        userDB->userHouseModel->AddCropStructure(crop);
        field->canHarvest = true;
        if (crop->currentParticleController && effectPart) effectPart->FreeEffect(crop->currentParticleController);
    }
    _PlayAnimation();
}

// The clip number is the AnimationLevel of the field's building data, so level 3 plays "Ani_3".
// Without that data the body keeps its present clip.
void CropsProduceFinishBehaviourState::_PlayAnimation() {
    const Ref<BuildingModel> crop = Model();
    const auto field = crop && crop->ownersOwner ? crop->ownersOwner->GetModel<BuildingModel>() : nullptr;
    if (field && field->buildingData && animPart && animPart->animator) {
        animPart->Play("Ani_" + std::to_string(field->buildingData->AnimationLevel));
    }
}

}  // namespace Game
