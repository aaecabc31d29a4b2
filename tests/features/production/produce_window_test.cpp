/*
 * Checks the totals that UIProduceInfoItem::FishAO works out from the player's fish, first by
 * calling it directly and then through the texts the produce window shows. Both tests fill the
 * house through Own, and what sets them apart is the status of the fish and the cleanness of the
 * water.
 */
#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_house_model.h"
#include "features/production/windows/produce/ui_produce_window.h"
#include "protocol/messages/Fish2.pb.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

constexpr int kFirstFish = 101;

class ProduceWindow : public WindowFixture {
protected:
    void Own(Protocol::Fish_eStatus status) {
        const auto fish = MakeRef<NetFishData>();
        fish->TID = kFirstFish;
        fish->GrowthLevel = 1;
        fish->eStatus = status;
        UserHouse()->user_FishDataList.push_back(fish);
    }
};

TEST_F(ProduceWindow, FishInTheShelterMakeNothing) {
    Own(Protocol::Fish::SHELTER);
    const auto totals = UIProduceInfoItem::FishAO();
    EXPECT_EQ(std::tuple(totals.total, totals.buff, totals.penalty), std::tuple(0, 0, 0));
}

TEST_F(ProduceWindow, DirtyWaterTakesItsShareAndTheLineTellsTheLossAlone) {
    for (int i = 0; i < 40; ++i) Own(Protocol::Fish::WORLD);
    const int clean = UIProduceInfoItem::FishAO().total;
    // With a total of zero the penalty would be zero too, and the check of it below would prove
    // nothing.
    ASSERT_GT(clean, 0);
    UserAccount()->SetBuildingClean(0);  // the danger grade: half of it goes
    const auto dirty = UIProduceInfoItem::FishAO();
    // nearbyint rounds a half to the even neighbour in the default rounding mode, so a clean total
    // of 41 loses 20, not 21, and the window then shows 21.
    EXPECT_EQ(dirty.penalty, static_cast<int>(std::nearbyint(0.5f * static_cast<float>(clean))));

    ShowWindow<UIProduceWindow>();
    screen.Wait(1s);
    EXPECT_EQ(screen.Text("UIProduceWindow/AOCount"), STD::Thound_Format(clean - dirty.penalty));
    EXPECT_TRUE(screen.Sees(STD::Format("Dirty water takes {0}.", dirty.penalty)));
    EXPECT_FALSE(screen.Sees("Boosts add"));
    EXPECT_EQ(screen.Text("UIProduceWindow/CoralCount"), "0");
}

}  // namespace
}  // namespace Game
