/*
 * Fills single shop cells from table rows and checks what they show and whether they lock or sell.
 * Each test uses a small canvas template whose attributes bind the cell's fields to named nodes,
 * makes the cell from it and hands it a row through ScrollCellContent. Prices, limits and levels
 * are weighed against the player's account, so the account system is set up before the first cell
 * is filled.
 */
#include <gmock/gmock.h>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/tables/building_table.h"
#include "features/shop/pages/ui_shop_building_pages.h"
#include "features/shop/pages/ui_shop_fish_page.h"
#include "features/shop/pages/ui_shop_object_pages.h"
#include "framework/core/framework.h"
#include "framework/util/go.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "tests/support/window_fixture.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

constexpr int kWeedGrass = 5001;  // 40 Life at its first level

class ShopPages : public WindowFixture {
protected:
    ShopPages() {
        // The two paths in image_Price and text_Price fill these fields as lists, so index 0 is
        // the row Price0 and index 1 the row Price1.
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
        Framework::MakeMonoGameSystem<UserAccountSystem>(true)->Initialize();
        cell = GO::MakeSceneNodeFromTemplate("Test/DecoCell", true)->GetComponentInChildren<UIShopDecoItem>(true);
    }

    Handle<UIShopDecoItem> cell;
};

TEST_F(ShopPages, APriceThePlayerCannotPayIsRedAndLocksTheCellWhileNoPriceReadsFree) {
    // The new account cannot pay the 40 Life, so the text is wrapped in a red colour tag and the
    // cell locks. This decoration has one price, which leaves the second row switched off.
    cell->ScrollCellContent(Value(Framework::GetTable<Building_Table>()->GetDecoData(kWeedGrass)));
    EXPECT_EQ(cell->text_Price[0]->GetText(), "<color=#c72117>40</color>");
    EXPECT_TRUE(cell->isLock);
    EXPECT_FALSE(cell->text_Price[1]->GetNode()->IsActiveSelf());

    // The lock is cleared by hand, so the last check shows that a free price does not set it
    // again, not that it would lift one.
    cell->isLock = false;
    cell->SetPriceInfo(0, 0, 0);
    EXPECT_EQ(cell->text_Price[0]->GetText(), "Free");
    EXPECT_TRUE(cell->text_Price[0]->GetNode()->IsActiveSelf());
    // "Free" stands without a currency, so the icon goes while the text beside it stays.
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
    // The first row is read through begin() below, which an empty container would not allow.
    ASSERT_GT(rows.count(), 0);
    // The row is turned into a Ref of its base type before it is wrapped, so the Value is made
    // from Building_BaseData and not from the farmland type.
    farmland->ScrollCellContent(Value(Ref<Building_BaseData>(rows.begin()->second)));
    EXPECT_TRUE(farmland->isLock);
    EXPECT_TRUE(farmland->Bg_Tint->IsActiveSelf());
    // None owned out of none allowed: the limit is already reached at zero, which is what locks
    // the cell.
    EXPECT_EQ(farmland->text_HaveCount->GetText(), "0/0");
}

TEST_F(ShopPages, AFishAboveThePlayersLevelShowsThatLevelAndTakesNoTapUntilItIsReached) {
    Provide("Test/FishCell", R"(<canvas>
        <box name="Cell" size="300 300">
          <UIShopFishItem text_ItemName="#Name" Bg_Tint="#Tint" image_Price="#Price/Icon" text_Price="#Price/Text"
                          priceContainer="#Price" levelContainer="#Level" text_LevelCondition="#Level/Text"
                          fishStatue="#Statue" text_FishCount="#Count/Text" fishCountContainer="#Count"/>
          <column>
            <text name="Name" text="-"/><box name="Statue" size="100"/>
            <row name="Price"><image name="Icon" size="30"/><text name="Text" text="-"/></row>
            <row name="Level"><text name="Text" text="-"/></row>
            <row name="Count"><text name="Text" text="-"/></row>
          </column>
          <box name="Tint" anchor="fill" active="false"/>
        </box>
      </canvas>)");
    const auto fishCell =
        GO::MakeSceneNodeFromTemplate("Test/FishCell", true)->GetComponentInChildren<UIShopFishItem>(true);
    std::vector<int> bought;
    // The handler writes to a local vector, so it must not be called once this test's body has
    // ended.
    UIBus()->myEvent->Event_OnBuyShopItem.Add(
        this, [&](const Ref<UIEvent::Event_ShopItemData>& item) { bought.push_back(item->objTID); });

    // The page stands on a bare node without a template; LoadData alone fills its records.
    const auto page = Node::Create("Fish")->AddComponent<UIShopFishPage>();
    page->LoadData();
    ASSERT_FALSE(page->records.empty());
    for (const auto& fish : page->records) EXPECT_EQ(fish->fishType, eFishType::Normal);
    // A copy is changed, so the record that the page holds keeps its own unlock level.
    auto fish = MakeRef<Fish_Data>(*page->records.front());
    // One level above the player's is the nearest case that must still be closed.
    fish->unlock_Level = UserAccount()->userLv + 1;
    fishCell->ScrollCellContent(Value(fish));
    EXPECT_EQ(fishCell->text_LevelCondition->GetText(), "Level " + std::to_string(fish->unlock_Level));
    EXPECT_TRUE(fishCell->levelContainer->IsActiveSelf());
    EXPECT_FALSE(fishCell->priceContainer->IsActiveSelf());
    EXPECT_FALSE(fishCell->fishCountContainer->IsActiveSelf());
    EXPECT_EQ(fishCell->text_ItemName->GetColor(), fishCell->nameLockColor);
    // The tap is made while the level is short, and it must send no purchase event.
    fishCell->OnClickItem();
    EXPECT_TRUE(bought.empty());

    // The same cell is filled a second time, with the level now equal to the player's. Equal is
    // enough to unlock, and the refill has to undo all that the locked state switched: the level
    // row goes and the price row comes back.
    fish->unlock_Level = UserAccount()->userLv;
    fishCell->ScrollCellContent(Value(fish));
    EXPECT_FALSE(fishCell->levelContainer->IsActiveSelf());
    EXPECT_TRUE(fishCell->priceContainer->IsActiveSelf());
    EXPECT_EQ(fishCell->text_FishCount->GetText(), "0");
    fishCell->OnClickItem();
    // Two taps were made and one purchase arrived, from the second tap, with the fish's id as its
    // objTID.
    EXPECT_THAT(bought, testing::ElementsAre(fish->id));
}

}  // namespace
}  // namespace Game
