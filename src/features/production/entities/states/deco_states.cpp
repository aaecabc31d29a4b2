// The states of a special decoration, which wakes once one of its shop products is owned and then offers a reward on a
// timer.
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "features/production/entities/states/structure_states.h"
#include "features/shop/tables/shop_table.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/parts/actor_timer_part.h"
#include "framework/entity/entity_animator.h"
#include "platform/animation/animator.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {

// A body without an animator drops the trigger silently, so the states run on the same without
// animation.
void DecoSpecialStateBase::SetTrigger(const std::string& trigger) {
    if (animPart && animPart->animator) animPart->PlayToTrigger(trigger);
}

// Sleep lasts only while activeProductID is 0; with another id this same entry goes straight on to
// Ready.
void DecoSpecialSleepState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    SetTrigger("Sleep");
    if (const auto deco = Deco(); deco && deco->activeProductID != 0) {
        actor->SetActiveBehaviourState(Actor::eState::DecoSpecial_Ready);
    }
}

// The decoration stays here while its isActive is set; otherwise this entry passes on to Idle at
// once.
void DecoSpecialReadyState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    SetTrigger("Receipt_Roof");
    if (const auto deco = Deco(); deco && !deco->isActive)
        actor->SetActiveBehaviourState(Actor::eState::DecoSpecial_Idle);
}

void DecoSpecialIdleState::_OnPostInitialize() {
    DecoSpecialStateBase::_OnPostInitialize();
    shopTable = Framework::GetTable<Shop_Table>();
    userAccountSystem = UserAccountSys();
    uiEventInteractiveSystem = UIBus();
}

void DecoSpecialIdleState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    SetTrigger("Search");
    const auto deco = Deco();
    if (!deco || deco->activeProductID == 0) return;
    // The time comes from the account, not from the decoration's model. It is a moment on the
    // server's clock, so runTimer gets the end of the wait and not its length.
    const int64_t rewardTime = UserAccount()->deruvRewardTime;
    // A reward that is due already needs no countdown.
    if (rewardTime >= ServerNow() && timerPart) timerPart->runTimer(rewardTime);
}

// The removal below must name the same event, object and method, or the handler would stay
// registered after the state is left.
void DecoSpecialIdleState::_OnAddEventListener() {
    EntityBehaviourState::_OnAddEventListener();
    if (timerPart) timerPart->partEvent()->Event_TimerCompleted.Add(this, &DecoSpecialIdleState::OnCompleteTimer);
}

void DecoSpecialIdleState::_OnRemoveEventListener() {
    if (timerPart) timerPart->partEvent()->Event_TimerCompleted.Remove(this, &DecoSpecialIdleState::OnCompleteTimer);
    EntityBehaviourState::_OnRemoveEventListener();
}

// Runs when the countdown started in _OnEnter ends. The product id is read now, not at entry, and
// the state does not change here.
void DecoSpecialIdleState::OnCompleteTimer(const Ref<ActorTimerEvent::TimerCompleteEvent>& event) {
    SetTrigger("Receipt");
    if (const auto deco = Deco(); deco && uiEventInteractiveSystem) {
        uiEventInteractiveSystem->Send_Event_OnShopFixedItemCheck(deco->activeProductID);
    }
}

}  // namespace Game
