/*
 * Runs the slots of factories and farms. A factory pairs a queue with a row of hold slots, where 0
 * marks a free one; a farm keeps one vector whose null entries are free. Initialize empties them
 * and gives the model a new ProductionModelManager, so it has to run before the slots are used.
 */
#include "features/production/models/production_building_models.h"

#include <algorithm>

#include "framework/core/logger.h"

namespace Game {

void FactoryModel::Initialize() {
    BuildingModel::Initialize();
    const auto data = buildingData.As<FactoryData>();
    // Bought slots are added to the table's default, so 3 and 2 give 5; net_AddedSlotCount must be
    // set before this runs.
    current_QueSlotCount = data ? data->queSlot_Default + net_AddedSlotCount : 0;
    current_HoldSlotCount = data ? data->holdSlot_Default : 0;
    queSlotItemQue.clear();
    holdSlotItems.assign(std::max(0, current_HoldSlotCount), 0);
    ProductMgr = MakeRef<ProductionModelManager>();
    AddSubModel(ProductMgr);
}

void FactoryModel::DeQue_production() {
    if (!queSlotItemQue.empty()) queSlotItemQue.pop_front();
}

Ref<FactoryProductionModel> FactoryModel::Get_QueProductionByindex(int index) const {
    if (queSlotItemQue.empty()) return nullptr;
    // at() throws for an index outside the queue, so a non-empty queue needs an index from 0 to
    // its size less one.
    return queSlotItemQue.at(index);
}

bool FactoryModel::CheckSlotFull() const {
    return std::ranges::find(holdSlotItems, 0) == holdSlotItems.end();
}

void FactoryModel::Add_HoldSlot(int item) {
    const auto free = std::ranges::find(holdSlotItems, 0);
    if (free != holdSlotItems.end()) *free = item;
}

void FactoryModel::Remove_HoldSlot(int index) {
    if (index >= 0 && index < std::ssize(holdSlotItems)) holdSlotItems[index] = 0;
}

const std::vector<int>& FactoryModel::Sort_HoldSlot() {
    // Copying into a zeroed vector of the same size keeps the slot count: 0, 7, 0, 9 becomes 7, 9,
    // 0, 0.
    std::vector<int> packed(holdSlotItems.size(), 0);
    std::ranges::copy_if(holdSlotItems, packed.begin(), [](int item) { return item != 0; });
    holdSlotItems = std::move(packed);
    Logger::Error("holdSlotItems==>{0}", holdSlotItems.size());
    return holdSlotItems;
}

void FactoryModel::Set_Expand_QueSlotCount() {
    ++current_QueSlotCount;
    Logger::Error("current_QueSlotCount====>{0}", current_QueSlotCount);
}

void FarmModel::Initialize() {
    BuildingModel::Initialize();
    const auto data = buildingData.As<FarmData>();
    current_QueSlotCount = data ? data->queSlot_Default + net_AddedSlotCount : 0;
    queSlotItemQue.assign(std::max(0, current_QueSlotCount), nullptr);
    ProductMgr = MakeRef<ProductionModelManager>();
    AddSubModel(ProductMgr);
}

Ref<FarmProductionModel> FarmModel::GetProductionModel(int slotUID) const {
    if (slotUID < 1 || slotUID > std::ssize(queSlotItemQue)) return nullptr;
    return queSlotItemQue[slotUID - 1];
}

void FarmModel::AddProduction(int slotUID, Ref<FarmProductionModel> production) {
    if (slotUID < 1 || slotUID > std::ssize(queSlotItemQue)) return;
    queSlotItemQue[slotUID - 1] = std::move(production);
}

void FarmModel::AcquireProduction(int slotUID) {
    if (slotUID < 1 || slotUID > std::ssize(queSlotItemQue)) return;
    // The slot is emptied first; the manager then drops the run by the run's own uid, not by the
    // slot's.
    const Ref<FarmProductionModel> production = std::exchange(queSlotItemQue[slotUID - 1], nullptr);
    if (production && ProductMgr) ProductMgr->RemoveFarmProductionModel(production->uid);
}

bool FarmModel::CheckSlotFull() const {
    return std::ranges::none_of(queSlotItemQue, [](const auto& slot) { return !slot; });
}

bool FarmModel::CheckAllProductComplete() const {
    return std::ranges::all_of(queSlotItemQue, [](const auto& slot) { return !slot || slot->leftTime() == 0; });
}

void FarmModel::Set_Expand_QueSlotCount() {
    ++current_QueSlotCount;
    // The vector has to grow with the count, or the range checks on its size would refuse the new
    // slot uid. Existing runs keep their places and the added slot is null.
    queSlotItemQue.resize(current_QueSlotCount);
    Logger::Error("current_QueSlotCount====>{0}", current_QueSlotCount);
}

}  // namespace Game
