/*
 * Checks the production models without any window: the slots of factories and farms, the end of a
 * run, the factories that create runs and their objects, and the upgrade condition. Models are
 * started from a data object and then initialized before use. Tests that depend on time fix the
 * server clock, and the upgrade test fills its tables before building on them.
 */
#include <gmock/gmock.h>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "features/production/entities/production/actor_product_part.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_table.h"
#include "field/entities/models/environment_model.h"
#include "tests/support/tables_fixture.h"

namespace Game {
namespace {

using testing::ElementsAre;

// End times count in ticks of 100 nanoseconds, so ten million make a second.
constexpr int64_t kSecond = 10'000'000;

// The slot numbers are set on the data before the model starts, since the model takes its slots
// from there.
Ref<FactoryModel> MakeFactory(int holdSlots) {
    const auto data = MakeRef<FactoryData>();
    data->holdSlot_Default = holdSlots;
    data->queSlot_Default = 2;
    const auto factory = MakeRef<FactoryModel>();
    factory->_Startup(EntityUID(1), data);
    factory->Initialize();
    return factory;
}

Ref<FarmModel> MakeFarm(int slots) {
    const auto data = MakeRef<FarmData>();
    data->queSlot_Default = slots;
    const auto farm = MakeRef<FarmModel>();
    farm->_Startup(EntityUID(2), data);
    farm->Initialize();
    return farm;
}

}  // namespace

using ProductionModels = TablesFixture;

TEST_F(ProductionModels, AFactoryPacksItsHeldGoodsToTheFront) {
    // A factory without hold slots counts as full, so nothing can be put into it.
    EXPECT_TRUE(MakeFactory(0)->CheckSlotFull());
    EXPECT_FALSE(MakeFactory(0)->Get_QueProductionByindex(0));

    const auto factory = MakeFactory(4);
    EXPECT_FALSE(factory->CheckSlotFull());
    for (const int item : {7, 9}) factory->Add_HoldSlot(item);
    // Removing leaves a gap: 7, 9 becomes 0, 9, where 0 marks a free slot. Adding item 0
    // afterwards changes nothing.
    factory->Remove_HoldSlot(0);
    factory->Add_HoldSlot(0);
    EXPECT_THAT(factory->Get_HoldSlotItems(), ElementsAre(0, 9, 0, 0));
    factory->Add_HoldSlot(7);
    // Adding 7 to 0, 9, 0, 0 and sorting gives 7, 9, 0, 0, with the goods in front and the free
    // slots behind.
    EXPECT_THAT(factory->Sort_HoldSlot(), ElementsAre(7, 9, 0, 0));
    factory->Add_HoldSlot(3);
    factory->Add_HoldSlot(4);
    EXPECT_TRUE(factory->CheckSlotFull());
    // A full factory drops the item without an error and keeps the four it has.
    factory->Add_HoldSlot(5);
    EXPECT_THAT(factory->Get_HoldSlotItems(), ElementsAre(7, 9, 3, 4));
}

TEST_F(ProductionModels, AFarmKeepsItsRunsInPlaceWhenASlotIsAdded) {
    SetServerTime("2030-05-01 12:00");
    const auto farm = MakeFarm(2);
    // A farm with no runs counts as complete.
    EXPECT_TRUE(farm->CheckAllProductComplete());

    const auto run = ProductionModelFactory::CreateFarmProduction(1, nullptr, {});
    run->endTimeTicks = ServerNow() + kSecond;
    // Slots are numbered from 1 here, so this run lands at index 0 of the slot list. Slot 9 does
    // not exist in a farm of two, and that call is ignored.
    farm->AddProduction(1, run);
    farm->AddProduction(9, run);
    EXPECT_FALSE(farm->CheckAllProductComplete());
    EXPECT_FALSE(farm->CheckSlotFull());

    farm->Set_Expand_QueSlotCount();
    // The new slot is added at the end, and the run keeps its place.
    EXPECT_THAT(farm->GetProductSlots(), ElementsAre(run, nullptr, nullptr));
    // Number 0 lies below the first slot and yields nothing.
    EXPECT_FALSE(farm->GetProductionModel(0));
    farm->AcquireProduction(1);
    // The clock has not moved and the run still has a second left; the farm is complete because
    // its slot was emptied.
    EXPECT_TRUE(farm->CheckAllProductComplete());
}

TEST_F(ProductionModels, ARunEndsAtItsEndTick) {
    SetServerTime("2030-05-01 12:00");
    const auto run = ProductionModelFactory::CreateFactoryProduction(1, nullptr, {});
    // A run that was given no end tick counts as over, with no time left.
    EXPECT_EQ(std::tuple(run->leftTime(), run->leftTimeSec(), run->IsTimePassed()), std::tuple(0, 0, true));
    run->endTimeTicks = ServerNow() + 1;
    // A single tick left is rounded up to one second, so the seconds do not reach 0 while the run
    // is still going.
    EXPECT_EQ(std::tuple(run->leftTime(), run->leftTimeSec(), run->IsTimePassed()), std::tuple(1, 1, false));

    ProductionModelManager manager;
    EXPECT_TRUE(manager.Add(run));
    // The id 1 is taken, so the second run is refused and the first stays registered.
    EXPECT_FALSE(manager.Add(ProductionModelFactory::CreateFactoryProduction(1, nullptr, {})));
    EXPECT_EQ(manager.GetFactoryProduction(1), run);
    EXPECT_FALSE(manager.Add(nullptr));
}

TEST_F(ProductionModels, ACropFieldsRunEndsWhenTheServerSays) {
    const auto product = MakeRef<Protocol::ProductFarmland>();
    product->set_endtimeticks(1234);
    EXPECT_EQ(ProductionModelFactory::CreateFarmlandProduction(3, nullptr, product)->endTimeTicks, 1234);
}

TEST_F(ProductionModels, RunObjectsAreMadeForFactoryAndFarmRunsAndAsTheirKind) {
    const auto factoryRun = ProductionModelFactory::CreateFactoryProduction(1, nullptr, {});
    EXPECT_TRUE(ProductionObjFactory::Create<FactoryProductionObj>(factoryRun, nullptr));
    // Asking for the wrong kind of object throws, whereas a crop field's run, which has no object,
    // gives null below.
    EXPECT_THROW(ProductionObjFactory::Create<FarmProductionObj>(factoryRun, nullptr), Error);
    EXPECT_TRUE(ProductionObjFactory::Create<FarmProductionObj>(
        ProductionModelFactory::CreateFarmProduction(2, nullptr, {}), nullptr));
    EXPECT_FALSE(ProductionObjFactory::Create<FactoryProductionObj>(
        ProductionModelFactory::CreateFarmlandProduction(3, nullptr, MakeRef<Protocol::ProductFarmland>()), nullptr));
}

TEST_F(ProductionModels, ACropGetsTheCropLayerAndABuildingItsOwn) {
    const auto crop = MakeRef<BuildingModel>();
    const auto coral = MakeRef<Items_Data>();
    coral->itemType = eItemType::Coral;
    crop->_Startup(EntityUID(5), coral);
    crop->Initialize();
    EXPECT_EQ(std::tuple(crop->defaultLayer, crop->IsCrop(), crop->bundleName()), std::tuple(3, true, "structure"));
    EXPECT_EQ(MakeFactory(1)->defaultLayer, 2);
    EXPECT_EQ(MakeFactory(1)->entityType, static_cast<int>(eEntityType::Building));
}

TEST_F(ProductionModels, AnUpgradeNeedsTheStoneLevelBeforeAnyPrice) {
    Insert("Item", "ID, Item_Type", "(4, 10), (201, 13)");
    // The account system, which checks the prices, starts its advert timer with the last three.
    Insert("Constant", "Constant_Type, Value", "(77, 99), (64, 3), (65, 600), (98, 5)");
    // A row is found by building and target level: a level 1 building of type 1001 needs stone
    // level 3, 50 of item 4 and 2 of item 201. Type 1002 has neither a stone level nor a price.
    Insert("Building_Price", "ID, Building_ID, Building_Level, Stone_Level, Input_Item_IDs, Input_Item_Counts",
           "(100102, 1001, 2, 3, '4,201', '50,2'), (100202, 1002, 2, 0, '', '')");
    // The building table is built after the price rows are in, so that it can take them up.
    Build<Building_Table>();
    AddGameSystem<UserAccountSystem>();
    const auto field = MakeRef<FarmlandData>();
    field->typeID = 1001;
    field->building_level = 1;
    const auto model = MakeRef<BuildingModel>();
    model->_Startup(EntityUID(1), field);
    model->Initialize();

    UserAccount()->stoneLevel = 3;
    UserAccount()->userNerovaOrganic = 50;
    // Stone level and item 4 suffice, but no item 201 is stored yet. Item 4 is counted from
    // userNerovaOrganic, the other from storage.
    EXPECT_FALSE(model->CheckUpgradeCondition());
    UserHouse()->Set_Storage_Item_Count(201, 2);
    // Every requirement is now met exactly, so reaching a limit is enough.
    EXPECT_TRUE(model->CheckUpgradeCondition());
    UserAccount()->stoneLevel = 2;
    EXPECT_FALSE(model->CheckUpgradeCondition());

    // The model reads its data afresh on each check, so changing the type here is enough to switch
    // to the row without a price.
    field->typeID = 1002;
    UserAccount()->stoneLevel = 0;
    EXPECT_TRUE(model->CheckUpgradeCondition());
}

}  // namespace Game
