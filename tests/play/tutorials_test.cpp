#include <gmock/gmock.h>

#include "data/player/user_database.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/tutorial_system.h"
#include "features/quests/tutorial/tutorial_popup_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "platform/canvas/canvas.h"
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
constexpr const char* kMainQuestButton = "UIFieldRootPageWindow/Btn_MainQuest/MainQuestBg/Bg";
constexpr const char* kExpeditionLock = "UIFieldRootPageWindow/Btn_Expedition/Lock";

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

int ReportedChapter(Player& player) {
    return player.server().Read(player.uid()).tutorial();
}

void WaitForTheReport(Player& player, int chapter) {
    player.WaitUntil("the report of chapter " + std::to_string(chapter),
                     [&] { return ReportedChapter(player) == chapter; });
}

// Taps through a chapter's dialogue until it closes.
void ReadTheDialogue(Player& player) {
    player.WaitFor("UIQuestDialog/TapArea", 30s);
    for (int tap = 0; tap < 30 && player.IsShown("UIQuestDialog/TapArea"); ++tap) {
        player.Tap("UIQuestDialog/TapArea");
        player.Wait(0.5s);
    }
    player.WaitUntilGone("UIQuestDialog/TapArea");
}

// Chapter 1: three taps wake the stone a little each, and the fourth goes on; twice.
void WakeTheStone(Player& player) {
    const int vibrations = Platform::Device::VibrationCount();
    TapUntil(player, 103);
    player.Wait(2s);
    player.Screenshot("wake_the_stone");
    TapUntil(player, 201);
    EXPECT_EQ(Platform::Device::VibrationCount() - vibrations, 6);
    WaitForTheReport(player, 1);
}

// Drags with the gesture that the step teaches until the step moves on.
template <class Gesture>
void Teach(Player& player, int message, Gesture gesture) {
    for (int attempt = 0; attempt < 6 && Message() == message; ++attempt) {
        gesture();
        player.Wait(1.5s);
    }
    EXPECT_NE(Message(), message);
}

// Chapter 2: only the gesture that a step teaches moves the camera.
void MoveTheCamera(Player& player) {
    TapUntil(player, 202);
    player.Wait(1s);
    player.Screenshot("drag_the_camera");
    const auto camera = FieldCamera();
    const Vector2 centre = ScreenCentre();
    const Vector2 down{0, 250};
    player.DragBetween(centre, centre + Vector2(300, 0));
    player.Wait(1s);
    EXPECT_EQ(Message(), 202);
    Teach(player, 202, [&] { player.DragBetween(centre + down, centre - down); });
    Teach(player, 203, [&] { player.DragBetween(centre - down, centre + down); });
    EXPECT_EQ(camera->currentMovePos.z, 0);
    Teach(player, 204, [&] { player.Pinch(centre, 2); });
    Teach(player, 205, [&] { player.Pinch(centre, 0.5f); });
    EXPECT_EQ(Message(), 206);
    TapUntil(player, 301);
    WaitForTheReport(player, 2);
}

// Chapters 3 to 5: the quest menu unfolds and tells the first chapter's story, the stone gives Life, and the first
// quest's reward is claimed in the quest window.
void OpenTheFirstChapter(Player& player) {
    TapUntil(player, 302);
    ReadTheDialogue(player);
    player.WaitUntil("the Life lesson", [] { return Message() == 401; }, 30s);
    EXPECT_EQ(player.server().Read(player.uid()).main_quests().id(), 1);
    EXPECT_EQ(ReportedChapter(player), 3);

    const int64_t life = player.server().Read(player.uid()).items().at(1);
    TapUntil(player, 402);
    player.Wait(2s);
    player.Screenshot("collect_life");
    TapUntil(player, 501, 30);
    EXPECT_GT(player.server().Read(player.uid()).items().at(1), life);
    WaitForTheReport(player, 4);

    TapUntil(player, 601, 60);
    EXPECT_TRUE(player.server().Read(player.uid()).main_quests().quests(0).rewarded());
    EXPECT_EQ(ReportedChapter(player), 5);
}

// Chapters 6 to 11: the first fish is called, opened, touched, levelled up and gives AO, and a coral group wakes.
void RaiseTheFirstFish(Player& player) {
    TapUntil(player, 701, 60);
    WaitForTheReport(player, 6);
    TapUntil(player, 801, 60);
    WaitForTheReport(player, 7);
    ASSERT_EQ(player.server().Read(player.uid()).fishes_size(), 1);
    const int growth = player.server().Read(player.uid()).fishes(0).growthlevel();
    TapUntil(player, 901, 60);
    WaitForTheReport(player, 8);
    TapUntil(player, 1002, 60);
    WaitForTheReport(player, 9);
    player.Wait(2s);
    player.Screenshot("collect_ao");
    TapUntil(player, 1101, 60);
    WaitForTheReport(player, 10);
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

TEST(PlayQuests, ANewPlayerPlaysTheWholeScenarioByMouseAlone) {
    Player player(Player::FreshDevice{});
    StartAsANewPlayer(player);
    EXPECT_EQ(Message(), 101);
    WakeTheStone(player);
    MoveTheCamera(player);
    OpenTheFirstChapter(player);
    RaiseTheFirstFish(player);
    // The field is free.
    player.WaitUntil("the main screen's buttons", [&] { return player.CanTap(kMainQuestButton); }, 20s);
}

TEST(PlayQuests, ARestartResumesAtTheFirstUnreportedChapter) {
    Player player(Player::FreshDevice{});
    StartAsANewPlayer(player);
    WakeTheStone(player);
    TapUntil(player, 202);
    const Vector2 centre = ScreenCentre();
    Teach(player, 202, [&] { player.DragBetween(centre + Vector2(0, 250), centre - Vector2(0, 250)); });
    EXPECT_EQ(Message(), 203);

    // The camera chapter was left half-way, so it starts again from its first message.
    player.Restart();
    player.EnterTheGame();
    player.WaitUntil("the lesson again", [] { return LessonShown() && Message() > 0; }, 60s);
    EXPECT_EQ(Message(), 201);
    MoveTheCamera(player);

    player.Restart();
    player.EnterTheGame();
    player.WaitUntil("the lesson again", [] { return LessonShown() && Message() > 0; }, 60s);
    EXPECT_EQ(Message(), 301);
}

TEST(PlayQuests, AFirstQuestClaimedOutsideTheLessonSkipsItsChapterAndTheFishIsMadeNext) {
    Player player(Account().Tutorial(4, 0).With([](Server::User& user) {
        user.save.mutable_main_quests()->mutable_quests(0)->set_count(1);
        user.save.mutable_main_quests()->mutable_quests(0)->set_rewarded(true);
    }));
    player.LeaveTheTitle();
    player.WaitUntil("the fish lesson", [] { return LessonShown() && Message() == 601; }, 60s);
    WaitForTheReport(player, 5);
    TapUntil(player, 605, 20);
}

// The quest before a lesson is done but not claimed, the chapter's other quests are claimed, and the lesson has not
// been played.
Account BeforeTheLessonsQuest(eTutoTriggerType lesson, int chapter, int quest, int count = 1) {
    constexpr int kAllLessons = 0b11111110;
    return Account()
        .Tutorial(11, kAllLessons & ~(1 << static_cast<int>(lesson)))
        .Chapter(chapter)
        .With([quest, count](Server::User& user) {
            for (auto& progress : *user.save.mutable_main_quests()->mutable_quests()) {
                if (progress.id() == quest) {
                    progress.set_count(count);
                } else {
                    progress.set_rewarded(true);
                }
            }
        });
}

// Claims the quest on the field and pages through its rewards.
void ClaimOnTheField(Player& player) {
    player.WaitFor("UIFieldRootPageWindow/SideInfo/Buttons/Claim", 60s);
    player.Tap("UIFieldRootPageWindow/SideInfo/Buttons/Claim");
    player.WaitFor("UIItemresultWindow/Next");
    for (int page = 0; page < 10 && player.IsShown("UIItemresultWindow/Next"); ++page) {
        player.Tap("UIItemresultWindow/Next");
        player.Wait(1s);
    }
}

// The quest's experience raises the level, whose notice comes before the lesson goes on; the lesson reports itself.
void ConfirmTheLevelAndTheReport(Player& player, eTutoTriggerType lesson) {
    player.WaitFor("UILevelupPopup/Confirm");
    player.Tap("UILevelupPopup/Confirm");
    player.WaitUntil("the lesson's report", [&] {
        return player.server().Read(player.uid()).tutorial_triggers() & 1 << static_cast<int>(lesson);
    });
}

// Taps through the lesson's last message until the window has gone.
void FinishTheLesson(Player& player) {
    TapOn(player);
    TapOn(player);
    player.WaitUntil("the lesson's end", [] { return !LessonShown(); });
}

TEST(PlayQuests, TheCropFieldsLessonOpensTheFieldAndPlantsByDragging) {
    Player player(BeforeTheLessonsQuest(eTutoTriggerType::TutoFactory, 2, 203).StoneLevel(2));
    player.LeaveTheTitle();
    ClaimOnTheField(player);
    player.WaitUntil("the crop field's lesson", [] { return LessonShown() && Message() > 0; }, 30s);
    EXPECT_EQ(Message(), 1201);
    TapUntil(player, 1211, 60);
    EXPECT_TRUE(player.server().Read(player.uid()).tutorial_triggers() & 1 << 1);
    player.WaitFor("UITutorialWindow/CropItem");
    player.DragBetween(player.PositionOf("UITutorialWindow/CropItem"), ScreenCentre(), 1s);
    player.WaitUntil("the planting's lesson", [] { return Message() == 1212; });
    FinishTheLesson(player);

    // It does not come back.
    player.Restart();
    player.EnterTheGame();
    player.Wait(5s);
    EXPECT_FALSE(LessonShown());
}

TEST(PlayQuests, AFishAtLevelThreeLeadsToTheFirstExpedition) {
    constexpr int kAllLessonsButTheExpeditions = 0b11100110;
    Player player(Account().Tutorial(11, kAllLessonsButTheExpeditions).Fish(101, 3));
    player.LeaveTheTitle();
    // Back on the field with no window open, the lesson begins.
    player.WaitUntil("the quest button", [&] { return player.CanTap(kMainQuestButton); }, 60s);
    EXPECT_TRUE(player.IsShown(kExpeditionLock));
    player.Screenshot("voyage_locked");
    player.Tap(kMainQuestButton);
    player.WaitFor("UIQuestManageWindow/Close");
    player.Tap("UIQuestManageWindow/Close");
    player.WaitUntil("the expedition lesson", [] { return LessonShown() && Message() > 0; }, 30s);
    EXPECT_EQ(Message(), 1401);
    TapUntil(player, 1601, 80);
    EXPECT_FALSE(player.IsShown(kExpeditionLock));
    EXPECT_TRUE(player.server().Read(player.uid()).tutorial_triggers() & 1 << 3);
    EXPECT_EQ(player.server().Read(player.uid()).expeditions_size(), 1);

    // The reward lesson follows at once, and the tutorial's voyage is back when it claims.
    TapUntil(player, 1606, 40);
    EXPECT_TRUE(player.server().Read(player.uid()).tutorial_triggers() & 1 << 4);
    FinishTheLesson(player);
}

TEST(PlayQuests, TheSecondAreasLessonShowsWhatOpeningItNeeds) {
    Player player(BeforeTheLessonsQuest(eTutoTriggerType::TutoExpand, 4, 403));
    player.LeaveTheTitle();
    ClaimOnTheField(player);
    player.WaitUntil("the second area's lesson", [] { return LessonShown() && Message() > 0; }, 30s);
    EXPECT_EQ(Message(), 1301);
    ConfirmTheLevelAndTheReport(player, eTutoTriggerType::TutoExpand);
    TapUntil(player, 1304, 30);
    EXPECT_TRUE(player.IsShown("UIAreaExpandWindow"));
    TapUntil(player, 1307, 30);
    EXPECT_FALSE(player.IsShown("UIAreaExpandWindow"));
    FinishTheLesson(player);
}

TEST(PlayQuests, TheBoxLessonOpensTheFreeBoxAndLeadsToTheFishBot) {
    Player player(BeforeTheLessonsQuest(eTutoTriggerType::TutoETCGet, 2, 202).Fish(101).Fish(102));
    player.LeaveTheTitle();
    ClaimOnTheField(player);
    player.WaitUntil("the box lesson", [] { return LessonShown() && Message() > 0; }, 30s);
    EXPECT_EQ(Message(), 1501);
    TapUntil(player, 1511, 60);
    EXPECT_TRUE(player.IsShown("UIETCManageWindow"));
    TapUntil(player, 1517, 40);
    FinishTheLesson(player);
    // The free box's purchase marks the lesson done, as the client never reports it.
    EXPECT_TRUE(player.server().Read(player.uid()).tutorial_triggers() & 1 << 5);
}

TEST(PlayQuests, TheDecorationLessonsPlaceADecorationAndTellWhatItDoes) {
    constexpr int kBothDecorationLessons = 1 << 6 | 1 << 7;
    Player player(BeforeTheLessonsQuest(eTutoTriggerType::TutoDecoPlace, 3, 302, 30)
                      .Tutorial(11, 0b11111110 & ~kBothDecorationLessons)
                      .Life(500));
    player.LeaveTheTitle();
    ClaimOnTheField(player);
    player.WaitUntil("the decoration lesson", [] { return LessonShown() && Message() > 0; }, 30s);
    EXPECT_EQ(Message(), 1701);
    ConfirmTheLevelAndTheReport(player, eTutoTriggerType::TutoDecoPlace);
    TapUntil(player, 1703, 30);
    EXPECT_TRUE(player.IsShown("UIObjectShopWindow"));
    TapUntil(player, 1707, 30);
    player.Wait(2s);
    player.Screenshot("drag_a_decoration");

    // The lesson waits for a decoration dragged out of the shop, and closes when its placing begins.
    Handle<Node> cell;
    for (const Handle<Node>& child : player.Find("UIObjectShopWindow/Decorations/Content")->Children()) {
        if (child->IsActiveSelf()) {
            cell = child;
            break;
        }
    }
    ASSERT_TRUE(cell);
    const Vector2 start = Canvas::ScreenBounds(cell).Center();
    player.PressAt(start);
    player.MoveTo(start + Vector2(0, 420), 0.8s);
    player.Release();
    player.WaitFor("UIEditPanelWindow/Confirm", 10s);
    player.WaitUntil("the lesson's close", [] { return !LessonShown(); });

    // Placing it brings the lesson on what decorations do, which ends by itself.
    const int buildings = player.server().Read(player.uid()).buildings_size();
    player.Tap("UIEditPanelWindow/Confirm");
    player.WaitUntil("the decoration effect lesson", [] { return Message() == 1801; }, 20s);
    player.WaitUntil("its end", [] { return !LessonShown(); }, 10s);
    const auto save = player.server().Read(player.uid());
    EXPECT_EQ(save.buildings_size(), buildings + 1);
    EXPECT_TRUE(save.tutorial_triggers() & 1 << 7);
}

}  // namespace
}  // namespace Testing
