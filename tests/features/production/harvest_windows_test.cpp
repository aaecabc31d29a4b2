/*
 * Checks how gathered AO is split between the bots and how two harvest windows answer the player.
 * ShareOut is given only an amount, so the tests first put the bots into the user map; the window
 * tests then open a window, let it settle and read or tap its nodes by path.
 */
#include <gmock/gmock.h>

#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "features/production/tables/etc_data.h"
#include "features/production/windows/harvest/ui_logout_harvest_window.h"
#include "protocol/messages/Building2.pb.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

constexpr int kCollector = 7002;  // gathers for 10 minutes a level after the player leaves
constexpr int kHelper = 7003;

using LogoutHarvest = WindowFixture;

// The status is set on the stored entry, found by tid, so the building has to be added first.
void Own(int uid, int tid, int level, bool placed) {
    UserMap()->AddBuildingData(uid, tid, level, 0, Vector3(0), 0);
    if (!placed) UserMap()->GetBuildingDataByTID(tid)->eStatus = Protocol::Building2::STORAGE;
}

std::vector<std::pair<int, int>> Shares(int changedAO) {
    std::vector<std::pair<int, int>> shares;
    for (const auto& entry : UILogoutHarvestWindow::ShareOut(changedAO)) {
        shares.emplace_back(entry.etcData->id, entry.AOHarvest);
    }
    return shares;
}

using Shared = std::vector<std::pair<int, int>>;

TEST_F(LogoutHarvest, TheBotsShareByTheirTimeAndTheFirstTakesTheRemainder) {
    Own(1, kHelper, 1, true);
    Own(2, kCollector, 2, true);
    // Two collector levels weigh twice the helper's one: a third of 100 is cut to 33, and the
    // collector gets 66 plus the 1 left over. It also leads the list although the helper was added
    // first.
    EXPECT_EQ(Shares(100), (Shared{{kCollector, 67}, {kHelper, 33}}));

    UserMap()->GetBuildingDataByTID(kCollector)->level = 1;
    EXPECT_EQ(Shares(101), (Shared{{kCollector, 51}, {kHelper, 50}}));

    UserMap()->GetBuildingDataByTID(kCollector)->eStatus = Protocol::Building2::STORAGE;
    // A stored bot stays in the list with 0, behind the placed one, which now takes the remainder
    // as first.
    EXPECT_EQ(Shares(101), (Shared{{kHelper, 101}, {kCollector, 0}}));
}

TEST_F(LogoutHarvest, WithoutAPlacedBotTheFirstTakesAll) {
    // No placed bot means no time to divide by, yet the 40 AO are not lost.
    EXPECT_EQ(Shares(40), (Shared{{kCollector, 40}, {kHelper, 0}}));
}

TEST_F(LogoutHarvest, TheWindowShowsTheAmountAndTheAdvertOffer) {
    Own(1, kCollector, 1, true);
    UserHouse()->ChangedAO = 1234;
    ShowWindow<UILogoutHarvestWindow>();
    screen.Wait(1s);
    EXPECT_EQ(screen.Text("UILogoutHarvestWindow/Total"), "1,234");
    EXPECT_TRUE(screen.IsShown("UILogoutHarvestWindow/Advert"));
    // The only placed bot gets the full amount, so its share equals the total.
    EXPECT_EQ(screen.Text("UILogoutHarvestWindow/Bots/Cell/Share"), "1,234");
}

using HarvestTool = WindowFixture;

// The tool takes its own taps; a tap beside it, on the window's background, closes the window.
TEST_F(HarvestTool, ATapOnTheToolKeepsItsWindowAndATapBesideItClosesIt) {
    ShowWindow("UIHarvestWindow");
    screen.Wait(1s);
    screen.Tap("UIHarvestWindow/Tool/Icon");
    screen.Wait(1s);
    EXPECT_TRUE(screen.IsShown("UIHarvestWindow/Tool"));
    screen.TapAt(screen.PositionOf("UIHarvestWindow/Tool") + Vector2(0, 300));
    screen.Wait(1s);
    EXPECT_FALSE(screen.IsShown("UIHarvestWindow/Tool"));
}

}  // namespace
}  // namespace Game
