// What the lesson waits for, as a new player sees it: a speech that says "Tap to go on" goes on at a tap anywhere, a
// ringed control shows when a tap on it will count, and the finger of a touch step rests on the fish, which the stone's
// Life does not hide.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/school/school_child.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/registry/game_entity_system.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_view.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/support/drawn_model.h"
#include "tests/support/lessons.h"
#include "tests/support/player.h"
#include "tests/support/screen_search.h"
#include "ui/text/local_string.h"

namespace Testing {
namespace {

using namespace Game;
using Platform::Canvas;
using Platform::Rect;

constexpr const char* kSpeech = "UITutorialWindow/ScenarioBg";
constexpr const char* kGuideText = "UITutorialWindow/GuideBg";
constexpr const char* kNextButton = "UITutorialWindow/Continue";
constexpr const char* kHand = "UITutorialWindow/Hand/One";
constexpr const char* kFingertip = "UITutorialWindow/Hand/Ring";

std::string SizeName() {
    return std::to_string(Platform::Screen::Width()) + " x " + std::to_string(Platform::Screen::Height());
}

Vector2 OnScreen(const Handle<ActorEntity>& actor) {
    const Handle<Node> centre = actor->AttachPoint(ePosition::Center);
    return Vector2(Platform::Camera::Main()->WorldToScreenPoint((centre ? centre : actor->GetNode())->Position()));
}

Handle<ActorEntity> Stone() {
    return FieldEntities()->FindEntityByType(eEntityType::Stone).As<ActorEntity>();
}

// How strongly the screen draws a node: the alpha that it is painted with, 0 while it is not drawn.
float DrawnAlpha(Player& player, const std::string& path) {
    const Platform::CanvasView view;
    const auto* item = view.Find(player.Find(path));
    return item && IsVisible(*item) ? item->shade.alpha : 0;
}

// A speech that says "Tap to go on", typed out, goes on at a tap on the field, clear of the speech and its Next button.
void ExpectATapOnTheFieldToGoOn(Player& player, Vector2 at, const std::string& where) {
    player.WaitFor(kSpeech, 20s);
    const int message = LessonMessage();
    const std::string step = "message " + std::to_string(message) + " on " + SizeName();
    // The first tap on a text that is still being typed only completes it.
    player.Wait(6s);
    EXPECT_TRUE(player.Sees("Tap to go on")) << step;
    ASSERT_FALSE(Canvas::ScreenBounds(player.Find(kSpeech)).Contains(at)) << "the tap on " << where << " at " << step;
    ASSERT_FALSE(player.IsShown(kNextButton) && Canvas::ScreenBounds(player.Find(kNextButton)).Contains(at))
        << "the tap on " << where << " at " << step;
    player.TapAt(at);
    player.Wait(1s);
    EXPECT_NE(LessonMessage(), message) << "a tap on " << where << " did not go on at " << step;
}

void PlayTheFieldsTapsThatGoOn(int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(Player::FreshDevice{});
    StartAsANewPlayer(player);
    ExpectATapOnTheFieldToGoOn(player, OnScreen(Stone()), "the stone");
    ExpectATapOnTheFieldToGoOn(player, Vector2(0.2f * width, 0.6f * height), "the sea");
    // After the taps that wake it, the player taps the stone once more.
    TapTheLessonUntil(player, 106);
    for (int tap = 0; tap < 10 && LessonMessage() == 106; ++tap) {
        TapTheLesson(player);
        player.Wait(0.5s);
    }
    player.WaitUntil("the stone awake", [] { return LessonMessage() == 108; });
    ExpectATapOnTheFieldToGoOn(player, OnScreen(Stone()), "the awake stone");
    EXPECT_EQ(LessonMessage(), 201);
    player.Screenshot("a speech gone on at a tap on the field on " + SizeName());
    player.ExpectInStep();
}

TEST(PlayQuests, ASpeechGoesOnAtATapOnTheField) {
    PlayTheFieldsTapsThatGoOn(1280, 720);
}

TEST(PlayQuests, ASpeechGoesOnAtATapOnTheFieldOnAPhonesScreen) {
    PlayTheFieldsTapsThatGoOn(2340, 1080);
}

// While a step's text is still being typed, a tap on the control that the step rings only completes the text. Until
// then the ring and the hand are drawn faint; the tap makes the text whole and brings them up full, and the next tap
// on the control is taken.
void ExpectTheRingToWaitForItsText(Player& player, const std::string& ring, Vector2 control, bool goesOn) {
    const int message = LessonMessage();
    const std::string step = "message " + std::to_string(message) + " on " + SizeName();
    player.WaitFor(kGuideText, 10s);
    const std::string whole = LocalString::Get("Tutorial_" + std::to_string(message));
    ASSERT_FALSE(player.Sees(whole)) << "the text was typed out before it could be seen at " << step;
    EXPECT_LT(DrawnAlpha(player, ring), 0.6f) << "the ring is drawn full while its text is typed at " << step;
    EXPECT_LT(DrawnAlpha(player, kHand), 0.6f) << "the hand is drawn full while its text is typed at " << step;
    player.Screenshot("a ring waiting for its text at " + std::to_string(message) + " on " + SizeName());
    player.TapAt(control);
    player.Wait(0.3s);
    EXPECT_EQ(LessonMessage(), message) << step;
    EXPECT_TRUE(player.Sees(whole)) << "the tap did not complete the text at " << step;
    EXPECT_GT(DrawnAlpha(player, ring), 0.95f) << "the ring stays faint once its text is whole at " << step;
    EXPECT_GT(DrawnAlpha(player, kHand), 0.95f) << "the hand stays faint once its text is whole at " << step;
    player.Screenshot("a ring ready at " + std::to_string(message) + " on " + SizeName());
    if (!goesOn) return;
    player.TapAt(control);
    player.Wait(1s);
    EXPECT_NE(LessonMessage(), message) << "the tap on the ringed control was lost at " << step;
}

void PlayTheRewardsOKWhileItsTextIsTyped(int width, int height) {
    Platform::Screen::SetSize(width, height);
    // At the first quest's reward, which has been earned.
    Player player(Account().Tutorial(4, 0).With(
        [](Server::User& user) { user.save.mutable_main_quests()->mutable_quests(0)->set_count(1); }));
    player.LeaveTheTitle();
    player.WaitUntil("the reward lesson", [] { return IsLessonShown() && LessonMessage() == 501; }, 60s);
    TapTheLessonUntil(player, 508);
    player.WaitFor("UIItemresultWindow/Next", 10s);
    const Vector2 ok = Canvas::ScreenBounds(player.Find("UIItemresultWindow/Next")).Center();
    ExpectTheRingToWaitForItsText(player, "UITutorialWindow/Square", ok, true);
    player.ExpectInStep();
}

TEST(PlayQuests, ARingedControlShowsWhenATapOnItCounts) {
    PlayTheRewardsOKWhileItsTextIsTyped(1280, 720);
}

TEST(PlayQuests, ARingedControlShowsWhenATapOnItCountsOnAPhonesScreen) {
    PlayTheRewardsOKWhileItsTextIsTyped(2340, 1080);
}

// Whether the tip of the hand's finger lies on the fish as the screen draws it. A corner of the box around a fish seen
// from the side is water.
bool TheFishIsUnderTheFingertip(Player& player, const DrawnModel& fish) {
    const Vector2 middle = Canvas::ScreenBounds(player.Find(kFingertip)).Center();
    // The hand follows the fish a frame behind it: a few pixels.
    constexpr float kFollowing = 4;
    for (const Vector2& tip : {middle, middle + Vector2(kFollowing, 0), middle - Vector2(kFollowing, 0),
                               middle + Vector2(0, kFollowing), middle - Vector2(0, kFollowing)}) {
        if (fish.Covers(tip)) return true;
    }
    return false;
}

// How much of the fish, as the screen draws it, the hand hides: the hand drawn below its fingertip, and the ring round
// the fingertip with what it rings, which its line and the finger inside it cut up.
float ShareOfTheFishUnderTheHand(Player& player, const DrawnModel& fish) {
    const Rect ring = Canvas::ScreenBounds(player.Find(kFingertip));
    Rect hand = Canvas::ScreenBounds(player.Find(kHand)->GetComponentInChildren<Platform::Text>()->GetNode());
    hand.height = std::max(0.0f, ring.Center().y - hand.y);
    return fish.ShareWhere(
        [&](Vector2 point) { return hand.Contains(point) || glm::distance(point, ring.Center()) <= ring.width / 2; });
}

// At each step that asks for a touch on the swimming fish, the finger's tip rests on the fish, as the screen shows it,
// in every frame as the fish swims and turns, but for the few in which it turns under the finger, and the hand hanging
// from the tip leaves most of the fish in sight, in every frame, a small fish seen head on too. A tap where the finger
// points goes on.
void ExpectTheFingerOnTheFish(Player& player) {
    const int message = LessonMessage();
    const auto fish = FieldEntities()->FindFishEntity(UserHouse()->user_FishDataList.front()->fishUID);
    ASSERT_TRUE(fish);
    player.Wait(2s);
    constexpr int kFrames = 90;
    constexpr float kMostHidden = 1.0f / 3;
    int onTheFish = 0;
    float mostHidden = 0;
    int worstFrame = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
        player.Step();
        ASSERT_TRUE(player.IsShown(kFingertip)) << "no hand at message " << message << " on " << SizeName();
        const DrawnModel drawn(fish->GetNode());
        if (TheFishIsUnderTheFingertip(player, drawn)) ++onTheFish;
        const float hidden = ShareOfTheFishUnderTheHand(player, drawn);
        if (hidden > kMostHidden && mostHidden <= kMostHidden) {
            player.Screenshot("the hand over the fish at " + std::to_string(message) + " on " + SizeName());
        }
        if (hidden > mostHidden) {
            mostHidden = hidden;
            worstFrame = frame;
        }
    }
    EXPECT_GE(onTheFish, kFrames * 9 / 10)
        << "the finger points at the water beside the fish at message " << message << " on " << SizeName() << ", in "
        << kFrames - onTheFish << " frames of " << kFrames;
    EXPECT_LE(mostHidden, kMostHidden) << "the hand hides " << static_cast<int>(mostHidden * 100)
                                       << "% of the fish at message " << message << " on " << SizeName()
                                       << ", in frame " << worstFrame << " of " << kFrames;
    player.Screenshot("the finger on the fish at " + std::to_string(message) + " on " + SizeName());
    player.TapAt(Canvas::ScreenBounds(player.Find(kFingertip)).Center());
    player.WaitUntil("the touch's next message", [&] { return LessonMessage() != message; });
}

void PlayTheTouchStepsSeeingTheFingerOn(int kind, int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(Account().Tutorial(7).Fish(kind));
    player.LeaveTheTitle();
    player.WaitUntil("the happy fish lesson", [] { return IsLessonShown() && LessonMessage() == 801; }, 60s);
    for (const int touch : {803, 902, 903}) {
        TapTheLessonUntil(player, touch, 20);
        ExpectTheFingerOnTheFish(player);
    }
    TapTheLessonUntil(player, 1001, 20);
    player.ExpectInStep();
}

void PlayTheTouchStepsSeeingTheFinger(int width, int height) {
    // A small fish, the Blue Damsel, whom the camera sees from as far as the clownfish, and who is narrow head on.
    for (const int kind : {101, 102}) {
        SCOPED_TRACE(kind);
        PlayTheTouchStepsSeeingTheFingerOn(kind, width, height);
    }
}

TEST(PlayQuests, TheFingerOfATouchStepRestsOnTheSwimmingFish) {
    PlayTheTouchStepsSeeingTheFinger(1280, 720);
}

TEST(PlayQuests, TheFingerOfATouchStepRestsOnTheSwimmingFishOnAPhonesScreen) {
    PlayTheTouchStepsSeeingTheFinger(2340, 1080);
}

// Sends the first fish where the stone's Life, which floats over the field in front of it, is seen over it. The camera
// follows the fish from where it stands beside it, so the fish goes where the line from the camera through the Life's
// foot meets the fish's depth.
void SwimBehindTheStonesLife(Player& player, const Handle<FishEntity>& fish) {
    const auto stone = FieldEntities()->FindEntityByType(eEntityType::Stone).As<ActorEntity>();
    const Handle<Node> top = stone->AttachPoint(ePosition::Top);
    const Platform::Vector3 foot = (top ? top : stone->GetNode())->Position();
    const Platform::Vector3 at = fish->GetNode()->Position();
    const Platform::Vector3 fromTheFish = Platform::Camera::Main()->GetNode()->Position() - at;
    const Platform::Vector3 to = foot - fromTheFish * ((foot.y - at.y) / fromTheFish.y);
    SwimTheFishTo(player, fish, to);
}

// The stone's Life floats over the field in front of the fish, and as the fish swims behind it the Life would hide the
// fish that the step asks the player to touch: it is drawn faint while it lies over the fish, and full again after.
void PlayTheTouchWithTheFishBehindTheStonesLife(int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(Account().Tutorial(7).Fish(101));
    player.LeaveTheTitle();
    player.WaitUntil("the happy fish lesson", [] { return IsLessonShown() && LessonMessage() == 801; }, 60s);
    TapTheLessonUntil(player, 803, 20);
    player.Wait(2s);
    const auto fish = FieldEntities()->FindFishEntity(UserHouse()->user_FishDataList.front()->fishUID);
    ASSERT_TRUE(fish && fish->schoolchild);
    const auto stone = FieldEntities()->FindEntityByType(eEntityType::Stone).As<ActorEntity>();
    const auto life = stone->HudPart()->hud;
    ASSERT_TRUE(life && life->IconLayer);
    SwimBehindTheStonesLife(player, fish);
    const Rect icon = Canvas::ScreenBounds(life->IconLayer);
    ASSERT_TRUE(icon.Overlaps(BodyOnScreen(fish))) << "the fish did not swim behind the stone's Life on " << SizeName();
    const Platform::CanvasView view;
    const auto* seen = view.Find(life->IconLayer);
    ASSERT_TRUE(seen) << "the stone shows no Life on " << SizeName();
    EXPECT_LT(seen->shade.alpha, 0.5f) << "the stone's Life hides the fish to touch on " << SizeName();
    player.Screenshot("the fish behind the stone's Life on " + SizeName());
    player.TapAt(Canvas::ScreenBounds(player.Find(kFingertip)).Center());
    player.WaitUntil("the touch's next message", [] { return LessonMessage() != 803; });
    TapTheLessonUntil(player, 901, 20);
    const Platform::CanvasView afterwards;
    const auto* after = afterwards.Find(life->IconLayer);
    EXPECT_TRUE(after && after->shade.alpha > 0.95f)
        << "the stone's Life stays faint after the touch on " << SizeName();
    player.ExpectInStep();
}

TEST(PlayQuests, TheStonesLifeLetsTheFishToTouchShowThrough) {
    PlayTheTouchWithTheFishBehindTheStonesLife(1280, 720);
}

TEST(PlayQuests, TheStonesLifeLetsTheFishToTouchShowThroughOnAPhonesScreen) {
    PlayTheTouchWithTheFishBehindTheStonesLife(2340, 1080);
}

}  // namespace
}  // namespace Testing
