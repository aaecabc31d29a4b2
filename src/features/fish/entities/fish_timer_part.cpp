/*
 * Runs a fish's two countdowns and applies the server's replies to touches, level-ups and
 * collections. Each reply handler first compares the fish id, because a reply may concern another
 * fish. It then brings the model or the stored record up to date, directly or through the growth
 * state, and restarts a countdown or changes the behaviour state. The happy countdown is a routine
 * in this class, while the AO countdown is handed to runTimer with an end time. Times are server
 * ticks, 10,000,000 to the second.
 */
#include "features/fish/entities/fish_timer_part.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/fish/entities/fish_hud_part.h"
#include "features/fish/entities/fish_states.h"
#include "features/fish/models/fish_model.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/achievement_system.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/systems/tutorial_system.h"
#include "field/entities/models/environment_model.h"
#include "field/map/picking/object_picking_system.h"
#include "framework/core/framework.h"
#include "mainscreen/hud/ui_stone_hud_window.h"
#include "net/game_network_system.h"
#include "packets/fish_packets.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int kCelebratedLevel = 3;
constexpr int kExpeditionTutorialZone = 102;
constexpr float kNoticeFontSize = 50;
constexpr const char* kStoneHudWindow = "UIStoneHudWindow";

// A size other than Small or Big, including a fish without a size class, gets the normal zoom.
eConstantType ZoomOf(eFishSizeType size) {
    switch (size) {
        case eFishSizeType::Small:
            return eConstantType::Camera_Zoom_Fish_Small;
        case eFishSizeType::Big:
            return eConstantType::Camera_Zoom_Fish_Big;
        default:
            return eConstantType::Camera_Zoom_Fish_Normal;
    }
}

}  // namespace

// The level counts from 1 and must have an entry in both time lists. Each call draws anew, so two
// calls for the same fish can give different waits.
int64_t DrawAOWaitTicks(const Ref<Fish_Data>& row, int growthLevel) {
    const int index = growthLevel - 1;
    const int shortest = row->Growth_Product_Times.at(index);
    const int longest = row->Growth_Product_Max_Times.at(index);
    // The AO is ready between 0 and (longest - shortest - 1) whole seconds after the last collection.
    return static_cast<int64_t>(Random::Range(0, longest - shortest)) * kTicksPerSecond;
}

void FishTimerPart::Initialize() {
    ActorTimerPart::Initialize();
    fishmodel = owner->GetModel<FishModel>();
}

void FishTimerPart::PostInitialize() {
    ActorTimerPart::PostInitialize();
    hudpart = owner->HudPart().As<FishHudPart>();
}

void FishTimerPart::_OnAddEventListener() {
    ActorTimerPart::_OnAddEventListener();
    m_Replies.Listen(this, &FishTimerPart::OnTouchFish);
    m_Replies.Listen(this, &FishTimerPart::OnLevelUpFish);
    m_Replies.Listen(this, &FishTimerPart::OnReciveFishAqe);
}

void FishTimerPart::_OnRemoveEventListener() {
    ActorTimerPart::_OnRemoveEventListener();
    m_Replies.StopAll();
}

// Removes the listeners and stops both countdowns, so a disabled fish neither answers replies nor
// reports a timer.
void FishTimerPart::_OnDisable() {
    ActorTimerPart::_OnDisable();
    _RemoveEventListener();
    StopHappyTimer();
    StopTimer();
}

// The result is null without a model, and the callers test it before they read or write the
// record.
Ref<NetFishData> FishTimerPart::Record() const {
    return fishmodel ? UserHouse()->GetFishData(fishmodel->fishuID) : nullptr;
}

void FishTimerPart::runHappyTimer(int64_t endTick) {
    // Cleared before the routine starts, since the loop ends as soon as it finds the flag set.
    isStopHappyTimer = false;
    HappytimerCo = StartRoutine(StartHappyTimer(endTick));
}

// The flag is what ends the loop: the routine sees it at its next check, up to a second later, and
// leaves without a completion event.
void FishTimerPart::StopHappyTimer() {
    HappytimerCo = nullptr;
    isStopHappyTimer = true;
}

void FishTimerPart::OnCompleteHappyTimer() {
    partEvent()->Send_HappyTimeCompleteEvent();
}

Routine FishTimerPart::StartHappyTimer(int64_t endTick) {
    co_await Seconds(1);
    while (true) {
        if (isStopHappyTimer) {
            HappytimerCo = nullptr;
            co_return;
        }
        const int64_t now = ServerNow();
        // The remaining time goes out before the end is checked, so listeners get a last value of
        // zero or less ahead of the completion event.
        partEvent()->Send_TimerEvent(endTick - now);
        if (now >= endTick) {
            // The handle is cleared before completion is reported. The other way round, a
            // countdown started in answer to that event would lose its handle.
            HappytimerCo = nullptr;
            OnCompleteHappyTimer();
            co_return;
        }
        co_await Seconds(1);
    }
}

void FishTimerPart::RunAOTimer() {
    const Ref<NetFishData> record = Record();
    if (!record || !fishmodel->fishData()) return;
    // The end is the last collection plus a freshly drawn wait. With a last collection at tick 0,
    // as ProceedAutoAccAO leaves it, the end lies far in the past.
    runTimer(record->LastAcquireTime + DrawAOWaitTicks(fishmodel->fishData(), record->GrowthLevel));
}

// The new time is stored first because RunAOTimer reads it back from the record.
void FishTimerPart::AcquireAutoAO(int64_t acquireTick) {
    if (const Ref<NetFishData> record = Record()) record->LastAcquireTime = acquireTick;
    RunAOTimer();
}

void FishTimerPart::ProceedAutoAccAO() {
    StopTimer();
    if (const Ref<NetFishData> record = Record()) record->LastAcquireTime = 0;
}

void FishTimerPart::OnTouchFish(const Ref<FishGrowthTouchRecvPacket>& reply) {
    if (!fishmodel || reply->FishUID != fishmodel->fishuID) return;
    // The reply is passed on without being applied here: the growth state still needs the old
    // experience as the start of its gauge, and writes the new values itself.
    owner->SetActiveBehaviourState(Actor::eState::Fish_Growth, FishGrowthState::MakeStateData(reply));
}

void FishTimerPart::OnLevelUpFish(const Ref<FishLevelUpRecvPacket>& reply) {
    if (!fishmodel || reply->FishUID != fishmodel->fishuID) return;
    // Here the new values go in before the state changes, because the level-up state reads the new
    // level from the model to choose its effects.
    fishmodel->GrowthExp = reply->GrowthExp;
    fishmodel->GrowthLevel = reply->GrowthLevel;
    fishmodel->GrowthTime = reply->GrowthTime;
    if (const Ref<NetFishData> record = Record()) {
        record->GrowthExp = reply->GrowthExp;
        record->GrowthLevel = reply->GrowthLevel;
        record->GrowthTime = reply->GrowthTime;
        record->LastAcquireTime = reply->AcquireTime;
    }
    runHappyTimer(reply->GrowthTime);
    const bool celebrated = reply->GrowthLevel == kCelebratedLevel;
    if (const auto achievements = AchievementSystem::Get(); achievements && celebrated) {
        achievements->CheckNormal(eAchievementType::Fish_Levelup_Level3_All, 1);
    }
    owner->SetActiveBehaviourState(Actor::eState::LevelUp);

    const Ref<TutorialDataModel> tutorial = UserDB()->m_cTutorialDataModel;
    const Ref<ExpeditionZoneTable> zones = Framework::RequireTable<ExpeditionZoneTable>();
    const Ref<ExpeditionZoneData> zone = zones->GetData(kExpeditionTutorialZone);
    // The lesson needs a rise to level 3, no trigger entry for it yet and a fish count of at least
    // 1 in the zone. When all of that holds, the method ends in this block, and the camera move,
    // the notice and the icon below are skipped.
    if (celebrated && tutorial && !tutorial->m_dicTriggerTutoInfos.Get(eTutoTriggerType::TutoExpeditionStart) && zone &&
        zone->GetAvailableFishCount() >= 1) {
        // The lesson opens with a cut scene that goes on by the game's time. While the game stands still (the photo
        // mode's save view) it would never go on, and its dim would cover the way out of the photo mode; the lesson
        // starts instead once the player is back on the field with no window open.
        if (Time::TimeScale() <= 0) return;
        tutorial->SetLastTutorialID(0);
        if (const auto tutorials = TutorialSystem::Get()) {
            tutorials->Play(static_cast<int>(eTutoTriggerType::TutoExpeditionStart));
        }
        return;
    }

    const Handle<PopupUI> stoneHud = FindWindow(kStoneHudWindow);
    // The camera goes to the fish only while the stone window is closed; an open window has its
    // text renewed instead.
    if (!stoneHud) {
        FollowLeveledFish();
    } else {
        if (const auto window = stoneHud.As<UIStoneHudWindow>()) {
            window->FishHudTextChange(fishmodel->name, reply->GrowthLevel, fishmodel->fishuID);
        }
    }
    const Vector3 centre(Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0);
    // Every level other than 3 gets the level 2 text.
    UIBus()->Send_Event_TextNoti(nullptr, centre,
                                 LocalString::Get(celebrated ? "AlertPopupFishLv3Desc" : "AlertPopupFishLv2Desc"),
                                 kNoticeFontSize);
    if (celebrated) StartRoutine(ShowExpeditionIcon(fishmodel->fishuID));
}

void FishTimerPart::FollowLeveledFish() {
    Handle<Node> target = owner->AttachPoint(ePosition::Center);
    if (!target) target = owner->AttachPoint(ePosition::Top);
    const float distance = static_cast<float>(GameConstant(ZoomOf(fishmodel->fishData()->fishSizeType)));
    // Arriving selects the fish.
    const Handle<ActorEntity> fish = owner.As<ActorEntity>();
    // The fish and the model are copied into locals so that the callback holds them itself and
    // does not read this part's members on arrival. The fish may be gone by then, which the check
    // inside covers.
    const Ref<FishModel> model = fishmodel;
    const Action<> selects{this, [fish, model] {
                               if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>();
                                   picking && fish) {
                                   picking->Send_Picking(Define_UI::eMenu::Select_Fish, fish, false, nullptr, model);
                               }
                           }};
    UIBus()->Send_FollowCamEvent(target, static_cast<int>(owner->uid()), distance, selects, true);
}

// Looks for the stone window once a frame with no time limit, so the icon can appear long after
// the level-up. The id is passed by value, so the wait does not depend on the model.
Routine FishTimerPart::ShowExpeditionIcon(int fishUID) {
    while (!FindWindow(kStoneHudWindow)) co_await EndOfFrame();
    if (const auto window = FindWindow(kStoneHudWindow).As<UIStoneHudWindow>()) {
        window->showIconEffcet(Define_UI::eMenu::Select_Fish, fishUID);
    }
}

void FishTimerPart::OnReciveFishAqe(const Ref<FishAcquireRecvPacket>& reply) {
    if (!fishmodel || reply->UpdatedFishID != fishmodel->fishuID) return;
    // Read before the account takes the new total, because the quest counts the gain: 120 before
    // and 150 after reports 30.
    const int before = UserAccount()->userNerovaOrganic;
    if (const auto accounts = UserAccountSys()) {
        const Handle<Camera> camera = Camera::Main();
        const auto top = owner->AttachPoint(ePosition::Top);
        // Without a camera or a Top point the position keeps its default, and the new total is
        // still set.
        ScreenPos pos;
        if (camera && top) pos = Vector2(camera->WorldToScreenPoint(top->Position()));
        accounts->SetUserAO(reply->UpdatedAO, pos, "");
    } else {
        UserAccount()->SetUserAO(reply->UpdatedAO);
    }
    // The collection time is stored ahead of the restart, or the next AO would be counted from the
    // previous collection.
    if (const Ref<NetFishData> record = Record()) record->LastAcquireTime = reply->UpdatedAcquireTimeTick;
    RunAOTimer();
    if (const auto quests = Framework::GetGameSystem<QuestSystem>()) {
        quests->QuestCheck_HarvestAOFromFish(reply->UpdatedAO - before);
    }
}

}  // namespace Game
