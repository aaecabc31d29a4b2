/*
 * Runs factory and farm production on a building by giving its runs objects with countdowns and
 * moving them through enter, update and exit commands. A run's object is filed under the run's
 * uid, Enter announces it, and the update command starts the countdown, which asks
 * SecondProductionSystem to end the run when its time is up. The exit command then takes the
 * object out of the dictionary, announces the end and hands the object to the pool. A farm enters
 * its runs together, while a factory works through a queue whose head waits while the hold slots
 * are full.
 */
#include "features/production/entities/production/actor_product_part.h"

#include "data/tables/items_table.h"
#include "features/production/entities/production/second_production_system.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/windows/factory/ui_factory_windows.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/parts/actor_timer_part.h"
#include "field/entities/parts/effect_part.h"
#include "framework/core/logger.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

// Where a run finished with cash flies its good from, right of the factory window's production slot.
constexpr float kFlightOffset = 1.8f;

// A run whose time is up leaves its building, unskipped.
void ExitFinishedRun(const Handle<SecondProductionSystem>& system, const Handle<ActorEntity>& building, int runUID) {
    if (system) system->ExitSecondproduct(building->uid(), EntityUID(runUID), false);
}

}  // namespace

// Clears the stop flag before the routine starts, so a script that was stopped can count again.
// The routine gets a shared pointer to the script, which keeps the script alive between ticks even
// after its run object has dropped it. Without a host no countdown starts.
void NonMonoScript::monoParser(const Handle<MonoBase>& host) {
    isStopTimer = false;
    secondProductionSystem = Framework::GetGameSystem<SecondProductionSystem>();
    if (host) host->StartRoutine(StartTimer(shared_from_this()));
}

Routine NonMonoScript::StartTimer(std::shared_ptr<NonMonoScript> self) {
    while (true) {
        co_await Seconds(1);
        // Tested after the wait because a stop can come during that second. StopTime therefore
        // takes effect at the next tick, before another report or exit request goes out.
        if (self->isStopTimer || !self->mymodel || !self->ownersOwner) co_return;
        if (const auto timer = self->ownersOwner->TimerPart())
            timer->partEvent()->Send_TimerEvent(self->mymodel->leftTime());
        // The report goes out before this test, so listeners also get the last value. A reading of
        // 1 keeps the loop going, while a reading of 0 is reported and then ends the run.
        // Returning right after makes a countdown ask for the exit once.
        if (self->mymodel->leftTime() < 1) {
            ExitFinishedRun(self->secondProductionSystem, self->ownersOwner, self->mymodel->uid);
            co_return;
        }
    }
}

// Hides the base method rather than overriding it, since monoParser is not virtual: a call through
// a NonMonoScript pointer starts the plain countdown, without the factory's timer event. The cast
// holds because this runs on a NonMonoFactoryScript.
void NonMonoFactoryScript::monoParser(const Handle<MonoBase>& host) {
    isStopTimer = false;
    secondProductionSystem = Framework::GetGameSystem<SecondProductionSystem>();
    if (host) host->StartRoutine(StartFactoryTimer(std::static_pointer_cast<NonMonoFactoryScript>(shared_from_this())));
}

Routine NonMonoFactoryScript::StartFactoryTimer(std::shared_ptr<NonMonoFactoryScript> self) {
    while (true) {
        co_await Seconds(1);
        if (self->isStopTimer || !self->mymodel || !self->ownersOwner) co_return;
        const int64_t left = self->mymodel->leftTime();
        if (const auto timer = self->ownersOwner->TimerPart()) {
            timer->partEvent()->Send_TimerEvent(left);
            timer->partEvent()->Send_FactoryTimer(static_cast<int>(self->ownersOwner->uid()), 1, left);
        }
        if (left < 1) {
            ExitFinishedRun(self->secondProductionSystem, self->ownersOwner, self->mymodel->uid);
            co_return;
        }
    }
}

void NonMonoFarmScript::monoParser(const Handle<MonoBase>& host) {
    isStopTimer = false;
    secondProductionSystem = Framework::GetGameSystem<SecondProductionSystem>();
    if (host) host->StartRoutine(StartFarmTimer(std::static_pointer_cast<NonMonoFarmScript>(shared_from_this())));
}

Routine NonMonoFarmScript::StartFarmTimer(std::shared_ptr<NonMonoFarmScript> self) {
    while (true) {
        co_await Seconds(1);
        if (self->isStopTimer || !self->mymodel || !self->ownersOwner) co_return;
        const int64_t left = self->mymodel->leftTime();
        if (const auto timer = self->ownersOwner->TimerPart()) {
            // Unlike the factory's timer event, this one carries the run's uid, so listeners can
            // tell a farm's runs apart while several count down together.
            timer->partEvent()->Send_FarmTimer(static_cast<int>(self->ownersOwner->uid()), self->mymodel->uid, left);
        }
        if (left < 1) {
            ExitFinishedRun(self->secondProductionSystem, self->ownersOwner, self->mymodel->uid);
            co_return;
        }
    }
}

// Has to come before Initialize, which copies the model and the building into the countdown
// script. The run's own owner becomes the building entity, not the product part.
void ProductionObj::Startup(const Handle<ActorProductPart>& part, const Ref<ProductionModel>& run) {
    owner = part;
    model = run;
    if (model && owner) model->owner = owner->owner;
    sec = 0;
}

void ProductionObj::Initialize() {
    PoolObjectBase::Initialize();
    const Handle<ActorEntity> entity = owner ? owner->owner : nullptr;
    effectPart = entity ? entity->EffectPart() : nullptr;
    actorTimerPart = entity ? entity->TimerPart() : nullptr;
    nonMonoScript = std::make_shared<NonMonoScript>();
    nonMonoScript->ownersOwner = entity;
    nonMonoScript->mymodel = model;
}

// Announces the run without starting its countdown; UpdateSecondProductData does that when the
// update command arrives.
void ProductionObj::Enter() {
    secondproductionSystem = Framework::GetGameSystem<SecondProductionSystem>();
    _DoProcessEnter();
    if (owner) owner->partEvent()->SendEnterSecondproduct(model);
}

void ProductionObj::runTimer() {
    if (nonMonoScript && owner) nonMonoScript->monoParser(owner);
}

void ProductionObj::UpdateSecondProductData() {
    runTimer();
}

// The countdown is stopped before the event goes out, and the event carries the model, so Exit has
// to run before Reset drops it.
void ProductionObj::Exit(bool isSkiped) {
    _DoProcessExit();
    if (nonMonoScript) nonMonoScript->StopTime();
    if (owner) owner->partEvent()->SendExitSecondproduct(model, isSkiped);
}

void ProductionObj::StopTimer() {
    isStopTimer = true;
    // Nothing reads the object's own flag, so the run's countdown is stopped with it and reports no more.
    if (nonMonoScript) nonMonoScript->StopTime();
}

void ProductionObj::_StopDurationEffect() {
    if (effectPart && ccDurationParticle) effectPart->FreeEffect(ccDurationParticle);
    ccDurationParticle = nullptr;
}

void ProductionObj::Reset() {
    PoolObjectBase::Reset();
    _StopDurationEffect();
    if (nonMonoScript) nonMonoScript->StopTime();
    model = nullptr;
}

void ProductionObj::Clear(bool isRecycle) {
    PoolObjectBase::Clear(isRecycle);
    Reset();
}

void FactoryProductionObj::Initialize() {
    uiInteractiveSystem = UIBus();
    dataModel = model.As<FactoryProductionModel>();
    const Handle<ActorEntity> entity = owner ? owner->owner : nullptr;
    nonMonoFactoryScript = std::make_shared<NonMonoFactoryScript>();
    nonMonoFactoryScript->ownersOwner = entity;
    nonMonoFactoryScript->mymodel = dataModel;
    nonMonoFactoryScript->factoryModel = entity ? entity->GetModel<FactoryModel>() : nullptr;
    // The base class stops the countdown through nonMonoScript in StopTimer and Reset, so it has
    // to point at the same script as the typed field.
    nonMonoScript = nonMonoFactoryScript;
}

void FactoryProductionObj::UpdateSecondProductData() {
    if (nonMonoFactoryScript && owner) nonMonoFactoryScript->monoParser(owner);
    if (owner) owner->partEvent()->SendUpdateSecondproduct(model);
}

void FactoryProductionObj::Exit(bool isSkiped) {
    _DoProcessExit();
    if (nonMonoFactoryScript) nonMonoFactoryScript->StopTime();
    if (owner) owner->partEvent()->SendExitSecondproduct(model, isSkiped);
}

void FarmProductionObj::Initialize() {
    uiInteractiveSystem = UIBus();
    const Handle<ActorEntity> entity = owner ? owner->owner : nullptr;
    effectPart = entity ? entity->EffectPart() : nullptr;
    actorTimerPart = entity ? entity->TimerPart() : nullptr;
    dataModel = model.As<FarmProductionModel>();
    nonMonoFarmScript = std::make_shared<NonMonoFarmScript>();
    nonMonoFarmScript->ownersOwner = entity;
    nonMonoFarmScript->mymodel = dataModel;
    nonMonoFarmScript->farmModel = entity ? entity->GetModel<FarmModel>() : nullptr;
    nonMonoScript = nonMonoFarmScript;
}

void FarmProductionObj::UpdateSecondProductData() {
    if (nonMonoFarmScript && owner) nonMonoFarmScript->monoParser(owner);
    if (owner) owner->partEvent()->SendUpdateSecondproduct(model);
}

void FarmProductionObj::Exit(bool isSkiped) {
    _DoProcessExit();
    if (nonMonoFarmScript) nonMonoFarmScript->StopTime();
    if (owner) owner->partEvent()->SendExitSecondproduct(model, false);
}

namespace ProductionObjFactory {

Ref<ProductionObj> Create(const Ref<ProductionModel>& model, const Handle<ActorProductPart>& part) {
    Ref<ProductionObj> made;
    if (model.As<FactoryProductionModel>()) made = MakeRef<FactoryProductionObj>();
    if (model.As<FarmProductionModel>()) made = MakeRef<FarmProductionObj>();
    // A run of neither kind gives null, so callers test the result before filing or entering it.
    if (!made) return nullptr;
    made->Startup(part, model);
    made->Initialize();
    return made;
}

}  // namespace ProductionObjFactory

NEROVA_COMPONENT(ActorFactoryProductPart);
NEROVA_COMPONENT(ActorFarmProductPart);
NEROVA_COMPONENT(ActorFarmlandProductPart);

void ActorProductEnterCmd::Startup(EntityUID target, Ref<ProductionModel> run) {
    EntityCmd::Startup(target);
    productionModel = std::move(run);
}

void ActorProductEnterCmd::Clear(bool isRecycle) {
    EntityCmd::Clear(isRecycle);
    productionModel = nullptr;
}

void ActorProductExitCmd::Startup(EntityUID building, EntityUID run, bool checkSkip) {
    // The command's target is the run, so the building travels in its own field, and the exit
    // handler compares that with its own building's uid.
    EntityCmd::Startup(run);
    secondProductUID = run;
    buildingUID = building;
    isCheckSkip = checkSkip;
}

void ActorProductExitCmd::Clear(bool isRecycle) {
    EntityCmd::Clear(isRecycle);
    secondProductUID = EntityUID(0);
}

void ActorProductPart::Event::SendEnterSecondproduct(const Ref<ProductionModel>& run) {
    SendPooled<EnterSecondProductionEvent>(Event_EnterSecondproduct, [&](auto& data) { data.model = run; });
}

void ActorProductPart::Event::SendUpdateSecondproduct(const Ref<ProductionModel>& run) {
    SendPooled<UpdateSecondProductionEvent>(Event_UpdateSecondproduct, [&](auto& data) { data.model = run; });
}

void ActorProductPart::Event::SendExitSecondproduct(const Ref<ProductionModel>& run, bool isSkiped) {
    SendPooled<ExitSecondProductionEvent>(Event_ExitSecondproduct, [&](auto& data) {
        data.model = run;
        data.isSkiped = isSkiped;
    });
}

void ActorProductPart::PostInitialize() {
    ActorPart::PostInitialize();
    secondProductionSystem = Framework::GetGameSystem<SecondProductionSystem>();
    cmdDispatcherPart = owner->GetPart<EntityCmdDispatcherPart>();
    if (cmdDispatcherPart) {
        cmdDispatcherPart->AddEventListener<ActorProductEnterCmd>({this, &ActorProductPart::OnEvent_EnterProduct});
        cmdDispatcherPart->AddEventListener<ActorproductUpdateCmd>({this, &ActorProductPart::OnEvent_UpdateProduct});
        cmdDispatcherPart->AddEventListener<ActorProductExitCmd>({this, &ActorProductPart::OnEvent_ExitProduct});
    }
    structureEntity = owner.As<StructureEntity>();
    if (!Checker::Assert(structureEntity, "a product part needs a structure")) return;
    const auto model = structureEntity->buildingModel();
    if (!model || !model->buildingData) return;
    // Other building types leave both farmModel and factoryModel null, which the handlers test
    // before they touch a queue or a slot.
    if (model->BuildingType() == eBuildingType::Farm) StartFarm();
    if (model->BuildingType() == eBuildingType::Factory) StartFactory();
}

void ActorProductPart::SetWorking(Actor::eState state) {
    owner->SetActiveBehaviourState(state);
}

void ActorProductPart::StartFarm() {
    farmModel = owner->GetModel<FarmModel>();
    if (!farmModel) return;
    ProductionModelMgr = farmModel->ProductMgr;
    for (const auto& run : farmModel->GetProductSlots()) {
        if (!run) continue;
        if (const auto object = ProductionObjFactory::Create(run, this)) secondProductionObjDic.Add(run->uid, object);
        if (ProductionModelMgr) ProductionModelMgr->AddFarmProductionModel(run);
    }
    // A second pass, so that the runs' objects are on file before the production system is asked
    // to update the building. With two filled slots, both objects are added first, then each is
    // entered and followed by its own update request.
    for (const auto& [uid, object] : secondProductionObjDic) {
        object->Enter();
        if (secondProductionSystem) secondProductionSystem->UpdateSecondproduct(structureEntity, false);
        SetWorking(Actor::eState::Structure_Working);
    }
}

void ActorProductPart::StartFactory() {
    factoryModel = owner->GetModel<FactoryModel>();
    if (!factoryModel) return;
    ProductionModelMgr = factoryModel->ProductMgr;
    for (const auto& run : factoryModel->Get_QueProduction()) {
        if (const auto object = ProductionObjFactory::Create(run, this)) secondProductionObjDic.Add(run->uid, object);
        if (ProductionModelMgr) ProductionModelMgr->AddFactoryProductionModel(run);
    }
    EnterQueueHead();
}

// Needs factoryModel, which both callers test first. It marks the head as waiting, and
// OnEvent_UpdateProduct refuses updates while a waiting head meets full slots. The state is
// written before the object lookup, so a head without an object is still marked, but nothing is
// entered.
void ActorProductPart::EnterQueueHead() {
    if (factoryModel->Get_QueProduction().empty() || factoryModel->CheckSlotFull()) return;
    const auto head = factoryModel->Get_QueProduction().front();
    head->productionState = eSecondproductionState::Wait;
    const auto object = secondProductionObjDic.Get(head->uid);
    if (!object) return;
    object->Enter();
    if (secondProductionSystem) secondProductionSystem->UpdateSecondproduct(structureEntity, false);
    SetWorking(Actor::eState::Structure_Working);
}

void ActorProductPart::OnEvent_EnterProduct(const Ref<EntityCmdEvent>& event) {
    const auto command = event->Get<ActorProductEnterCmd>();
    // The model is added to the manager inside this condition, after the null tests. A refused run
    // therefore gets no object, and the assertion cannot be taken out without losing the Add.
    if (!Checker::Assert(command && ProductionModelMgr && ProductionModelMgr->Add(command->productionModel))) return;
    const auto run = command->productionModel;
    const auto object = ProductionObjFactory::Create(run, this);
    if (!object) return;
    secondProductionObjDic.Add(run->uid, object);
    object->Enter();
    if (farmModel) {
        farmModel->AddProduction(run->uid, run.As<FarmProductionModel>());
        if (secondProductionSystem) secondProductionSystem->UpdateSecondproduct(structureEntity, false);
        SetWorking(Actor::eState::Structure_Working);
    } else if (factoryModel) {
        factoryModel->EnQue_Production(run.As<FactoryProductionModel>());
        // A factory asks for work on its head run alone. Run 7 entered into an empty queue becomes
        // the head and an update is requested; run 8 entered next is queued behind it, so no
        // update is requested and the building's state stays as it is.
        if (factoryModel->Get_QueProduction().front() == run) {
            if (secondProductionSystem) secondProductionSystem->UpdateSecondproduct(structureEntity, false);
            SetWorking(Actor::eState::Structure_Working);
        } else {
            Logger::Error("head {0} building {1}", factoryModel->Get_QueProduction().front()->uid,
                          static_cast<int64_t>(Get_ModelUID()));
        }
    }
}

void ActorProductPart::OnEvent_UpdateProduct(const Ref<EntityCmdEvent>& event) {
    const auto command = event->Get<ActorproductUpdateCmd>();
    const auto object = command ? secondProductionObjDic.Get(static_cast<int>(command->productUID)) : nullptr;
    if (!Checker::Assert(object)) return;
    if (factoryModel) {
        if (!object->model.As<FactoryProductionModel>()) return;
        const auto& queue = factoryModel->Get_QueProduction();
        // Blocks a start, not a run already under way: a head in Wait with full slots is held back
        // until OnUIEvent frees a slot and EnterQueueHead tries again. A head already in Update
        // passes.
        if (factoryModel->CheckSlotFull() && !queue.empty() &&
            queue.front()->productionState == eSecondproductionState::Wait) {
            return;
        }
    }
    object->model->productionState = eSecondproductionState::Update;
    object->UpdateSecondProductData();
}

void ActorProductPart::OnEvent_ExitProduct(const Ref<EntityCmdEvent>& event) {
    const auto command = event->Get<ActorProductExitCmd>();
    if (!command || command->buildingUID != Get_ModelUID()) return;
    const int runUID = static_cast<int>(command->secondProductUID);
    const auto object = secondProductionObjDic.Get(runUID);
    if (factoryModel) {
        if (!object.As<FactoryProductionObj>()) return;
        // Looks the object up by uid itself, so it has to run before the Remove below. The local
        // reference keeps the object usable for Exit after the dictionary has let go of it.
        FinishFactoryRun(runUID, command->isCheckSkip);
        secondProductionObjDic.Remove(runUID);
        object->Exit(command->isCheckSkip);
    } else if (farmModel) {
        if (!object.As<FarmProductionObj>()) return;
        if (farmModel->CheckAllProductComplete()) SetWorking(Actor::eState::Structure_WorkingFinish);
        secondProductionObjDic.Remove(runUID);
        object->Exit(false);
    } else {
        Logger::Error("OnEvent_ExitSecondProduct _secondProductionID ====>{0}", runUID);
        return;
    }
    Framework::FreePoolObj(object, false);
    Logger::Error("OnEvent_ExitSecondProduct _secondProductionID ====>{0}", runUID);
}

void ActorProductPart::FinishFactoryRun(int runUID, bool skipped) {
    const auto object = secondProductionObjDic.Get(runUID);
    if (skipped && object && object->model && object->model->data) {
        Vector3 from(kFlightOffset, 0, 0);
        // Without the factory window or its slot, the flight starts from the bare offset. With the
        // slot at x 2, it starts at x 3.8.
        if (const auto window = FindWindow("UIFactoryWindow").As<UIFactoryWindow>(); window && window->productionSlot) {
            from += window->productionSlot->GetNode()->Position();
        }
        if (const auto bus = UIBus()) {
            bus->Send_ItemGetEvent(true, eLocalCategory::Item, false, from, object->model->data->id,
                                   object->model->data->product_Count);
        }
        object->StopTimer();
        // Counted before the dequeue below, so 1 means the skipped run is the last one. With 3
        // queued the state is left alone here, and the dequeue then leaves 2, so the next run can
        // be requested.
        if (factoryModel->Get_QueProduction().size() == 1) SetWorking(Actor::eState::Structure_WorkingFinish);
    }
    if (ProductionModelMgr) ProductionModelMgr->RemoveFactoryProductionModel(runUID);
    factoryModel->DeQue_production();
    // This test and the one below read the factory after the dequeue. An empty queue or full slots
    // request nothing, and with full slots the building goes to its finished state even if runs
    // are still queued.
    if (!factoryModel->Get_QueProduction().empty() && !factoryModel->CheckSlotFull()) {
        if (secondProductionSystem) secondProductionSystem->UpdateSecondproduct(structureEntity, false);
    }
    if (factoryModel->CheckSlotFull()) SetWorking(Actor::eState::Structure_WorkingFinish);
}

void ActorProductPart::_OnAddEventListener() {
    ActorPart::_OnAddEventListener();
    uiEventInteractiveSystem = UIBus();
    if (const auto events = UIEvents()) {
        events->Event_OnGetFinishedProduction.Add(this, &ActorProductPart::OnUIEvent);
        events->Event_OnExpandQueueSlot.Add(this, &ActorProductPart::OnUIEvent);
    }
}

void ActorProductPart::_OnRemoveEventListener() {
    if (const auto events = UIEvents()) {
        events->Event_OnGetFinishedProduction.Remove(this, &ActorProductPart::OnUIEvent);
        events->Event_OnExpandQueueSlot.Remove(this, &ActorProductPart::OnUIEvent);
    }
    ActorPart::_OnRemoveEventListener();
}

void ActorProductPart::OnUIEvent(const Ref<EventData>& event) {
    const auto finished = event.As<UIEventPayloads::ProductFinishedEventData>();
    // Both events arrive here. One without the finished-product payload fails the cast, and a
    // product of another building fails the uid test.
    if (!finished || !factoryModel || finished->buildingUID != owner->uid()) return;
    // The slot has to be freed before EnterQueueHead, which starts nothing while the slots are
    // full. A skipped product frees none.
    if (!finished->isSkiped) factoryModel->Remove_HoldSlot(finished->holdIndex);
    EnterQueueHead();
}

void ActorProductPart::Sort_HoldSlot() {
    if (const auto factory = Get_FactoryModel()) factory->Sort_HoldSlot();
}

std::vector<int> ActorProductPart::Get_HoldSlot() const {
    const auto factory = Get_FactoryModel();
    return factory ? factory->Get_HoldSlotItems() : std::vector<int>{};
}

// Asks the owner each time instead of using the factoryModel field, so it does not depend on
// StartFactory having run.
Ref<FactoryModel> ActorProductPart::Get_FactoryModel() const {
    return owner->GetModel<FactoryModel>();
}

EntityUID ActorProductPart::Get_ModelUID() const {
    return structureEntity ? structureEntity->uid() : owner->uid();
}

}  // namespace Game
