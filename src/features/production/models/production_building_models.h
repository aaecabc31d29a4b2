// The models of the three production buildings. A factory makes its goods one after the other and holds what is
// finished; a farm grows one good in each of its slots; both live on the client only. A crop field keeps the server's
// record of its crop.
#pragma once

#include <deque>
#include <vector>

#include "features/production/models/building_model.h"
#include "features/production/models/production_model.h"

namespace Game {

class FactoryModel : public BuildingModel {
public:
    void Initialize() override;

    void EnQue_Production(Ref<FactoryProductionModel> production) { queSlotItemQue.push_back(std::move(production)); }
    void DeQue_production();
    const std::deque<Ref<FactoryProductionModel>>& Get_QueProduction() const { return queSlotItemQue; }
    // Counted from the head; nothing when the queue is empty.
    Ref<FactoryProductionModel> Get_QueProductionByindex(int index) const;

    // True when no hold slot is free, so also for a factory without hold slots.
    bool CheckSlotFull() const;
    // Into the first free slot; does nothing when none is free.
    void Add_HoldSlot(int item);
    void Remove_HoldSlot(int index);
    // Moves the held products to the front, in their order.
    const std::vector<int>& Sort_HoldSlot();
    const std::vector<int>& Get_HoldSlotItems() const { return holdSlotItems; }
    void update_SlotsCount() {}
    void Set_Expand_QueSlotCount();

    int current_QueSlotCount = 0;
    int current_HoldSlotCount = 0;
    // Queue slots bought beyond the default.
    int net_AddedSlotCount = 0;
    Ref<ProductionModelManager> ProductMgr;
    // The head is being made; the others wait in order.
    std::deque<Ref<FactoryProductionModel>> queSlotItemQue;
    // 0 is a free slot.
    std::vector<int> holdSlotItems;
};

class FarmModel : public BuildingModel {
public:
    void Initialize() override;

    // Slot uids count from 1. Outside 1 to current_QueSlotCount these do nothing and give nothing.
    Ref<FarmProductionModel> GetProductionModel(int slotUID) const;
    void AddProduction(int slotUID, Ref<FarmProductionModel> production);
    void AcquireProduction(int slotUID);
    const std::vector<Ref<FarmProductionModel>>& GetProductSlots() const { return queSlotItemQue; }
    bool CheckSlotFull() const;
    // Also true for a farm with no run.
    bool CheckAllProductComplete() const;
    void Set_Expand_QueSlotCount();

    int net_AddedSlotCount = 0;
    int current_QueSlotCount = 0;
    // An empty slot holds nothing.
    std::vector<Ref<FarmProductionModel>> queSlotItemQue;
    Ref<ProductionModelManager> ProductMgr;
};

class FarmlandModel : public BuildingModel {
public:
    Ref<FarmlandData> FarmlandRow() const { return buildingData.As<FarmlandData>(); }
    // Something grows on the field, or is ripe.
    bool HasProduct() const { return net_FarmlandProduct && net_FarmlandProduct->product().itemid() != 0; }

    // Set when a crop has been planted; every field that the server lists carries one, perhaps empty.
    Ref<Protocol::Farmland> net_FarmlandProduct;
};

}  // namespace Game
