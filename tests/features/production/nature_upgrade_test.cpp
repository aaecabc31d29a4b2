#include <gmock/gmock.h>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "features/production/navigation/nature_upgrade.h"
#include "features/production/tables/building_table.h"
#include "tests/support/tables_fixture.h"

namespace Game {
namespace {

class NatureUpgrade : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        Insert("Item", "ID, Item_Type", "(1, 1), (4, 10)");
        // 3001 and 3002 cost life, 3003 and 3004 air; 3005 has no next level.
        Insert("Building_Price", "ID, Building_ID, Building_Level, Stone_Level, Input_Item_IDs, Input_Item_Counts",
               "(300102, 3001, 2, 0, '1', '120'), (300202, 3002, 2, 0, '1', '90'), (300302, 3003, 2, 0, '4', '10'),"
               " (300402, 3004, 2, 0, '4', '5')");
        // The account system, which checks the prices, starts its advert timer with these.
        Insert("Constant", "Constant_Type, Value", "(64, 3), (65, 600), (98, 5)");
        Build<Building_Table>();
        AddGameSystem<UserAccountSystem>();
        UserAccount()->userLife = 1000;
        UserAccount()->userNerovaOrganic = 1000;
    }

    Ref<BuildingModel> Nature(int type, int area = 1) {
        const auto row = MakeRef<NatureBuilding_Data>();
        row->typeID = type;
        row->building_level = 1;
        row->buildingType = eBuildingType::Nature;
        row->AreaID = area;
        const auto model = MakeRef<BuildingModel>();
        model->_Startup(EntityUID(type), row);
        model->Initialize();
        return model;
    }
};

TEST_F(NatureUpgrade, LifePricesComeFirstThenTheCheapestWins) {
    const auto fir = Nature(3001), sec = Nature(3002), airCheap = Nature(3004), air = Nature(3003);
    // Air alone: the cheaper one.
    EXPECT_EQ(PickNatureToUpgrade({air, airCheap}, 1), airCheap);
    // A life price replaces any air price, however cheap, and only a cheaper life price replaces it.
    EXPECT_EQ(PickNatureToUpgrade({airCheap, fir, air}, 1), fir);
    EXPECT_EQ(PickNatureToUpgrade({fir, sec, airCheap}, 1), sec);
    EXPECT_EQ(PickNatureToUpgrade({sec, fir}, 1), sec);
}

TEST_F(NatureUpgrade, ClosedAreasUnaffordableAndLastLevelsAreSkipped) {
    EXPECT_EQ(PickNatureToUpgrade({Nature(3001, 2), Nature(3005)}, 1), nullptr);
    UserAccount()->userLife = 100;  // 3001 costs 120
    const auto air = Nature(3003);
    EXPECT_EQ(PickNatureToUpgrade({Nature(3001), air}, 1), air);
    EXPECT_EQ(PickNatureToUpgrade({}, 1), nullptr);
}

}  // namespace
}  // namespace Game
