/*
 * Finds the animator of an entity, plays states on it and passes the events of its clips on to the
 * entity's listeners. The receiver part makes its receiver in Initialize, and the animator part
 * subscribes to it in PostInitialize, so that order has to hold. A routine then waits until the
 * animator is ready and replays the last state requested meanwhile. Subclasses change how a state
 * is played through _DoPlay.
 */
#include "framework/entity/entity_animator.h"

#include <algorithm>

#include "framework/entity/entity_body_mesh.h"

namespace NN {
namespace {

constexpr float kEndEventLead = 0.01f;

// A cinematic entity is animated on its body, every other on its own node.
Handle<Node> AnimatedNodeOf(const ObjectEntity& entity) {
    if (entity.entityType() != EntityKind::kCinematic) return entity.GetNode();
    return entity.GetPart<EntitySkinnedBodyMeshPart, EntityBodyMeshPart>()->cinematicChildTemplate;
}

}  // namespace

void EntityAnimationEventReceiverPart::Startup(const Handle<ObjectEntity>& entity,
                                               Ref<IAnimationEventReceiverFactory> receiverFactory) {
    EntityPart::Startup(entity);
    Receiverfactory = std::move(receiverFactory);
}

void EntityAnimationEventReceiverPart::Initialize() {
    animationEventReceiver = Receiverfactory->MakeReceiver(AnimatedNodeOf(*owner));
}

void EntityAnimatorEvent::Send_AnimationEvent(const Ref<AnimationEventData>& animEvent) {
    SendPooled<AnimationEvent>(Event_AnimationEvent, [&](AnimationEvent& event) { event.clipEventData = animEvent; });
}

void EntityAnimatorPart::PostInitialize() {
    EntityPart::PostInitialize();
    animator = FindAnimator();
    // An entity without an animator stops here, before the receiver part is looked up, so it can
    // do without one.
    if (!animator) return;
    animator->logWarnings = false;
    const auto receiver = owner->GetPart<EntityAnimationEventReceiverPart>()->animationEventReceiver;
    receiver->Event_AnimEvent.Add(this, &EntityAnimatorPart::OnAnimationEvent);
    isInitializedAnimator = false;
    bodyMesh = owner->GetPart<EntityBodyMeshPart>();
    StartRoutine(WaitForAnimator());
}

Handle<Animator> EntityAnimatorPart::FindAnimator() const {
    if (EntityKind::AnimatesOnItsBody(owner->entityType())) return owner->GetComponentInChildren<Animator>();
    return AnimatedNodeOf(*owner)->GetComponent<Animator>();
}

Routine EntityAnimatorPart::WaitForAnimator() {
    while (animator && !animator->IsInitialized()) co_await NextFrame();
    // The animator can vanish during the wait; the part then stays unready.
    if (!animator) co_return;
    isInitializedAnimator = true;
    // Takes the name and empties the field in one step, so no old request stays behind.
    if (!waitAnimationName.empty()) _DoPlay(std::exchange(waitAnimationName, ""));
}

void EntityAnimatorPart::Play(const std::string& animationName) {
    if (!TakesRequests()) return;
    if (!isInitializedAnimator) waitAnimationName = animationName;
    curAnimationName = animationName;
    _DoPlay(animationName);
}

void EntityAnimatorPart::PlayToTrigger(const std::string& animationTrigger) {
    if (!TakesRequests()) return;
    curAnimationName = animationTrigger;
    // Goes straight to the animator, so an override of _DoPlay does not see triggers.
    animator->SetTrigger(animationTrigger);
}

void EntityAnimatorPart::StopAnimator() {
    // TakesRequests reads this speed as the stopped mark, so Play and PlayToTrigger do nothing
    // until PlayAnimator sets it back to 1.
    if (animator) animator->speed = 0;
}

void EntityAnimatorPart::PlayAnimator() {
    if (animator) animator->speed = 1;
}

bool EntityAnimatorPart::HasAnimationClip(int layerIndex, const std::string& animationName) const {
    return animator && layerIndex == 0 && GO::HasAnimationCilp(animator, animationName);
}

void EntityAnimatorPart::SetAnimationEndEvent() {
    if (!animator || !animator->Controller()) return;
    for (AnimatorState& clip : animator->Controller()->states) {
        // Makes a repeated call harmless: a clip that got its event earlier is passed over.
        if (std::ranges::count(clip.events, endEventFunctionName, &ClipEvent::call) > 0) continue;
        // The event comes just before the end: a clip of length 1.5 gets it at 1.49. Its text
        // names the state, so the handler can tell which one ended.
        clip.events.push_back({.time = clip.length - kEndEventLead, .call = endEventFunctionName, .text = clip.name});
    }
}

void EntityAnimatorPart::OnAnimationEvent(const Ref<AnimationEventData>& animEvent) {
    partEvent()->Send_AnimationEvent(animEvent);
}

void EntityUnitedAnimatorPart::_DoPlay(const std::string& stateName) {
    // Clears the flags of earlier moves, so that only the one set below can lead to a transition.
    for (const std::string& parameter : animator->Parameters()) animator->SetBool(parameter, false);
    // From "Idle" to "Run" the flag is "Idle#Run"; for the first state played, preState is empty
    // and it is "#Run".
    const std::string transition = preState + identifier + stateName;
    animator->SetBool(transition, true);
    // Reading the flag back shows whether the controller has it: if it is still false, nothing was
    // set.
    if (!animator->GetBool(transition)) animator->CrossFade(stateName, defaultBlendTime, 0);
    preState = stateName;
}

}  // namespace NN
