/*
 * Turns production requests into commands for a building's dispatcher and hands out the uids that
 * new factory runs carry. A UI event or a direct call names the building, which is looked up and
 * remembered in structureEntity before its factory or farm model decides what is sent. Factories
 * work through the head of one queue, while farms have separate slots that are handled one by one.
 * Initialize has to come first, since it registers the listeners.
 */
#include "features/production/entities/production/second_production_system.h"

#include "data/tables/items_table.h"
#include "features/production/entities/production/actor_product_part.h"
#include "features/production/entities/structure_entity.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/parts/actor_timer_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/game_loading_system.h"
#include "framework/core/logger.h"
#include "framework/util/std.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

// One tick is 100 ns; end times are kept in this unit.
constexpr int64_t kTicksPerSecond = 10'000'000;

// The result is null while there is no entity system, so callers check the handle before they use
// it.
Handle<StructureEntity> FindStructure(EntityUID uid) {
    const auto entities = FieldEntities();
    return entities ? entities->FindEntity(uid).As<StructureEntity>() : nullptr;
}

// Takes a command from the pool, fills it through Startup and returns it to the pool as soon as
// Dispatch comes back. A handler therefore must not hold on to the command after the call. The
// entity must not be null; a building without a dispatcher part is skipped before anything is
// taken from the pool.
template <class T, class... Args>
void Dispatch(const Handle<StructureEntity>& entity, Args&&... args) {
    const auto dispatcher = entity->GetPart<EntityCmdDispatcherPart>();
    if (!dispatcher) return;
    const Ref<T> command = Framework::GetPoolObj<T>();
    command->Startup(std::forward<Args>(args)...);
    dispatcher->Dispatch(command);
    Framework::FreePoolObj(command, false);
}

}  // namespace

void SecondProductionSystem::Initialize() {
    secondProductionUIDList.clear();
    gameEntitySystem = FieldEntities();
    uiInteraciveSystem = UIBus();
    _AddEventListener();
}

void SecondProductionSystem::Clear() {
    // Counter and list are reset together, so the next run gets uid 1 again. Uids from before a
    // Clear must not be mixed with later ones.
    secondproductionUID = 0;
    secondProductionUIDList.clear();
}

void SecondProductionSystem::_OnAddEventListener() {
    if (const auto loading = Framework::GetEvent<GameLoadingSystem::Event>()) {
        loading->Event_FinishLoading.Add(this, &SecondProductionSystem::OnEvent_GameLoadingFinish);
    }
    if (const auto events = UIEvents())
        events->Event_OnAddProductionQueue.Add(this, &SecondProductionSystem::OnUIEvent);
}

// Mirrors _OnAddEventListener pair by pair: a listener added there needs its Remove here, with the
// same object and method.
void SecondProductionSystem::_OnRemoveEventListener() {
    if (const auto loading = Framework::GetEvent<GameLoadingSystem::Event>()) {
        loading->Event_FinishLoading.Remove(this, &SecondProductionSystem::OnEvent_GameLoadingFinish);
    }
    if (const auto events = UIEvents())
        events->Event_OnAddProductionQueue.Remove(this, &SecondProductionSystem::OnUIEvent);
}

void SecondProductionSystem::OnUIEvent(const Ref<EventData>& event) {
    const auto production = event.As<UIEventPayloads::ProductionEventData>();
    Logger::Error("_data===>{0}",
                  production ? STD::Format("building {0}, item {1}", static_cast<int64_t>(production->buildingUID),
                                           production->itemData ? production->itemData->id : 0)
                             : std::string("not a production"));
    // Other payloads give null in the cast and end here.
    if (!production) return;
    const auto entity = FindStructure(production->buildingUID);
    if (!entity) return;
    structureEntity = entity;
    CreateSecondproductModel(production->buildingUID, production->itemData, production->product);
}

// Increments before use, so 0 is never handed out after a reset: the first call returns 1 and
// records 1 in the list.
int SecondProductionSystem::GenUID() {
    ++secondproductionUID;
    secondProductionUIDList.push_back(static_cast<unsigned>(secondproductionUID));
    return secondproductionUID;
}

void SecondProductionSystem::CreateSecondproductModel(EntityUID entityUID, const Ref<Items_Data>& itemData,
                                                      const Value& product) {
    const auto entity = FindStructure(entityUID);
    if (!entity) return;
    structureEntity = entity;
    const auto factory = entity->GetModel<FactoryModel>();
    if (!factory) return;
    const auto& queue = factory->Get_QueProduction();
    // With a waiting head no new run is made. The head gets an update command under its own uid,
    // and itemData and product stay unused.
    if (!queue.empty() && queue.front()->productionState == eSecondproductionState::Wait) {
        if (factory->CheckSlotFull()) return;
        Dispatch<ActorproductUpdateCmd>(entity, EntityUID(queue.front()->uid), nullptr);
        return;
    }
    // GenUID is called only after the checks above, so a refused request uses up no uid.
    const auto run = ProductionModelFactory::CreateFactoryProduction(GenUID(), itemData, product);
    // A run takes as long as its good's production time.
    run->endTimeTicks = ServerNow() + int64_t{itemData ? itemData->product_Time : 0} * kTicksPerSecond;
    Dispatch<ActorProductEnterCmd>(entity, EntityUID(run->uid), run);
}

void SecondProductionSystem::UpdateSecondproduct(const Handle<StructureEntity>& entity, bool isRestart) {
    if (!entity) return;
    structureEntity = entity;
    if (const auto factory = entity->GetModel<FactoryModel>()) {
        if (factory->Get_QueProduction().empty()) return;
        const auto head = factory->Get_QueProduction().front();
        if (!head->IsTimePassed()) Dispatch<ActorproductUpdateCmd>(entity, EntityUID(head->uid), nullptr);
        return;
    }
    if (const auto farm = entity->GetModel<FarmModel>()) {
        // Loops over a copy, because a command dispatched inside the loop may change the farm's
        // slots and would invalidate the iteration.
        for (const auto& run : std::vector(farm->GetProductSlots())) {
            if (!run) continue;
            if (run->IsTimePassed()) {
                Dispatch<ActorProductExitCmd>(entity, entity->uid(), EntityUID(run->uid), false);
            } else {
                Dispatch<ActorproductUpdateCmd>(entity, EntityUID(run->uid), nullptr);
            }
        }
    }
}

void SecondProductionSystem::ExitSecondproduct(EntityUID entityUID, EntityUID productionUID, bool isSkipEvent) {
    const auto entity = FindStructure(entityUID);
    if (!entity) return;
    structureEntity = entity;
    if (const auto factory = entity->GetModel<FactoryModel>()) {
        if (factory->Get_QueProduction().empty() || factory->CheckSlotFull()) return;
        // The run that ends is always the head.
        const auto head = factory->Get_QueProduction().front();
        // Set before the dispatch, so that handlers of the exit command already see the run as
        // ended. For a factory the productionUID passed in is not consulted.
        head->productionState = eSecondproductionState::Exit;
        Dispatch<ActorProductExitCmd>(entity, entity->uid(), EntityUID(head->uid), isSkipEvent);
        return;
    }
    if (const auto farm = entity->GetModel<FarmModel>()) {
        // The lookup only serves to mark the run; the exit command goes out with productionUID
        // even when no run is found.
        if (const auto run = farm->GetProductionModel(static_cast<int>(productionUID))) {
            run->productionState = eSecondproductionState::Exit;
        }
        Dispatch<ActorProductExitCmd>(entity, entity->uid(), productionUID, isSkipEvent);
    }
}

}  // namespace Game
