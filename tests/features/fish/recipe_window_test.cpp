#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "features/fish/windows/recipe/ui_recipe_window.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

// Recipe 1 needs 30 life and 2 coral.
class RecipeWindow : public WindowFixture {
protected:
    RecipeWindow() {
        UserAccount()->SetStoneLevel(1);
        UserAccount()->SetUserLife(40);
        UserAccount()->SetUserCoral(1);
        UserAccount()->SetUserCash(50);
    }

    Handle<UIRecipeWindow> Open() {
        const auto window = ShowWindow<UIRecipeWindow>({1});
        screen.Wait(1s);
        return window;
    }
};

TEST_F(RecipeWindow, ShowsWhatIsOwnedAndPricesWhatIsMissing) {
    const auto window = Open();
    EXPECT_EQ(screen.Text("UIRecipeWindow/Ingredient0/Count"), "40 / 30");
    EXPECT_EQ(screen.Text("UIRecipeWindow/Ingredient1/Count"), "1 / 2");
    EXPECT_TRUE(screen.IsShown("UIRecipeWindow/Ingredient0/Icon"));
    EXPECT_TRUE(screen.IsShown("UIRecipeWindow/Ingredient1/IconDis"));
    EXPECT_FALSE(screen.IsShown("UIRecipeWindow/Ingredient2"));
    EXPECT_EQ(window->needCash, 1);
    EXPECT_THAT(window->buyItemTable, testing::ElementsAre(testing::Pair(5, 1)));
    EXPECT_EQ(screen.Text("UIRecipeWindow/Cash/Count"), "50");
}

TEST_F(RecipeWindow, AnIngredientDraggedOntoItsSlotGoesIn) {
    const auto window = Open();
    screen.DragOnto("UIRecipeWindow/Ingredient0", "UIRecipeWindow/Slot0");
    screen.Wait(0.2s);
    EXPECT_TRUE(screen.IsShown("UIRecipeWindow/Slot0/Filled"));
    EXPECT_FALSE(screen.IsShown("UIRecipeWindow/Ingredient0"));
    EXPECT_EQ(window->inputIngredientCount, 1);
    // Everything that the player has is in, so the order button takes the place of "Put everything in".
    EXPECT_TRUE(screen.IsShown("UIRecipeWindow/Confirm"));
    EXPECT_FALSE(screen.IsShown("UIRecipeWindow/InputAll"));
}

TEST_F(RecipeWindow, AnIngredientThatIsShortCannotBeDragged) {
    const auto window = Open();
    screen.DragOnto("UIRecipeWindow/Ingredient1", "UIRecipeWindow/Slot1");
    screen.Wait(0.2s);
    EXPECT_FALSE(screen.IsShown("UIRecipeWindow/Slot1/Filled"));
    EXPECT_EQ(window->inputIngredientCount, 0);
}

TEST_F(RecipeWindow, MissingLifeCostsOneCashForEveryFortySecondsOfTheStone) {
    // The stone of level 1 makes 3 life every 5 seconds.
    EXPECT_EQ(UIRecipeWindow::PriceOfShortfall(1, 7), 1);
    EXPECT_EQ(UIRecipeWindow::PriceOfShortfall(1, 500), 21);
    // Coral costs 0.1 a piece, rounded up for each ingredient by itself.
    EXPECT_EQ(UIRecipeWindow::PriceOfShortfall(5, 1), 1);
    EXPECT_EQ(UIRecipeWindow::PriceOfShortfall(5, 11), 2);
}

}  // namespace
}  // namespace Game
