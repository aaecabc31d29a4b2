// The fish bots: collectors that roam their own zone and, now and then, chase the nearest fish whose AO is ready, take
// it, and carry the fish's uid until the next automatic collection asks the server for all of them at once.
#pragma once

#include <vector>

#include "features/fish/school/school_child.h"
#include "features/fish/school/school_zone.h"
#include "framework/core/map_container.h"
#include "framework/core/system_mono_base.h"

namespace Game {

class FishBotModel;
class FishEntity;
class GameEntitySystem;
class GameNetworkSystem;
class UserAccountSystem;
struct SchoolZoneData;

class NRVW_SchoolChildBot : public NRVW_SchoolChild {
public:
    NEROVA_NESTED_ENUM(State, Idle, Chase);
    using BotCallback = Action<Handle<NRVW_SchoolChildBot>>;

    static void Describe(Type<NRVW_SchoolChildBot>& type) {}

    void InitFish(const Handle<NRVW_SchoolZone>& zone);
    void SetFishBotModel(const Ref<FishBotModel>& model, int level = 0);
    // A fish becomes the target only while the bot has none: a new one never replaces the fish being chased.
    void SetTarget(const Handle<NRVW_SchoolChild>& fish);
    void ChangeState(State state);
    bool IsNextTarget() const;
    Vector3 FindWayPoint() override;

    State botState = State::Idle;
    Handle<NRVW_SchoolChild> target;
    float LastCheckTime = -std::numeric_limits<float>::max();
    float CheckTimeInterval = 5;
    float targetDistance = 1;
    float speedFactor = 1.5f;
    float lastIdleStartTime = 0;
    BotCallback chaseEnd;
    BotCallback stateChange;
    Ref<FishBotModel> botModel;

protected:
    bool CheckUpdate() override;
    void CheckForDistanceToWaypoint() override;
    void RotationBasedOnWaypointOrAvoidance() override;
    void ForwardMovement() override;
};

// The one zone of the bots, which stands by itself on the field.
class NRVW_SchoolZoneBot : public NRVW_SchoolZone {
public:
    static constexpr int FishResourceInfoTableID = 900011;

    static void Describe(Type<NRVW_SchoolZoneBot>& type) {}
    static Handle<NRVW_SchoolZoneBot> Instance();

    void LoadTableInfo();
    void SetZoneData(const Ref<SchoolZoneData>& data) { schoolZoneData = data; }
    // Only stores the row: the bots' zone keeps its factor of 1 and draws no waypoints on a timer.
    void SetSchoolData(const Ref<SchoolData>& data) override { schoolData = data; }
    Vector3 GetRandomStartPosition() const override;
    void SetRandomWaypointPosition() override;

    int SchoolZoneTableID = 18;
    int SchoolDataTableID = 32;
    Ref<SchoolZoneData> schoolZoneData;

protected:
    void _OnAwake() override;
    void _OnDestroy() override;
};

class SchoolBotSystem : public GameSystemMonoBase {
public:
    void Initialize() override;

    void AddBot(const Handle<NRVW_SchoolChildBot>& bot);
    void RemoveBot(const Handle<NRVW_SchoolChildBot>& bot);
    void ClearAll();
    void OnChangeState(const Handle<NRVW_SchoolChildBot>& bot);
    bool IsTargeted(const Handle<FishEntity>& fish) const;
    // Sends what every bot carries in one request; with nothing carried, the completion runs at once.
    void AutoAcquireAO(bool acquireEffect, const Action<>& completion = {});

    std::vector<Handle<NRVW_SchoolChildBot>> botList;
    std::vector<Handle<NRVW_SchoolChildBot>> chaseList;
    std::vector<Handle<NRVW_SchoolChildBot>> idleList;
    Handle<GameEntitySystem> gameEntitySystem;
    Handle<GameNetworkSystem> gameNetSystem;
    Handle<UserAccountSystem> userAccountSystem;
    float autoAoAcquireCoolTimeElapse = 0;
    float autoAoAcquireCoolTime = 0;

private:
    void Update() override;
    void OnChaseEnd(const Handle<NRVW_SchoolChildBot>& bot);
};

// Makes the bots' zone on the field when there is none.
Handle<NRVW_SchoolZoneBot> MakeBotZone(const Handle<Node>& parent);

}  // namespace Game
