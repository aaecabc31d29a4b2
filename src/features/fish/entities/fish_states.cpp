/*
 * Drives an owned fish through idle, growth, level-up and birth. Idle compares the model and the
 * stored record with the species' row and starts a countdown, opens the AO icon or sends a
 * level-up event. Growth and level-up start their show on entry and end it from Update, once a
 * flag or the animator says it is over. The model and the NetFishData record in the user's house
 * hold the same growth values, so code that changes one has to change the other. The two birth
 * states work as a pair: the first switches schooling off and the second switches it on again.
 */
#include "features/fish/entities/fish_states.h"

#include "bootstrap/account/social_handler.h"
#include "data/player/user_house_model.h"
#include "data/tables/fx_table.h"
#include "data/tables/game_rule_tables.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/entities/fish_hud_part.h"
#include "features/fish/entities/fish_timer_part.h"
#include "features/fish/school/school_child.h"
#include "features/fish/school/school_controller.h"
#include "features/fish/school/school_zone.h"
#include "features/social/community/community_system.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/hud/hud_system.h"
#include "field/entities/parts/effect_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "framework/core/framework.h"
#include "framework/entity/entity_animator.h"
#include "packets/fish_packets.h"
#include "platform/animation/tween.h"

namespace Game {

namespace {

constexpr int kGrowthEffect = 10041;
constexpr int kGaugeEffect = 10037;
constexpr int kLevelUpEffect = 10040;
constexpr float kGaugeSeconds = 1;

// Without a community system the field counts as the player's own, so the idle decisions still
// run.
bool IsMyField() {
    const auto community = CommunitySystem::Get();
    return !community || community->IsMyField();
}

}  // namespace

// Two or more animator parameters are taken as the sign of a swimming blend. With fewer, or with
// no animator at all, the plain swim state is asked for.
void PlaySwimAnimation(const Handle<EntityUnitedAnimatorPart>& animPart) {
    if (!animPart) return;
    const bool hasBlend = animPart->animator && animPart->animator->Parameters().size() >= 2;
    animPart->Play(hasBlend ? "Blend Tree" : "SWIM_1");
}

// The answer is false without an animator and while another state plays. The comparison is strict,
// so a state standing exactly at the given share has not passed it.
bool IsPlayedPast(const Handle<EntityUnitedAnimatorPart>& animPart, const std::string& state, float normalizedTime) {
    if (!animPart || !animPart->animator) return false;
    const AnimatorStateInfo info = animPart->animator->CurrentState();
    return info.IsName(state) && info.normalizedTime > normalizedTime;
}

// Idle

void FishIdleState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    // A wait left over from an earlier entry is stopped first, or two of them would run and each
    // would start the swim animation.
    waitForTouchEndCo.Stop();
    waitForTouchEndCo = StartRoutine(WaitForTouchEnd());
    Decide(true);
}

// Repeats the decision only: the animation wait is left alone, and a fully grown fish does not
// have its AO icon opened again.
void FishIdleState::_OnReEnter() {
    Decide(false);
}

// Idle can be entered while the touch animation still plays, so swimming waits until that has run
// through. When another state is playing, the swim animation starts without a wait.
Routine FishIdleState::WaitForTouchEnd() {
    const Handle<ActorEntity> actor = owner.As<ActorEntity>();
    const Handle<EntityUnitedAnimatorPart> animPart = actor->AnimatorPart();
    if (animPart && animPart->animator && animPart->animator->CurrentState().IsName(FishGrowthState::AnimationName)) {
        while (!IsPlayedPast(animPart, FishGrowthState::AnimationName, 1.0f)) co_await NextFrame();
    }
    PlaySwimAnimation(animPart);
}

// Picks what comes next in a fixed order: AO countdown, fully grown, level-up, happy countdown.
// Starting the AO countdown does not end the decision, so it can run beside what follows, whereas
// the later cases exclude each other. On another player's field, or without a row, record or timer
// part, nothing is started.
void FishIdleState::Decide(bool isEntering) {
    if (!IsMyField()) return;
    const Handle<ActorEntity> actor = owner.As<ActorEntity>();
    const Handle<FishTimerPart> timerPart = actor->TimerPart().As<FishTimerPart>();
    const Ref<FishModel> model = actor->GetModel<FishModel>();
    const Handle<FishHudPart> hudPart = actor->HudPart().As<FishHudPart>();
    if (!model || !model->fishData()) return;
    const Ref<NetFishData> record = UserHouse()->GetFishData(model->fishuID);
    if (!record || !timerPart) return;
    const Ref<Fish_Data> row = model->fishData();
    // Levels count from 1 and the row's lists from 0, so level 2 reads entry 1. A level of 0 gives
    // -1, which the range checks below turn away.
    const int index = model->GrowthLevel - 1;

    // No countdown is started while the HUD part says an AO is already waiting, nor for a level
    // whose product time is 0.
    if ((!hudPart || !hudPart->isWaitAcquireAO) && index >= 0 && index < std::ssize(row->Growth_Product_Times) &&
        row->Growth_Product_Times.at(index) != 0) {
        timerPart->RunAOTimer();
    }
    // The number of product counts is the highest level. With three of them, a fish at level 3
    // stops here and gets neither a level-up nor a happy countdown.
    if (model->GrowthLevel >= std::ssize(row->Growth_Product_Counts)) {
        if (isEntering && hudPart) hudPart->OpenFishAOHud();
        return;
    }
    // Experience equal to the requirement is enough: with 50 required, 50 sends the event and 49
    // goes on to the happy countdown.
    if (index >= 0 && model->GrowthExp >= row->Growth_Require_Touch_Exps.at(index)) {
        timerPart->partEvent()->Send_LevelUpEvent(model->fishuID);
        return;
    }
    // A countdown that is already running is kept, since a second one would send every tick twice.
    if (timerPart->isHappyTimerActive()) return;
    // GrowthTime is the moment the countdown ends, not its length; the timer compares it with the
    // server's clock.
    timerPart->runHappyTimer(record->GrowthTime);
}

// Growth

void FishGrowthState::fishGrowthStateData::Clear(bool isRecycle) {
    // Releases the packet, which an object waiting in the pool would otherwise keep alive.
    StateData::Clear(isRecycle);
    packet = nullptr;
}

Ref<FishGrowthState::fishGrowthStateData> FishGrowthState::MakeStateData(const Ref<FishGrowthTouchRecvPacket>& packet) {
    const Ref<fishGrowthStateData> data = Framework::GetPoolObj<fishGrowthStateData>();
    data->packet = packet;
    return data;
}

void FishGrowthState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    const Ref<fishGrowthStateData> data = GetStateData<fishGrowthStateData>();
    isPlayingFx = false;
    actor = owner.As<FishEntity>();
    fishModel = actor ? actor->GetModel<FishModel>() : nullptr;
    const Ref<Fish_Data> row = fishModel ? fishModel->fishData() : nullptr;
    const int oldLevel = fishModel ? fishModel->GrowthLevel : 0;
    // A level beyond the row's lists has no requirement for the gauge to fill towards, so it is dropped like one above
    // the growth limit.
    if (!data || !data->packet || !row || oldLevel <= 0 || oldLevel > GameConstant(eConstantType::Fish_Growth_Limit) ||
        oldLevel > std::ssize(row->Growth_Require_Touch_Exps)) {
        _NotifyFinish();
        return;
    }
    // Update keeps the state open while this is set, so it is raised before the routine starts;
    // the routine lowers it as its last step.
    isPlayingFx = true;
    isPassAnimation = false;
    effectPart = actor->EffectPart();
    fxPart = effectPart;
    schoolChild = actor->GetNode()->GetComponentInParent<NRVW_SchoolChild>();
    animPart = actor->AnimatorPart();
    hudPart = actor->HudPart().As<FishHudPart>();
    fxTable = Framework::RequireTable<FXTable>();
    constTable = Framework::RequireTable<GameRule_ConstantTable>();

    const FishGrowthTouchRecvPacket& reply = *data->packet;
    // The gauge fills from the old experience to the new, so the old value and the old level's
    // requirement are read before the reply overwrites the model.
    preExp = static_cast<float>(fishModel->GrowthExp);
    maxExp = static_cast<float>(row->Growth_Require_Touch_Exps.at(oldLevel - 1));
    fishModel->GrowthExp = reply.GrowthExp;
    fishModel->GrowthLevel = reply.GrowthLevel;
    fishModel->GrowthTime = reply.GrowthTime;
    // The record gets the same three values as the model, because idle takes the level and
    // experience from the model but the end of the happy countdown from the record.
    if (const Ref<NetFishData> record = UserHouse()->GetFishData(reply.FishUID)) {
        record->GrowthExp = reply.GrowthExp;
        record->GrowthLevel = reply.GrowthLevel;
        record->GrowthTime = reply.GrowthTime;
    }
    hudPGUI = hudPart ? hudPart->GetHudPGUI() : nullptr;
    if (animPart) animPart->Play(AnimationName);
    StartRoutine(PlayGrowthEffect());
}

// Plays the touch show in steps: the growth effect for its own length, then one second for the
// background bar, then the gauge effect and one second for the front bar. The waits here set the
// pace, so a missing effect part or widget does not shorten the show.
Routine FishGrowthState::PlayGrowthEffect() {
    if (fxPart) fxPart->Play(kGrowthEffect, true);
    const Ref<EffectData> growth = fxTable->GetEffectData(kGrowthEffect);
    // An effect that is not in the table adds no wait.
    co_await Seconds(growth ? growth->duration : 0);

    // A row that asks for no experience has nothing to fill towards, so the gauge reads full rather than dividing
    // by it.
    const float from = maxExp > 0 ? preExp / maxExp : 1;
    // Both shares use the requirement of the level before the touch. With 50 required, going from
    // 20 to 35 experience moves the bars from 0.4 to 0.7.
    const float to = maxExp > 0 ? static_cast<float>(fishModel->GrowthExp) / maxExp : 1;
    if (hudPart) {
        // The tap that sent the touch freed the widget, so the gauge takes a new one.
        hudPGUI = hudPart->EnsureHud(0);
        hudPart->Set_Structure_HUD_Type(Define_UI::eHudType::Gauge, 0, ActorHudPart::kClickSound);
    }
    if (hudPGUI) {
        // Tweens of an earlier touch would go on writing the fill and undo the start values, so
        // they are ended before both bars are set.
        Tweens::KillAll(hudPGUI->GaugeBar_bg);
        Tweens::KillAll(hudPGUI->GaugeBar);
        hudPGUI->GaugeBar_bg->SetFillAmount(from);
        hudPGUI->GaugeBar->SetFillAmount(from);
        // The background bar runs ahead to show the gain, and the front bar catches up after the
        // wait.
        Tweens::To(hudPGUI->GaugeBar_bg, &Image::FillAmount, &Image::SetFillAmount, to, kGaugeSeconds);
    }
    co_await Seconds(kGaugeSeconds);
    if (fxPart) fxPart->Play(kGaugeEffect, true);
    // The widget is checked again because it may have been freed during the waits.
    if (hudPGUI) Tweens::To(hudPGUI->GaugeBar, &Image::FillAmount, &Image::SetFillAmount, to, kGaugeSeconds);
    co_await Seconds(kGaugeSeconds);
    isPlayingFx = false;
}

// While the show runs, this only swaps the finished touch animation for swimming, once, with
// isPassAnimation keeping it from restarting every frame. After the show it closes the gauge and
// ends the state.
void FishGrowthState::Update() {
    if (isPlayingFx) {
        if (!isPassAnimation && IsPlayedPast(animPart, AnimationName, 1.0f)) {
            PlaySwimAnimation(animPart);
            isPassAnimation = true;
        }
        return;
    }
    // A tap on the gauge tells the HUD part that the touch is over.
    if (hudPart && hudPart->GetHudPGUI()) hudPart->GetHudPGUI()->OnClickIconLayer();
    _NotifyFinish();
}

// Level-up

void FishLevelUpState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    actor = owner.As<FishEntity>();
    effectPart = actor->EffectPart();
    schoolChild = actor->GetNode()->GetComponentInParent<NRVW_SchoolChild>();
    animPart = actor->AnimatorPart();
    hudpart = actor->HudPart().As<FishHudPart>();
    // Slot 0 is the one the growth gauge uses, so no old gauge stays up during the level-up show.
    if (hudpart) hudpart->_FreeHud(0);

    const std::string language = SocialHandler::CurrentLanguage();
    // "cn" gives 10156, "tw" gives 10155 and every other language the default, 10039.
    const int levelEffect = language == "cn"   ? CN_LevelUpEffectID
                            : language == "tw" ? TW_LevelUpEffectID
                                               : DefaultLevelUpEffectID;
    if (animPart) animPart->Play(AnimationName);
    // Without an effect part only the particles are skipped: the animation has already been
    // started, and Update still ends the state.
    if (!effectPart) return;
    particleControl = effectPart->Play(kLevelUpEffect, true);
    const Ref<FishModel> model = actor->GetModel<FishModel>();
    // Only levels 2 and 3 get the second, language-dependent effect. Its routine is started on the
    // effect part, so it belongs to that part and not to this state.
    if (model && (model->GrowthLevel == 2 || model->GrowthLevel == 3)) {
        effectPart->StartRoutine(effectPart->NextPlay(kLevelUpEffect, levelEffect, true));
    }
}

void FishLevelUpState::Update() {
    // The animation has to reach its very end before the fish goes back to idle.
    if (animPart && animPart->animator) {
        const AnimatorStateInfo info = animPart->animator->CurrentState();
        // The threshold of 0.99 lets a frame that lands just short of 1 count as the end. Another
        // animation state keeps this one waiting, whereas a fish without an animator ends it on
        // the first update.
        if (!info.IsName(AnimationName) || info.normalizedTime < 0.99f) return;
    }
    if (hudpart) {
        hudpart->currState = FishHudPart::eFishHudState::None;
        hudpart->UIPickingEvent(static_cast<int>(actor->uid()));
        // The show freed the widget, so the tap above usually finds none. An AO that came due behind the level-up icon
        // would then stay hidden, its countdown stopped and no bot taking it, until the next touch: it shows now, as it
        // does after a touch.
        hudpart->OpenFishAOHud();
    }
    _NotifyFinish();
}

// Creation

void FishCreationStartBehaviourState::_OnAddEventListener() {
    // The actor is looked up here as well as on entry, so adding the listener does not rely on
    // _OnEnter having run.
    actor = owner.As<FishEntity>();
    if (actor && actor->AnimatorPart()) {
        actor->AnimatorPart()->partEvent()->Event_AnimationEvent.Add(
            this, &FishCreationStartBehaviourState::OnAnimationEvent);
    }
}

void FishCreationStartBehaviourState::_OnRemoveEventListener() {
    if (actor && actor->AnimatorPart()) {
        actor->AnimatorPart()->partEvent()->Event_AnimationEvent.Remove(
            this, &FishCreationStartBehaviourState::OnAnimationEvent);
    }
}

void FishCreationStartBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    actor = owner.As<FishEntity>();
    schoolChild = actor->schoolchild;
    animPart = actor->AnimatorPart();
    // Schooling would move the fish away from the stone. FishCreationFinishBehaviourState enables
    // it again, so a new way out of this state has to do the same.
    if (schoolChild) schoolChild->SetEnabled(false);
    PlaySwimAnimation(animPart);
}

void FishCreationStartBehaviourState::_OnExit() {
    EntityBehaviourState::_OnExit();
    StopAllRoutines();
}

void FishCreationFinishBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    actor = owner.As<FishEntity>();
    schoolChild = actor->schoolchild;
    const Ref<FishModel> model = actor->GetModel<FishModel>();
    // Enabled before the home zone is looked up, so the fish swims again even if one of the checks
    // below fails.
    if (schoolChild) schoolChild->SetEnabled(true);
    const Handle<GameEntitySystem> entities = Framework::GetGameSystem<GameEntitySystem>();
    // The first entry of FishSchoolBox_ID names the home zone. If the school child, the row, an
    // entry or the entity system is missing, the move is skipped and the finish is still reported.
    if (schoolChild && model && model->fishData() && !model->fishData()->FishSchoolBox_ID.empty() && entities) {
        const Handle<FishSchoolZoneEntity> home =
            entities->FindSchoolEntity(model->fishData()->FishSchoolBox_ID.front());
        const Handle<NRVW_SchoolController> controller =
            home ? home->GetNode()->GetComponent<NRVW_SchoolController>() : nullptr;
        // A missing home zone leaves the fish where it is, still swimming with its old school.
        if (controller) schoolChild->ChangeSpwaner(controller);
    }
    _NotifyFinish();
}

void FishCreationFinishBehaviourState::_OnExit() {
    EntityBehaviourState::_OnExit();
    StopAllRoutines();
}

}  // namespace Game
