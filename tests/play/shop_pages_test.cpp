/*
 * Drives one window through its five pages in turn, going back to the menu after each. The fish
 * page is tested deepest, down to the event that a tap on an item sends; the decoration page needs
 * a known item's name, and the last three only their back button.
 */
#include <gmock/gmock.h>

#include "tests/support/player.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/window/popup_manager.h"

namespace Testing {
namespace {

using namespace Game;

// Nothing in the game opens the building shop yet, so the journey opens it from the field.
TEST(PlayShop, TheBuildingShopsPagesListFishFieldsDecorationsHelpersAndRecipes) {
    Player player(Account().Level(5).TutorialsDone().Life(100));
    player.EnterTheField();
    std::vector<int> chosen;
    // Attached before the window opens, so that the tap on the fish below is recorded.
    UIBus()->myEvent->Event_OnBuyShopItem.Add(
        UIBus(), [&](const Ref<UIEvent::Event_ShopItemData>& item) { chosen.push_back(item->objTID); });
    ShowWindow("UIShopWindow");
    player.WaitFor("UIShopWindow/Btn_Fish");

    player.Tap("UIShopWindow/Btn_Fish");
    player.WaitUntil("the fish", [&] { return player.Sees("Clownfish"); });
    player.Screenshot("fish page");
    player.TapText("Clownfish");
    // An exact match: a second event from the one tap would fail here as a wrong id would.
    EXPECT_THAT(chosen, testing::ElementsAre(101));
    player.Tap("UIShopWindow/FishPage/Back");
    player.WaitUntil("the menu", [&] { return player.CanTap("UIShopWindow/Btn_Deco"); });

    player.Tap("UIShopWindow/Btn_Deco");
    player.WaitUntil("the decorations", [&] { return player.Sees("Sea Grass"); });
    player.Screenshot("decoration page");
    player.Tap("UIShopWindow/DecoPage/Back");

    // Each name completes both paths, so "Etc" taps Btn_Etc and waits for EtcPage/Back.
    for (const char* page : {"Farmland", "Etc", "Recipe"}) {
        player.Tap(std::string("UIShopWindow/Btn_") + page);
        player.WaitFor(std::string("UIShopWindow/") + page + "Page/Back");
        player.Screenshot(std::string(page) + " page");
        player.Tap(std::string("UIShopWindow/") + page + "Page/Back");
    }
    player.Tap("UIShopWindow/Close");
    player.WaitUntilGone("UIShopWindow");
}

}  // namespace
}  // namespace Testing
