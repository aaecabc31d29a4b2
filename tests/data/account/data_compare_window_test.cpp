/*
 * Opens the window that sets the device's account data beside the server's and reads its texts
 * back. The device's side comes from the shared account, which is filled before the window is
 * shown, while the server's side comes in with the window's arguments. The second test checks that
 * the window holds the same platform system, input hub and database that the game hands out.
 */
#include <gmock/gmock.h>

#include "bootstrap/account/game_platform_system.h"
#include "data/account/ui_data_compare_window.h"
#include "data/player/account.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/hooks.h"
#include "platform/text/date_time.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

using DataCompareWindow = WindowFixture;

TEST_F(DataCompareWindow, ShowsTheDevicesDataBesideTheServersWithSeparatorsAndDates) {
    UserAccount()->worldName = "Coral Cove";
    UserAccount()->userLv = 12;
    UserAccount()->userExp = 1500;
    UserAccount()->userLife = 123456;
    UserAccount()->userCash = 70;
    const auto server = MakeRef<NetUserData>();
    server->worldName = "Kelp Hollow";
    server->level = 13;
    server->exp = 20;
    server->life = 9876543;
    server->nerovaCash = 1200;
    server->fishAmount = 7;
    // The server gives its time as ticks, which the window has to turn into a date.
    server->lastUpdatedTimeTick = DateTime(2030, 3, 4).Ticks();
    ShowWindow("UIDataCompareWindow", {server, uint64_t{1004}});
    screen.WaitFor("UIDataCompareWindow/UseServer");
    screen.Wait(1s);
    screen.Screenshot("data compare");

    const std::string mine = "UIDataCompareWindow/MyData/", theirs = "UIDataCompareWindow/ServerData/";
    EXPECT_EQ(screen.Text(mine + "TMP_Name"), "Coral Cove");
    EXPECT_EQ(screen.Text(mine + "TMP_Level"), "12");
    EXPECT_EQ(screen.Text(mine + "TMP_Exp"), "1,500");
    EXPECT_EQ(screen.Text(mine + "TMP_Life"), "123,456");
    // No fish were given to the device's account, so its count is 0.
    EXPECT_EQ(screen.Text(mine + "TMP_FishAmount"), "0");
    // The device's side shows the current UTC date, while the server's shows the time it sent.
    EXPECT_EQ(screen.Text(mine + "TMP_LastUpdateTime"), DateTime(DateTime::UtcNow().Ticks()).ToString("MMMM dd, yyyy"));
    EXPECT_EQ(screen.Text(theirs + "TMP_Name"), "Kelp Hollow");
    EXPECT_EQ(screen.Text(theirs + "TMP_Life"), "9,876,543");
    EXPECT_EQ(screen.Text(theirs + "TMP_Cash"), "1,200");
    EXPECT_EQ(screen.Text(theirs + "TMP_FishAmount"), "7");
    EXPECT_EQ(screen.Text(theirs + "TMP_LastUpdateTime"), "March 04, 2030");
}

TEST_F(DataCompareWindow, KeepsThePlatformSystemTheInputHubAndTheUserDatabase) {
    // The platform system has to exist before the window opens, or the window would have none to
    // keep.
    Hooks::MakePlatformSystem();
    const auto platform = Framework::GetGameSystem<GamePlatformSystem>();
    ASSERT_TRUE(platform);
    ShowWindow("UIDataCompareWindow", {MakeRef<NetUserData>(), uint64_t{1004}});
    screen.WaitFor("UIDataCompareWindow/UseServer");

    const auto window = screen.Get<UIDataCompareWindow>("UIDataCompareWindow");
    EXPECT_EQ(window->gamePlatformSystem, platform);
    EXPECT_EQ(window->gameUserInputSystem, InputHub());
    EXPECT_EQ(window->userDB, UserDB());
}

}  // namespace
}  // namespace Game
