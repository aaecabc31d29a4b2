/*
 * Checks the window that pages through rewards, and the cell that presents one unlocked thing.
 * Rewards are handed over as a map by kind and id, and the window turns them into an ordered run
 * of pages. A completed recipe interrupts that run with another window, after which the result
 * window is shown again with the place to resume at. Hide actions write to the log, which reveals
 * when the run really ends.
 */
#include <gmock/gmock.h>

#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/windows/result/ui_itemresult_window.h"
#include "features/production/windows/result/ui_unlock_item_object.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

constexpr int kAO = 4;
constexpr int kShell = 201;
constexpr int kRecipe = 6;       // three pieces
constexpr int kOtherRecipe = 8;  // three pieces
constexpr int kDeco = 5001;

class ItemResultWindow : public WindowFixture {
protected:
    // The window takes its rewards by reference, so each call hands it a copy of its own. The open
    // type picks the title: Quest gives one, None leaves it empty.
    Handle<UIItemresultWindow> Show(const RewardMap& rewards, eResultOpenType type = eResultOpenType::Quest) {
        const auto window = ShowWindow<UIItemresultWindow>({MakeRef<RewardMap>(rewards), type});
        screen.Wait(1s);
        return window;
    }

    // The pages shown, by name, until the window closes.
    std::vector<std::string> PageThrough() {
        std::vector<std::string> names;
        // The name is read before the tap because the tap replaces the page. The loop relies on
        // the last tap closing the window.
        while (screen.IsShown("UIItemresultWindow/Next")) {
            names.push_back(screen.Text("UIItemresultWindow/Name"));
            screen.Tap("UIItemresultWindow/Next");
            screen.Wait(1s);
        }
        return names;
    }
};

TEST_F(ItemResultWindow, PagesGoItemsFirstAndTheLastPageCloses) {
    RewardMap rewards;
    // The rewards go in out of order, deco before items and the shell before AO, so the order of
    // pages cannot come from the order of insertion.
    rewards.Get(eItemResult::Deco)[kDeco] = 1;
    rewards.Get(eItemResult::Item)[kShell] = 2;
    rewards.Get(eItemResult::Item)[kAO] = 1500;
    rewards.Get(eItemResult::RecipePiece)[8] = 1;
    // One piece of three leaves the recipe incomplete, so its page leads straight on to the next.
    UserHouse()->Add_Recipe(8, 1, false);
    const auto window = Show(rewards);
    window->AddHideAction(Logs<Handle<PopupUI>>("closed"));

    EXPECT_EQ(screen.Text("UIItemresultWindow/Title"), "Quest rewards");
    // Two items, one recipe and one deco make four pages.
    EXPECT_EQ(window->InstantiateCount, 4);
    EXPECT_EQ(screen.Text("UIItemresultWindow/Count"), "1,500");
    EXPECT_FALSE(screen.IsShown("UIItemresultWindow/New"));
    EXPECT_THAT(PageThrough(), testing::ElementsAre("AO", "Spiral Shell", "Masquerade", "Sea Grass"));
    EXPECT_THAT(log, testing::ElementsAre("closed"));
}

TEST_F(ItemResultWindow, ACompletedRecipeDetoursAndResumesAtTheNextPage) {
    // The detour opens a window by this path, so a bare dialog is provided there for it.
    Provide("Window/Popup2/UIGettingRecipeWindow", R"(<use template="Kit/Dialog" title="UiCommonOk"><PopupUI/></use>)");
    // Two recipes that each get their last pieces, so that the sequence detours twice.
    RewardMap rewards;
    rewards.Get(eItemResult::RecipePiece)[kRecipe] = 2;
    rewards.Get(eItemResult::RecipePiece)[kOtherRecipe] = 1;
    rewards.Get(eItemResult::Deco)[kDeco] = 1;
    // The house already holds all three pieces when the window opens; that, and not the number in
    // the rewards, makes the page show Max.
    UserHouse()->Add_Recipe(kRecipe, 3, false);
    UserHouse()->Add_Recipe(kOtherRecipe, 3, false);
    const auto window = Show(rewards, eResultOpenType::None);
    window->AddHideAction(Logs<Handle<PopupUI>>("follow-up"));
    EXPECT_EQ(screen.Text("UIItemresultWindow/Title"), "");

    for (int page = 1; page <= 2; ++page) {
        EXPECT_EQ(screen.Text("UIItemresultWindow/Count"), "Max");
        screen.Tap("UIItemresultWindow/Next");
        screen.Wait(1s);
        EXPECT_TRUE(screen.IsShown("UIGettingRecipeWindow"));
        // A detour is not the end of the run, so the follow-up must not have run yet.
        EXPECT_THAT(log, testing::IsEmpty());
        // What the recipe window does when it closes.
        ShowWindow<UIItemresultWindow>(
            {MakeRef<RewardMap>(rewards), eResultOpenType::None, std::pair(window->currIndex + 1, page)});
        screen.Wait(1s);
        // The first handle is still used, so showing the window again has to reuse the same
        // object. The second number of the pair comes back as currNaviIndex.
        EXPECT_EQ(window->currNaviIndex, page);
    }
    EXPECT_EQ(window->currItemResult, eItemResult::Deco);
    screen.Tap("UIItemresultWindow/Next");
    screen.Wait(1s);
    // The window was shown three times, but the follow-up runs once, after the last page.
    EXPECT_THAT(log, testing::ElementsAre("follow-up"));
}

using UnlockCell = WindowFixture;

TEST_F(UnlockCell, AnUnlockedBuildingOrItemNamesItselfAndMarksWhatIsNew) {
    const Handle<Node> node = Node::Create("Cell");
    const auto cell = node->AddComponent<UIUnlockItemObject>();
    cell->image_Icon = Node::Create("Icon", node)->AddComponent<Image>();
    cell->text_Mark = Node::Create("Mark", node)->AddComponent<Text>();

    // The row is copied because have_Count is changed below, and the table's own row must stay as
    // it is.
    auto price = MakeRef<Building_Price_Data>(*Framework::GetTable<Building_Price_Table>()->GetData(100101));
    price->have_Count = 2;
    cell->ScrollCellContent(Value(UnlockItemInfo{eLocalCategory::Building, price}));
    EXPECT_EQ(cell->text_Mark->GetText(), "+1");
    EXPECT_EQ(cell->tooltipInfoData.title, "Coral Field");
    EXPECT_EQ(cell->tooltipInfoData.centerStr, "Coral Field");
    EXPECT_EQ(cell->tooltipInfoData.attach, node);
    EXPECT_TRUE(cell->tooltipInfoData.fixedPos);

    cell->ScrollCellContent(
        Value(UnlockItemInfo{eLocalCategory::Item, Framework::GetTable<Items_Table>()->GetData(kShell)}));
    EXPECT_EQ(cell->text_Mark->GetText(), "New");
    EXPECT_EQ(cell->tooltipInfoData.title, "Spiral Shell");

    // A value of another type clears the tooltip, so a reused cell does not keep the title of its
    // previous entry.
    cell->ScrollCellContent(Value(42));
    EXPECT_EQ(cell->tooltipInfoData.title, "");
    node->DestroyImmediate();
}

}  // namespace
}  // namespace Game
