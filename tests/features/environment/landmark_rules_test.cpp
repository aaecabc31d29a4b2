/*
 * Checks rules of the pollution popup, the gift boxes and the giant clam by calling static
 * functions, with no window open. The clam's price reads constants, so that test alone uses the
 * table fixture and builds the constant table before it asks for a price.
 */
#include <gtest/gtest.h>

#include "data/tables/game_rule_tables.h"
#include "features/environment/landmarks/windows/ui_landmark_clam_hud_window.h"
#include "features/environment/pollution/gift_box_states.h"
#include "features/environment/pollution/ui_pollution_system_popup.h"
#include "tests/support/tables_fixture.h"

namespace Game {

using Candidate = UIPollutionSystemPopup::UpgradeCandidate;
using Clam = UILandmarkClamHudWindow;

TEST(PollutionPopup, TheUpgradeGoesToTheCheapestPaidWithLifeOnceThereIsOne) {
    struct Case {
        std::vector<Candidate> candidates;
        int chosen;
    };
    // The expected value is a position in the list, or -1 for an empty one. In the first case
    // positions 1 and 2 are paid with Life, at 80 and 60, so 2 wins although position 3 costs 10.
    // Without Life the lowest cost wins, and a tie keeps the earlier entry.
    const Case cases[] = {
        {{{1, 2, 50}, {2, 1, 80}, {3, 1, 60}, {4, 2, 10}}, 2},
        {{{1, 2, 50}, {2, 2, 50}}, 0},
        {{{1, 2, 50}, {2, 2, 40}}, 1},
        {{{1, 1, 90}, {2, 2, 5}}, 0},
        {{}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(UIPollutionSystemPopup::ChooseUpgrade(c.candidates), c.chosen);
}

TEST(GiftBox, AnimationNamesFollowTheCountOfBoxes) {
    EXPECT_EQ(GiftBoxBehaviourStatePart::MakeAnimationName(2, GiftBoxBehaviourStatePart::Gift),
              "Base Layer.2.Pollutant_gift");
    EXPECT_NE(GiftBoxBehaviourStatePart::GetAnimationHashName(1, "Pollutant_Idle"),
              GiftBoxBehaviourStatePart::GetAnimationHashName(2, "Pollutant_Idle"));
    EXPECT_LT(GiftBoxBehaviourStatePart::GetAnimationHashName(3, "Pollutant_disappear"),
              GiftBoxStateBase::kWaitsForNothing);
}

TEST(GiantClam, PrizesFlyToTheirOwnCounters) {
    const std::pair<int, Clam::ClamRewardType> cases[] = {
        {100, Clam::ClamRewardType::RainbowClam}, {101, Clam::ClamRewardType::RedClam},
        {102, Clam::ClamRewardType::GreenClam},   {103, Clam::ClamRewardType::BlueClam},
        {104, Clam::ClamRewardType::YellowClam},  {1011, Clam::ClamRewardType::AncientCurrency},
        {201, Clam::ClamRewardType::Item},
    };
    for (const auto& [item, counter] : cases) EXPECT_EQ(Clam::ConvertRewardType(item), counter) << item;
}

class GiantClamPrices : public TablesFixture {};

TEST_F(GiantClamPrices, EachCashPullOfADayCostsTheNextRungAndTheTenthStartsAgain) {
    Insert("Constant", "Constant_Type, Value",
           "(81, 11), (82, 12), (83, 13), (84, 14), (85, 15), (131, 16), (132, 17), (133, 18), (134, 19), (135, 20)");
    Build<GameRule_ConstantTable>();
    // The ladder runs from 11 to 20 over the counts 0 to 9, passing from constant 85 to 131
    // between 4 and 5. Beyond it the first price returns: 10 and 14 both cost 11, where a
    // wraparound would give 15 for 14.
    const std::pair<int, int> cases[] = {{0, 11}, {1, 12}, {4, 15}, {5, 16}, {9, 20}, {10, 11}, {14, 11}};
    for (const auto& [counted, price] : cases) EXPECT_EQ(Clam::GetCashGachaCost(counted), price) << counted;
}

}  // namespace Game
