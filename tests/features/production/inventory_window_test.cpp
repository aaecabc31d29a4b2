/*
 * Drives the inventory and storage windows over storage counts that each test sets in the user
 * house first. Most tests open a window, wait until it has settled, act through the screen or the
 * window's own methods, and then compare the texts shown with the window's fields. The page filter
 * is checked without a window, on a list built by hand. Both halves share one set of item and
 * stack constants.
 */
#include <gmock/gmock.h>

#include "data/player/user_house_model.h"
#include "features/production/windows/storage/ui_inventory_window.h"
#include "field/map/input/game_user_input_system.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "tests/support/window_fixture.h"
#include "ui/bus/ui_event.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

constexpr int kShell = 201;
constexpr int kPearl = 205;
// One slot holds at most this many of an item, so the counts below are written as full stacks plus
// a rest.
constexpr int kStack = 99;

class InventoryWindow : public WindowFixture {
protected:
    // The level decides the number of slots and whether an expansion is offered, so it is set
    // before the window builds its list.
    Handle<UIInventoryWindow> Show(int storageLevel) {
        UserHouse()->SetStorageLevel(storageLevel);
        const auto window = ShowWindow<UIInventoryWindow>();
        screen.Wait(1s);
        return window;
    }
};

TEST_F(InventoryWindow, ListsStacksThenEmptySlotsThenTheExpansion) {
    // 26 full stacks and a rest of 5 take 27 slots; the pearls take one more.
    UserHouse()->Set_Storage_Item_Count(kShell, kStack * 26 + 5);
    UserHouse()->Set_Storage_Item_Count(kPearl, 3);
    const auto window = Show(1);

    // Stored stacks may exceed the 25 slots of level 1; the surplus is still counted and listed.
    EXPECT_EQ(screen.Text("UIInventoryWindow/StoredCount"), "28 / 25");
    // 28 stacks and the expansion entry make 29. With more stacks than slots there is no empty
    // slot to add.
    ASSERT_EQ(window->itemList.size(), 29u);
    EXPECT_EQ(window->itemList.back().Count, UIInventoryInnerItem::kExpansion);
    EXPECT_TRUE(screen.IsShown("UIInventoryWindow/Expand"));

    UserHouse()->Set_Storage_Item_Count(kShell, 0);
    // The house changes while the window is open, and this call brings the list up to date: one
    // pearl stack, 24 empty slots and the expansion make 26 entries.
    window->CancleSell(true);
    EXPECT_EQ(screen.Text("UIInventoryWindow/StoredCount"), "1 / 25");
    EXPECT_EQ(window->itemList.size(), 26u);
    // An empty slot is an entry without itemData; the pearls moved up to index 0 when the shells
    // went.
    EXPECT_FALSE(window->itemList[1].itemData);
}

TEST_F(InventoryWindow, AHeldItemEntersSellModeAndTheCountWraps) {
    UserHouse()->Set_Storage_Item_Count(kPearl, 3);
    const auto window = Show(10);
    EXPECT_FALSE(screen.IsShown("UIInventoryWindow/Expand"));
    EXPECT_NE(window->itemList.back().Count, UIInventoryInnerItem::kExpansion);

    screen.Press("UIInventoryWindow/Items/Cell");
    // The hold has to outlast the long press time, or the press would count as a plain tap and not
    // start sell mode.
    screen.Wait(1.2s);
    screen.Release();
    EXPECT_TRUE(window->isSellMode);
    EXPECT_TRUE(screen.IsShown("UIInventoryWindow/SellPanel"));
    EXPECT_EQ(screen.Text("UIInventoryWindow/SellCount"), "x01");

    // Each step is a Down followed by its UP. From a count of 1, false leads round to 3, the
    // number of pearls held.
    window->SetSellCountButtonDown(false);
    window->SetSellCountButtonUP();
    EXPECT_EQ(screen.Text("UIInventoryWindow/SellCount"), "x03");
    window->SetSellCountButtonDown(true);
    window->SetSellCountButtonUP();
    EXPECT_EQ(screen.Text("UIInventoryWindow/SellCount"), "x03");

    screen.Tap("UIInventoryWindow/Sell");
    screen.Wait(1s);
    // The offer covers the whole count: three pearls at 30 AO each.
    EXPECT_TRUE(screen.Sees("Sell them for 90 AO?"));
}

// The release after a long press is a tap as well, which in sell mode selects the held stack again.
TEST_F(InventoryWindow, TheReleaseOfALongPressSelectsTheHeldStackOnceMore) {
    // 103 shells fill two cells, 99 and 4, so that the test can hold the second one and see that
    // the first stays unselected.
    UserHouse()->Set_Storage_Item_Count(kShell, kStack + 4);
    const auto window = Show(10);
    std::vector<bool> touches;
    // The handler is added before the press so that it records both events in the order they are
    // sent.
    UIBus()->myEvent->Event_ClickItemManage.Add(
        this, [&](const Ref<UIEvent::Event_ClickItemManageData>& data) { touches.push_back(data->longtouch); });
    screen.Press("UIInventoryWindow/Items/Cell[1]");
    screen.Wait(1.2s);
    screen.Release();
    screen.Wait(0.2s);
    EXPECT_THAT(touches, testing::ElementsAre(true, false));
    EXPECT_TRUE(window->isSellMode);
    ASSERT_EQ(window->selectItem, 1);
    // The second selection must not act as a toggle: the stack stays selected and its count stays
    // at 1.
    EXPECT_TRUE(window->itemList[1].isSelect);
    EXPECT_FALSE(window->itemList[0].isSelect);
    EXPECT_TRUE(screen.IsShown("UIInventoryWindow/Items/Cell[1]/Selected"));
    EXPECT_EQ(screen.Text("UIInventoryWindow/SellCount"), "x01");
}

}  // namespace
}  // namespace Game

#include "features/production/windows/storage/ui_storage_window.h"
#include "ui/widgets/tooltips/ui_sell_tooltip_object.h"

namespace Game {
namespace {

using StorageWindow = WindowFixture;

TEST_F(StorageWindow, ADragOverTheCellsScrollsTheListAndPutsTheSellTooltipAway) {
    Framework::MakeMonoGameSystem<GameUserInputSystem>(true)->Initialize();
    // Forty stacks are more than the view can show, which gives the list room to scroll.
    UserHouse()->Set_Storage_Item_Count(kShell, kStack * 40);
    const auto window = ShowWindow<UIStorageWindow>();
    screen.Wait(1s);
    screen.Tap("UIStorageWindow/Items/Cell");
    screen.Wait(0.5s);
    // The tooltip must be open at this point, or finding it closed after the drag would prove
    // nothing.
    EXPECT_TRUE(window->sellTooltipObj->IsActiveSelf());

    const auto content = window->loopScroll->Content();
    const float before = content->AnchoredPosition().y;
    screen.Drag("UIStorageWindow/Items/Cell", Vector2(0, 300));
    screen.Wait(1s);
    // Dragging up raises the content's y. Only 100 of the 300 dragged is required, so the exact
    // scroll distance is left open.
    EXPECT_GT(content->AnchoredPosition().y, before + 100);
    EXPECT_FALSE(window->sellTooltipObj->IsActiveSelf());
}

TEST_F(StorageWindow, ATappedCellOpensTheTooltipOnTheSideOfItsPlaceInTheListsContent) {
    UserHouse()->Set_Storage_Item_Count(kShell, kStack * 10);
    const auto window = ShowWindow<UIStorageWindow>();
    screen.Wait(1s);
    // The side is worked out from the content's position, so contentRect has to be the very node
    // that holds the cells.
    ASSERT_EQ(window->contentRect, window->loopScroll->Content());
    const Handle<Node> content = window->contentRect->GetNode();
    const auto tooltip = window->sellTooltipObj->GetComponent<UISellTooltipObject>();
    int cells = 0;
    for (int i = 0; i < content->ChildCount(); ++i) {
        const Handle<Node> node = content->GetChild(i);
        const auto cell = node->GetComponent<UIStorageItemObject>();
        // The content can hold children that are no cells, or cells that are switched off; neither
        // can be tapped.
        if (!cell || !node->IsActiveInHierarchy()) continue;
        ++cells;
        cell->OnPointerClick(MakeRef<PointerEvent>());
        // With the content at x 0, a cell at -50 gives 50 and the tooltip opens to its right with
        // the left tail; a cell at 50 gives -50 and the other side. Exactly 0 counts as right.
        const bool rightOfItem = content->LocalPosition().x - node->LocalPosition().x >= 0;
        EXPECT_TRUE(screen.IsShown("UIStorageWindow/SellTooltip"));
        EXPECT_EQ(tooltip->Tail_Left->IsActiveSelf(), rightOfItem) << "cell " << i;
    }
    // Without a minimum the loop would also pass if it had found no cell at all.
    EXPECT_GE(cells, 5);
}

TEST_F(StorageWindow, TheWindowKeepsItsTabsAndTheCellsAndNoticeTheirSystems) {
    Framework::MakeMonoGameSystem<GameUserInputSystem>(true)->Initialize();
    UserHouse()->Set_Storage_Item_Count(kShell, 40);
    const auto window = ShowWindow<UIStorageWindow>();
    screen.Wait(1s);
    ASSERT_EQ(window->toggleBtns.size(), 5u);
    for (const auto& tab : window->toggleBtns) EXPECT_TRUE(tab);
    EXPECT_TRUE(window->toggleGroup);
    const auto cell = window->loopScroll->Content()->GetNode()->GetComponentInChildren<UIStorageItemObject>();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->uiEventInteractiveSystem);
    EXPECT_TRUE(cell->gameUserInputSystem);
    const auto notice = ShowWindow<UIStorageFullWindow>();
    EXPECT_TRUE(notice->gameUserInputSystem);
    screen.Wait(1s);
    EXPECT_EQ(notice->tmp_Description->GetText(), screen.Text("UIStorageFullWindow/Desc"));
    for (const auto& text : {notice->tmp_Title, notice->tmp_Description, notice->tmp_Button}) {
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->GetText().empty());
    }
}

TEST(StorageWindowPages, ATabChangeAndARefreshKeepDifferentEntries) {
    using ePage = UIStorageWindow::ePage;
    const auto item = [](eItemType type) {
        const auto row = MakeRef<Items_Data>();
        row->itemType = type;
        return row;
    };
    const std::vector<StorageInfo> items{{1, 0, item(eItemType::Area_Extend)},
                                         {2, 5, item(eItemType::Storage_Extend)},
                                         {3, 5, item(eItemType::Building_Active)},
                                         {4, 9, item(eItemType::Goods)}};
    const auto ids = [](const std::vector<StorageInfo>& page) {
        std::vector<int> tids;
        for (const auto& info : page) tids.push_back(info.TID);
        return tids;
    };
    // The order fits a falling second field, with ties left as given: 5, 5, then 0. An entry with
    // 0 is still kept here.
    EXPECT_THAT(ids(UIStorageWindow::PageOf(items, ePage::Material, false)), testing::ElementsAre(2, 3, 1));
    // With true, entry 3 goes as well although it has 5, so this call filters more narrowly than
    // the one before.
    EXPECT_THAT(ids(UIStorageWindow::PageOf(items, ePage::Material, true)), testing::ElementsAre(2));
    EXPECT_THAT(ids(UIStorageWindow::PageOf(items, ePage::All, true)), testing::ElementsAre(4, 2, 3));
    EXPECT_THAT(ids(UIStorageWindow::PageOf(items, ePage::Special, false)), testing::IsEmpty());
}

using StorageTab = WindowFixture;

TEST_F(StorageTab, ATabShowsItsOnMarkExactlyWhileItIsOn) {
    const Handle<Node> tab = Node::Create("Tab");
    const auto toggle = tab->AddComponent<Toggle>();
    const Handle<Node> on = Node::Create("On", tab);
    for (const bool isOn : {true, false}) {
        // The toggle changes without telling its listeners, so only the Toggletab call can have
        // switched the mark.
        toggle->SetIsOnWithoutNotify(isOn);
        UIStorageWindow::Toggletab(tab);
        EXPECT_EQ(on->IsActiveSelf(), isOn);
    }
    tab->DestroyImmediate();
}

}  // namespace
}  // namespace Game
