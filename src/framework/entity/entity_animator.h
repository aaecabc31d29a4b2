// The parts that play an entity's animations and pass on the events of its clips.
#pragma once

#include <string>

#include "framework/entity/body_contracts.h"
#include "framework/entity/object_entity.h"
#include "platform/animation/animator.h"

namespace NN {

class EntityBodyMeshPart;

// The game derives a class for each kind of clip event.
class AnimationEventData : public PoolObjectBase {};

// Sits on the animated node. The game's subclass describes the methods that the clips call, and those call _Send.
class AnimationEventReceiver : public Component {
public:
    using Callback_AnimEvent = Handlers<Ref<AnimationEventData>>;

    void _Send(const Ref<AnimationEventData>& animData) { Event_AnimEvent(animData); }

    // The body part calls these when a body has come and before one goes.
    virtual void SearchProcessTarget() {}
    virtual void ClearProcessTarget() {}

    Callback_AnimEvent Event_AnimEvent;
};

class IAnimationEventReceiverFactory {
public:
    virtual ~IAnimationEventReceiverFactory() = default;
    virtual Handle<AnimationEventReceiver> MakeReceiver(const Handle<Node>& target) = 0;
};

template <std::derived_from<AnimationEventReceiver> T>
class AnimationEventReceiverFactory : public IAnimationEventReceiverFactory {
public:
    Handle<AnimationEventReceiver> MakeReceiver(const Handle<Node>& target) override {
        return target->AddComponent<T>();
    }
};

// Every entity with an animator needs one. It is made after the body part.
class EntityAnimationEventReceiverPart : public EntityPart {
public:
    void Startup(const Handle<ObjectEntity>& entity, Ref<IAnimationEventReceiverFactory> receiverFactory);
    void Initialize() override;

    Ref<IAnimationEventReceiverFactory> Receiverfactory;
    Handle<AnimationEventReceiver> animationEventReceiver;
};

class EntityAnimatorEvent : public EntityEvent {
public:
    struct AnimationEvent : EventData {
        Ref<AnimationEventData> clipEventData;
    };

    void Send_AnimationEvent(const Ref<AnimationEventData>& animEvent);

    // Carries an AnimationEvent.
    Handle_EventData Event_AnimationEvent;
};

// Without an animator, or while that is stopped, every request is ignored.
class EntityAnimatorPart : public EntityPartT<EntityAnimatorEvent> {
public:
    static constexpr const char* endEventFunctionName = "EndAnimation";

    void PostInitialize() override;

    // The last state asked for before the animator is ready is played again once it is.
    void Play(const std::string& animationName);
    void PlayToTrigger(const std::string& animationTrigger);
    virtual void StopAnimator();
    virtual void PlayAnimator();

    // Whether that clip is playing now. There is only layer 0.
    virtual bool HasAnimationClip(int layerIndex, const std::string& animationName) const;
    // Gives each clip an end event, unless it has one.
    void SetAnimationEndEvent();
    virtual void OnAnimationEvent(const Ref<AnimationEventData>& animEvent);

    // Set once an animator has been found.
    Handle<EntityBodyMeshPart> bodyMesh;
    Handle<Animator> animator;
    bool isInitializedAnimator = false;
    // Asked for before the animator was ready, and played again once it is.
    std::string waitAnimationName;
    // The state or trigger that was last asked for.
    std::string curAnimationName;
    Handle<ICoralFactoryEffectController> coralFactoryEffectController;

protected:
    virtual void _DoPlay(const std::string& animationName) { animator->Play(animationName); }

private:
    Handle<Animator> FindAnimator() const;
    bool TakesRequests() const { return animator && animator->speed != 0; }
    Routine WaitForAnimator();
};

// Goes from state A to state B through the flag "A#B" where the controller has one, and else by a cross-fade.
class EntityUnitedAnimatorPart : public EntityAnimatorPart {
public:
    // As a share of the length of the state being left.
    float defaultBlendTime = 0.2f;
    // The state played last; empty before the first.
    std::string preState;
    static constexpr const char* identifier = "#";

protected:
    void _DoPlay(const std::string& stateName) override;
};

}  // namespace NN
