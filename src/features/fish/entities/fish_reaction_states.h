// A fish's small reactions: being touched, fed, given away, and the ends of feeding, fleeing and following. Each
// hands the fish back to its school or simply ends. No fish registers them yet.
#pragma once

#include "field/entities/actor/actor_entity.h"

namespace Game {

class ActorTimerPart;
class FishEntity;
class NRVW_SchoolChild;

// The common shape of a reaction: an effect hook that ends the state.
class FishReactionStateBase : public EntityBehaviourState {
public:
    virtual void PlayFx() { _NotifyFinish(); }

protected:
    // The owner's school child, when the owner is a fish.
    Handle<NRVW_SchoolChild> OwnerSchoolChild() const;
};

class FishTouchState : public FishReactionStateBase {
public:
    struct FishTouchStateData : StateData {
        void Clear(bool isRecycle) override;
        EntityUID entityUID = 0;
        Vector3 targetPos{0};
        bool fxEnable = false;
        bool lastHit = false;
    };
    static Ref<FishTouchStateData> MakeStateData(EntityUID uid, const Vector3& targetPos, bool fxEnable, bool lastHit);

protected:
    void _OnEnter() override;

private:
    Ref<FishTouchStateData> myStateData;
};

class FishFeedState : public FishReactionStateBase {
public:
    struct fishFeedStateData : StateData {
        void Clear(bool isRecycle) override;
        Handle<ObjectEntity> target;
    };
    static Ref<fishFeedStateData> MakeStateData(const Handle<ObjectEntity>& target);

protected:
    void _OnEnter() override;

private:
    // Feeding has no per-frame work and no distance to close yet, so the state keeps the base's frame hook.
    Handle<FishEntity> _owner;
    Handle<NRVW_SchoolChild> fish;
    Handle<ObjectEntity> target;
};

class FishFeedFinishState : public FishReactionStateBase {
protected:
    void _OnEnter() override;

private:
    Handle<NRVW_SchoolChild> fish;
};

class FishFeedFailState : public FishReactionStateBase {
protected:
    void _OnEnter() override;

private:
    Handle<NRVW_SchoolChild> fish;
};

class FishFleeingFinishState : public FishReactionStateBase {
protected:
    void _OnEnter() override;

private:
    Handle<NRVW_SchoolChild> fish;
};

class FishFollowFinishState : public FishReactionStateBase {
protected:
    void _OnEnter() override;

private:
    float maxDistance = 0;
    Handle<NRVW_SchoolChild> fish;
};

// A fish given away: it works out the point away from the giver that it would swim to, and vanishes after a while.
// Nothing moves it there, and no fish enters the state yet.
class FishFreeGiftState : public FishReactionStateBase {
public:
    struct freeGiftStateData : StateData {
        void Clear(bool isRecycle) override;
        Vector3 pos{0};
        float awayDistance = 0;
    };
    static Ref<freeGiftStateData> MakeStateData(const Vector3& pos, float awayDistance);

    Vector3 awayOrigin{0};
    float awayDistance = 10;
    Vector3 awayDir{0};
    Vector3 targetPos{0};
    float disapperTime = 10;

protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;

private:
    Routine CheckDisapper();

    Handle<NRVW_SchoolChild> fish;
    Handle<ActorTimerPart> timerPart;
};

// Marks the end of a gift; it has nothing to do.
class FishFreeGiftFinishState : public MonoBase {};

class FishReactionFinishBehaviourState : public EntityBehaviourState {
protected:
    void _OnEnter() override;

private:
    void _PlayAnimation() {}

    Handle<FishEntity> actor;
    Handle<NRVW_SchoolChild> schoolChild;
};

}  // namespace Game
