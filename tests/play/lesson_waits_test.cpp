// What the lesson waits for, as a new player sees it: a speech that says "Tap to go on" goes on at a tap anywhere.
#include <gtest/gtest.h>

#include <string>

#include "field/entities/actor/actor_entity.h"
#include "field/entities/registry/game_entity_system.h"
#include "platform/canvas/canvas.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "tests/support/lessons.h"
#include "tests/support/player.h"

namespace Testing {
namespace {

using namespace Game;
using Platform::Canvas;
using Platform::Rect;

constexpr const char* kSpeech = "UITutorialWindow/ScenarioBg";
constexpr const char* kNextButton = "UITutorialWindow/Continue";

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

}  // namespace
}  // namespace Testing
