/*
 * Keeps the runs that make goods and tells how long each still needs, measured against the
 * server's clock in ticks. The creating functions start and initialize a run in one call, and the
 * manager files a run by its concrete type in one of three containers.
 */
#include "features/production/models/production_model.h"

#include "data/tables/items_table.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/logger.h"

namespace Game {

void ProductionModel::Startup(int newUID, Ref<Items_Data> itemData, Product newProduct) {
    uid = newUID;
    data = std::move(itemData);
    product = std::move(newProduct);
}

int64_t ProductionModel::leftTime() const {
    // Clamped, so an overdue run reads 0 instead of a negative time, in step with IsTimePassed.
    return std::max<int64_t>(0, endTimeTicks - ServerNow());
}

int64_t ProductionModel::leftTimeSec() const {
    const int64_t left = leftTime();
    // Rounds up at ten million ticks a second: 25,000,000 ticks read as 3 and a single tick as 1,
    // so 0 appears only once the run is over.
    return left <= 0 ? 0 : (left + 9'999'999) / 10'000'000;
}

bool ProductionModel::IsTimePassed() const {
    return ServerNow() >= endTimeTicks;
}

void FarmlandProductionModel::Initialize() {
    ProductionModel::Initialize();
    const auto farmland = product.TryGet<Ref<Protocol::ProductFarmland>>();
    Checker::Assert(farmland && *farmland, "a crop field's run needs its ProductFarmland");
    // Without a ProductFarmland the method leaves here, before endTimeTicks is set.
    if (!farmland || !*farmland) return;
    productFarmland = **farmland;
    endTimeTicks = productFarmland.endtimeticks();
}

void ProductionModelManager::Reset() {
    factoryProductionContainer.Clear();
    farmProductionContainer.Clear();
    farmlandProductionContainer.Clear();
}

bool ProductionModelManager::Add(const Ref<ProductionModel>& model) {
    // The types are tried in turn and the matching container's answer is passed on; a run of none
    // of these types gives false.
    if (const auto factory = model.As<FactoryProductionModel>()) return AddFactoryProductionModel(factory);
    if (const auto farm = model.As<FarmProductionModel>()) return AddFarmProductionModel(farm);
    if (const auto farmland = model.As<FarmlandProductionModel>()) return AddFarmlandProductionModel(farmland);
    return false;
}

namespace ProductionModelFactory {
namespace {

template <class T>
Ref<T> Create(int uid, Ref<Items_Data> itemData, ProductionModel::Product product) {
    const Ref<T> model = MakeRef<T>();
    // Startup must come first, because a crop field's Initialize reads the end time out of the
    // product that Startup stores.
    model->Startup(uid, std::move(itemData), std::move(product));
    model->Initialize();
    return model;
}

}  // namespace

Ref<FactoryProductionModel> CreateFactoryProduction(int uid, Ref<Items_Data> itemData,
                                                    ProductionModel::Product product) {
    return Create<FactoryProductionModel>(uid, std::move(itemData), std::move(product));
}

Ref<FarmProductionModel> CreateFarmProduction(int uid, Ref<Items_Data> itemData, ProductionModel::Product product) {
    return Create<FarmProductionModel>(uid, std::move(itemData), std::move(product));
}

Ref<FarmlandProductionModel> CreateFarmlandProduction(int uid, Ref<Items_Data> itemData,
                                                      ProductionModel::Product product) {
    return Create<FarmlandProductionModel>(uid, std::move(itemData), std::move(product));
}

}  // namespace ProductionModelFactory
}  // namespace Game
