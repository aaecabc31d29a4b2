#include "tests/support/lessons.h"

#include <gtest/gtest.h>

#include "data/player/user_database.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/tutorial_system.h"
#include "features/quests/tutorial/tutorial_popup_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "platform/core/screen.h"
#include "platform/device/device.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "tests/support/quest_steps.h"

namespace Testing {
namespace {

constexpr const char* kNext = "UITutorialWindow/NextBtn";
constexpr const char* kText = "UITutorialWindow/ScenarioBg";
constexpr const char* kDialogue = "UITutorialWindow/Dialog";

int ReportedChapter(Player& player) {
    return player.server().Read(player.uid()).tutorial();
}

}  // namespace

int LessonMessage() {
    return Game::UserDB()->m_cTutorialDataModel->m_nLastTutorialID;
}

bool IsLessonShown() {
    return Game::TutorialPopupManager::IsShown();
}

Vector2 ScreenCentre() {
    return {static_cast<float>(Platform::Screen::Width()) / 2, static_cast<float>(Platform::Screen::Height()) / 2};
}

void StartAsANewPlayer(Player& player) {
    player.EnterTheGame();
    player.WaitUntil("the first lesson", [] { return IsLessonShown() && LessonMessage() > 0; }, 60s);
}

void TapTheLesson(Player& player) {
    player.WaitUntil(
        "something of the lesson to tap",
        [&] { return player.CanTap(kNext) || player.CanTap(kText) || player.CanTap(kDialogue); }, 30s);
    for (const char* path : {kNext, kText, kDialogue}) {
        if (player.CanTap(path)) return player.Tap(path);
    }
}

void TapTheLessonUntil(Player& player, int message, int mostTaps) {
    for (int taps = 0; LessonMessage() != message; ++taps) {
        ASSERT_LT(taps, mostTaps) << "the lesson stays at message " << LessonMessage();
        TapTheLesson(player);
        player.Wait(0.5s);
    }
}

void FinishTheLesson(Player& player) {
    TapTheLesson(player);
    TapTheLesson(player);
    player.WaitUntil("the lesson's end", [] { return !IsLessonShown(); });
}

void WaitForTheReport(Player& player, int chapter) {
    player.WaitUntil("the report of chapter " + std::to_string(chapter),
                     [&] { return ReportedChapter(player) == chapter; });
}

void WakeTheStone(Player& player) {
    const int vibrations = Platform::Device::VibrationCount();
    TapTheLessonUntil(player, 103);
    player.Wait(2s);
    player.Screenshot("wake_the_stone");
    TapTheLessonUntil(player, 201);
    EXPECT_EQ(Platform::Device::VibrationCount() - vibrations, 6);
    WaitForTheReport(player, 1);
}

void MoveTheCamera(Player& player) {
    TapTheLessonUntil(player, 202);
    player.Wait(1s);
    player.Screenshot("drag_the_camera");
    const auto camera = Game::FieldCamera();
    const Vector2 centre = ScreenCentre();
    const Vector2 down{0, 250};
    player.DragBetween(centre, centre + Vector2(300, 0));
    player.Wait(1s);
    EXPECT_EQ(LessonMessage(), 202);
    Teach(player, 202, [&] { player.DragBetween(centre + down, centre - down); });
    Teach(player, 203, [&] { player.DragBetween(centre - down, centre + down); });
    EXPECT_EQ(camera->currentMovePos.z, 0);
    Teach(player, 204, [&] { player.Pinch(centre, 2); });
    Teach(player, 205, [&] { player.Pinch(centre, 0.5f); });
    EXPECT_EQ(LessonMessage(), 206);
    TapTheLessonUntil(player, 301);
    WaitForTheReport(player, 2);
}

void OpenTheFirstChapter(Player& player) {
    TapTheLessonUntil(player, 302);
    ReadTheDialogue(player);
    player.WaitUntil("the Life lesson", [] { return LessonMessage() == 401; }, 30s);
    EXPECT_EQ(player.server().Read(player.uid()).main_quests().id(), 1);
    EXPECT_EQ(ReportedChapter(player), 3);

    const int64_t life = player.server().Read(player.uid()).items().at(1);
    TapTheLessonUntil(player, 402);
    player.Wait(2s);
    player.Screenshot("collect_life");
    TapTheLessonUntil(player, 501, 30);
    EXPECT_GT(player.server().Read(player.uid()).items().at(1), life);
    WaitForTheReport(player, 4);

    TapTheLessonUntil(player, 601, 60);
    EXPECT_TRUE(player.server().Read(player.uid()).main_quests().quests(0).rewarded());
    EXPECT_EQ(ReportedChapter(player), 5);
}

void RaiseTheFirstFish(Player& player) {
    TapTheLessonUntil(player, 701, 60);
    WaitForTheReport(player, 6);
    TapTheLessonUntil(player, 801, 60);
    WaitForTheReport(player, 7);
    ASSERT_EQ(player.server().Read(player.uid()).fishes_size(), 1);
    const int growth = player.server().Read(player.uid()).fishes(0).growthlevel();
    TapTheLessonUntil(player, 901, 60);
    WaitForTheReport(player, 8);
    TapTheLessonUntil(player, 1002, 60);
    WaitForTheReport(player, 9);
    player.Wait(2s);
    player.Screenshot("collect_ao");
    TapTheLessonUntil(player, 1101, 60);
    WaitForTheReport(player, 10);
    EXPECT_GT(player.server().Read(player.uid()).fishes(0).growthlevel(), growth);
    TapTheLessonUntil(player, 1114, 60);
    FinishTheLesson(player);

    const auto save = player.server().Read(player.uid());
    EXPECT_EQ(save.tutorial(), 11);
    const auto coralGroup =
        std::ranges::find_if(save.buildings(), [](const auto& b) { return b.buildingid() == 3002; });
    ASSERT_NE(coralGroup, save.buildings().end());
    EXPECT_EQ(coralGroup->level(), 1);
    EXPECT_TRUE(Game::TutorialSystem::Get()->IsCompleteScenarioTutorial());
}

}  // namespace Testing
