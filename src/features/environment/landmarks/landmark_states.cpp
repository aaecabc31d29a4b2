/*
 * Plays the animations and effects of a landmark's states and, at the end of the last one, picks
 * the state that follows. The base class looks up the actor's parts once, while the building model
 * and its table row are read anew at each use, and a missing one means that there is nothing to
 * play. The opening state chains its effects through Callback_PlayFinish and then tells the window
 * to go on; the finishing state waits for its own effect in the same way. The ice crystal leaves
 * the idle, opening and finishing entries early, with a trigger in place of effects.
 */
#include "features/environment/landmarks/landmark_states.h"

#include "data/account/user_account_system.h"
#include "features/environment/landmarks/landmark_hud_part.h"
#include "features/environment/landmarks/windows/ui_landmark_hud_window.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "field/entities/parts/actor_timer_part.h"
#include "field/entities/parts/effect_part.h"
#include "framework/core/framework.h"
#include "platform/animation/animator.h"
#include "ui/bus/ui_event.h"
#include "ui/fx/particles/effect_system.h"
#include "ui/fx/particles/particle_controller.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

constexpr int kIceCrystalArea = 6;
constexpr int kLighthouseArea = 4;
constexpr int kFinishSound = 10203;
constexpr float kLingerSeconds = 0.5f;

}  // namespace

void LandMarkStateBase::_OnPostInitialize() {
    EntityBehaviourState::_OnPostInitialize();
    actor = owner.As<ActorEntity>();
    animPart = owner->GetPart<EntityAnimatorPart>();
    effectPart = owner->GetPart<EntityEffectPart>();
    hudPart = actor ? actor->HudPart().As<LandmarkHudPart>() : nullptr;
}

// Read from the owner each time rather than kept from the set-up: going home rebuilds the field and hands the
// landmark a new model.
Ref<BuildingModel> LandMarkStateBase::Model() const {
    return actor ? actor->GetModel<BuildingModel>() : nullptr;
}

bool LandMarkStateBase::IsIceCrystal() const {
    const auto model = Model();
    return model && model->terrainID == kIceCrystalArea;
}

void LandMarkStateBase::Trigger(const std::string& name) {
    if (animPart && animPart->animator) animPart->animator->SetTrigger(name);
}

// Clears the handle in every case, but hands the effect to FreeEffect only when it is not an
// auto-destroy one. A positive seconds value goes along as a delay; 0 frees without one.
void LandMarkStateBase::Free(Handle<ParticleController>& effect, float seconds) {
    if (effect && effectPart && !effect->isAutoDestroy) {
        if (seconds > 0) {
            effectPart->FreeEffect(effect, seconds);
        } else {
            effectPart->FreeEffect(effect);
        }
    }
    effect = nullptr;
}

void LandMarkStateBase::EffectChange(int effectID) {
    // Freed before the handle is overwritten, since the old effect could not be reached through it
    // afterwards. An effectID of 0 therefore just removes the added effect.
    Free(addParticleController);
    if (effectID != 0 && effectPart) addParticleController = effectPart->Play(effectID, false);
}

// ---- 4: the cool time runs ----------------------------------------------------------------------------------------

void LandMarkBehaviourState::_OnPostInitialize() {
    // The base call comes first because it fills actor, which the timer lookup reads.
    LandMarkStateBase::_OnPostInitialize();
    timerPart = actor ? actor->TimerPart() : nullptr;
}

void LandMarkBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    if (hudPart) hudPart->SetHudData();
    if (IsIceCrystal()) {
        Trigger("Idle");
        return;
    }
    // The ready sway loops, and a landmark woken from the field's build stands in whatever pose it had: the cool
    // time shows the rest pose for every kind.
    Trigger("Idle");
    const auto model = Model();
    // A timer already running is left alone, and AnimationIndex with it, so coming back from the
    // window resumes at the step reached instead of starting the cool time over.
    if (timerPart && model && !timerPart->isTimerActive()) {
        AnimationIndex = 0;
        timerPart->runTimer(model->crop_LeftTime);
    }
    PlayStep();
}

void LandMarkBehaviourState::PlayStep() {
    Free(particleController);
    const auto model = Model();
    const auto row = model ? model->BuildingData() : nullptr;
    // The step effects have consecutive ids: with a Fx_StartID of 500 and an AnimationIndex of 2
    // this plays 502. A Fx_StartID of 0 means that there are none.
    if (row && row->Fx_StartID != 0 && effectPart) {
        particleController = effectPart->Play(row->Fx_StartID + AnimationIndex, false);
    }
}

void LandMarkBehaviourState::ChangeAniState() {
    const auto model = Model();
    const auto row = model ? model->BuildingData() : nullptr;
    if (!row || row->Fx_StartID == 0) return;
    // Wraps after the last step: with an AnimationLevel of 3 the index goes 0, 1, 2 and back to 0.
    if (++AnimationIndex >= row->AnimationLevel) AnimationIndex = 0;
    PlayStep();
}

void LandMarkBehaviourState::_OnExit() {
    // With an AnimationLevel of 3, leaving at index 0 or 1 frees the effect and leaving at 2 keeps
    // it. The handle then stays set, so the next PlayStep can free it.
    const auto model = Model();
    const auto row = model ? model->BuildingData() : nullptr;
    // The last step's effect stays on the landmark while it is ready.
    if (!row || AnimationIndex < row->AnimationLevel - 1) Free(particleController);
    EntityBehaviourState::_OnExit();
}

// ---- 5: ready -------------------------------------------------------------------------------------------------------

void LandMarkTimeDoneBehaviourState::_OnPostInitialize() {
    LandMarkStateBase::_OnPostInitialize();
    effectSystem = Framework::GetGameSystem<EffectSystem>();
}

void LandMarkTimeDoneBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    if (hudPart) hudPart->SetHudData();
    Trigger("Ready_01");
    const auto model = Model();
    const auto row = model ? model->BuildingData() : nullptr;
    // Skipped while an effect with this id is still active, so entering again does not put a
    // second copy on top of it.
    if (row && row->Fx_EndID != 0 && effectPart &&
        !(effectSystem && effectSystem->isActiveEffectAtPool(row->Fx_EndID))) {
        particleController = effectPart->Play(row->Fx_EndID, false);
    }
}

void LandMarkTimeDoneBehaviourState::_OnExit() {
    const auto model = Model();
    const auto row = model ? model->BuildingData() : nullptr;
    // When the ready effect and the opening one share an id, it is left playing across the change,
    // and LandMarkFinishBehaviourState later frees it by that id.
    if (particleController && row && row->Fx_EndID != row->Fx_ActiveID) Free(particleController, kLingerSeconds);
    EntityBehaviourState::_OnExit();
}

// ---- 6: opened by its window ------------------------------------------------------------------------------------

void LandMarkOpenBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    if (IsIceCrystal()) {
        Trigger("ReadyToGet");
        return;
    }
    Trigger("Open_01");
    const auto model = Model();
    const auto row = model ? model->BuildingData() : nullptr;
    if (!row || !effectPart) return OpenUI();
    if (model->terrainID == kLighthouseArea) {
        particleController = effectPart->Play(row->Fx_ActiveID, false);
        return;
    }
    // Without an opening effect there would be no end to wait for, and the window would never open.
    if (row->Fx_RunID == 0 || row->Fx_ActiveID == 0) return OpenUI();
    particleController = effectPart->Play(row->Fx_ActiveID, true);
    // The opening runs in two effects: the end of Fx_ActiveID starts Fx_RunID and opens the
    // window. If Play returns nothing there is no end to wait for, so the window opens at once.
    if (particleController) {
        particleController->Callback_PlayFinish = {this, &LandMarkOpenBehaviourState::NextEffctPlay};
    } else {
        OpenUI();
    }
}

void LandMarkOpenBehaviourState::NextEffctPlay(Handle<ParticleController> ended) {
    const auto model = Model();
    const auto row = model ? model->BuildingData() : nullptr;
    if (row && effectPart) particleController = effectPart->Play(row->Fx_RunID, true);
    OpenUI();
}

void LandMarkOpenBehaviourState::OpenUI() {
    // Looked up at the moment of opening, because the window may have been closed while the effect
    // ran; an inactive one is not touched.
    const Handle<UILandmarkHudWindow> window = FindWindow("UILandmarkHudWindow").As<UILandmarkHudWindow>();
    if (window && window->GetNode()->IsActiveInHierarchy()) window->OpenAfterEffect();
}

void LandMarkOpenBehaviourState::_OnExit() {
    // Cleared before the delayed free: the effect lingers for half a second, and its end could
    // otherwise call NextEffctPlay and open the window after the state was left.
    if (particleController) particleController->Callback_PlayFinish = {};
    Free(particleController, kLingerSeconds);
    Free(addParticleController, kLingerSeconds);
    EntityBehaviourState::_OnExit();
}

void LandMarkOpenBehaviourState::_OnAddEventListener() {
    if (const auto events = UIEvents())
        events->Event_ChangeEffectID.Add(this, &LandMarkOpenBehaviourState::EffectChange);
}

void LandMarkOpenBehaviourState::_OnRemoveEventListener() {
    if (const auto events = UIEvents()) {
        events->Event_ChangeEffectID.Remove(this, &LandMarkOpenBehaviourState::EffectChange);
    }
}

// ---- 7: its window has closed -----------------------------------------------------------------------------------

Ref<LandMarkFinishData> LandMarkFinishBehaviourState::MakeStateData(int effectID, const Action<>& afterFinishAction,
                                                                    bool isRewardGet) {
    // The object comes from a pool, so every field is written in case an earlier use left values
    // in it.
    const auto data = Framework::GetPoolObj<LandMarkFinishData>();
    data->effecID = effectID;
    data->afterFinishAction = afterFinishAction;
    data->isRewardGet = isRewardGet;
    return data;
}

void LandMarkFinishBehaviourState::_OnPostInitialize() {
    LandMarkStateBase::_OnPostInitialize();
    effectSystem = Framework::GetGameSystem<EffectSystem>();
}

void LandMarkFinishBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    finishData = GetStateData<LandMarkFinishData>();
    // The crystal stays in this state: EndState is not reached, so nothing here moves it on.
    if (IsIceCrystal()) {
        Trigger("StandBy");
        return;
    }
    const auto model = Model();
    const auto row = model ? model->BuildingData() : nullptr;
    // Frees the opening effect by its id, since an earlier state may have left it running and its
    // handle is not passed on.
    if (row && effectSystem && effectSystem->isActiveEffectAtPool(row->Fx_ActiveID)) {
        effectSystem->FreeAllEffectByfxID(row->Fx_ActiveID);
    }
    if (finishData && finishData->effecID != 0 && effectPart) {
        particleController = effectPart->Play(finishData->effecID, true);
        if (const auto music = GameSound()) {
            if (music->player) music->player->StopLoopFx();
            music->FadeOutBgm(GameSoundSystem::eFadeInoutType::Landmark, false);
        }
        PlaySound(kFinishSound);
        if (particleController) {
            particleController->Callback_PlayFinish = {this, &LandMarkFinishBehaviourState::EndPaly};
            return;
        }
    }
    EndState();
}

void LandMarkFinishBehaviourState::EndPaly(Handle<ParticleController> ended) {
    if (finishData && finishData->afterFinishAction) finishData->afterFinishAction();
    EndState();
}

// With the reward taken or the timer already running, the landmark goes back to the cool time,
// whose entry starts the timer if it is not active. With neither, it is ready again.
void LandMarkFinishBehaviourState::EndState() {
    if (!actor) return;
    const bool rewarded = finishData && finishData->isRewardGet;
    const auto timer = actor->TimerPart();
    const bool running = timer && timer->isTimerActive();
    actor->SetActiveBehaviourState(rewarded || running ? Actor::eState::LandmarkIdle : Actor::eState::LandmarkTimeDone);
}

void LandMarkFinishBehaviourState::_OnExit() {
    if (!IsIceCrystal()) {
        // Unhooked so that an effect ending later cannot change the state again. The handle is
        // dropped rather than freed, so the effect is not cut short here.
        if (particleController) particleController->Callback_PlayFinish = {};
        particleController = nullptr;
        Free(addParticleController);
        Trigger("Select_01");
    }
    EntityBehaviourState::_OnExit();
}

void LandMarkFinishBehaviourState::_OnAddEventListener() {
    if (const auto events = UIEvents()) {
        events->Event_ChangeEffectID.Add(this, &LandMarkFinishBehaviourState::EffectChange);
    }
}

void LandMarkFinishBehaviourState::_OnRemoveEventListener() {
    if (const auto events = UIEvents()) {
        events->Event_ChangeEffectID.Remove(this, &LandMarkFinishBehaviourState::EffectChange);
    }
}

}  // namespace Game
