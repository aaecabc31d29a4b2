/*
 * Plays through the recipe screens as a player would: the window that takes the ingredients, the
 * carousel that picks a recipe and the announcement of a new one. Each fixture or test first sets
 * what the player owns, then opens a window and lets it settle, and then taps or drags by node
 * path. Results are read from the screen and from the window's own fields. The carousel leads on
 * to the recipe window, and the announcement may lead on to an area's offer.
 */
#include <gmock/gmock.h>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/util/gui.h"
#include "features/events/noti/noti_point_system.h"
#include "features/fish/windows/recipe/ui_ingredient_objects.h"
#include "features/fish/windows/recipe/ui_recipe_select_window.h"
#include "features/fish/windows/recipe/ui_recipe_window.h"
#include "features/production/windows/result/reward_result.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/core/screen.h"
#include "platform/scene/engine.h"
#include "tests/support/screen_search.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

// Recipe 1 needs 30 life and 2 coral.
class RecipeWindow : public WindowFixture {
protected:
    // The stock covers one ingredient and falls short of the other: 40 life against 30, 1 coral
    // against 2. The stone level is set because the price of missing life depends on it.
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
    // The text reads owned / needed, and what is owned is not capped at the need.
    EXPECT_EQ(screen.Text("UIRecipeWindow/Ingredient0/Count"), "40 / 30");
    EXPECT_EQ(screen.Text("UIRecipeWindow/Ingredient1/Count"), "1 / 2");
    EXPECT_TRUE(screen.IsShown("UIRecipeWindow/Ingredient0/Icon"));
    EXPECT_TRUE(screen.IsShown("UIRecipeWindow/Ingredient1/IconDis"));
    EXPECT_FALSE(screen.IsShown("UIRecipeWindow/Ingredient2"));
    EXPECT_EQ(window->needCash, 1);
    // The table maps an item to the amount missing: one piece of coral, item 5. Life is covered
    // and has no entry. One piece costs 0.1, rounded up to the 1 cash above.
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

TEST_F(RecipeWindow, ADragCutByLeavingTheGameEndsWhenThePlayerComesBack) {
    const auto window = Open();
    const auto ingredient = screen.Get<UIIngredientFishObject>("UIRecipeWindow/Ingredient0");
    // Far from its slot, so that the copy stays in the finger.
    ingredient->_objDistacne = 0.01f;
    // Counts the copies now in the window, so the same question can be asked before and after the
    // focus changes.
    const auto copies = [] { return Testing::FindNodes("UIRecipeWindow/icon_Sprite").size(); };
    screen.Press("UIRecipeWindow/Ingredient0");
    screen.Step();
    EXPECT_EQ(copies(), 1u);
    // The finger is still down when the focus goes and comes back, so no release has ended the
    // drag. The copy has to be gone after the next step.
    Engine::SetFocused(false);
    Engine::SetFocused(true);
    screen.Step();
    EXPECT_EQ(copies(), 0u);
    // The late release belongs to a drag that has already ended and must not put the ingredient
    // in.
    screen.Release();
    EXPECT_EQ(window->inputIngredientCount, 0);
}

// A copy left in the finger's layer by an earlier opening is cleared away when the window opens again.
TEST_F(RecipeWindow, OpeningAgainClearsADragCopyLeftOver) {
    const auto window = Open();
    Handle<Node> holder = screen.Find("UIRecipeWindow/Ingredient0");
    // The layer that holds the copy is three parents above the ingredient. If the window's nodes
    // are nested differently, this count has to change with them.
    for (int level = 0; level < 3; ++level) holder = holder->Parent();
    Node::Create("icon_Sprite(Clone)", holder);
    CloseWindow("UIRecipeWindow");
    screen.Wait(1s);
    Open();
    EXPECT_TRUE(Testing::FindNodes("UIRecipeWindow/icon_Sprite").empty());
}

TEST_F(RecipeWindow, AnIngredientThatIsShortCannotBeDragged) {
    const auto window = Open();
    // The player has 1 coral of the 2 needed, so the drag has to leave both the slot and the count
    // as they were.
    screen.DragOnto("UIRecipeWindow/Ingredient1", "UIRecipeWindow/Slot1");
    screen.Wait(0.2s);
    EXPECT_FALSE(screen.IsShown("UIRecipeWindow/Slot1/Filled"));
    EXPECT_EQ(window->inputIngredientCount, 0);
}

TEST_F(RecipeWindow, MissingLifeCostsOneCashForEveryFortySecondsOfTheStone) {
    // The stone of level 1 makes 3 life every 5 seconds.
    EXPECT_EQ(UIRecipeWindow::PriceOfShortfall(1, 7), 1);
    // Forty seconds make 3 * 8 = 24 life, and 500 / 24 = 20.8 rounds up to 21. The 7 life above
    // are less than one such step and still cost 1.
    EXPECT_EQ(UIRecipeWindow::PriceOfShortfall(1, 500), 21);
    // Coral costs 0.1 a piece, rounded up for each ingredient by itself.
    EXPECT_EQ(UIRecipeWindow::PriceOfShortfall(5, 1), 1);
    // 11 * 0.1 = 1.1, which rounds up to 2.
    EXPECT_EQ(UIRecipeWindow::PriceOfShortfall(5, 11), 2);
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

// The player has opened area 1 and owns recipe 1; recipes 1 to 5 belong to area 1.
class RecipeCarousel : public WindowFixture {
protected:
    RecipeCarousel() {
        UserAccount()->SetOpenArea(1);
        UserHouse()->Add_Recipe(1, 1, false);
    }

    // Without values the carousel chooses its own starting card. The longer wait gives the cards
    // time to come to rest before they are read or tapped.
    Handle<UIRecipeSelectWindow> Open(const Values& values = {}) {
        const auto window = ShowWindow<UIRecipeSelectWindow>(values);
        screen.Wait(2s);
        return window;
    }
};

TEST_F(RecipeCarousel, OpensOnRecipeOneAndEndsWithTheNextArea) {
    const auto window = Open();
    EXPECT_EQ(window->selectRecipe, 1);
    const auto& shown = window->disCenterObjList;
    // Three entries stand before the first card and three after the last, hence at(3) and size() -
    // 4. With a size of 7 both would be the same card, and below 4 the subtraction would wrap
    // around.
    ASSERT_GT(shown.size(), 7u);
    EXPECT_EQ(shown.at(3).tID, 1);
    EXPECT_TRUE(shown.at(3).isOpen);
    EXPECT_EQ(shown.at(shown.size() - 4).tID, UIRecipeCenterObject::kNextArea);
    // The fish that recipe 1 can call: the Clownfish and the Blue Damsel.
    EXPECT_TRUE(screen.IsShown("UIRecipeSelectWindow/Makeable/Fish0"));
    EXPECT_TRUE(screen.IsShown("UIRecipeSelectWindow/Makeable/Fish1"));
    EXPECT_FALSE(screen.IsShown("UIRecipeSelectWindow/Makeable/Fish2"));
}

TEST_F(RecipeCarousel, TheMiddleCardOfAnOpenRecipeLeadsToTheRecipeWindow) {
    Open();
    Handle<Node> card;
    // The card is found by the recipe it shows, so the test does not rely on the order of the
    // cells.
    for (const auto& cell : FindWindow<UIRecipeSelectWindow>()->loopHorizontalScrollRect->Cells()) {
        if (cell->GetComponent<UIRecipeCenterObject>()->recipeCenterContent.tID == 1) card = cell->Find("Body");
    }
    ASSERT_TRUE(card);
    screen.Tap(card);
    screen.Wait(1s);
    const auto recipe = FindWindow<UIRecipeWindow>();
    ASSERT_TRUE(recipe);
    EXPECT_EQ(recipe->selectRecipe, 1);
    // The carousel has to close when it hands over to the recipe window.
    EXPECT_FALSE(FindWindow<UIRecipeSelectWindow>());
}

TEST_F(RecipeCarousel, OnlyAnOpenRecipeThatCanBeMadeWearsTheRedDot) {
    // Enough for recipes 1 and 2; recipe 2 has no piece yet.
    UserAccount()->SetUserLife(100);
    // The stock is enough for both recipes, so the missing piece is what must keep the dot off
    // recipe 2.
    UserAccount()->SetUserCoral(10);
    UserHouse()->Add_Recipe(2, 0, false);
    const auto marks = AddGameSystem<NotiPointSystem>();
    // The mark for summoning is switched on before the window opens, so a dot that stays off is
    // the card's own decision.
    marks->SetNotiRedPoint(Define_UI::eNotiRedPoint::SummonFish, true);
    Open();
    std::map<int, bool> dots;
    for (const auto& cell : FindWindow<UIRecipeSelectWindow>()->loopHorizontalScrollRect->Cells()) {
        const auto card = cell->GetComponent<UIRecipeCenterObject>();
        dots[card->recipeCenterContent.tID] = card->NotiRedPoint->IsActiveSelf();
    }
    // operator[] would add a missing recipe as false, and the check on recipe 2 would then pass
    // without a card for it.
    ASSERT_TRUE(dots.contains(1) && dots.contains(2));
    EXPECT_TRUE(dots[1]);
    EXPECT_FALSE(dots[2]);
}

TEST_F(RecipeCarousel, TheNextAreasCardShowsTheLockAndTheAreasPicture) {
    // Given as the recipe to start on, the marker opens the carousel at the next area's card, so
    // that a cell shows it.
    const auto window = Open({UIRecipeCenterObject::kNextArea});
    Handle<UIRecipeCenterObject> card;
    for (const auto& cell : window->loopHorizontalScrollRect->Cells()) {
        const auto one = cell->GetComponent<UIRecipeCenterObject>();
        if (one->recipeCenterContent.tID == UIRecipeCenterObject::kNextArea) card = one;
    }
    ASSERT_TRUE(card);
    // Without this check, two missing sprites would compare as equal on the next line.
    ASSERT_TRUE(card->image_Icon->GetSprite());
    EXPECT_EQ(card->image_Icon->GetSprite(), GUI::GetIconSprite(60000));
    EXPECT_EQ(card->sectionImage->GetSprite(), GUI::GetIconSprite(card->recipeCenterContent.iconID));
}

// The festival list's own scroll moves that list alone, so the areas' cards stay where the player left them.
TEST_F(RecipeCarousel, ScrollingTheEventListLeavesTheAreasCardsWhereTheyAre) {
    const auto window = Open();
    // Returns the recipe whose cell is nearest to the middle of the screen across its width. Blank
    // entries are passed over, and 0 means that no card was found.
    const auto middleCard = [&] {
        int nearest = 0;
        float best = std::numeric_limits<float>::max();
        for (const auto& cell : window->loopHorizontalScrollRect->Cells()) {
            const auto card = cell->GetComponent<UIRecipeCenterObject>();
            const float distance =
                std::abs(Canvas::ScreenBounds(cell).Center().x - static_cast<float>(Screen::Width()) / 2);
            if (!card->recipeCenterContent.IsBlank() && distance < best) {
                best = distance;
                nearest = card->recipeCenterContent.tID;
            }
        }
        return nearest;
    };
    ASSERT_EQ(middleCard(), 1);
    // Recipe 3 is also one of area 1's recipes, so if this scroll moved the areas' list as well,
    // card 3 would come to the middle in place of card 1.
    window->ScrollByRecipeID_Event(3);
    screen.Wait(2s);
    EXPECT_EQ(middleCard(), 1);
    EXPECT_EQ(window->selectRecipe, 1);
}

TEST_F(RecipeCarousel, TheFishUnderTheCardsStepBackWhileTheCardsMove) {
    UserHouse()->Add_Recipe(2, 1, false);
    UserHouse()->Add_Recipe(3, 1, false);
    Open();
    const auto fish = screen.Find("UIRecipeSelectWindow/Makeable")->GetComponent<CanvasGroup>();
    ASSERT_TRUE(fish);
    EXPECT_FLOAT_EQ(fish->Alpha(), 1);
    const Vector2 start = screen.PositionOf("UIRecipeSelectWindow/Cards");
    screen.PressAt(start);
    screen.MoveTo(start - Vector2(400, 0));
    // The finger is still down after a pull of 400 to the left, so the alpha is read while the
    // cards are away from rest.
    screen.Wait(0.3s);
    EXPECT_LT(fish->Alpha(), 0.5f);
    screen.Release();
    // After the release the cards need time to settle on a card before the fish are fully visible
    // again.
    screen.Wait(3s);
    EXPECT_FLOAT_EQ(fish->Alpha(), 1);
}

TEST_F(RecipeCarousel, AnAreaWithoutRecipesSaysSo) {
    // No recipe can be listed for these values, so the notice takes the place of the row of fish.
    const auto window = Open({1, 2});
    EXPECT_TRUE(screen.IsShown("UIRecipeSelectWindow/Empty"));
    EXPECT_FALSE(screen.IsShown("UIRecipeSelectWindow/Makeable"));
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

using GettingRecipe = WindowFixture;

TEST_F(GettingRecipe, AnnouncesTheRecipeWithTheFishItCalls) {
    ShowWindow("UIGettingRecipeWindow", {1});
    screen.Wait(1s);
    EXPECT_EQ(screen.Text("UIGettingRecipeWindow/Name"), "First Ripples");
    // The fish are numbered from 0, so Fish1 shown and Fish2 hidden means that the recipe calls
    // two.
    EXPECT_TRUE(screen.IsShown("UIGettingRecipeWindow/Fish1"));
    EXPECT_FALSE(screen.IsShown("UIGettingRecipeWindow/Fish2"));
    screen.Tap("UIGettingRecipeWindow/Ok");
    screen.Wait(1s);
    EXPECT_FALSE(FindWindow("UIGettingRecipeWindow"));
}

// The area's offer follows the recipe of an area's rewards; a recipe that comes by itself later brings no offer.
TEST_F(GettingRecipe, OnlyARecipeOfAnAreasRewardsLeadsToTheAreasOffer) {
    Framework::MakeMonoGameSystem<UserAccountSystem>(true)->Initialize();
    UserAccount()->SetOpenArea(2);
    // The fourth value tells why the recipe came; the two empty values just hold the places before
    // it.
    ShowWindow("UIGettingRecipeWindow", {1, Value(), Value(), eResultOpenType::ExpandReward});
    screen.Wait(1s);
    screen.Tap("UIGettingRecipeWindow/Ok");
    screen.Wait(1s);
    ASSERT_TRUE(FindWindow("UITrigerBannerPopup"));
    // The offer is closed before the second half, or the last check would find this one still
    // open.
    CloseWindow("UITrigerBannerPopup");
    screen.Wait(1s);

    // The same recipe without an open type: tapping Ok must now end with no offer.
    ShowWindow("UIGettingRecipeWindow", {1});
    screen.Wait(1s);
    screen.Tap("UIGettingRecipeWindow/Ok");
    screen.Wait(1s);
    EXPECT_FALSE(FindWindow("UITrigerBannerPopup"));
}

}  // namespace
}  // namespace Game
