/*
 * Runs the pile of gift boxes: a timer raises the local count, and the states play the animation
 * for that count. Idle starts the timer while there is room, and the timer adds a box and enters
 * the gift state. Gift and disappear each play once and lead back to idle, which starts the timer
 * for the next box. The count lives in PollutionSystem's clean information, so it must be changed
 * before a state that shows it is entered.
 */
#include "features/environment/pollution/gift_box_states.h"

#include <fmt/format.h>

#include "data/account/user_account_system.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/environment/pollution/pollution_system.h"
#include "field/entities/models/environment_model.h"
#include "framework/entity/entity_animator.h"
#include "platform/animation/animator.h"

namespace Game {

void GiftBoxTimerPart::PostInitialize() {
    ActorTimerPart::PostInitialize();
    pollutionSystem = PollutionSystem::Get();
    userAccountSystem = UserAccountSys();
}

// Idle can be entered again while a wait is running. Stopping that wait first keeps two routines
// from each adding a box.
void GiftBoxTimerPart::StartTimer() {
    StopTimer();
    timerCheckCo = StartRoutine(CheckTimer());
}

void GiftBoxTimerPart::StopTimer() {
    if (timerCheckCo) timerCheckCo.Stop();
    timerCheckCo = nullptr;
}

// Adds at most one box per run. The next wait begins when the gift animation has ended and idle is
// entered again.
Routine GiftBoxTimerPart::CheckTimer() {
    if (!pollutionSystem) pollutionSystem = PollutionSystem::Get();
    const Handle<PollutionSystem> pollution = pollutionSystem;
    if (!pollution || !pollution->NetCleanInfo()) co_return;
    const auto info = pollution->NetCleanInfo();
    if (info->fixcount() >= pollution->GiftBoxMaxCount) {
        timerCheckCo = nullptr;
        co_return;
    }
    // A last update at tick 1000 with an interval of 600 makes the box due at 1600. If the
    // server's time is already past that, the condition holds from the start.
    const int64_t next = info->fixlastupdateticks() + pollution->GiftBoxCreateIntervalTick;
    co_await Until([next] { return ServerNow() >= next; });
    // The client's copy only; the next opening's reply brings the server's count and time.
    info->set_fixcount(info->fixcount() + 1);
    // Counts from now and not from the due time: a box due at 1600 but added at 5000 puts the next
    // at 5600, so a long absence yields one box. The count is raised before the state changes
    // because the gift state reads it on entry.
    info->set_fixlastupdateticks(ServerNow());
    if (const auto actor = owner.As<ActorEntity>()) actor->SetActiveBehaviourState(Actor::eState::GiftBox_Gift);
}

std::string GiftBoxBehaviourStatePart::MakeAnimationName(int count, const std::string& animationName) {
    return fmt::format("{}.{}.{}", baseLayer, count, animationName);
}

int GiftBoxBehaviourStatePart::HashOf(const std::string& fullName) {
    // FNV-1a, kept below the value that means "nothing awaited".
    uint32_t hash = 2166136261u;
    // The unsigned byte gives the same hash whether or not char is signed, and the 32-bit
    // multiplication wraps by definition.
    for (const unsigned char c : fullName) hash = (hash ^ c) * 16777619u;
    // The remainder lies between 0 and 2147483646, so it fits an int and cannot equal
    // kWaitsForNothing.
    return static_cast<int>(hash % static_cast<uint32_t>(GiftBoxStateBase::kWaitsForNothing));
}

int GiftBoxBehaviourStatePart::GetAnimationHashName(int count, const std::string& animationName) {
    return HashOf(MakeAnimationName(count, animationName));
}

// Sets the current state once more on a reused entity, so that its animation and timer start
// afresh.
void GiftBoxBehaviourStatePart::InitializeRecycle() {
    ActorBehaviourStatePart::InitializeRecycle();
    if (rootFSMNode && rootFSMNode->curActiveState()) SetActiveState(GetActiveState());
}

// The second state given is the one that follows when the first finishes. Idle and lock have none
// and last until another state is set.
void GiftBoxBehaviourStatePart::_BuildFSMState(const Handle<EntityNodeState>& root) {
    AddState<GiftBoxIdleBehaviourState>(Actor::eState::GiftBox_Idle);
    AddState<GiftBoxDisappearBehaviourState>(Actor::eState::GiftBox_Disappear, Actor::eState::GiftBox_Idle);
    AddState<GiftBoxGiftBehaviourState>(Actor::eState::GiftBox_Gift, Actor::eState::GiftBox_Idle);
    AddState<GiftBoxLockBehaviourState>(Actor::eState::GiftBox_Lock);
}

void GiftBoxStateBase::_OnPostInitialize() {
    EntityBehaviourState::_OnPostInitialize();
    entity = owner.As<GiftBoxEntity>();
    animPart = owner->GetPart<EntityAnimatorPart>();
    pollutionSystem = PollutionSystem::Get();
}

int GiftBoxStateBase::FixCount() const {
    const auto info = pollutionSystem ? pollutionSystem->NetCleanInfo() : nullptr;
    return info ? info->fixcount() : 0;
}

void GiftBoxStateBase::PlayCount(int count, const std::string& animationName) {
    if (animPart) animPart->Play(GiftBoxBehaviourStatePart::MakeAnimationName(count, animationName));
}

void GiftBoxIdleBehaviourState::_OnPostInitialize() {
    GiftBoxStateBase::_OnPostInitialize();
    // The two types must match those the builder registers the timer part with.
    timerPart = owner->GetPart<GiftBoxTimerPart, ActorTimerPart>();
}

void GiftBoxIdleBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    PlayCount(FixCount(), GiftBoxBehaviourStatePart::Idle);
    // A full pile starts no timer. Opening a box leads back to idle, where the wait begins again.
    if (timerPart && pollutionSystem && FixCount() < pollutionSystem->GiftBoxMaxCount) timerPart->StartTimer();
}

void GiftBoxPlayOnceState::Begin(int count, const std::string& animationName) {
    // Set before the routine starts, since WaitForEnd leaves its loop at once when nothing is
    // awaited.
    AnimToHash = GiftBoxBehaviourStatePart::GetAnimationHashName(count, animationName);
    PlayCount(count, animationName);
    StartRoutine(WaitForEnd());
}

Routine GiftBoxPlayOnceState::WaitForEnd() {
    const Handle<Animator> animator = animPart ? animPart->animator : nullptr;
    while (AnimToHash != kWaitsForNothing) {
        if (animator) {
            const AnimatorStateInfo current = animator->CurrentState();
            // The name is compared too, because the animator may still report the previous
            // animation, whose time could already be past 1.
            if (GiftBoxBehaviourStatePart::HashOf(current.name) == AnimToHash && current.normalizedTime >= 1.0f) {
                // Cleared before the notice: if that leads to Begin again, a later clear would
                // wipe the new hash.
                AnimToHash = kWaitsForNothing;
                _NotifyFinish();
                co_return;
            }
        }
        co_await NextFrame();
    }
}

void GiftBoxGiftBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    Begin(FixCount(), GiftBoxBehaviourStatePart::Gift);
}

// With 3 boxes before the opening the count already reads 2, so 2 + 1 plays the animation for 3.
void GiftBoxDisappearBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    // The reply has already taken the opened box away, so the pile before the opening plays.
    Begin(FixCount() + 1, GiftBoxBehaviourStatePart::Dissappear);
}

void GiftBoxLockBehaviourState::_OnPostInitialize() {
    GiftBoxStateBase::_OnPostInitialize();
    timerPart = owner->GetPart<GiftBoxTimerPart, ActorTimerPart>();
}

// A timer left running would pull the box out of the lock into the gift state. The pile shows as
// empty whatever the real count is.
void GiftBoxLockBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    if (timerPart) timerPart->StopTimer();
    PlayCount(0, GiftBoxBehaviourStatePart::Idle);
}

}  // namespace Game
