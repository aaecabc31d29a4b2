/*
 * Builds the shop table from a few inserted rows and checks how goods are found by id and how box
 * pieces are grouped by tier.
 */
#include <gmock/gmock.h>

#include "features/shop/tables/shop_table.h"
#include "tests/support/tables_fixture.h"

namespace Game {

using ShopTables = TablesFixture;

TEST_F(ShopTables, APackageHidesOtherGoodsOfItsIdAndFlagsAreTrueOnlyForOne) {
    Insert("Shop_Package", "ID", "(1)");
    // Id 1 is also the package's, and the package wins the lookup. In row 2 the flag value 2 reads
    // as false and 1 as true.
    Insert("Shop_Material", "ID, Price_Ad, Show_Type, Reward_Item_ID", "(1, 0, 0, 0), (2, 2, 1, 5)");
    Insert("Item_List", "ID", "(3)");
    const auto shop = Build<Shop_Table>();
    EXPECT_TRUE(shop->GetItemFromAllTable(1).As<ShopPackageData>());
    EXPECT_FALSE(shop->GetItemFromAllTable(3));
    const auto material = shop->GetItemFromAllTable(2).As<ShopMaterialData>();
    EXPECT_FALSE(material->priceAd);
    EXPECT_TRUE(material->showType);
    EXPECT_THAT(material->rewardItemIDs, testing::ElementsAre(5));
}

TEST_F(ShopTables, BoxPiecesAreCountedAndListedByTier) {
    Insert("Shop_Box", "ID, Reward_Tiers, Reward_Rates", "(1, '2,3', '3000,7000')");
    Insert("Box_List", "ID, Tier", "(1, 3), (2, 2), (3, 3)");
    const auto shop = Build<Shop_Table>();
    EXPECT_EQ(shop->GetShopBoxData(1)->rewardRateDic.Get(3), 7000);
    EXPECT_EQ(shop->boxTierCount.Get(3), 2);
    std::vector<int> ids;
    // Tier 2 is asked for twice, so its piece 2 comes twice, and the list runs by piece and not by
    // the order of the tiers.
    for (const auto& piece : shop->GetBoxListDataByTier({2, 2, 3})) ids.push_back(piece->boxList.ID);
    EXPECT_THAT(ids, testing::ElementsAre(1, 2, 2, 3));
}

}  // namespace Game
