// The tutorial as a new player plays it: the lesson window's texts and highlighted controls are tapped, and the
// gestures that a step teaches are made, until each chapter has been reported to the server.
#pragma once

#include <gtest/gtest.h>

#include "features/fish/entities/fish_entity.h"
#include "field/entities/actor/actor_entity.h"
#include "tests/support/player.h"

namespace Testing {

// The message that the lesson shows, or 0.
int LessonMessage();
bool IsLessonShown();
Vector2 ScreenCentre();
// The coral group that the scenario's last chapter wakes.
Handle<Game::ActorEntity> TheCoralGroupToWake();
// Where a field object's body lies on the screen: the corners of its models' boxes, turned as the models are.
Platform::Rect BodyOnScreen(const Handle<Game::ActorEntity>& actor);
// Sends the fish to that point of the field and lets it swim there.
void SwimTheFishTo(Player& player, const Handle<Game::FishEntity>& fish, const Platform::Vector3& to);

// At a step that asks for a touch on the first fish: the ring rings the fish and its icon closely, so that what the
// fish swims past stays out of it, and the finger rests on the fish with the hand beside it.
void ExpectTheRingOnTheFish(Player& player, const std::string& step);

// A new player, signed in as this device's guest, at the first lesson.
void StartAsANewPlayer(Player& player);
// Taps what the lesson waits for: the control that its text names, where that control stands, so that the lesson's
// Next area over it must take the tap; else the Next area, or the text. The first tap on a text that is still being
// typed only completes it.
void TapTheLesson(Player& player);
// Taps on until the lesson shows that message.
void TapTheLessonUntil(Player& player, int message, int mostTaps = 40);
// Taps through the lesson's last message until the window has gone.
void FinishTheLesson(Player& player);
// Makes the gesture that the step teaches until the step moves on.
template <class Gesture>
void Teach(Player& player, int message, Gesture gesture) {
    for (int attempt = 0; attempt < 6 && LessonMessage() == message; ++attempt) {
        gesture();
        player.Wait(1.5s);
    }
    EXPECT_NE(LessonMessage(), message);
}
// Waits until the server holds that chapter as the last one reported.
void WaitForTheReport(Player& player, int chapter);

// The scenario's chapters, in the order that they come.
// Chapter 1: three taps wake the stone a little each, and the fourth goes on; twice.
void WakeTheStone(Player& player);
// Chapter 2: only the gesture that a step teaches moves the camera.
void MoveTheCamera(Player& player);
// Chapters 3 to 5: the quest menu unfolds and tells the first chapter's story, the stone gives Life, and the first
// quest's reward is claimed in the quest window.
void OpenTheFirstChapter(Player& player);
// A new player from the title to the first fish's opening: the stone wakes, the camera moves, the first chapter is
// told, and the taps on the stone open the fish that waits in it.
void OpenTheFirstFish(Player& player);
// The same in two halves: until the first quest's reward lesson begins, and from there on until the reward is claimed.
void TellTheFirstChapter(Player& player);
void ClaimTheFirstReward(Player& player);
// Chapters 6 to 11: the first fish is called, opened, touched, levelled up and gives AO, and a coral group wakes.
void RaiseTheFirstFish(Player& player);

// The lessons that a main quest or a fish's level starts, each from its first message to its end.
// The crop field opens and a seed is dragged onto it.
void PlayTheCropFieldLesson(Player& player);
// What opening the second area needs.
void PlayTheExpandLesson(Player& player);
// The first fish's voyage, and the reward lesson that follows at once.
void PlayTheExpeditionLessons(Player& player);
// The free box, and the way to the fish bot.
void PlayTheBoxLesson(Player& player);
// A decoration dragged out of the shop and placed, and the lesson on what decorations do; the shop is left after.
void PlayTheDecorationLessons(Player& player);
// The same in two halves: until the step that names the shop's Toys tab, with the shop open, and from that step on.
void PlayTheDecorationLessonsUntilTheToysTab(Player& player);
void PlayTheDecorationLessonsFromTheToysTab(Player& player);
// Waits for a lesson to open and plays the one that it is.
void PlayTheLessonThatOpens(Player& player);

}  // namespace Testing
