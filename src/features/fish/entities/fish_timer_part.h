// The two countdowns of a fish on the player's own field: when its next AO is ready, and when it may next be touched
// for growth. It also hears the server's replies about the fish: growth touch, level-up and AO collection.
#pragma once

#include "field/entities/parts/actor_timer_part.h"
#include "net/reply_listener.h"

namespace Game {

class FishHudPart;
class FishModel;
struct FishAcquireRecvPacket;
struct FishGrowthTouchRecvPacket;
struct FishLevelUpRecvPacket;
struct NetFishData;

class FishTimerPart : public ActorTimerPart {
public:
    void Initialize() override;
    void PostInitialize() override;

    // A routine that runs already goes on.
    void runHappyTimer(int64_t endTick);
    // The running happy routine ends without telling anyone.
    void StopHappyTimer();
    bool isHappyTimerActive() const { return static_cast<bool>(HappytimerCo); }
    void OnCompleteHappyTimer();

    // Restarts the AO countdown from a bot's collection.
    void AcquireAutoAO(int64_t acquireTick);
    // A bot has taken the AO: the countdown stops until the collection's reply.
    void ProceedAutoAccAO();
    // From the record's last collection, a random share of the level's spread.
    void RunAOTimer();

    Ref<FishModel> fishmodel;
    Handle<FishHudPart> hudpart;
    // Tells a running happy routine to end at its next step.
    bool isStopHappyTimer = false;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void _OnDisable() override;

private:
    void OnTouchFish(const Ref<FishGrowthTouchRecvPacket>& reply);
    void OnLevelUpFish(const Ref<FishLevelUpRecvPacket>& reply);
    void OnReciveFishAqe(const Ref<FishAcquireRecvPacket>& reply);
    Ref<NetFishData> Record() const;
    Routine StartHappyTimer(int64_t endTick);
    Routine ShowExpeditionIcon(int fishUID);
    void FollowLeveledFish();

    RoutineHandle HappytimerCo;
    ReplyListener m_Replies;
};

// The end of the AO wait: the AO is ready this many ticks after the last collection.
int64_t DrawAOWaitTicks(const Ref<struct Fish_Data>& row, int growthLevel);

}  // namespace Game
