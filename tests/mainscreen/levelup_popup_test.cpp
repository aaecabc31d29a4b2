/*
 * Hands the level-up popup amounts of life and cash and checks that its reward list and its two
 * reward slots agree on what was gained.
 */
#include <gmock/gmock.h>

#include "mainscreen/windows/ui_levelup_popup.h"
#include "net/game_network_system.h"
#include "tests/support/window_fixture.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

// Its rewards are the item amounts that other windows pass around too.
static_assert(std::is_same_v<std::ranges::range_value_t<decltype(std::declval<UILevelupPopup>().Rewards())>, ItemInfo>);

class LevelupPopup : public WindowFixture {
protected:
    LevelupPopup() { AddGameSystem<UIEventInteractiveSystem>(); }

    Handle<GameNetworkSystem> network = AddSystem<GameNetworkSystem, NetworkSystem>();
};

TEST_F(LevelupPopup, OnlyGainsGetARewardSlot) {
    const auto popup = ShowWindow<UILevelupPopup>();
    screen.Wait(1s);
    struct Case {
        int life, cash;
        std::vector<int> items;
    };
    // Life is listed as item 1 and cash as item 2. With life 0 and cash 3 the list is just {2}, so
    // cash moves up into the first slot. One popup serves all the cases, so slots filled by an
    // earlier case must also be hidden again.
    for (const Case& c : {Case{5, 3, {1, 2}}, Case{0, 3, {2}}, Case{-2, 0, {}}}) {
        popup->SetReward(c.life, c.cash);
        std::vector<int> items;
        for (const auto& reward : popup->Rewards()) items.push_back(reward.TID);
        EXPECT_EQ(items, c.items) << c.life << " " << c.cash;
        EXPECT_EQ(screen.IsShown("UILevelupPopup/Reward1"), !c.items.empty());
        EXPECT_EQ(screen.IsShown("UILevelupPopup/Reward2"), c.items.size() > 1);
    }
}

}  // namespace
}  // namespace Game
