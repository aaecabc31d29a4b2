#include <gmock/gmock.h>

#include "data/account/user_account_system.h"
#include "features/production/tables/building_table.h"
#include "features/shop/pages/ui_shop_building_pages.h"
#include "features/shop/pages/ui_shop_object_pages.h"
#include "framework/core/framework.h"
#include "framework/util/go.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

constexpr int kWeedGrass = 5001;  // 40 Life at its first level

class ShopPages : public WindowFixture {
protected:
    ShopPages() {
        Provide("Test/DecoCell", R"(<canvas>
            <box name="Cell" size="300 300">
              <UIShopDecoItem text_ItemName="#Name" image_Icon="#Icon" Bg_Tint="#Tint"
                              image_Price="#Price0/Icon, #Price1/Icon" text_Price="#Price0/Text, #Price1/Text"/>
              <column>
                <text name="Name" text="-"/><image name="Icon" size="60"/>
                <row name="Price0"><image name="Icon" size="30"/><text name="Text" text="-"/></row>
                <row name="Price1"><image name="Icon" size="30"/><text name="Text" text="-"/></row>
              </column>
              <box name="Tint" anchor="fill" active="false"/>
            </box>
          </canvas>)");
        Framework::MakeMonoGameSystem<UserAccountSystem>(true);
        cell = GO::MakeSceneNodeFromTemplate("Test/DecoCell", true)->GetComponentInChildren<UIShopDecoItem>(true);
    }

    Handle<UIShopDecoItem> cell;
};

TEST_F(ShopPages, APriceThePlayerCannotPayIsRedAndLocksTheCellWhileNoPriceReadsFree) {
    cell->ScrollCellContent(Value(Framework::GetTable<Building_Table>()->GetDecoData(kWeedGrass)));
    EXPECT_EQ(cell->text_Price[0]->GetText(), "<color=#c72117>40</color>");
    EXPECT_TRUE(cell->isLock);
    EXPECT_FALSE(cell->text_Price[1]->GetNode()->IsActiveSelf());

    cell->isLock = false;
    cell->SetPriceInfo(0, 0, 0);
    EXPECT_EQ(cell->text_Price[0]->GetText(), "Free");
    EXPECT_TRUE(cell->text_Price[0]->GetNode()->IsActiveSelf());
    EXPECT_FALSE(cell->image_Price[0]->GetNode()->IsActiveSelf());
    EXPECT_FALSE(cell->isLock);
}

TEST_F(ShopPages, ACropFieldIsNeverForSaleWhileThereIsNoRoomForOne) {
    Provide("Test/FarmlandCell", R"(<canvas>
        <box name="Cell" size="300 300">
          <UIShopFarmlandItem text_ItemName="#Name" Bg_Tint="#Tint" text_HaveCount="#Count"
                              image_Price="#Price/Icon" text_Price="#Price/Text"/>
          <text name="Name" text="-"/><text name="Count" text="-"/>
          <row name="Price"><image name="Icon" size="30"/><text name="Text" text="-"/></row>
          <box name="Tint" anchor="fill" active="false"/>
        </box>
      </canvas>)");
    const auto farmland =
        GO::MakeSceneNodeFromTemplate("Test/FarmlandCell", true)->GetComponentInChildren<UIShopFarmlandItem>(true);
    const auto& rows = Framework::GetTable<Building_Table>()->GetFarmlandContainer();
    ASSERT_GT(rows.Count(), 0);
    farmland->ScrollCellContent(Value(Ref<Building_BaseData>(rows.begin()->second)));
    EXPECT_TRUE(farmland->isLock);
    EXPECT_TRUE(farmland->Bg_Tint->IsActiveSelf());
    EXPECT_EQ(farmland->text_HaveCount->GetText(), "0/0");
}

}  // namespace
}  // namespace Game
