/*
 * Drives the timed life of buildings, crops, productions and areas being opened. runTimer starts a
 * routine that prepares the model and the animation interval once, then each second stores the
 * remaining ticks, steps the animation and tells the listeners. At the end it hands over to
 * OnCompleteTimer, which picks the next state by entity kind; a confirmed skip stops the routine
 * and takes that same path at once. The routine handle and the stop flag are shared by all of
 * these and have to change together. The life pool wait runs apart from them.
 */
#include "field/entities/parts/actor_timer_part.h"
#include "features/environment/landmarks/landmark_states.h"

#include "features/production/entities/states/structure_states.h"

#include <cmath>

#include "data/player/user_database.h"
#include "features/production/models/building_model.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_price_table.h"
#include "field/entities/models/environment_model.h"
#include "field/map/area/area_entity.h"
#include "framework/core/framework.h"
#include "platform/text/date_time.h"
#include "ui/bus/ui_event.h"

namespace Game {
namespace {

// Integer division drops the started second: 2.9 seconds' worth of ticks gives 2.
int64_t WholeSeconds(int64_t ticks) {
    return ticks / kTicksPerSecond;
}

}  // namespace

// ---- Events ------------------------------------------------------------------------------------------------------

void ActorTimerEvent::Send_TimerEvent(int64_t remainingTicks) {
    SendPooled<TimerChangeEvent>(Event_TimerChanged, [&](TimerChangeEvent& data) { data._leftTime = remainingTicks; });
}

void ActorTimerEvent::Send_TimerCompleteEvent() {
    SendPooled<TimerCompleteEvent>(Event_TimerCompleted, [](TimerCompleteEvent&) {});
}

void ActorTimerEvent::Send_HappyTimeCompleteEvent() {
    SendPooled<HappyTimeCompleteEvent>(Event_HappyTimeCompleted, [](HappyTimeCompleteEvent&) {});
}

void ActorTimerEvent::Send_LevelUpEvent(int fishID) {
    SendPooled<LevelUpEvent>(Event_LevelUp, [&](LevelUpEvent& data) { data.FishID = fishID; });
}

void ActorTimerEvent::Send_BreedTimer(int slotID, float leftTime) {
    SendPooled<BreedTimerEvent>(Event_BreedTimer, [&](BreedTimerEvent& data) {
        data.slotID = slotID;
        data.leftTime = leftTime;
    });
}

void ActorTimerEvent::Send_FarmTimer(int buildingUID, int slotID, int64_t leftTime) {
    SendProduct(Event_FarmTimer, buildingUID, slotID, leftTime);
}

void ActorTimerEvent::Send_FactoryTimer(int buildingUID, int slotID, int64_t leftTime) {
    SendProduct(Event_FactoryTimer, buildingUID, slotID, leftTime);
}

// Farm and factory share one payload, which does not say which of the two it is about. Listeners
// can tell only by the handler list they joined.
void ActorTimerEvent::SendProduct(const Handlers<Ref<ProductTimerEvent>>& handlers, int buildingUID, int slotID,
                                  int64_t leftTime) {
    SendPooled<ProductTimerEvent>(handlers, [&](ProductTimerEvent& data) {
        data.buildingUID = buildingUID;
        data.slotID = slotID;
        data.leftTime = leftTime;
    });
}

// ---- The part ----------------------------------------------------------------------------------------------------

void ActorTimerPart::Initialize() {
    ActorPartT::Initialize();
    actor = owner;
}

void ActorTimerPart::PostInitialize() {
    ActorPartT::PostInitialize();
    userDB = UserDB();
    animChangeNum = 0;
    // The handler is bound to this part, so _OnDestroy has to remove the same pair; otherwise the
    // event would still call a part that is gone.
    if (const auto events = UIEvents()) events->Event_OnConfirmSkip.Add(this, &ActorTimerPart::OnConfirmSkipEvent);
}

void ActorTimerPart::_OnDestroy() {
    ActorPartT::_OnDestroy();
    if (const auto events = UIEvents()) events->Event_OnConfirmSkip.Remove(this, &ActorTimerPart::OnConfirmSkipEvent);
}

// The old routine is stopped before the new one starts, so two countdowns never write to the same
// model. The stop flag is cleared first, since the new routine would otherwise quit after its
// first second.
void ActorTimerPart::runTimer(int64_t endTick) {
    animChangeNum = 0;
    isStopTimer = false;
    timerCo.Stop();
    timerCo = StartRoutine(CountDown(endTick));
}

// Ends the countdown quietly: no completion event, no change of state, and the model keeps the
// last remaining time written to it.
void ActorTimerPart::StopTimer() {
    timerCo.Stop();
    timerCo = nullptr;
    isStopTimer = true;
}

Routine ActorTimerPart::CountDown(int64_t endTick) {
    const auto clock = (userDB ? userDB : UserDB())->environmentModel;
    // Elapsed time counts from the start of this routine, while the remaining time is measured
    // against endTick.
    const int64_t startTick = clock->Get_CurrTick();
    Begin(endTick);
    while (true) {
        co_await Seconds(1);
        // Checked right after the wait, so a timer stopped meanwhile publishes nothing more.
        if (isStopTimer) {
            timerCo = nullptr;
            co_return;
        }
        const int64_t remaining = clock->Get_RemainTicks(endTick);
        // Comes before the check for the end, so the last second is also stored and sent before
        // the completion.
        Advance(WholeSeconds(clock->Get_CurrTick() - startTick), remaining);
        if (clock->Get_CurrTick() >= endTick) {
            // Let go before completing, because the state entered there may start a new timer.
            // Clearing the handle afterwards would lose that timer's routine, and isTimerActive
            // would still report the finished one.
            timerCo = nullptr;
            OnCompleteTimer(false);
            co_return;
        }
    }
}

void ActorTimerPart::Begin(int64_t endTick) {
    const auto clock = UserDB()->environmentModel;
    const int64_t remaining = clock->Get_RemainTicks(endTick);
    switch (owner->Kind()) {
        case eEntityType::Building: {
            dataModel = owner->GetModel<BuildingModel>();
            if (!dataModel) break;
            Ref<Building_BaseData> row = dataModel->BuildingData();
            // A missing building row marks a crop. Its time goes into crop_LeftTime, and the row
            // that sets the animation interval is taken from the field it grows on, reached
            // through ownersOwner.
            if (row) {
                dataModel->currentBuildtime = remaining;
            } else {
                dataModel->crop_LeftTime = remaining;
                const auto field = dataModel->ownersOwner;
                if (const auto fieldModel = field ? field->GetModel<BuildingModel>() : nullptr) {
                    row = fieldModel->BuildingData();
                }
            }
            partEvent()->Send_TimerEvent(remaining);
            // The steps are the changes between the animation levels. Level 4 with 90 seconds left
            // gives 3 steps of 30 seconds. Level 1, or no row at all, gives 0 steps, which is
            // caught before the division.
            const int steps = row ? row->AnimationLevel - 1 : 0;
            AnimationChangeLevel = steps == 0 ? 0.f : static_cast<float>(clock->Get_RemainSeconds(endTick) / steps);
            break;
        }
        case eEntityType::Production:
            owner->SetActiveBehaviourState(Actor::eState::Production_Producing);
            break;
        case eEntityType::Expand:
            if (const auto area = owner->GetModel<AreaModel>()) area->openTimeLeft = remaining;
            partEvent()->Send_TimerEvent(remaining);
            break;
        default:
            break;
    }
}

void ActorTimerPart::Advance(int64_t elapsedSeconds, int64_t remainingTicks) {
    // With an interval of 30, second 60 leaves 0 and is a step, while second 61 leaves 1 and is
    // not. The cast drops the fraction, so a second just past a multiple still counts. Zero is
    // tested first, because fmod by 0 gives no number to cast.
    const bool isStep = AnimationChangeLevel == 0 ||
                        static_cast<int64_t>(std::fmod(static_cast<float>(elapsedSeconds), AnimationChangeLevel)) == 0;
    if (owner->Kind() == eEntityType::Building && dataModel) {
        if (isStep) {
            StepAnimation();
        } else {
            PassHalfTime(elapsedSeconds);
        }
        StoreRemaining(remainingTicks);
    }
    if (owner->Kind() == eEntityType::Expand) {
        if (const auto area = owner->GetModel<AreaModel>()) area->openTimeLeft = remainingTicks;
    }
    // Sent for every kind of entity. Begin sends a first event only for buildings and areas, so
    // the others report for the first time after one second.
    partEvent()->Send_TimerEvent(remainingTicks);
}

void ActorTimerPart::PassHalfTime(int64_t elapsedSeconds) {
    if (!dataModel->BuildingData() || !dataModel->priceData) return;
    // build_Time is compared in seconds: with 60, the change comes from second 30 on. The check of
    // the state makes it happen once, since the building has then left Structure_Constructing.
    if (elapsedSeconds >= dataModel->priceData->build_Time / 2 &&
        owner->ActiveState() == Actor::eState::Structure_Constructing) {
        owner->SetActiveBehaviourState(Actor::eState::Structure_ConstructingSecond);
    }
}

void ActorTimerPart::StepAnimation() {
    const int step = animChangeNum++;
    // With a row, the active state object changes its own animation and the actor stays in that
    // state. Only crops go on to the state changes below.
    if (dataModel->BuildingData()) {
        if (owner->ActiveState() == Actor::eState::LandmarkIdle) {
            if (const auto idle = owner->ActiveStateAs<LandMarkBehaviourState>()) idle->ChangeAniState();
        }
        if (owner->ActiveState() == Actor::eState::FarmLandContruct) {
            if (const auto growing = owner->ActiveStateAs<FarmlandBehaviourConstructState>()) growing->ChangeAniState();
        }
        return;
    }
    const Actor::eState state = owner->ActiveState();
    // runTimer sets the counter back to 0, so a restarted timer passes through this first step
    // again.
    if (step == 0) {
        if (state != Actor::eState::Crop_ProduceFinish) {
            owner->SetActiveBehaviourState(Actor::eState::Crop_ProducingSecond);
        }
    } else if (state != Actor::eState::Crop_Producing) {
        owner->SetActiveBehaviourState(Actor::eState::Crop_Producing);
    }
}

void ActorTimerPart::StoreRemaining(int64_t remainingTicks) {
    // Has to choose the field by the same test as Begin, or the first value and the later ones
    // would land in different places.
    if (dataModel->BuildingData()) {
        dataModel->currentBuildtime = remainingTicks;
    } else {
        dataModel->crop_LeftTime = remainingTicks;
    }
}

// Reached with false when the time runs out and with true after a skip. Only buildings and crops
// pass the difference on to their next state.
void ActorTimerPart::OnCompleteTimer(bool isSkip) {
    switch (owner->Kind()) {
        case eEntityType::Fish:
        case eEntityType::Stone:
            partEvent()->Send_TimerCompleteEvent();
            break;
        case eEntityType::Building:
            CompleteBuilding(isSkip);
            break;
        case eEntityType::Production:
            owner->SetActiveBehaviourState(Actor::eState::Production_Produce_Finish);
            break;
        case eEntityType::Expand:
            owner->SetActiveBehaviourState(Actor::eState::ExpandArea_OpenComplete);
            break;
        default:
            break;
    }
}

void ActorTimerPart::CompleteBuilding(bool isSkip) {
    // Asks the owner again instead of using dataModel, which only Begin fills, so completion also
    // works when no timer was run.
    const auto model = owner->GetModel<BuildingModel>();
    if (!model) return;
    const auto row = model->BuildingData();
    if (!row) {
        if (model->GetData<ActorData>()) {
            owner->SetActiveBehaviourState(Actor::eState::Crop_ProduceFinish,
                                           isSkip ? CropsProduceFinishBehaviourState::MakeStateData(true) : nullptr);
        }
        return;
    }
    const Actor::eState active = owner->ActiveState();
    switch (row->buildingType) {
        case eBuildingType::Landmark:
            // A landmark already in its final state does not enter it again, but the listeners are
            // still told.
            if (active != Actor::eState::LandmarkTimeDone) {
                owner->SetActiveBehaviourState(
                    Actor::eState::LandmarkTimeDone,
                    isSkip ? StructureConstructFinishBehaviourState::MakeStateData(true) : nullptr);
            }
            partEvent()->Send_TimerCompleteEvent();
            break;
        case eBuildingType::Farmland:
            // Only a field still growing moves on to harvest. In any other state a completion is
            // ignored.
            if (active == Actor::eState::FarmLandContruct) {
                owner->SetActiveBehaviourState(Actor::eState::FarmLandHarvest,
                                               isSkip ? FarmlandBehaviourHarvestState::MakeStateData(true) : nullptr);
            }
            break;
        case eBuildingType::Deco:
            // A decoration with an active product was timing that product, not its construction,
            // so it only reports the end. Without one it is finished like an ordinary building.
            if (const auto deco = model.As<DecoModel>(); deco && deco->activeProductID != 0) {
                partEvent()->Send_TimerCompleteEvent();
                break;
            }
            [[fallthrough]];
        default:
            if (active != Actor::eState::Structure_Construct_Finish) {
                owner->SetActiveBehaviourState(
                    Actor::eState::Structure_Construct_Finish,
                    isSkip ? StructureConstructFinishBehaviourState::MakeStateData(true) : nullptr);
            }
            break;
    }
}

void ActorTimerPart::OnConfirmSkipEvent(const Ref<EventData>& event) {
    const auto skip = event.As<UIEventPayloads::ConfirmSkipData>();
    if (!skip) return;
    const auto target = skip->data.TryGet<Handle<ActorEntity>>();
    // The event reaches every timer part that has joined, so each compares the target's uid with
    // its owner's and ignores skips meant for others.
    if (!target || !*target || (*target)->uid() != owner->uid()) return;
    timerCo.Stop();
    timerCo = nullptr;
    isStopTimer = true;
    partEvent()->Send_TimerEvent(0);
    // Comes last, after the old timer is stopped and listeners have seen 0. A timer started by the
    // next state would otherwise be stopped along with the old one.
    OnCompleteTimer(true);
}

void ActorTimerPart::RunCheckLifePool(int64_t endTick, const Action<>& onComplete) {
    // Replaces an earlier wait. StopTimer and a skip leave this one running, as it has its own
    // handle.
    lifePoolCo.Stop();
    lifePoolCo = StartRoutine(WaitForLifePool(endTick, onComplete));
}

// The action is taken by value, so the routine keeps its own copy. A reference could outlive the
// caller's object during the wait.
Routine ActorTimerPart::WaitForLifePool(int64_t endTick, Action<> onComplete) {
    co_await Until([endTick] { return ServerNow() >= endTick; });
    if (onComplete) onComplete();
}

int64_t ActorTimerPart::Get_syncTimeForActor(const Ref<BuildingModel>& model) const {
    if (model->BuildingData()) return ServerNow();
    const auto field = model->ownersOwner ? model->ownersOwner->GetModel<FarmlandModel>() : nullptr;
    if (!field || !field->net_FarmlandProduct) return ServerNow();
    // With the server at tick 5000 and a start at tick 2000, the result is 3000. A crop whose
    // field has no product record gets the plain server time, as a building does.
    return ServerNow() - field->net_FarmlandProduct->product().starttimeticks();
}

int64_t ActorTimerPart::Get_syncEndtime(const Ref<BuildingModel>& model) const {
    if (model->BuildingData()) return 0;
    const auto field = model->ownersOwner ? model->ownersOwner->GetModel<FarmlandModel>() : nullptr;
    // 0 means that no end is known, so callers should not read it as a time that has passed.
    return field && field->net_FarmlandProduct ? field->net_FarmlandProduct->product().endtimeticks() : 0;
}

void ActorproductUpdateCmd::Startup(EntityUID uid, Ref<ProductionModel> data) {
    EntityCmd::Startup(uid);
    productUID = uid;
    updateData = std::move(data);
}

void ActorproductUpdateCmd::Clear(bool isRecycle) {
    EntityCmd::Clear(isRecycle);
    productUID = EntityUID();
}

}  // namespace Game
