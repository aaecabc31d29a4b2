// Counts down to a time on the server's clock, once a second, and at the end moves its actor to the state that follows.
#pragma once

#include <cstdint>

#include "field/entities/actor/actor_part.h"
#include "framework/entity/entity_command.h"

namespace Game {

class BuildingModel;
class ProductionModel;
class UserDatabase;

class ActorTimerEvent : public ActorEvent {
public:
    struct TimerChangeEvent : EventData {
        int64_t _leftTime = 0;  // ticks
    };
    struct TimerCompleteEvent : EventData {};
    struct HappyTimeCompleteEvent : EventData {};
    struct LevelUpEvent : EventData {
        int FishID = 0;
    };
    struct BreedTimerEvent : EventData {
        int slotID = 0;
        float leftTime = 0;
    };
    struct ProductTimerEvent : EventData {
        int buildingUID = 0;
        int slotID = 0;
        int64_t leftTime = 0;
    };

    void Send_TimerEvent(int64_t remainingTicks);
    void Send_TimerCompleteEvent();
    void Send_HappyTimeCompleteEvent();
    void Send_LevelUpEvent(int fishID);
    void Send_BreedTimer(int slotID, float leftTime);
    void Send_FarmTimer(int buildingUID, int slotID, int64_t leftTime);
    void Send_FactoryTimer(int buildingUID, int slotID, int64_t leftTime);

    Handlers<Ref<TimerChangeEvent>> Event_TimerChanged;
    Handlers<Ref<TimerCompleteEvent>> Event_TimerCompleted;
    Handlers<Ref<HappyTimeCompleteEvent>> Event_HappyTimeCompleted;
    Handlers<Ref<LevelUpEvent>> Event_LevelUp;
    Handlers<Ref<BreedTimerEvent>> Event_BreedTimer;
    Handlers<Ref<ProductTimerEvent>> Event_FarmTimer;
    Handlers<Ref<ProductTimerEvent>> Event_FactoryTimer;

private:
    static void SendProduct(const Handlers<Ref<ProductTimerEvent>>& handlers, int buildingUID, int slotID,
                            int64_t leftTime);
};

class ActorTimerPart : public ActorPartT<ActorTimerEvent> {
public:
    void Initialize() override;
    void PostInitialize() override;

    // Replaces a running timer. One whose end has passed still takes a second.
    void runTimer(int64_t endTick);
    void StopTimer();
    // Whether the timer still runs, not whether it holds a routine: a visit to a friend switches the home
    // entities off, which stops their routines, and back home a landmark starts its cool-down again only
    // when this says the timer has stopped.
    bool isTimerActive() const { return timerCo.IsRunning(); }
    void OnCompleteTimer(bool isSkip);

    // Beside the timer: looks at the clock in every frame, and calls the action once the time has come.
    void RunCheckLifePool(int64_t endTick, const Action<>& onComplete);

    // For a crop, the ticks since it was planted and the time at which it is ripe. For a building, now and 0.
    int64_t Get_syncTimeForActor(const Ref<BuildingModel>& model) const;
    int64_t Get_syncEndtime(const Ref<BuildingModel>& model) const;

    bool isStopTimer = false;
    // Seconds between two steps of a building's or crop's animation; with 0 every second is one.
    float AnimationChangeLevel = 0;
    int animChangeNum = 0;
    Handle<ActorEntity> actor;

protected:
    void _OnDestroy() override;

private:
    Routine CountDown(int64_t endTick);
    Routine WaitForLifePool(int64_t endTick, Action<> onComplete);
    void Begin(int64_t endTick);
    void Advance(int64_t elapsedSeconds, int64_t remainingTicks);
    void StepAnimation();
    void PassHalfTime(int64_t elapsedSeconds);
    void StoreRemaining(int64_t remainingTicks);
    void CompleteBuilding(bool isSkip);
    void OnConfirmSkipEvent(const Ref<EventData>& event);

    RoutineHandle lifePoolCo;
    RoutineHandle timerCo;
    Ref<BuildingModel> dataModel;
    // Its environment model is the clock the timers read.
    Ref<UserDatabase> userDB;
};

// Tells the product part of a farm or factory that one of its runs has changed.
class ActorproductUpdateCmd : public EntityCmd {
public:
    void Startup(EntityUID uid, Ref<ProductionModel> data);
    void Clear(bool isRecycle) override;

    EntityUID productUID;
    Ref<ProductionModel> updateData;
};

}  // namespace Game
