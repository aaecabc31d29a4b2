#include <gmock/gmock.h>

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
#include "server/model/user.h"
#include "tests/support/player.h"

namespace Testing {
namespace {

using namespace Game;

constexpr const char* kNext = "UITutorialWindow/NextBtn";
constexpr const char* kText = "UITutorialWindow/ScenarioBg";
constexpr const char* kDialogue = "UITutorialWindow/Dialog";

int Message() {
    return UserDB()->m_cTutorialDataModel->m_nLastTutorialID;
}

bool LessonShown() {
    return TutorialPopupManager::IsShown();
}

// A new player, signed in as this device's guest, at the first lesson.
void StartAsANewPlayer(Player& player) {
    player.EnterTheGame();
    player.WaitUntil("the first lesson", [] { return LessonShown() && Message() > 0; }, 60s);
}

// Taps what the lesson waits for: the highlighted control when it points at one, else its text. The first tap on a
// text that is still being typed only completes it.
void TapOn(Player& player) {
    player.WaitUntil(
        "something of the lesson to tap",
        [&] { return player.CanTap(kNext) || player.CanTap(kText) || player.CanTap(kDialogue); }, 30s);
    for (const char* path : {kNext, kText, kDialogue}) {
        if (player.CanTap(path)) return player.Tap(path);
    }
}

// Taps on until the lesson shows that message.
void TapUntil(Player& player, int message, int mostTaps = 40) {
    for (int taps = 0; Message() != message; ++taps) {
        ASSERT_LT(taps, mostTaps) << "the lesson stays at message " << Message();
        TapOn(player);
        player.Wait(0.5s);
    }
}

Vector2 ScreenCentre() {
    return {static_cast<float>(Platform::Screen::Width()) / 2, static_cast<float>(Platform::Screen::Height()) / 2};
}

TEST(PlayQuests, ANewPlayerWakesTheStoneAndLearnsToMoveTheCamera) {
    Player player(Player::FreshDevice{});
    StartAsANewPlayer(player);
    EXPECT_EQ(Message(), 101);
    player.Wait(3s);
    player.Screenshot("tutorial_101");
    const int vibrations = Platform::Device::VibrationCount();

    TapUntil(player, 103);
    // Three taps wake the stone a little each, and the fourth goes on.
    for (int tap = 0; tap < 4 && Message() == 103; ++tap) {
        TapOn(player);
        player.Wait(0.5s);
    }
    TapUntil(player, 201);
    EXPECT_EQ(Platform::Device::VibrationCount() - vibrations, 6);
    player.WaitUntil("the first chapter's report", [&] { return player.server().Read(player.uid()).tutorial() == 1; });

    TapUntil(player, 202);
    const auto camera = FieldCamera();
    // Sideways drags are not what this step teaches, and move nothing.
    player.DragBetween(ScreenCentre(), ScreenCentre() + Vector2(300, 0));
    player.Wait(1s);
    EXPECT_EQ(Message(), 202);
    for (int drag = 0; drag < 6 && Message() == 202; ++drag) {
        player.DragBetween(ScreenCentre() + Vector2(0, 250), ScreenCentre() - Vector2(0, 250));
        player.Wait(1.5s);
    }
    EXPECT_EQ(Message(), 203);
    for (int drag = 0; drag < 6 && Message() == 203; ++drag) {
        player.DragBetween(ScreenCentre() - Vector2(0, 250), ScreenCentre() + Vector2(0, 250));
        player.Wait(1.5s);
    }
    EXPECT_EQ(Message(), 204);
    EXPECT_EQ(camera->currentMovePos.z, 0);
    for (int pinch = 0; pinch < 6 && Message() == 204; ++pinch) {
        player.Pinch(ScreenCentre(), 2);
        player.Wait(1.5s);
    }
    EXPECT_EQ(Message(), 205);
    for (int pinch = 0; pinch < 6 && Message() == 205; ++pinch) {
        player.Pinch(ScreenCentre(), 0.5f);
        player.Wait(1.5s);
    }
    EXPECT_EQ(Message(), 206);
    TapUntil(player, 301);
    player.WaitUntil("the camera chapter's report", [&] { return player.server().Read(player.uid()).tutorial() == 2; });

    // After a restart the lesson goes on with the first chapter not yet reported.
    player.Restart();
    player.EnterTheGame();
    player.WaitUntil("the lesson again", [] { return LessonShown() && Message() > 0; }, 60s);
    EXPECT_EQ(Message(), 301);
}

TEST(PlayQuests, ThePlayerCallsAndRaisesTheFirstFishAndWakesACoralGroup) {
    Player player(Account().Tutorial(5));
    player.LeaveTheTitle();
    player.WaitUntil("the fish lesson", [] { return LessonShown() && Message() > 0; }, 60s);
    EXPECT_EQ(Message(), 601);
    TapUntil(player, 701, 60);
    player.WaitUntil("the fish's order", [&] { return player.server().Read(player.uid()).tutorial() == 6; });
    TapUntil(player, 801, 60);
    ASSERT_EQ(player.server().Read(player.uid()).fishes_size(), 1);
    const int growth = player.server().Read(player.uid()).fishes(0).growthlevel();
    TapUntil(player, 1101, 60);
    EXPECT_GT(player.server().Read(player.uid()).fishes(0).growthlevel(), growth);
    TapUntil(player, 1114, 60);
    TapOn(player);
    TapOn(player);
    player.WaitUntil("the tutorial's end", [] { return !LessonShown(); }, 10s);
    const auto save = player.server().Read(player.uid());
    EXPECT_EQ(save.tutorial(), 11);
    const auto coralGroup =
        std::ranges::find_if(save.buildings(), [](const auto& b) { return b.buildingid() == 3002; });
    ASSERT_NE(coralGroup, save.buildings().end());
    EXPECT_EQ(coralGroup->level(), 1);
    EXPECT_TRUE(TutorialSystem::Get()->IsCompleteScenarioTutorial());
}

// The quest before the crop field's lesson is done but not claimed, and the lesson has not been played.
Account BeforeTheCropFieldsQuest() {
    constexpr int kAllLessonsButTheCropField = 0b11111100;
    constexpr int kCropFieldsQuest = 203;
    return Account().Tutorial(11, kAllLessonsButTheCropField).Chapter(2).StoneLevel(2).With([](Server::User& user) {
        for (auto& quest : *user.save.mutable_main_quests()->mutable_quests()) {
            if (quest.id() != kCropFieldsQuest) quest.set_rewarded(true);
        }
    });
}

TEST(PlayQuests, TheCropFieldsLessonOpensTheFieldAndPlantsByDragging) {
    Player player(BeforeTheCropFieldsQuest());
    player.LeaveTheTitle();
    player.WaitFor("UIFieldRootPageWindow/SideInfo/Buttons/Claim", 60s);
    player.Tap("UIFieldRootPageWindow/SideInfo/Buttons/Claim");
    player.WaitFor("UIItemresultWindow/Next");
    for (int page = 0; page < 10 && player.IsShown("UIItemresultWindow/Next"); ++page) {
        player.Tap("UIItemresultWindow/Next");
        player.Wait(1s);
    }
    player.WaitUntil("the crop field's lesson", [] { return LessonShown() && Message() > 0; }, 30s);
    EXPECT_EQ(Message(), 1201);
    TapUntil(player, 1211, 60);
    EXPECT_TRUE(player.server().Read(player.uid()).tutorial_triggers() & 1 << 1);
    player.WaitFor("UITutorialWindow/CropItem");
    player.DragBetween(player.PositionOf("UITutorialWindow/CropItem"), ScreenCentre(), 1s);
    player.WaitUntil("the planting's lesson", [] { return Message() == 1212; });
    TapOn(player);
    TapOn(player);
    player.WaitUntil("the lesson's end", [] { return !LessonShown(); });

    // It does not come back.
    player.Restart();
    player.EnterTheGame();
    player.Wait(5s);
    EXPECT_FALSE(LessonShown());
}

}  // namespace
}  // namespace Testing
