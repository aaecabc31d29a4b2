#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/tables/items_table.h"
#include "features/production/windows/make/ui_make_item_list.h"
#include "features/production/windows/make/ui_product_item.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

using eMenu = Define_UI::eMenu;
using MakeList = WindowFixture;

TEST_F(MakeList, EachMenuHasItsEntries) {
    const auto words = [](eMenu menu) {
        std::vector<std::string> names;
        for (const auto& entry : UIMakeItemList::EntriesOf(menu, 1001)) names.push_back(entry->nameCode);
        return names;
    };
    EXPECT_THAT(words(eMenu::StoneHud), testing::ElementsAre("info", "heart", "fish"));
    EXPECT_THAT(words(eMenu::Crop), testing::ElementsAre("info", "crop"));
    EXPECT_THAT(words(eMenu::Nature), testing::ElementsAre("info"));
    ASSERT_EQ(UIMakeItemList::EntriesOf(eMenu::Crop_Seed, 0).size(), 1u);
    EXPECT_EQ(UIMakeItemList::EntriesOf(eMenu::Crop_Seed, 0)[0]->id, 4);
}

TEST_F(MakeList, TheListAttachesToAWindowAndScrollsOnlyWhenItOverflows) {
    const auto list = UIMakeItemList::Ensure();
    ASSERT_TRUE(list);
    list->OpenList(eMenu::Crop, 1001);
    EXPECT_TRUE(list->GetNode()->IsActiveSelf());
    EXPECT_FALSE(list->CanScrollList());
    EXPECT_FALSE(list->btn_Arrow_L->IsActiveSelf());
    list->CloseList();
    EXPECT_FALSE(list->GetNode()->IsActiveSelf());
    EXPECT_EQ(UIMakeItemList::Ensure(), list);
}

TEST(ProductCellPick, AScrollingListPicksOnlyAnUpwardDragOverTheCell) {
    const Vector2 cell(100, 100);
    EXPECT_TRUE(UIProductItem::Picks({105, 130}, {100, 100}, cell, 60, 20, true, false, false));
    EXPECT_FALSE(UIProductItem::Picks({180, 100}, {100, 100}, cell, 60, 20, true, false, false));
    EXPECT_FALSE(UIProductItem::Picks({105, 130}, {100, 100}, cell, 60, 20, true, false, true));
    EXPECT_TRUE(UIProductItem::Picks({180, 100}, {100, 100}, cell, 60, 20, false, false, false));
    EXPECT_FALSE(UIProductItem::Picks({110, 100}, {100, 100}, cell, 60, 20, false, false, false));
}

}  // namespace
}  // namespace Game
