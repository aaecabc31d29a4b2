/*
 * Opens the shop, goes to its nature page and compares the rows listed there with the first-level
 * rows of the building table. It then looks at the first cell, which has to appear locked, clicks
 * it and goes back to the menu. The account system and the player's level are set in the fixture's
 * constructor, before the window is shown.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "features/environment/nature/ui_shop_nature.h"
#include "features/production/tables/building_table.h"
#include "framework/core/framework.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/text.h"
#include "tests/support/window_fixture.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

class NatureShopPage : public WindowFixture {
protected:
    NatureShopPage() {
        Framework::MakeMonoGameSystem<UserAccountSystem>(true)->Initialize();
        UserAccount()->userLv = 3;
    }
};

// The room for nature objects is always 0, so no nature object is ever for sale.
TEST_F(NatureShopPage, ListsEveryNatureObjectAndSkinAtItsFirstLevelAndSellsNoneWithoutRoom) {
    std::vector<int> chosen;
    // Listening starts before anything is clicked, so an empty list at the end means that no
    // purchase was asked for.
    UIBus()->myEvent->Event_OnBuyShopItem.Add(
        this, [&](const Ref<UIEvent::Event_ShopItemData>& item) { chosen.push_back(item->objTID); });
    ShowWindow("UIShopWindow");
    screen.WaitFor("UIShopWindow/Btn_Nature");
    screen.Tap("UIShopWindow/Btn_Nature");
    screen.WaitFor("UIShopWindow/NaturePage/Back");
    screen.Wait(1s);

    const auto page = screen.Get<UIShopNature>("UIShopWindow/NaturePage");
    std::set<std::pair<int, int>> expected;
    for (const auto& [key, row] : Framework::GetTable<Building_Table>()->GetNatureContainer()) {
        if (row->building_level == 1) expected.emplace(row->typeID, row->skin_ID);
    }
    std::set<std::pair<int, int>> listed;
    for (const auto& row : page->natureDataList) listed.emplace(row->typeID, row->skin_ID);
    EXPECT_EQ(listed, expected);
    // Sets swallow duplicates, so this count is what catches a type and skin that the page lists
    // twice.
    EXPECT_EQ(page->natureDataList.size(), expected.size());

    const auto cells = page->scroll->Cells();
    ASSERT_FALSE(cells.empty());
    const auto cell = cells.front()->GetComponent<UIShopNatureItem>();
    ASSERT_TRUE(cell && cell->natureData);
    EXPECT_TRUE(screen.Sees(LocalString::Get(cell->natureData->nameCode)));
    EXPECT_TRUE(cell->isLock);
    EXPECT_TRUE(cell->Bg_Tint->IsActiveSelf());
    EXPECT_FALSE(cell->ownCountContainer->IsActiveSelf());
    EXPECT_FALSE(cell->functionContainer->IsActiveSelf());
    screen.Screenshot("nature page");
    // The handler is called directly instead of through a tap, so the handler itself has to turn a
    // locked item away.
    cell->OnClickItem();
    EXPECT_TRUE(chosen.empty());

    screen.Tap("UIShopWindow/NaturePage/Back");
    // Waits until the button can be tapped, which asks more than that the page is gone.
    screen.WaitUntil("the menu", [&] { return screen.CanTap("UIShopWindow/Btn_Nature"); });
}

}  // namespace
}  // namespace Game
