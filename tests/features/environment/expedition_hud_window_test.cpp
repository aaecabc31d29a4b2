/*
 * Checks what the expedition window shows for a zone's three missions as stars are earned. Open
 * writes the star count into the account first, then shows the window and waits for the third
 * mission's star, so that the tests read a finished layout. The description moves from the first
 * mission to the last as the count goes from 0 to 3.
 */
#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "features/environment/expedition/hud/ui_expedition_hud_window.h"
#include "features/environment/models/expedition_data.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

constexpr int kFirstZone = 102;

class ExpeditionHudWindow : public WindowFixture {
protected:
    Handle<UIExpeditionHudWindow> Open(int stars) {
        UserAccount()->ExpeditionMapLevel = 1;
        UserAccount()->GetExpeditionMap(kFirstZone)->QuestStar = stars;
        const auto hud = ShowWindow<UIExpeditionHudWindow>();
        hud->SetExpeditionFishMode(kFirstZone, {});
        screen.WaitFor("UIExpeditionHudWindow/Missions/Mission3/Star");
        return hud;
    }

    bool Shown(const std::string& part) { return screen.IsShown("UIExpeditionHudWindow/Missions/" + part); }
};

TEST_F(ExpeditionHudWindow, WithoutStarsOnlyTheFirstMissionIsDescribedAndTheLaterOnesWait) {
    Open(0);
    EXPECT_TRUE(Shown("Mission1/Desc"));
    EXPECT_FALSE(Shown("Mission2/Desc"));
    EXPECT_FALSE(Shown("Mission3/Desc"));
    EXPECT_TRUE(Shown("Mission1/Star/Lock"));
    EXPECT_TRUE(Shown("Mission2/Star/Lock"));
    // A lock does not mean that a mission is waiting: the described first one has it, and the
    // waiting third one does not.
    EXPECT_FALSE(Shown("Mission3/Star/Lock"));
    EXPECT_FALSE(Shown("Mission1/Star/On"));
    // Selling opens at two stars.
    EXPECT_TRUE(screen.IsShown("UIExpeditionHudWindow/Buttons/Sell/Lock"));

    // A waiting mission does not open when its star is tapped, and tapping the star of the
    // described one does not close it.
    screen.Tap("UIExpeditionHudWindow/Missions/Mission3/Star");
    EXPECT_FALSE(Shown("Mission3/Desc"));
    screen.Tap("UIExpeditionHudWindow/Missions/Mission1/Star");
    EXPECT_TRUE(Shown("Mission1/Desc"));
}

TEST_F(ExpeditionHudWindow, WithAllStarsEveryMissionIsDoneAndTheLastIsDescribed) {
    Open(3);
    for (const std::string mission : {"Mission1", "Mission2", "Mission3"}) {
        SCOPED_TRACE(mission);
        EXPECT_TRUE(Shown(mission + "/Star/On"));
        EXPECT_FALSE(Shown(mission + "/Star/Lock"));
    }
    EXPECT_TRUE(Shown("Mission3/Desc"));
    EXPECT_FALSE(Shown("Mission1/Desc"));
    EXPECT_FALSE(screen.IsShown("UIExpeditionHudWindow/Buttons/Sell/Lock"));
}

}  // namespace
}  // namespace Game
