// The order of a frame, the waits of routines and delayed calls, and the searches of the tree.
#include <gmock/gmock.h>

#include "platform/core/time.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One log for the whole file, written by listeners and recorders alike, so the order of entries
// from different sources can be compared.
std::vector<std::string> g_Heard;

// Empties the log as it returns it, so an expectation sees just what came since the previous call.
std::vector<std::string> Heard() {
    return std::exchange(g_Heard, {});
}

// Notes every hook of the engine.
class Listener : public Component {
public:
    // Writes two entries a frame. The first falls between Update and LateUpdate, the second after
    // LateUpdate.
    Routine Frames() {
        for (;;) {
            co_await NextFrame();
            g_Heard.push_back("routine");
            co_await EndOfFrame();
            g_Heard.push_back("end of frame");
        }
    }

    void Note(const std::string& what) { g_Heard.push_back(what); }

private:
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void FixedUpdate() override { Note("fixed step"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late update"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "no focus"); }
    void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
};

// Has routines and no hooks.
class Recorder : public Component {
public:
    Routine Inner() {
        co_await Seconds(1);
        g_Heard.push_back("inner done");
    }
    Routine Outer() {
        // Holds this routine until Inner has returned, so its entry must follow Inner's.
        co_await Inner();
        g_Heard.push_back("outer done");
    }

    // Awaits itself `depth` times, a frame after each start.
    Routine Nested(int depth) {
        co_await NextFrame();
        // The innermost level returns first, so the log runs from level 0 up to the level that was
        // started. Nested(5) needs six frames, one for each of its levels.
        if (depth > 0) co_await Nested(depth - 1);
        g_Heard.push_back("level " + std::to_string(depth));
    }

    // Counts frames and scaled and real seconds, each on its own.
    Routine CountFrames() {
        for (;;) {
            co_await NextFrame();
            ++frames;
        }
    }
    Routine CountSeconds() {
        for (;;) {
            co_await Seconds(1);
            ++seconds;
        }
    }
    Routine CountRealSeconds() {
        for (;;) {
            co_await RealSeconds(1);
            ++realSeconds;
        }
    }

    void Note(const std::string& what) { g_Heard.push_back(what); }

    int frames = 0, seconds = 0, realSeconds = 0;
};

// Gives every test a fresh engine and an empty log. The time scale outlives the engine, so the
// destructor puts it back to 1; otherwise a test that stops the clock would stall the next one.
class FrameTest : public testing::Test {
protected:
    FrameTest() { g_Heard.clear(); }
    ~FrameTest() override { Time::SetTimeScale(1); }

    // Uses the default step of 1/30 s, so 30 frames make a second.
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) engine.Step();
    }

    Engine engine;
};

TEST_F(FrameTest, AFrameRunsItsHooksAndRoutinesInOrder) {
    const Handle<Listener> listener = Node::Create("A")->AddComponent<Listener>();
    listener->StartRoutine(listener->Frames());
    // One fixed step of 0.02 s is owed by a frame of 0.025 s.
    engine.Step(0.025f);
    EXPECT_THAT(Heard(),
                ElementsAre("enable", "start", "fixed step", "update", "routine", "late update", "end of frame"));

    // These calls reach the listener at once, with no step in between.
    Engine::SetFocused(false);
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    EXPECT_THAT(Heard(), ElementsAre("no focus", "pause", "resume"));
}

TEST_F(FrameTest, TheQuitReachesEveryComponentOnce) {
    {
        // A second engine beside the fixture's, so that the end of this block destroys it while
        // the test can still look at the log.
        const Engine last;
        Node::Create("A")->AddComponent<Listener>();
        // Called to throw away what the listener noted while it was being added; only the quit
        // should remain.
        Heard();
    }
    EXPECT_THAT(Heard(), ElementsAre("quit"));
}

TEST_F(FrameTest, AStalledClockHoldsWaitsInSecondsButNotInFrames) {
    const Handle<Recorder> recorder = Node::Create("A")->AddComponent<Recorder>();
    recorder->StartRoutine(recorder->CountFrames());
    recorder->StartRoutine(recorder->CountSeconds());
    recorder->StartRoutine(recorder->CountRealSeconds());
    Time::SetTimeScale(0);
    // 61 frames last a little over 2 real seconds; the odd frame keeps rounding from hiding the
    // second one.
    Run(61);
    EXPECT_EQ(recorder->frames, 61);
    EXPECT_EQ(recorder->seconds, 0);
    EXPECT_EQ(recorder->realSeconds, 2);

    Time::SetTimeScale(2);
    // At double speed 15 frames of 1/30 s make 15 / 30 * 2 = 1 scaled second.
    Run(15);
    EXPECT_EQ(recorder->seconds, 1);
}

TEST_F(FrameTest, TheSmoothedFrameTimeTakesASlowFrameInBySteps) {
    for (int frame = 0; frame < 10; ++frame) engine.Step(0.02f);
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.02f);
    engine.Step(0.22f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.22f);
    // The slow frame is 0.2 s above the average and a fifth of that is taken in: 0.02 + 0.2 / 5 =
    // 0.06.
    EXPECT_NEAR(Time::SmoothDeltaTime(), 0.06f, 1e-6);
    for (int frame = 0; frame < 40; ++frame) engine.Step(0.02f);
    // If a fifth of the gap closes each frame, 0.04 * 0.8^40 leaves about 0.000005 s, well within
    // the tolerance.
    EXPECT_NEAR(Time::SmoothDeltaTime(), 0.02f, 1e-4);
}

TEST_F(FrameTest, ARoutineWaitsForAnotherAndStopsByNameOrHandle) {
    const Handle<Recorder> recorder = Node::Create("A")->AddComponent<Recorder>();
    const RoutineHandle outer = recorder->StartRoutine(recorder->Outer(), "Outer");
    // One frame more than the second that Inner waits, to allow for rounding.
    Run(31);
    EXPECT_THAT(Heard(), ElementsAre("inner done", "outer done"));
    EXPECT_FALSE(outer.IsRunning());

    const RoutineHandle named = recorder->StartRoutine(recorder->Outer(), "Outer");
    const RoutineHandle other = recorder->StartRoutine(recorder->CountFrames());
    // Stopping by name must spare the unnamed routine of the same component.
    recorder->StopRoutine("Outer");
    EXPECT_FALSE(named.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    recorder->StopRoutine(other);
    // Names too long to be kept in place are told apart all the same.
    const RoutineHandle longer = recorder->StartRoutine(recorder->CountFrames(), std::string(40, 'x'));
    // One letter too many and then one too few: neither an extension nor a beginning of the name
    // may match.
    recorder->StopRoutine(std::string(40, 'x') + "y");
    recorder->StopRoutine(std::string(39, 'x'));
    EXPECT_TRUE(longer.IsRunning());
    recorder->StopRoutine(std::string(40, 'x'));
    EXPECT_FALSE(longer.IsRunning());
    // Long enough for a surviving Outer to finish. CountFrames was stopped before its first frame,
    // so its count stays 0.
    Run(31);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(recorder->frames, 0);
}

TEST_F(FrameTest, ARoutineAwaitsAChainOfOthersAndStopsWithAllOfThem) {
    const Handle<Recorder> recorder = Node::Create("A")->AddComponent<Recorder>();
    const RoutineHandle deep = recorder->StartRoutine(recorder->Nested(5));
    Run(10);
    EXPECT_THAT(Heard(), ElementsAre("level 0", "level 1", "level 2", "level 3", "level 4", "level 5"));
    EXPECT_FALSE(deep.IsRunning());

    // Two of one name, stopped while they await others four deep.
    const RoutineHandle first = recorder->StartRoutine(recorder->Nested(5), "Nested");
    const RoutineHandle second = recorder->StartRoutine(recorder->Nested(6), "Nested");
    Run(4);
    // No level has written yet: the first routine is waiting in level 1, the second in level 2.
    // Any level left running would show up in the ten frames that follow.
    recorder->StopRoutine("Nested");
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
    Run(10);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(FrameTest, ADelayedCallOfNoTimeComesNextFrameAndCanBeCancelled) {
    const Handle<Recorder> recorder = Node::Create("A")->AddComponent<Recorder>();
    // Even a delay of 0 does not run the call in place, which the empty log below shows.
    recorder->CallLater(0, {recorder, [recorder] { recorder->Note("now"); }});
    recorder->CallLater(0.5f, {recorder, [recorder] { recorder->Note("later"); }}, "Later");
    EXPECT_THAT(Heard(), IsEmpty());
    Run(1);
    EXPECT_THAT(Heard(), ElementsAre("now"));

    EXPECT_TRUE(recorder->HasDelayedCall("Later"));
    recorder->CancelDelayedCall("Later");
    EXPECT_FALSE(recorder->HasDelayedCall("Later"));
    // A full second, twice the delay of the cancelled call.
    Run(30);
    EXPECT_THAT(Heard(), testing::Not(testing::Contains("later")));
}

TEST_F(FrameTest, SearchesGoDepthFirstAndKeepTheOrderOfSiblingsAndComponents) {
    const Handle<Node> root = Node::Create("Root");
    const Handle<Node> left = Node::Create("Left", root), right = Node::Create("Right", root);
    const Handle<Node> deep = Node::Create("Fish", left), shallow = Node::Create("Fish", right);
    deep->SetTag("Prey");
    shallow->SetTag("Prey");
    left->SetActive(false);

    // Left is inactive here, yet searches that start from a node still go into it.
    EXPECT_EQ(root->Find("Left/Fish"), deep);
    EXPECT_EQ(root->FindDescendant("Fish"), deep);
    EXPECT_EQ(Node::FindInScenes("Root/Right/Fish"), shallow);
    // Only active nodes are found in the scenes.
    EXPECT_EQ(Node::FindWithTag("Prey"), shallow);
    left->SetActive(true);
    EXPECT_THAT(Node::FindAllWithTag("Prey"), ElementsAre(deep, shallow));

    // Swaps the two branches, so the search that found the left fish before must now find the
    // right one.
    right->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), right);
    EXPECT_EQ(left->SiblingIndex(), 1);
    EXPECT_EQ(root->FindDescendant("Fish"), shallow);

    const Handle<Recorder> first = deep->AddComponent<Recorder>(), second = shallow->AddComponent<Recorder>();
    const Handle<Recorder> third = shallow->AddComponent<Recorder>();
    // The order comes from the tree and not from creation: first was added before the others but
    // sits in the later branch.
    EXPECT_THAT(root->GetComponentsInChildren<Recorder>(), ElementsAre(second, third, first));
    EXPECT_EQ(Node::FindComponent<Recorder>(), second);
}

}  // namespace
}  // namespace Platform
