/*
 * Starts flights of reward icons and checks when, and how often, their callbacks run. The fixture
 * puts one counter on screen and takes coral as the item. The tests send gains to that counter or
 * to a result display and then let time pass. The last test uses no icons and watches a countdown
 * in the same way.
 */
#include <gmock/gmock.h>

#include "data/tables/items_table.h"
#include "field/entities/models/environment_model.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/util/go.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/scene/type.h"
#include "tests/support/window_fixture.h"
#include "ui/fx/rewards/ui_animated_object_system.h"
#include "ui/widgets/controls/nrvw_time_text.h"
#include "ui/widgets/counters/ui_score_object.h"

namespace Game {
namespace {

class FlyingIcons : public WindowFixture {
protected:
    FlyingIcons() {
        AddGameSystem<GameUserInputSystem>();
        icons = AddGameSystem<UIAnimatedObjectSystem>();
        Provide("Test/Counters", R"(<canvas>
            <use template="Kit/Counter" name="Exp" menu="Exp" icon="Icon_Life" anchor="top-left" margin="40"/>
          </canvas>)");
        // The counter is found by the name that the template above gives it, so the two have to
        // change together.
        counter = GO::MakeSceneNodeFromTemplate("Test/Counters", true)->Find("Exp")->GetComponent<UIScoreObject>();
        coral = Framework::GetTable<Items_Table>()->GetData(ItemId::kCoral);
        screen.Step();
    }

    Handle<UIAnimatedObjectSystem> icons;
    Handle<UIScoreObject> counter;
    Ref<Items_Data> coral;
};

TEST_F(FlyingIcons, AGainFliesToItsCounterWhichPulsesOnce) {
    // The ASSERT macros can't be used in a constructor, so a counter that wasn't found is caught
    // here.
    ASSERT_TRUE(counter);
    icons->SetTargetItem(Vector3(640, 360, 0), counter, coral, 5, Logs("arrived"));
    const Handle<Node> pulsing = counter->icon->GetNode();
    screen.WaitUntil("the counter pulses", [pulsing] { return pulsing->LocalScale().x > 1.05f; }, 5s);
    // The callback has already run by the time the pulse can be seen. The same check after one
    // more second shows that it doesn't run again, and by then the scale is back at exactly 1.
    EXPECT_THAT(log, testing::ElementsAre("arrived"));
    screen.Wait(1s);
    EXPECT_EQ(pulsing->LocalScale(), Vector3(1));
    EXPECT_THAT(log, testing::ElementsAre("arrived"));
}

// A result window frees every icon in flight, and a gain that it shows lands with no effect; a flight to a window's
// own counter still lands and calls its window back.
TEST_F(FlyingIcons, FreeingEveryIconSilencesTheResultsButNotAFlightToItsCounter) {
    icons->SetResultObject(true, Vector3(0), Vector3(0), coral, 3, {}, 0, Logs("result"));
    icons->SetTargetItem(Vector3(640, 360, 0), counter, coral, 5, Logs("counter"));
    // One frame passes so that both gains are under way before everything is freed. The wait of 5
    // seconds then gives either of them time to call back, so a missing "result" was dropped and
    // isn't just late.
    screen.Step();
    icons->FreeAllActiveObject(true);
    screen.Wait(5s);
    EXPECT_THAT(log, testing::ElementsAre("counter"));
}

TEST_F(FlyingIcons, GainsBeyondTheFiftyIconsStillArrive) {
    int arrived = 0;
    // Each gain takes one icon, so the last three find none left.
    for (int i = 0; i < UIAnimatedObjectSystem::hudObjectCount + 3; ++i) {
        icons->SetTargetItem(Vector3(640, 360, 0), counter, coral, 1, {this, [&] { ++arrived; }});
    }
    screen.Step(2);
    // The three gains without an icon call back within two frames, while the others are still
    // flying. After the wait the total includes those too, and the list of active icons is empty
    // again.
    EXPECT_EQ(arrived, 3);
    screen.Wait(5s);
    EXPECT_EQ(arrived, UIAnimatedObjectSystem::hudObjectCount + 3);
    EXPECT_EQ(icons->GetAnimaterUIObjListCount(), 0);
}

TEST_F(FlyingIcons, ACountdownEndsOnceOnTheServerClock) {
    Provide("Test/Timer", R"(<canvas><use template="Kit/Timer" name="Remain"/></canvas>)");
    const auto timer = GO::MakeSceneNodeFromTemplate("Test/Timer", true)->GetComponentInChildren<NRVWTimeText>();
    ASSERT_TRUE(timer);
    timer->timeEndAction = Logs("ended");
    timer->SetServerEndTime(ServerNow() + 3 * kTicksPerSecond);
    // Halfway through the 3 seconds the label shows a time and nothing has ended. The second wait
    // goes on to 4.5 seconds, far enough past the end for a second call to show in the log.
    screen.Wait(1.5s);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(timer->GetComponentInChildren<Text>(true)->GetText().empty());
    screen.Wait(3s);
    EXPECT_THAT(log, testing::ElementsAre("ended"));
}

}  // namespace
}  // namespace Game
