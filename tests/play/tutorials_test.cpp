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
#include "tests/support/lessons.h"
#include "tests/support/player.h"
#include "tests/support/quest_steps.h"

namespace Testing {
namespace {

using namespace Game;

constexpr const char* kExpeditionLock = "UIFieldRootPageWindow/Btn_Expedition/Lock";

TEST(PlayQuests, ANewPlayerPlaysTheWholeScenarioByMouseAlone) {
    Player player(Player::FreshDevice{});
    StartAsANewPlayer(player);
    EXPECT_EQ(LessonMessage(), 101);
    WakeTheStone(player);
    MoveTheCamera(player);
    OpenTheFirstChapter(player);
    RaiseTheFirstFish(player);
    // The field is free.
    player.WaitUntil("the main screen's buttons", [&] { return player.CanTap(kMainQuestButton); }, 20s);
}

// On a phone's wider screen the frames, the Next areas and the texts still find the controls that they name.
TEST(PlayQuests, ANewPlayerPlaysTheWholeScenarioOnAPhonesScreen) {
    Platform::Screen::SetSize(2340, 1080);
    Player player(Player::FreshDevice{});
    StartAsANewPlayer(player);
    WakeTheStone(player);
    MoveTheCamera(player);
    OpenTheFirstChapter(player);
    RaiseTheFirstFish(player);
    player.WaitUntil("the main screen's buttons", [&] { return player.CanTap(kMainQuestButton); }, 20s);
}

TEST(PlayQuests, ARestartResumesAtTheFirstUnreportedChapter) {
    Player player(Player::FreshDevice{});
    StartAsANewPlayer(player);
    WakeTheStone(player);
    TapTheLessonUntil(player, 202);
    const Vector2 centre = ScreenCentre();
    Teach(player, 202, [&] { player.DragBetween(centre + Vector2(0, 250), centre - Vector2(0, 250)); });
    EXPECT_EQ(LessonMessage(), 203);

    // The camera chapter was left half-way, so it starts again from its first message.
    player.Restart();
    player.EnterTheGame();
    player.WaitUntil("the lesson again", [] { return IsLessonShown() && LessonMessage() > 0; }, 60s);
    EXPECT_EQ(LessonMessage(), 201);
    MoveTheCamera(player);

    player.Restart();
    player.EnterTheGame();
    player.WaitUntil("the lesson again", [] { return IsLessonShown() && LessonMessage() > 0; }, 60s);
    EXPECT_EQ(LessonMessage(), 301);
}

TEST(PlayQuests, AFirstQuestClaimedOutsideTheLessonSkipsItsChapterAndTheFishIsMadeNext) {
    Player player(Account().Tutorial(4, 0).With([](Server::User& user) {
        user.save.mutable_main_quests()->mutable_quests(0)->set_count(1);
        user.save.mutable_main_quests()->mutable_quests(0)->set_rewarded(true);
    }));
    player.LeaveTheTitle();
    player.WaitUntil("the fish lesson", [] { return IsLessonShown() && LessonMessage() == 601; }, 60s);
    WaitForTheReport(player, 5);
    TapTheLessonUntil(player, 605, 20);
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

// The quest's experience raises the level, whose notice comes before the lesson goes on; the lesson reports itself.
void ConfirmTheLevelAndTheReport(Player& player, eTutoTriggerType lesson) {
    player.WaitFor("UILevelupPopup/Confirm");
    player.Tap("UILevelupPopup/Confirm");
    player.WaitUntil("the lesson's report", [&] {
        return player.server().Read(player.uid()).tutorial_triggers() & 1 << static_cast<int>(lesson);
    });
}

TEST(PlayQuests, TheCropFieldsLessonOpensTheFieldAndPlantsByDragging) {
    Player player(BeforeTheLessonsQuest(eTutoTriggerType::TutoFactory, 2, 203).StoneLevel(2));
    player.LeaveTheTitle();
    ClaimOnTheField(player);
    player.WaitUntil("the crop field's lesson", [] { return IsLessonShown() && LessonMessage() > 0; }, 30s);
    EXPECT_EQ(LessonMessage(), 1201);
    TapTheLessonUntil(player, 1211, 60);
    EXPECT_TRUE(player.server().Read(player.uid()).tutorial_triggers() & 1 << 1);
    player.WaitFor("UITutorialWindow/CropItem");
    player.DragBetween(player.PositionOf("UITutorialWindow/CropItem"), ScreenCentre(), 1s);
    player.WaitUntil("the planting's lesson", [] { return LessonMessage() == 1212; });
    FinishTheLesson(player);

    // It does not come back.
    player.Restart();
    player.EnterTheGame();
    player.Wait(5s);
    EXPECT_FALSE(IsLessonShown());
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
    player.WaitUntil("the expedition lesson", [] { return IsLessonShown() && LessonMessage() > 0; }, 30s);
    EXPECT_EQ(LessonMessage(), 1401);
    TapTheLessonUntil(player, 1601, 80);
    EXPECT_FALSE(player.IsShown(kExpeditionLock));
    EXPECT_TRUE(player.server().Read(player.uid()).tutorial_triggers() & 1 << 3);
    EXPECT_EQ(player.server().Read(player.uid()).expeditions_size(), 1);

    // The reward lesson follows at once, and the tutorial's voyage is back when it claims.
    TapTheLessonUntil(player, 1606, 40);
    EXPECT_TRUE(player.server().Read(player.uid()).tutorial_triggers() & 1 << 4);
    FinishTheLesson(player);
}

TEST(PlayQuests, TheSecondAreasLessonShowsWhatOpeningItNeeds) {
    Player player(BeforeTheLessonsQuest(eTutoTriggerType::TutoExpand, 4, 403));
    player.LeaveTheTitle();
    ClaimOnTheField(player);
    player.WaitUntil("the second area's lesson", [] { return IsLessonShown() && LessonMessage() > 0; }, 30s);
    EXPECT_EQ(LessonMessage(), 1301);
    ConfirmTheLevelAndTheReport(player, eTutoTriggerType::TutoExpand);
    TapTheLessonUntil(player, 1304, 30);
    EXPECT_TRUE(player.IsShown("UIAreaExpandWindow"));
    TapTheLessonUntil(player, 1307, 30);
    EXPECT_FALSE(player.IsShown("UIAreaExpandWindow"));
    FinishTheLesson(player);
}

TEST(PlayQuests, TheBoxLessonOpensTheFreeBoxAndLeadsToTheFishBot) {
    Player player(BeforeTheLessonsQuest(eTutoTriggerType::TutoETCGet, 2, 202).Fish(101).Fish(102));
    player.LeaveTheTitle();
    ClaimOnTheField(player);
    player.WaitUntil("the box lesson", [] { return IsLessonShown() && LessonMessage() > 0; }, 30s);
    EXPECT_EQ(LessonMessage(), 1501);
    TapTheLessonUntil(player, 1511, 60);
    EXPECT_TRUE(player.IsShown("UIETCManageWindow"));
    TapTheLessonUntil(player, 1517, 40);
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
    player.WaitUntil("the decoration lesson", [] { return IsLessonShown() && LessonMessage() > 0; }, 30s);
    EXPECT_EQ(LessonMessage(), 1701);
    ConfirmTheLevelAndTheReport(player, eTutoTriggerType::TutoDecoPlace);
    TapTheLessonUntil(player, 1703, 30);
    EXPECT_TRUE(player.IsShown("UIObjectShopWindow"));
    TapTheLessonUntil(player, 1707, 30);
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
    player.WaitUntil("the lesson's close", [] { return !IsLessonShown(); });

    // Placing it brings the lesson on what decorations do, which ends by itself.
    const int buildings = player.server().Read(player.uid()).buildings_size();
    player.Tap("UIEditPanelWindow/Confirm");
    player.WaitUntil("the decoration effect lesson", [] { return LessonMessage() == 1801; }, 20s);
    player.WaitUntil("its end", [] { return !IsLessonShown(); }, 10s);
    const auto save = player.server().Read(player.uid());
    EXPECT_EQ(save.buildings_size(), buildings + 1);
    EXPECT_TRUE(save.tutorial_triggers() & 1 << 7);
}

}  // namespace
}  // namespace Testing
