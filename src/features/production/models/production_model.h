// One run of production: a good in a factory's queue or a farm's slot, or the crop of a crop field. Factory and farm
// runs live on the client only; a crop field's run copies the server's record.
#pragma once

#include <cstdint>

#include "data/rows/enums.h"
#include "framework/core/data_model.h"
#include "framework/core/map_container.h"
#include "platform/core/values.h"
#include "protocol/messages/Production.pb.h"

namespace Game {

namespace Protocol = CommonLib::Protocol;

struct Items_Data;
class ActorEntity;

enum class eSecondproductionState { None, Enter, Update, Wait, Exit };

class ProductionModel : public IDataModel {
public:
    // Whatever the run was started with; a crop field's run holds a Ref to the server's ProductFarmland.
    using Product = Value;

    virtual void Startup(int newUID, Ref<Items_Data> itemData, Product newProduct);
    void Initialize() override {}
    void Reset() override {}

    void Set_ProductType(eItemType type) { itemType = type; }
    // Ticks until the end, never negative.
    int64_t leftTime() const;
    // Rounded up; 0 at the end.
    int64_t leftTimeSec() const;
    bool IsTimePassed() const;

    int uid = 0;
    eItemType itemType = eItemType::None;
    Ref<Items_Data> data;
    int queSlotIndex = 0;
    int holdSlotIndex = 0;
    Handle<ActorEntity> owner;
    int64_t endTimeTicks = 0;
    eSecondproductionState productionState = eSecondproductionState::None;
    Product product;
};

class FactoryProductionModel : public ProductionModel {};
class FarmProductionModel : public ProductionModel {};

class FarmlandProductionModel : public ProductionModel {
public:
    // The product must be a ProductFarmland; its end becomes the run's.
    void Initialize() override;

    Protocol::ProductFarmland productFarmland;
};

// The runs of one factory or farm, by uid.
class ProductionModelManager : public IDataModel {
public:
    void Startup() {}
    void Initialize() override {}
    void Reset() override;

    // False for nothing, for a kind that it does not keep, and for a uid that it has; the first run then stays.
    bool Add(const Ref<ProductionModel>& model);
    bool AddFactoryProductionModel(const Ref<FactoryProductionModel>& model) {
        return model && factoryProductionContainer.Add(model->uid, model);
    }
    bool AddFarmProductionModel(const Ref<FarmProductionModel>& model) {
        return model && farmProductionContainer.Add(model->uid, model);
    }
    bool AddFarmlandProductionModel(const Ref<FarmlandProductionModel>& model) {
        return model && farmlandProductionContainer.Add(model->uid, model);
    }
    Ref<FactoryProductionModel> GetFactoryProduction(int uid) const { return factoryProductionContainer.Get(uid); }
    Ref<FarmProductionModel> GetFarmProduction(int uid) const { return farmProductionContainer.Get(uid); }
    Ref<FarmlandProductionModel> GetFarmlandProduction(int uid) const { return farmlandProductionContainer.Get(uid); }
    bool RemoveFactoryProductionModel(int uid) { return factoryProductionContainer.Remove(uid); }
    bool RemoveFarmProductionModel(int uid) { return farmProductionContainer.Remove(uid); }
    bool RemoveFarmlandProductionModel(int uid) { return farmlandProductionContainer.Remove(uid); }
    const auto& GetFactoryProductionContainer() const { return factoryProductionContainer; }
    const auto& GetFarmProductionContainer() const { return farmProductionContainer; }
    const auto& GetFarmlandProductionContainer() const { return farmlandProductionContainer; }

    MapContainer<int, Ref<FactoryProductionModel>> factoryProductionContainer;
    MapContainer<int, Ref<FarmProductionModel>> farmProductionContainer;
    MapContainer<int, Ref<FarmlandProductionModel>> farmlandProductionContainer;
};

// Each makes a run, starts it up and initialises it.
namespace ProductionModelFactory {

Ref<FactoryProductionModel> CreateFactoryProduction(int uid, Ref<Items_Data> itemData,
                                                    ProductionModel::Product product);
Ref<FarmProductionModel> CreateFarmProduction(int uid, Ref<Items_Data> itemData, ProductionModel::Product product);
Ref<FarmlandProductionModel> CreateFarmlandProduction(int uid, Ref<Items_Data> itemData,
                                                      ProductionModel::Product product);

}  // namespace ProductionModelFactory

}  // namespace Game
