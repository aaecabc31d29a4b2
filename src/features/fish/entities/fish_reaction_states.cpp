/*
 * Sets up a fish's short reactions at the moment they are entered. States that need arguments get
 * them through pooled data objects: MakeStateData fills one, and _OnEnter reads it back through
 * GetStateData once the base entry has run. Several states report their end at once with
 * _NotifyFinish, while the end of following switches the actor to Idle instead. The gift state
 * also starts a routine, which removes the fish after a delay.
 */
#include "features/fish/entities/fish_reaction_states.h"

#include "features/fish/entities/fish_entity.h"
#include "features/fish/school/school_child.h"
#include "field/entities/registry/game_entity_system.h"
#include "framework/core/framework.h"
#include "platform/scene/type.h"

namespace Game {

Handle<NRVW_SchoolChild> FishReactionStateBase::OwnerSchoolChild() const {
    const Handle<FishEntity> fishEntity = owner.As<FishEntity>();
    return fishEntity ? fishEntity->schoolchild : nullptr;
}

// Resets what this struct adds to the base data. A new field needs a line here too, or a pooled
// object could carry an old touch's value into the next one.
void FishTouchState::FishTouchStateData::Clear(bool isRecycle) {
    StateData::Clear(isRecycle);
    entityUID = 0;
    targetPos = Vector3(0);
    fxEnable = false;
    lastHit = false;
}

Ref<FishTouchState::FishTouchStateData> FishTouchState::MakeStateData(EntityUID uid, const Vector3& targetPos,
                                                                      bool fxEnable, bool lastHit) {
    const auto data = Framework::GetPoolObj<FishTouchStateData>();
    data->entityUID = uid;
    data->targetPos = targetPos;
    data->fxEnable = fxEnable;
    data->lastHit = lastHit;
    return data;
}

void FishTouchState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    myStateData = GetStateData<FishTouchStateData>();
}

// Drops the target handle, so that an object waiting in the pool does not keep pointing at the
// last target.
void FishFeedState::fishFeedStateData::Clear(bool isRecycle) {
    StateData::Clear(isRecycle);
    target = nullptr;
}

Ref<FishFeedState::fishFeedStateData> FishFeedState::MakeStateData(const Handle<ObjectEntity>& target) {
    const auto data = Framework::GetPoolObj<fishFeedStateData>();
    data->target = target;
    return data;
}

void FishFeedState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    _owner = owner.As<FishEntity>();
    // Only a fish can be fed.
    if (!_owner) return;
    fish = _owner->schoolchild;
    const auto data = GetStateData<fishFeedStateData>();
    // Entering without data is allowed: it leaves no target, and also clears one kept from an
    // earlier feed.
    target = data ? data->target : nullptr;
}

void FishFeedFinishState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    fish = OwnerSchoolChild();
    // Schooling is switched on before the finish is reported, so whatever state follows finds it
    // already enabled.
    if (fish) fish->SetEnabled(true);
    _NotifyFinish();
}

void FishFeedFailState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    fish = OwnerSchoolChild();
    _NotifyFinish();
}

void FishFleeingFinishState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    fish = OwnerSchoolChild();
}

void FishFollowFinishState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    fish = OwnerSchoolChild();
    // The way out is a direct switch to Idle, not a finish notice. It stays the last step because
    // it leaves this state from within its own entry.
    if (const Handle<ActorEntity> actor = owner.As<ActorEntity>()) actor->SetActiveBehaviourState(Actor::eState::Idle);
}

void FishFreeGiftState::freeGiftStateData::Clear(bool isRecycle) {
    StateData::Clear(isRecycle);
    pos = Vector3(0);
    awayDistance = 0;
}

Ref<FishFreeGiftState::freeGiftStateData> FishFreeGiftState::MakeStateData(const Vector3& pos, float awayDistance) {
    const auto data = Framework::GetPoolObj<freeGiftStateData>();
    data->pos = pos;
    data->awayDistance = awayDistance;
    return data;
}

void FishFreeGiftState::_OnPostInitialize() {
    if (const Handle<ActorEntity> actor = owner.As<ActorEntity>()) timerPart = actor->TimerPart();
}

void FishFreeGiftState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    const auto data = GetStateData<freeGiftStateData>();
    // A gift needs to know where it swims away from.
    if (!data || !owner) return;
    fish = OwnerSchoolChild();
    awayOrigin = data->pos;
    awayDistance = data->awayDistance;
    const Vector3 position = owner->GetNode()->Position();
    const Vector3 away = position - awayOrigin;
    // A fish exactly at the origin has no direction to leave in, so it gets a zero direction and
    // its own position as the target. Otherwise, with the origin at (0, 0, 0), the fish at (3, 0,
    // 4) and a distance of 10, the direction is (0.6, 0, 0.8) and the target (9, 0, 12).
    awayDir = SqrMagnitude(away) > 0 ? Normalized(away) : Vector3(0);
    targetPos = position + awayDir * awayDistance;
    // Entering again restarts the countdown. Without this stop the earlier routine would go on and
    // remove the fish before the new delay is over.
    StopRoutine("CheckDisapper");
    StartRoutine(CheckDisapper(), "CheckDisapper");
}

// The entity system and the owner are looked at after the wait, not before it, since either may be
// gone by then.
Routine FishFreeGiftState::CheckDisapper() {
    co_await Seconds(disapperTime);
    if (const Handle<GameEntitySystem> entities = Framework::GetGameSystem<GameEntitySystem>(); entities && owner) {
        entities->RemoveEntity(owner->uid());
    }
}

NEROVA_COMPONENT(FishFreeGiftFinishState);

void FishReactionFinishBehaviourState::_OnEnter() {
    EntityBehaviourState::_OnEnter();
    actor = owner.As<FishEntity>();
    // Searches upwards from the node instead of reading the fish's own schoolchild, so it does not
    // depend on the owner being a FishEntity.
    schoolChild = owner && owner->GetNode() ? owner->GetNode()->GetComponentInParent<NRVW_SchoolChild>(true) : nullptr;
    _PlayAnimation();
    if (schoolChild) schoolChild->SetEnabled(true);
    _NotifyFinish();
}

}  // namespace Game
