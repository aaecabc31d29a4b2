/*
 * Opens the stone's window in the states that decide which slots it offers: a fish in the making,
 * an idle stone, no advert views left, and a selected fish. Each test first writes the player's
 * data straight into the account and house models, then opens the window with a menu and, for
 * some, an entity id. Since creation runs against the server time, waiting on the screen moves it
 * towards its end.
 */
#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "field/entities/models/environment_model.h"
#include "mainscreen/hud/ui_stone_hud_window.h"
#include "net/game_network_system.h"
#include "tests/support/window_fixture.h"
#include "ui/bus/text_noti_system.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

using Define_UI::eMenu;

// Server times are counted in ticks of 100 nanoseconds, which makes ten million to the second.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int kRecipe = 1;  // ten seconds in the sample world

class StoneHud : public WindowFixture {
protected:
    StoneHud() {
        AddGameSystem<UIEventInteractiveSystem>();
        AddGameSystem<TextNotiSystem>();
    }

    void StartCreation(int64_t secondsLeft) {
        const auto delivery = UserHouse()->user_FishDeliveryData;
        delivery->fishID = 101;
        delivery->recipeID = kRecipe;
        // The delivery time is a moment, not a duration: with 8 seconds left it lies 80,000,000
        // ticks after the present server time.
        delivery->deliveryTime = ServerNow() + secondsLeft * kTicksPerSecond;
    }

    Handle<UIStoneHudWindow> Open(const Values& values) {
        const auto window = ShowWindow<UIStoneHudWindow>(values);
        screen.Wait(1s);
        return window;
    }

    Handle<GameNetworkSystem> network = AddSystem<GameNetworkSystem, NetworkSystem>();
};

TEST_F(StoneHud, ARunningCreationShowsItsPriceUntilItEnds) {
    // Opening uses up one of the 8 seconds, so the creation is still running during the checks.
    // The wait of 9 seconds further down then goes past its end, and the window has to close by
    // itself.
    StartCreation(8);
    UserAccount()->SetAdCount(3);
    const auto window = Open({eMenu::StoneHud, EntityUID(1)});
    EXPECT_TRUE(screen.IsShown("UIStoneHudWindow/Slot_Immediate"));
    EXPECT_FALSE(screen.IsShown("UIStoneHudWindow/Slot_Info"));
    EXPECT_FALSE(screen.IsShown("UIStoneHudWindow/Slot_Fish"));
    EXPECT_GT(window->ImmediateChargeCount(), 0);
    EXPECT_TRUE(screen.IsShown("UIStoneHudWindow/Slot_Ad"));
    EXPECT_EQ(screen.Text("UIStoneHudWindow/Slot_Ad/Views"),
              fmt::format("3/{}", GameConstant(eConstantType::AD_Max_Count)));

    screen.Wait(9s);
    EXPECT_FALSE(FindWindow("UIStoneHudWindow"));
}

TEST_F(StoneHud, SummoningEarlySaysTheFishIsNotReady) {
    StartCreation(60);
    Open({eMenu::StoneHud});
    screen.Tap("UIStoneHudWindow/Slot_Immediate");
    screen.Wait(1s);
    EXPECT_FALSE(FindWindow("UIStoneHudWindow"));

    // The tap closed the window but the creation is still unfinished, so the window is opened
    // again to ask for the fish too early.
    Open({eMenu::StoneHud});
    const auto window = FindWindow("UIStoneHudWindow").As<UIStoneHudWindow>();
    window->OnClickSpawn();
    EXPECT_TRUE(screen.Sees("The stone is still making your fish."));
}

TEST_F(StoneHud, AnIdleStoneOffersCreation) {
    Open({eMenu::StoneHud});
    EXPECT_TRUE(screen.IsShown("UIStoneHudWindow/Slot_Fish/NoCreation"));
    EXPECT_FALSE(screen.IsShown("UIStoneHudWindow/Slot_Fish/Creating"));
    EXPECT_FALSE(screen.IsShown("UIStoneHudWindow/Slot_Immediate"));
}

TEST_F(StoneHud, WithoutAdvertViewsTheButtonTellsWhenTheNextComes) {
    StartCreation(600);
    UserAccount()->SetAdCount(0);
    Open({eMenu::StoneHud});
    // This is set right before the press, after the second spent on opening, so that exactly 5
    // seconds of the charging time have gone by. With a charging time of 600 the wait would be 595
    // seconds, shown as 9 min 55 s.
    UserAccount()->SetAdLastUpdateTime(ServerNow() - 5 * kTicksPerSecond);
    FindWindow("UIStoneHudWindow").As<UIStoneHudWindow>()->OnClickBtnAds();
    const int wait = GameConstant(eConstantType::AD_Count_Charge_Time) - 5;
    EXPECT_TRUE(screen.Sees(fmt::format("The next advert comes in {} min {} s.", wait / 60, wait % 60)));
}

TEST_F(StoneHud, AYoungFishCannotGoOnAVoyage) {
    auto fish = MakeRef<NetFishData>();
    fish->fishUID = 7;
    fish->TID = 101;
    // One level below the 3 that a voyage asks for. The slot is shown all the same, and it is the
    // tap that brings up the refusal.
    fish->GrowthLevel = 2;
    UserHouse()->user_FishDataList.push_back(fish);
    Open({eMenu::Select_Fish, EntityUID(7)});
    EXPECT_TRUE(screen.IsShown("UIStoneHudWindow/Slot_Tour"));
    EXPECT_THAT(screen.Text("UIStoneHudWindow/Title"), testing::HasSubstr("Lv. 2"));
    screen.Tap("UIStoneHudWindow/Slot_Tour");
    screen.Wait(1s);
    EXPECT_TRUE(screen.Sees("A fish must reach growth level 3 before it can go on a voyage."));
}

}  // namespace
}  // namespace Game
