/*
 * Moves the fish bots, picks the fish they chase and gathers what they took into timed requests.
 * An idle bot whose wait is over gets a target from the system's Update; the bot's own movement
 * steps then bring it within reach, and its chaseEnd callback books the AO before the target is
 * dropped. Each state change is reported through stateChange, which keeps the idle and chase lists
 * in step with the bots. The bots' zone supplies waypoints while they roam, and a chase bypasses
 * those waypoints. The uids wait in the bot models until AutoAcquireAO sends them.
 */
#include "features/fish/school/school_bots.h"

#include "data/account/user_account_system.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/table_building.h"
#include "features/fish/entities/fish_bot_entity.h"
#include "features/fish/entities/fish_hud_part.h"
#include "features/fish/tables/school_tables.h"
#include "features/production/tables/etc_data.h"
#include "features/production/tables/fish_bot_table.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/registry/game_entity_system.h"
#include "framework/core/framework.h"
#include "mainscreen/hud/ui_stone_hud_window.h"
#include "net/game_network_system.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/type.h"
#include "ui/fx/rewards/ui_animated_object_system.h"
#include "ui/window/popup_manager.h"

namespace Game {

namespace {

constexpr float kChaseSpeedFactor = 1.5f;
// The share of targetDistance by which the reach grows per unit of zone time: with a distance of
// 1, the reach is 2 after 4 units, so a chase that can't close in still ends.
constexpr float kStuckGrowth = 0.25f;
constexpr const char* kStoneHudWindow = "UIStoneHudWindow";

Handle<NRVW_SchoolZoneBot> ms_BotZone;

// The size counts to both sides of the centre: a size of 3 gives -3 to 3, a box 6 wide. The draws
// run x, z, y, and another order would give other points from the same random sequence.
Vector3 DrawAround(const Vector3& size) {
    const float x = Random::Range(-size.x, size.x);
    const float z = Random::Range(-size.z, size.z);
    const float y = Random::Range(-size.y, size.y);
    return {x, y, z};
}

Vector3 DrawBetween(const Vector3& min, const Vector3& max) {
    const float x = Random::Range(min.x, max.x);
    const float z = Random::Range(min.z, max.z);
    const float y = Random::Range(min.y, max.y);
    return {x, y, z};
}

// The fish entity sits on the same node as its swimmer; without a swimmer the result is null.
Handle<FishEntity> FishOf(const Handle<NRVW_SchoolChild>& child) {
    return child ? child->GetNode()->GetComponent<FishEntity>() : nullptr;
}

}  // namespace

// A bot

NEROVA_COMPONENT(NRVW_SchoolChildBot);

void NRVW_SchoolChildBot::InitFish(const Handle<NRVW_SchoolZone>& zone) {
    NRVW_SchoolChild::InitFish(zone, nullptr);
    ChangeState(State::Idle);
    // ChangeState has just stamped the current time, so this must follow it. With 0 as the start,
    // a bot made at time 60 with an interval of 5 may search at once.
    lastIdleStartTime = 0;
}

void NRVW_SchoolChildBot::SetFishBotModel(const Ref<FishBotModel>& model, int level) {
    botModel = model;
    const Ref<FishBot_Data> row = model ? model->fishBotData() : nullptr;
    if (!row) return;
    // The ETC record knows the level of the player's bot; the building record of an ETC object is never filled.
    const int current = model->etcBuildingData ? model->etcBuildingData->GetCurrLevel() : 0;
    // The level is the index, so level 2 reads the third entry. A list too short for the level
    // leaves the value as it was.
    if (current < std::ssize(row->TargetCheckInterval)) CheckTimeInterval = row->TargetCheckInterval.at(current);
    if (current < std::ssize(row->TargetChaseSpeedFactor)) speedFactor = row->TargetChaseSpeedFactor.at(current);
    targetDistance = row->TargetCheckDistance;
}

// Null gives up the chase; null without a target does nothing and reports no state change.
void NRVW_SchoolChildBot::SetTarget(const Handle<NRVW_SchoolChild>& fish) {
    if (fish) {
        if (target) return;
        // Set before the state change, because the listener puts the bot on the chase list, where
        // IsTargeted reads its target.
        target = fish;
        ChangeState(State::Chase);
    } else if (target) {
        target = nullptr;
        ChangeState(State::Idle);
    }
}

// Entering a state, even the same one again, restarts the idle clock and takes back the grown
// reach. The callback comes last, since its listener reads the new botState.
void NRVW_SchoolChildBot::ChangeState(State state) {
    botState = state;
    _stuckCounter = 0;
    lastIdleStartTime = Time::Now();
    stateChange(Handle<NRVW_SchoolChildBot>(this));
}

// Idle since 100 with an interval of 5, the bot is due at 105. It stays due until its state
// changes, so a search that finds no fish is repeated.
bool NRVW_SchoolChildBot::IsNextTarget() const {
    return botState == State::Idle && Time::Now() >= lastIdleStartTime + CheckTimeInterval;
}

bool NRVW_SchoolChildBot::CheckUpdate() {
    // The target can vanish without SetTarget, and the bot would otherwise stay on the chase list
    // and never search again.
    if (!target && botState != State::Idle) ChangeState(State::Idle);
    return NRVW_SchoolChild::CheckUpdate();
}

Vector3 NRVW_SchoolChildBot::FindWayPoint() {
    // With the zone at x 10, an offset of 2 and a box of 3, x falls between 9 and 15. The bot must
    // have a zone by now.
    return DrawAround(_curZone->_schoolingBox) + _curZone->_posBuffer + _curZone->GetNode()->Position();
}

void NRVW_SchoolChildBot::CheckForDistanceToWaypoint() {
    if (!target) return NRVW_SchoolChild::CheckForDistanceToWaypoint();
    const float distance = Distance(_cacheTransform->Position(), target->_cacheTransform->Position());
    if (distance < targetDistance + _stuckCounter) {
        // The callback reads the target, so it has to run before the target is cleared. The chase
        // ends here even when the callback finds nothing to collect.
        chaseEnd(Handle<NRVW_SchoolChildBot>(this));
        SetTarget(nullptr);
    }
    _stuckCounter += _curZone->_newDelta * targetDistance * kStuckGrowth;
}

void NRVW_SchoolChildBot::RotationBasedOnWaypointOrAvoidance() {
    if (!target) return NRVW_SchoolChild::RotationBasedOnWaypointOrAvoidance();
    const Vector3 toTarget = target->GetNode()->Position() - _cacheTransform->Position();
    // The bot turns to the target in one step. At the very same position there is no direction to
    // look in, so the old rotation stays.
    if (SqrMagnitude(toTarget) > 0) _cacheTransform->SetRotation(LookRotation(toTarget, kUp));
}

// The target's zone supplies both the time step and the boost. A target speed of 2, a delta of
// 0.02 and a boost of 1.5 give 2 * 0.02 * 1.5 * 1.5 = 0.09. While the target has no zone or its
// zone no school row, the bot stands still.
void NRVW_SchoolChildBot::ForwardMovement() {
    if (!target) return NRVW_SchoolChild::ForwardMovement();
    const Handle<NRVW_SchoolZone> targetZone = target->CurrentZone();
    if (!targetZone || !targetZone->schoolData) return;
    // The chase follows the target's own pace; the level's chase factor is only shown among the bot's values.
    const float step =
        target->Speed() * targetZone->_newDelta * targetZone->schoolData->Boost_Speed * kChaseSpeedFactor;
    _cacheTransform->SetPosition(_cacheTransform->Position() + _cacheTransform->Forward() * step);
}

// The bots' zone

NEROVA_COMPONENT(NRVW_SchoolZoneBot);

Handle<NRVW_SchoolZoneBot> NRVW_SchoolZoneBot::Instance() {
    return ms_BotZone;
}

// MakeBotZone looks up its rows by the ids loaded here, so they must be in place before that
// lookup.
void NRVW_SchoolZoneBot::_OnAwake() {
    ms_BotZone = Handle<NRVW_SchoolZoneBot>(this);
    LoadTableInfo();
}

void NRVW_SchoolZoneBot::_OnDestroy() {
    // A zone that is no longer the registered one must not clear the handle of its successor.
    if (ms_BotZone.Get() == this) ms_BotZone = nullptr;
    NRVW_SchoolZone::_OnDestroy();
}

// Only the first entry of each list counts. A missing row or an empty list leaves the ids at their
// defaults.
void NRVW_SchoolZoneBot::LoadTableInfo() {
    const auto resource = DataManager::GetFish_Resource_Info(FishResourceInfoTableID);
    if (!resource) return;
    const std::vector<int> zones = IntList(resource->FishSchoolBox_ID);
    const std::vector<int> rows = IntList(resource->Schooling_Info_ID);
    if (!zones.empty()) SchoolZoneTableID = zones.front();
    if (!rows.empty()) SchoolDataTableID = rows.front();
}

// Without a zone row the size is 0 and the start is the node's own position.
Vector3 NRVW_SchoolZoneBot::GetRandomStartPosition() const {
    const Vector3 size = schoolZoneData ? schoolZoneData->RoamingBox_Size : Vector3(0);
    return GetNode()->Position() + DrawAround(size);
}

void NRVW_SchoolZoneBot::SetRandomWaypointPosition() {
    const Vector3 size = schoolZoneData ? schoolZoneData->RoamingBox_Size : Vector3(0);
    _posBufferRandomValue = DrawAround(size);
    _posBuffer = _posBufferRandomValue;
    // Drawn anew with each waypoint, so the school is now tight, now loose; without a school row
    // the last box stays.
    if (schoolData) _schoolingBox = DrawBetween(schoolData->SchoolingBox_Size_Min, schoolData->SchoolingBox_Size_Max);
    if (!_useBroadcastChangeWaypoint) return;
    // Runs over a copy, so a child that changes the list while it wanders can't upset the loop.
    for (const Handle<SchoolBase>& child : std::vector(childList)) {
        if (child) child->Wander();
    }
}

Handle<NRVW_SchoolZoneBot> MakeBotZone(const Handle<Node>& parent) {
    if (const Handle<NRVW_SchoolZoneBot> existing = NRVW_SchoolZoneBot::Instance()) return existing;
    const Handle<Node> node = Node::Create("NRVW_SchoolZoneBot", parent);
    const Handle<NRVW_SchoolZoneBot> zone = node->AddComponent<NRVW_SchoolZoneBot>();
    const Ref<SchoolZoneData> row = Framework::GetTable<SchoolZoneTable>()->GetData(zone->SchoolZoneTableID);
    zone->SetZoneData(row);
    zone->SetSchoolData(Framework::GetTable<SchoolDataTable>()->GetData(zone->SchoolDataTableID));
    if (row) node->SetPosition(row->World_Pos);
    // Needs both rows: drawn earlier, the offset would be 0 and the schooling box would keep its
    // old size.
    zone->SetRandomWaypointPosition();
    return zone;
}

// The bot system

void SchoolBotSystem::Initialize() {
    GameSystemMonoBase::Initialize();
    gameNetSystem = GameNetworkSystem::Get();
    gameEntitySystem = FieldEntities();
    userAccountSystem = UserAccountSys();
    // Compared with summed frame times, so it is in the unit of Time::DeltaTime. A value of 0
    // would start a collection every frame.
    autoAoAcquireCoolTime = static_cast<float>(GameConstant(eConstantType::Auto_AO_Harvest_Time));
}

// A second call for the same bot changes nothing. A new bot joins the idle list whatever its
// state, and the callbacks bound here move it from then on.
void SchoolBotSystem::AddBot(const Handle<NRVW_SchoolChildBot>& bot) {
    if (std::ranges::find(botList, bot) != botList.end()) return;
    botList.push_back(bot);
    idleList.push_back(bot);
    bot->chaseEnd = {this, &SchoolBotSystem::OnChaseEnd};
    bot->stateChange = {this, &SchoolBotSystem::OnChangeState};
}

// The callbacks are unbound as well, because a later state change would otherwise put the bot back
// on the lists.
void SchoolBotSystem::RemoveBot(const Handle<NRVW_SchoolChildBot>& bot) {
    if (std::ranges::find(botList, bot) == botList.end()) return;
    std::erase(botList, bot);
    bot->chaseEnd = nullptr;
    bot->stateChange = nullptr;
    std::erase(idleList, bot);
    std::erase(chaseList, bot);
}

void SchoolBotSystem::ClearAll() {
    botList.clear();
    chaseList.clear();
    idleList.clear();
}

// Leaves the bot on exactly one of the two lists, without duplicates, however often the same state
// is reported.
void SchoolBotSystem::OnChangeState(const Handle<NRVW_SchoolChildBot>& bot) {
    if (std::ranges::find(botList, bot) == botList.end()) botList.push_back(bot);
    const bool idle = bot->botState == NRVW_SchoolChildBot::State::Idle;
    std::vector<Handle<NRVW_SchoolChildBot>>& joins = idle ? idleList : chaseList;
    std::vector<Handle<NRVW_SchoolChildBot>>& leaves = idle ? chaseList : idleList;
    if (std::ranges::find(joins, bot) == joins.end()) joins.push_back(bot);
    std::erase(leaves, bot);
}

// Fish are compared by uid, not by handle. A fish without a model counts as not targeted.
bool SchoolBotSystem::IsTargeted(const Handle<FishEntity>& fish) const {
    const Ref<FishModel> model = fish ? fish->GetFishModel() : nullptr;
    if (!model) return false;
    return std::ranges::any_of(chaseList, [&](const Handle<NRVW_SchoolChildBot>& bot) {
        const Handle<FishEntity> chased = bot ? FishOf(bot->target) : nullptr;
        return chased && chased->GetFishModel() && chased->GetFishModel()->fishuID == model->fishuID;
    });
}

void SchoolBotSystem::Update() {
    const Handle<GameEntitySystem>& entities = gameEntitySystem;
    // The count is read anew at every step: a bot that starts to chase leaves the list at once, and the one that
    // moves up into its place waits for the next frame.
    for (size_t i = 0; entities && i < idleList.size(); ++i) {
        // Held by value: SetTarget erases this entry from idleList through OnChangeState, and a
        // reference into the list would go bad.
        const Handle<NRVW_SchoolChildBot> bot = idleList[i];
        if (!bot || !bot->IsNextTarget()) continue;
        const Handle<FishEntity> fish = entities->FindAOFish(bot->GetNode()->Position());
        // A bot that got its target earlier in this loop is on the chase list already, so two bots
        // can't pick the same fish in one frame.
        if (fish && !IsTargeted(fish) && fish->schoolchild) bot->SetTarget(fish->schoolchild);
    }
    autoAoAcquireCoolTimeElapse += Time::DeltaTime();
    if (autoAoAcquireCoolTime > autoAoAcquireCoolTimeElapse) return;
    AutoAcquireAO(true);
    // The surplus is dropped: with a cool time of 60 and 60.4 elapsed, the next wait starts at 0,
    // not at 0.4. Calls from elsewhere don't restart this wait.
    autoAoAcquireCoolTimeElapse = 0;
}

void SchoolBotSystem::OnChaseEnd(const Handle<NRVW_SchoolChildBot>& bot) {
    const Handle<FishBotEntity> botEntity = bot->GetNode()->GetComponent<FishBotEntity>();
    const Handle<FishEntity> fish = FishOf(bot->target);
    const Ref<FishModel> model = fish ? fish->GetFishModel() : nullptr;
    const Ref<NetFishData> record = model ? UserHouse()->GetFishData(model->fishuID) : nullptr;
    const Handle<FishHudPart> hud = fish ? fish->HudPart().As<FishHudPart>() : nullptr;
    // The player may have taken the AO before the bot arrived.
    if (!record || record->LastAcquireTime < 1 || !hud || hud->currState != FishHudPart::eFishHudState::AcquireAO)
        return;
    // Only noted on the bot for now; the server hears of it with the next AutoAcquireAO.
    if (botEntity && botEntity->botModel()) botEntity->botModel()->AcquireFishList.push_back(model->fishuID);
    if (const Handle<Animator> animator = bot->GetComponent<Animator>()) animator->SetTrigger("Harvest");
    const Handle<Hud_PGUI> widget = hud->GetHudPGUI();
    const Handle<Node> dummy = botEntity ? botEntity->GetNode()->FindDescendant("Dummy_AO") : nullptr;
    const Handle<UIAnimatedObjectSystem> flights = Framework::GetGameSystem<UIAnimatedObjectSystem>();
    // The flight starts from a world position, which the flight system puts on the screen itself: no camera is asked.
    if (widget && widget->Event_Image && dummy && flights) {
        flights->SetFishBotAO(widget->Event_Image->GetNode()->Position(), dummy);
    }
    // Comes after the flight has read its start position from this HUD's image. The trigger and
    // the flight are optional, and the HUD goes on without them.
    hud->ProceedAccAO();
    if (const auto window = FindWindow(kStoneHudWindow).As<UIStoneHudWindow>()) window->UpdateAutoAoCount();
}

// Builds one entry per bot, keyed by the bot's uid: bot 7 with fish 31 and 32 and bot 8 with none
// give a single entry for 7. The bots' lists are not cleared here.
void SchoolBotSystem::AutoAcquireAO(bool acquireEffect, const Action<>& completion) {
    MapContainer<int, std::vector<int>> carried;
    for (const Handle<NRVW_SchoolChildBot>& bot : botList) {
        const Ref<FishBotModel> model = bot && bot->botModel ? bot->botModel : nullptr;
        if (!model) continue;
        // A fish sold since the bot took its AO is not reported, and a bot left with none sends no entry: an empty
        // entry would still send a request, and a friend visit waiting on the collection would wait for its reply
        // instead of going on at once.
        model->RefreshAcquireFishList();
        if (model->AcquireFishList.empty()) continue;
        carried.Add(model->net_Uid, model->AcquireFishList);
    }
    // Without an entity system nothing can be sent, yet the completion still runs, so a waiting
    // caller isn't held up.
    if (carried.count() > 0 && gameEntitySystem) {
        gameEntitySystem->NetSend_AutoAcquireAO(carried, acquireEffect, completion);
    } else if (completion) {
        completion();
    }
}

}  // namespace Game
