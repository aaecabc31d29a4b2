/*
 * Drives the list window and the details window that a click on a list row opens, partly by taps
 * on the screen and partly by calls to the windows' handlers. OpenCollector is the common way in:
 * it shows the list, picks the collector's row and waits for the details, which the tests then
 * read by their paths on the screen.
 */
#include <gmock/gmock.h>

#include "data/account/user_account_system.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "features/production/windows/etc/ui_etc_manage_windows.h"
#include "field/map/input/game_user_input_system.h"
#include "net/game_network_system.h"
#include "tests/support/window_fixture.h"
#include "ui/bus/text_noti_system.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

constexpr int kCollector = 7002;  // three pieces obtain it

class EtcWindows : public WindowFixture {
protected:
    EtcWindows() { AddGameSystem<TextNotiSystem>(); }

    void OpenCollector() {
        ShowWindow<UIETCManageWindow>();
        screen.Wait(1s);
        const auto list = FindWindow<UIETCManageWindow>();
        // The list also holds objects the player has not obtained, so the collector is found with
        // no pieces in storage.
        const auto row =
            std::ranges::find(list->itemList, kCollector, [](const auto& each) { return each.etcData->id; });
        list->OnClickBtnItem(*row);
        screen.Wait(1s);
    }
};

TEST_F(EtcWindows, TheListCountsWhatCanBeHadAndTheDetailsOfferIt) {
    // Three pieces are just enough, so the collector counts as found before it is obtained: Obtain
    // is open while Place stays covered.
    UserHouse()->Set_Storage_Item_Count(kCollector, 3);
    ShowWindow<UIETCManageWindow>();
    screen.Wait(1s);
    EXPECT_EQ(screen.Text("UIETCManageWindow/Count"), "1 of 5 found");

    OpenCollector();
    EXPECT_EQ(screen.Text("UIETCManageInfoWindow/Title"), "Collector Bot");
    EXPECT_EQ(screen.Text("UIETCManageInfoWindow/Pieces/Label"), "3/3");
    EXPECT_EQ(screen.Text("UIETCManageInfoWindow/Upgrade/Label"), "Obtain");
    EXPECT_FALSE(screen.IsShown("UIETCManageInfoWindow/Upgrade/Cover"));
    EXPECT_TRUE(screen.IsShown("UIETCManageInfoWindow/Place/Cover"));
    EXPECT_TRUE(screen.IsShown("UIETCManageInfoWindow/Stat3"));
}

TEST_F(EtcWindows, APlacedOrMissingObjectCannotBePlaced) {
    OpenCollector();
    screen.Tap("UIETCManageInfoWindow/Upgrade");
    EXPECT_TRUE(screen.Sees("Not enough pieces yet."));
    screen.Tap("UIETCManageInfoWindow/Place");
    EXPECT_TRUE(screen.Sees("Obtain it first."));

    const auto window = FindWindow<UIETCManageInfoWindow>();
    const int first = window->etcUIData->index;
    window->OnClickBtnRight();
    window->OnClickBtnLeft();
    EXPECT_EQ(window->etcUIData->index, first);
    // One step more than the list is long: with five entries, six steps left make a full round and
    // one further. The expected index adds 4 instead of taking off 1, so that a start at 0 gives 4
    // and not -1.
    for (size_t i = 0; i <= window->itemList.size(); ++i) window->OnClickBtnLeft();
    EXPECT_EQ(window->etcUIData->index, (first + 4) % 5);
}

TEST_F(EtcWindows, TheDetailsTakeTheirSystemsAtEveryShow) {
    OpenCollector();
    const auto window = FindWindow<UIETCManageInfoWindow>();
    EXPECT_EQ(window->userDB, UserDB());
    EXPECT_EQ(window->uiEventSystem, UIBus());
    EXPECT_EQ(window->gameNetSystem, GameNetworkSystem::Get());
    EXPECT_FALSE(window->inputSystem);

    // A field built after the first show is the one the next show holds.
    AddGameSystem<UserAccountSystem>();
    // The window has to be hidden and shown again to take these up. It is the same window object
    // afterwards, so the new handles come from the show and not from its creation.
    AddGameSystem<GameUserInputSystem>();
    window->Hide();
    screen.Wait(1s);
    OpenCollector();
    EXPECT_EQ(FindWindow<UIETCManageInfoWindow>(), window);
    EXPECT_TRUE(window->inputSystem);
    EXPECT_EQ(window->inputSystem, InputHub());
    EXPECT_EQ(window->userAccountSystem, UserAccountSys());
}

}  // namespace
}  // namespace Game
