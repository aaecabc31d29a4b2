/*
 * Checks how raw finger phases become gestures, and how the rest of the game takes the input away
 * and gives it back. The fixture puts the touch controller and a log on one node; the log writes
 * each gesture down as a word, so a test compares a whole sequence and notices gestures that are
 * missing, extra or out of order. Later tests send hub and cut-scene events and look at the
 * controller's lock or enabled state, and the last one follows the touches into the picking trace.
 */
#include <gmock/gmock.h>

#include "features/quests/cinematics/cinematic_system.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/input/touch_input_controller.h"
#include "field/map/picking/object_picking_system.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "tests/support/framework_fixture.h"

namespace Game {
namespace {

// Records the gestures of one controller as short words.
class GestureLog : public Component {
public:
    void Watch(const Handle<TouchInputController>& input) {
        input->OnInputClick.Add(this, [this](Vector3, bool isDouble, bool isLong, eControlState) {
            events.push_back(std::string("tap") + (isDouble ? " double" : "") + (isLong ? " long" : ""));
        });
        input->OnFingerDown.Add(this, [this](Vector3, eControlState) { events.push_back("down"); });
        input->OnFingerUp.Add(this, [this] { events.push_back("up"); });
        // Keeps the reported start as well, because the word alone cannot show from which frame
        // the drag was measured.
        input->OnDragStart.Add(this, [this](Vector3 pos, bool isLong, eControlState) {
            events.push_back(isLong ? "drag long" : "drag");
            dragStart = pos;
        });
        input->OnDragStop.Add(this, [this](Vector3, Vector3, eControlState) { events.push_back("stop"); });
        input->OnTwoTouchStart.Add(
            this, [this](Vector3, Vector3, Vector3, Vector3, eControlState) { events.push_back("two"); });
        input->OnTwoTouchStop.Add(
            this, [this](Vector3, Vector3, Vector3, Vector3, eControlState) { events.push_back("two stop"); });
    }
    // Hands over the words and empties the log in one go, so the next check sees only what came
    // after.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    Vector3 dragStart{0};
};

class TouchInput : public FrameworkFixture {
protected:
    TouchInput() {
        Screen::SetSize(1000, 500);
        hub = AddGameSystem<GameUserInputSystem>();
        AddGameSystem<CinematicSystem>();
        const Handle<Node> node = Node::Create("Rig");
        input = node->AddComponent<TouchInputController>();
        log = node->AddComponent<GestureLog>();
        log->Watch(input);
        engine.Step(1);
    }

    // One call is one frame. To put two fingers into the same frame, feed the first through
    // Input::FeedFinger and the second through this.
    void Finger(int id, TouchPhase phase, Vector2 at, float seconds = 1.0f / 30) {
        Input::FeedFinger(id, phase, at);
        engine.Step(seconds);
    }

    Handle<GameUserInputSystem> hub;
    Handle<TouchInputController> input;
    Handle<GestureLog> log;
};

TEST_F(TouchInput, TapsAreTimedFromTheirReleases) {
    // The hold, and the time between the releases; each touch lasts two frames more than its hold.
    const std::tuple<float, float, std::vector<std::string>> cases[] = {
        {0.1f, 0.4f, {"down", "tap", "up", "down", "tap double", "up"}},
        {0.1f, 0.6f, {"down", "tap", "up", "down", "tap", "up"}},
        {0.75f, 0.95f, {"down", "tap long", "up", "down", "tap long", "up"}},
    };
    for (const auto& [held, gap, expected] : cases) {
        for (int tap = 0; tap < 2; ++tap) {
            Finger(0, TouchPhase::Began, {100, 100});
            engine.Step(held);
            Finger(0, TouchPhase::Ended, {100, 100});
            // Takes off the hold and the two frames that the touch itself used, so the releases
            // lie exactly the gap apart. For a hold of 0.1 and a gap of 0.4 this waits about 0.23
            // s.
            engine.Step(gap - held - 2.0f / 30);
        }
        // A second of quiet is longer than the 0.6 s that already separates two taps, so no case
        // can form a double tap with the one before it.
        engine.Step(1);
        EXPECT_EQ(log->Take(), expected) << held << " " << gap;
    }
}

TEST_F(TouchInput, ADragStartsFromThePreviousFrameAndPreventsTheTap) {
    Finger(0, TouchPhase::Began, {100, 100});
    // Ten pixels are too few to start a drag. The jump to 200 starts it, and the start is reported
    // at 110, where the finger was one frame earlier.
    Finger(0, TouchPhase::Moved, {110, 100});
    Finger(0, TouchPhase::Moved, {200, 100});
    Finger(0, TouchPhase::Moved, {220, 100});
    Finger(0, TouchPhase::Ended, {220, 100});
    engine.Step();
    EXPECT_THAT(log->Take(), testing::ElementsAre("down", "drag", "stop", "up"));
    EXPECT_EQ(log->dragStart, Vector3(110, 100, 0));
}

TEST_F(TouchInput, ASecondFingerEndsTheDragSilentlyAndMakesNoTap) {
    Finger(0, TouchPhase::Began, {100, 100});
    Finger(0, TouchPhase::Moved, {200, 100});
    Finger(0, TouchPhase::Moved, {300, 100});
    // Fed without a step, so the move of the first finger and the landing of the second arrive in
    // one frame.
    Input::FeedFinger(0, TouchPhase::Moved, {310, 100});
    Finger(1, TouchPhase::Began, {500, 300});
    // The finger that stays moves while the other one leaves, so the gesture is still running.
    Input::FeedFinger(0, TouchPhase::Moved, {320, 100});
    Finger(1, TouchPhase::Ended, {500, 300});
    engine.Step();
    Finger(0, TouchPhase::Ended, {320, 100});
    engine.Step();
    // No "stop" comes between "drag" and "two", and lifting the last finger gives "up" without a
    // tap.
    EXPECT_THAT(log->Take(), testing::ElementsAre("down", "drag", "two", "two stop", "up"));
}

TEST_F(TouchInput, TheHubsEventsForgetOrRestoreTheFinger) {
    Finger(0, TouchPhase::Began, {100, 100});
    // The long step after the release lets the tap finish, and the Take below drops its words from
    // the log.
    Finger(0, TouchPhase::Ended, {100, 100}, 1);
    engine.Step();
    log->Take();
    // A window that stops blocking leaves the field as if a finger had just been lifted.
    hub->myEvent->Send_TouchBlock(false);
    engine.Step();
    // The unblocking alone makes this tap: no finger was fed, so there is neither a "down" nor an
    // "up" beside it.
    EXPECT_THAT(log->Take(), testing::ElementsAre("tap double long"));
    EXPECT_FALSE(input->IsInputOnLockedArea);

    hub->Send_MenuBtnEvent(Define_UI::eMenu::Shop);
    EXPECT_TRUE(input->IsInputOnLockedArea);
    hub->Send_MenuCloseEvent(Define_UI::eMenu::Shop);
    EXPECT_FALSE(input->IsInputOnLockedArea);
}

// The held object's mover tells the recogniser when a drag of edit mode stops: the finger is let go, and the input
// is the panel's again.
TEST_F(TouchInput, ADragThatStopsInEditModeLocksTheInputToThePanel) {
    const auto snapping = AddGameSystem<SnappingTarget>();
    hub->Send_Event_ChangeControlState(eControlState::Edit);
    hub->myEvent->Send_Event_OnEditSameObject(true);
    // The test needs an unlocked start, otherwise the lock at the end would prove nothing.
    ASSERT_FALSE(input->IsInputOnLockedArea);
    Finger(0, TouchPhase::Began, {100, 100});
    // Moves in steps of 40 from 140 to 300, so the finger lifts where its last move ended.
    for (int step = 1; step <= 5; ++step) Finger(0, TouchPhase::Moved, {100.0f + 40 * step, 100});
    // Only the stop: the moves would look for the field under the finger.
    snapping->m_enabled_Snapping = true;
    Finger(0, TouchPhase::Ended, {300, 100});
    engine.Step();
    EXPECT_THAT(log->Take(), testing::Contains("stop"));
    EXPECT_TRUE(input->IsInputOnLockedArea);
}

TEST_F(TouchInput, ACutSceneOverTheWholeScreenTakesTheFingersUntilItGivesThemBack) {
    const auto cinematics = CinematicSystem::Events();
    // The event alone does not disable the controller: with the same false flag, the tutorial type
    // leaves it on and All_Off turns it off.
    cinematics->Send_Event_CutSceneUI(false, Define_UI::eCinematicUIType::TutorialTypeA);
    EXPECT_TRUE(input->IsEnabled());
    cinematics->Send_Event_CutSceneUI(false, Define_UI::eCinematicUIType::All_Off);
    EXPECT_FALSE(input->IsEnabled());
    cinematics->Send_Event_CutSceneUI(true, Define_UI::eCinematicUIType::All_On);
    EXPECT_TRUE(input->IsEnabled());
}

TEST_F(TouchInput, ThePickingTraceShowsItsIntroductionForAWhileAndEachTouchItHears) {
    const Handle<Node> lens = Node::Create("Lens", input->GetNode());
    lens->SetTag("MainCamera");
    lens->AddComponent<Camera>();
    const Handle<Text> info = Node::Create("Info")->AddComponent<Text>();
    const Handle<Text> detail = Node::Create("Detail")->AddComponent<Text>();
    const Handle<Node> node = Node::Create("Picking");
    // Kept inactive until both texts are assigned, because the component writes its introduction
    // as soon as its node becomes active.
    node->SetActive(false);
    const auto picking = node->AddComponent<ObjectPickingSystem>();
    picking->textInfo = info;
    picking->textDetail = detail;
    node->SetActive(true);
    EXPECT_EQ(info->GetText(), "Object picking\nSwipe: Scroll\nPinch: Zoom\nTap: Pick Item");
    // Waits in steps of a tenth of a second, so the introduction is timed over many frames as in
    // play.
    const auto wait = [&](float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.1f) engine.Step(0.1f);
    };
    wait(4.5f);
    EXPECT_TRUE(info->GetNode()->IsActiveSelf());
    // About 5.5 s have passed in all, so the introduction goes away somewhere between 4.5 and 5.5
    // s.
    wait(1);
    EXPECT_FALSE(info->GetNode()->IsActiveSelf());

    Finger(0, TouchPhase::Began, {100, 200});
    EXPECT_EQ(detail->GetText(), "OnFingerDown(screenPosition: (100.00, 200.00, 0.00))");
}

}  // namespace
}  // namespace Game
