#include <gmock/gmock.h>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "features/quests/models/quest_data_model.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/tables/quest_tables.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "platform/canvas/canvas.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/support/player.h"
#include "tests/support/quest_steps.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kDailyButton = "UIFieldRootPageWindow/Btn_DailyQuest/Face";
constexpr const char* kDailyLabel = "UIFieldRootPageWindow/Btn_DailyQuest/Gauge/Label";
constexpr const char* kSideInfo = "UIFieldRootPageWindow/SideInfo";

// Today's daily set, emptied, to run out an hour from now.
auto& TodaysDailySet(Server::User& user) {
    auto& set = *user.save.mutable_daily_quests();
    set.set_id(1);
    set.set_expiry(user.now + 10'000'000LL * 3600);
    set.clear_quests();
    return set;
}

// A player who has finished the tutorial but has no chapter open yet.
Account WithoutAChapter() {
    return Account().Level(2).TutorialsDone().With([](Server::User& user) { user.save.clear_main_quests(); });
}

// The first quest of the prologue done but not claimed.
Account WithTheFirstQuestDone() {
    return Account().Level(2).TutorialsDone().With(
        [](Server::User& user) { user.save.mutable_main_quests()->mutable_quests(0)->set_count(1); });
}

// Every quest of the prologue claimed, its total not yet.
Account WithThePrologueDone() {
    return Account().Level(2).TutorialsDone().With([](Server::User& user) {
        for (auto& quest : *user.save.mutable_main_quests()->mutable_quests()) quest.set_rewarded(true);
    });
}

// Leaves the title and reads the first chapter's dialogue until the server has opened the prologue.
void OpenThePrologueFromTheTitle(Player& player) {
    player.WaitFor("UITitleTouchStartWindow/Touch", 60s);
    player.Tap("UITitleTouchStartWindow/Touch");
    ReadTheDialogue(player);
    player.WaitUntil("the prologue is open",
                     [&] { return player.server().Read(player.uid()).main_quests().id() == 1; });
}

TEST(PlayQuests, TheFirstChapterOpensWithItsDialogueAndTheFieldShowsItsFirstQuest) {
    Player player(WithoutAChapter());
    OpenThePrologueFromTheTitle(player);
    player.WaitFor(kSideInfo, 10s);
    EXPECT_TRUE(player.Sees("Prologue: A Spark in the Stone"));
    EXPECT_TRUE(player.Sees("Collect Life from the stone"));
}

// A chapter just opened is new in the window, on its own row and on each of its quests, until the window closes.
TEST(PlayQuests, AChapterJustOpenedIsMarkedNewOnItsRowAndItsQuestsUntilTheWindowCloses) {
    constexpr const char* kChapterMark = "UIQuestManageWindow/MainQuest/Chapter/New";
    constexpr const char* kQuestMark = "UIQuestManageWindow/MainQuest/SubQuest/New";
    Player player(WithoutAChapter());
    OpenThePrologueFromTheTitle(player);
    player.WaitUntil("the main screen", [&] { return player.CanTap(kMainQuestButton); }, 10s);
    player.Tap(kMainQuestButton);
    player.WaitFor("UIQuestManageWindow/MainQuest/Detail");
    player.Wait(1s);
    player.Screenshot("new chapter");
    EXPECT_TRUE(player.IsShown(kChapterMark));
    EXPECT_TRUE(player.IsShown(kQuestMark)) << "the chapter's quests carry no new mark";
    player.Tap("UIQuestManageWindow/Close");
    player.WaitUntil("the main screen", [&] { return player.CanTap(kMainQuestButton); }, 10s);
    player.Tap(kMainQuestButton);
    player.WaitFor("UIQuestManageWindow/MainQuest/Detail");
    player.Wait(1s);
    EXPECT_FALSE(player.IsShown(kChapterMark));
    EXPECT_FALSE(player.IsShown(kQuestMark));
    player.ExpectInStep();
}

TEST(PlayQuests, AFinishedQuestIsClaimedInTheWindowAndTheNextOneIsSelected) {
    Player player(WithTheFirstQuestDone());
    player.EnterTheField();
    player.Tap(kMainQuestButton);
    player.WaitFor("UIQuestManageWindow/MainQuest/Detail/Claim");
    EXPECT_TRUE(player.Sees("A Spark in the Stone"));
    EXPECT_TRUE(player.Sees("Collect Life from the stone"));
    player.Tap("UIQuestManageWindow/MainQuest/Detail/Claim");
    // The claim's experience waits for its result to close. A reply that comes meanwhile, such as a finished
    // building's, brings the server's experience, the claim's included, and that stays.
    player.WaitFor("UIItemresultWindow/Next", 20s);
    player.server().WithUser(player.uid(), [](Server::User& user) { user.Give(Server::kExp, 1); });
    const auto save = player.server().Read(player.uid());
    Game::UserAccountSys()->CheckLevelupPacket(save.level());
    Game::UserAccountSys()->SetExp(false, true, {}, static_cast<int>(save.exp()));
    TakeTheRewards(player);
    EXPECT_TRUE(player.server().Read(player.uid()).main_quests().quests(0).rewarded());
    player.WaitUntil("the next quest is selected", [&] { return player.Sees("Bring 1 fish to life"); });
    EXPECT_TRUE(player.IsShown("UIQuestManageWindow/MainQuest/Detail/Claim/Cover"));

    // A quest that is not done yet only says so.
    player.Wait(7s);
    player.Tap("UIQuestManageWindow/MainQuest/Detail/Claim");
    EXPECT_TRUE(player.Sees("This quest is not finished yet."));
}

// The quest after a claimed one opens with an animation, and its claim waits for it, even when it is done already.
TEST(PlayQuests, TheNextQuestDoneAlreadyCanBeClaimedOnlyOnceItHasOpened) {
    constexpr const char* kClaim = "UIQuestManageWindow/MainQuest/Detail/Claim";
    Player player(Account().Level(2).TutorialsDone().With([](Server::User& user) {
        for (const int quest : {0, 1}) user.save.mutable_main_quests()->mutable_quests(quest)->set_count(1);
    }));
    player.EnterTheField();
    player.Tap(kMainQuestButton);
    player.WaitFor(kClaim);
    player.Tap(kClaim);
    TakeTheRewards(player);
    player.WaitUntil("the next quest is selected", [&] { return player.Sees("Bring 1 fish to life"); });
    player.Screenshot("next quest opening");
    EXPECT_TRUE(player.IsShown(std::string(kClaim) + "/Cover")) << "the claim is open while the quest opens";
    player.Wait(7s);
    EXPECT_FALSE(player.IsShown(std::string(kClaim) + "/Cover"));
    player.Tap(kClaim);
    TakeTheRewards(player);
    EXPECT_TRUE(player.server().Read(player.uid()).main_quests().quests(1).rewarded());
    player.ExpectInStep();
}

// A gain still flying to its counter when a quest's reward comes is cut short by the reward's popup, which frees the
// flying icons; the reward redraws the counters, so the bar does not stay short by what was in the air.
TEST(PlayQuests, AQuestsRewardLeavesNoCounterShortOfAGainThatWasStillFlying) {
    Player player(WithTheFirstQuestDone());
    player.EnterTheField();
    player.WaitFor(kQuestClaim, 10s);
    player.Wait(3s);
    // Clean that a newly placed decoration brings, on its way to the counter as the claim is tapped.
    const auto account = Game::UserAccount();
    const int clean = account->buildingClean;
    Game::UserAccountSys()->SetEnvironmentData(Game::Define_UI::eMenu::UpdateBuildingClean, clean + 5, true);
    player.Tap(kQuestClaim);
    TakeTheRewards(player);
    player.Wait(5s);
    const std::string shown = player.Text("UIUserDataWindow/Btn_Clean");
    Game::UIFieldRootPageWindow::GetInstance()->GetUserDataWindow()->UpdateUserDataUI();
    player.Step(1);
    EXPECT_EQ(shown, player.Text("UIUserDataWindow/Btn_Clean"));
    // The decoration was the client's alone: the server's totals stand at the end.
    account->SetBuildingClean(clean);
}

TEST(PlayQuests, TheChapterTotalBringsTheNextChaptersDialogue) {
    Player player(WithThePrologueDone());
    player.EnterTheField();
    player.Tap(kMainQuestButton);
    player.WaitFor("UIQuestManageWindow/MainQuest/Detail/Claim");
    player.Tap("UIQuestManageWindow/MainQuest/Detail/Claim");
    TakeTheRewards(player);
    player.WaitUntilGone("UIQuestManageWindow/MainQuest", 10s);
    ReadTheDialogue(player);
    player.WaitUntil("chapter 1 is open", [&] { return player.server().Read(player.uid()).main_quests().id() == 2; });
    player.WaitUntil("the field shows it", [&] { return player.Sees("Chapter 1: The Reef Wakes"); });
}

TEST(PlayQuests, AQuestClaimedOnTheFieldLeadsToTheNext) {
    Player player(WithTheFirstQuestDone());
    player.EnterTheField();
    player.WaitFor(kQuestClaim, 10s);
    player.Screenshot("QuestMenu");
    player.Tap(kQuestClaim);
    TakeTheRewards(player);
    EXPECT_TRUE(player.server().Read(player.uid()).main_quests().quests(0).rewarded());
    player.WaitUntil("the next quest shows", [&] { return player.Sees("Bring 1 fish to life"); });
    // Its go-to button leads to the recipes.
    player.Tap(kQuestGoTo);
    player.WaitFor("UIRecipeSelectWindow");
}

TEST(PlayQuests, TheGoToButtonOpensTheStoneWhoseLifeFinishesTheQuest) {
    Player player(Account().Level(2).TutorialsDone());
    player.EnterTheField();
    player.WaitFor(kQuestGoTo, 10s);
    player.Tap(kQuestGoTo);
    player.WaitFor("UIStoneHudWindow/Title", 10s);
    // Opening the stone collects the Life it has made.
    player.TapText("×");
    player.WaitUntilGone("UIStoneHudWindow/Title");
    player.WaitFor(kQuestClaim, 10s);
    EXPECT_TRUE(player.Sees("Collect Life from the stone 1 / 1"));
    player.Tap(kQuestClaim);
    TakeTheRewards(player);
    EXPECT_TRUE(player.server().Read(player.uid()).main_quests().quests(0).rewarded());
}

// No quest of the game's tables leads to the view yet, so the first quest's link is turned to it for the while.
TEST(PlayQuests, AQuestThatLeadsToTheViewEntersTheWatchModeAsThePhotoButtonDoes) {
    Player player(Account().Level(2).TutorialsDone());
    player.EnterTheField();
    player.WaitFor(kQuestGoTo, 10s);
    const int quest = Game::UserDB()->questModel->GetCurSubQuestID(Game::Define_UI::eQuestChapterType::Main);
    const auto row = Game::Framework::RequireTable<Game::Quest_Table>()->GetData(quest);
    ASSERT_TRUE(row);
    const auto link = row->Quest_Link_Type;
    row->Quest_Link_Type = Game::eQuestLinkType::Camera;
    player.Tap(kQuestGoTo);
    player.WaitFor("UIWatchModeWindow/Top/Close", 10s);
    EXPECT_TRUE(Game::UserDB()->account->IsViewingMode);
    EXPECT_FALSE(player.IsShown(kMainQuestButton)) << "the main screen's buttons stayed under the view";
    player.Tap("UIWatchModeWindow/Top/Close");
    player.Step(90);
    row->Quest_Link_Type = link;
    EXPECT_FALSE(Game::UserDB()->account->IsViewingMode);
    player.WaitUntil("the main screen", [&] { return player.CanTap(kMainQuestButton); }, 10s);
    player.ExpectInStep();
}

// The quests of a chapter before this one claimed, so that it is the current one.
Account AtQuest(int chapter, int quest) {
    return Account().Level(5).TutorialsDone().Chapter(chapter).With([quest](Server::User& user) {
        for (auto& progress : *user.save.mutable_main_quests()->mutable_quests()) {
            if (progress.id() < quest) progress.set_rewarded(true);
        }
    });
}

TEST(PlayQuests, TheGoToButtonOpensTheWindowWhereTheQuestIsDone) {
    const std::tuple<int, int, const char*> cases[] = {
        {2, 204, "UIObjectShopWindow"}, {3, 301, "UIBuildingWindow"}, {3, 302, "UIBuildingWindow"},
        {4, 401, "UICommunityWindow"},  {4, 402, "UIStoneHudWindow"}, {4, 403, "UIWorldMapWindow"},
        {5, 501, "UIAreaExpandWindow"},
    };
    for (const auto& [chapter, quest, window] : cases) {
        Player player(AtQuest(chapter, quest));
        player.EnterTheField();
        player.WaitFor(kQuestGoTo, 10s);
        player.Tap(kQuestGoTo);
        player.WaitUntil(std::string("the window ") + window, [&] { return player.IsShown(window); }, 10s);
    }
}

// The quest window's Go To closes the window and then leads on: the main screen comes back with the window's closing,
// and the shop that the quest leads to then covers it as it does when opened from the field.
TEST(PlayQuests, TheQuestWindowsGoToLeavesTheShopItOpensOverAClearScreen) {
    Player player(AtQuest(2, 204));
    player.EnterTheField();
    player.WaitFor(kMainQuestButton, 10s);
    player.Tap(kMainQuestButton);
    player.WaitFor("UIQuestManageWindow/MainQuest/Detail/GoTo", 10s);
    player.Tap("UIQuestManageWindow/MainQuest/Detail/GoTo");
    player.WaitFor("UIObjectShopWindow", 10s);
    player.Wait(1s);
    player.Screenshot("shop from the quest window");
    EXPECT_FALSE(player.IsShown(kMainQuestButton)) << "the main screen's buttons came back over the shop";
    player.ExpectInStep();
}

// Go To while a coral group's window is up still takes the camera to the quest's own coral group and opens its window.
TEST(PlayQuests, TheGoToButtonLeadsOnFromAnObjectWhoseWindowIsUp) {
    Player player(AtQuest(3, 301).Building(3001));
    player.EnterTheField();
    player.WaitFor(kQuestGoTo, 10s);
    Handle<Game::StructureEntity> built;
    for (const auto& each : Game::FieldEntities()->EntitiesOf<Game::StructureEntity>(Game::eEntityType::Building)) {
        const auto model = each->GetModel<Game::BuildingModel>();
        if (model && model->net_Uid != 0 && model->buildingData && model->buildingData->typeID == 3001) built = each;
    }
    ASSERT_TRUE(built);
    player.TapAt(Vector2(Platform::Camera::Main()->WorldToScreenPoint(built->GetNode()->Position())) + Vector2(0, -25));
    player.WaitFor("UIStoneHudWindow", 10s);
    player.Tap(kQuestGoTo);
    player.WaitFor("UIBuildingWindow", 10s);
    EXPECT_TRUE(Game::InputHub()->IsInteractableUI());
}

TEST(PlayQuests, ThreeOfFiveDailyQuestsReadSixtyPercent) {
    Player player(Account().Level(3).TutorialsDone().With([](Server::User& user) {
        auto& set = TodaysDailySet(user);
        for (const int quest : {1001, 1002, 1003, 1004, 1006}) set.add_quests()->set_id(quest);
        for (const int index : {0, 1, 2}) set.mutable_quests(index)->set_rewarded(true);
    }));
    player.EnterTheField();
    EXPECT_EQ(player.Text("UIFieldRootPageWindow/Btn_DailyQuest/Gauge/Label"), "60%");
    player.Tap(kDailyButton);
    player.WaitFor("UIQuestManageWindow/DailyQuest/Slots/Slot0");
    EXPECT_TRUE(player.Sees("Rewards collected: 60%"));
}

TEST(PlayQuests, DailyQuestsAreClaimedInAnyOrderThenTheirBonus) {
    Player player(Account().Level(3).TutorialsDone().With([](Server::User& user) {
        // Today's set, with its second and third quests done.
        auto& set = TodaysDailySet(user);
        for (const int quest : {1001, 1002, 1003}) set.add_quests()->set_id(quest);
        set.mutable_quests(1)->set_count(3);
        set.mutable_quests(2)->set_count(3);
    }));
    player.EnterTheField();
    player.Tap(kDailyButton);
    player.WaitFor("UIQuestManageWindow/DailyQuest/Slots/Slot2");
    EXPECT_TRUE(player.Sees("Today's Tasks"));
    EXPECT_TRUE(player.Sees("No quest in this slot today."));
    player.Tap("UIQuestManageWindow/DailyQuest/Slots/Slot2");
    player.Tap("UIQuestManageWindow/DailyQuest/Detail/Claim");
    TakeTheRewards(player);
    player.Tap("UIQuestManageWindow/DailyQuest/Slots/Slot1");
    player.Tap("UIQuestManageWindow/DailyQuest/Detail/Claim");
    TakeTheRewards(player);
    const auto daily = player.server().Read(player.uid()).daily_quests();
    EXPECT_FALSE(daily.quests(0).rewarded());
    EXPECT_TRUE(daily.quests(1).rewarded());
    EXPECT_TRUE(daily.quests(2).rewarded());
    player.WaitUntil("two of three read 67%", [&] { return player.Sees("Rewards collected: 67%"); });

    // The bonus waits for the last one.
    player.Tap("UIQuestManageWindow/DailyQuest/Head/TakeBonus");
    EXPECT_TRUE(player.Sees("Finish every daily quest to take the bonus."));
}

// A daily quest that was ready swells its icon; once claimed, the icon is back at its size and stays there.
TEST(PlayQuests, AClaimedDailyQuestsIconStopsSwellingAtItsOwnSize) {
    Player player(Account().Level(3).TutorialsDone().With([](Server::User& user) {
        auto& set = TodaysDailySet(user);
        for (const int quest : {1001, 1002}) set.add_quests()->set_id(quest);
        set.mutable_quests(1)->set_count(3);
    }));
    player.EnterTheField();
    player.Tap(kDailyButton);
    constexpr const char* kIcon = "UIQuestManageWindow/DailyQuest/Slots/Slot1/Icon";
    player.WaitFor(kIcon);
    player.WaitUntil("the ready quest's icon swells", [&] { return player.Find(kIcon)->LocalScale().x > 1.05f; });
    player.Tap("UIQuestManageWindow/DailyQuest/Slots/Slot1");
    player.Tap("UIQuestManageWindow/DailyQuest/Detail/Claim");
    TakeTheRewards(player);
    player.WaitUntil("the claimed quest reads complete",
                     [&] { return player.IsShown("UIQuestManageWindow/DailyQuest/Slots/Slot1/Texts/Complete"); });
    for (int frame = 0; frame < 40; ++frame) {
        player.Step();
        const auto scale = player.Find(kIcon)->LocalScale();
        ASSERT_TRUE(scale.x == 1 && scale.y == 1) << "the icon is at " << scale.x << " after " << frame << " frames";
    }
    player.Screenshot("ClaimedDailyQuest");
    EXPECT_TRUE(player.server().Read(player.uid()).daily_quests().quests(1).rewarded());
}

TEST(PlayQuests, AfterTheRenewalTimeTheDailyButtonFetchesANewSet) {
    Player player(Account().Level(3).TutorialsDone());
    player.EnterTheField();
    const int64_t expiry = player.server().Read(player.uid()).daily_quests().expiry();
    EXPECT_GT(expiry, 0);
    player.SkipTime(25h);
    player.Wait(2s);
    player.Tap(kDailyButton);
    player.WaitFor("UIQuestManageWindow/DailyQuest/Slots/Slot0");
    EXPECT_GT(player.server().Read(player.uid()).daily_quests().expiry(), expiry);
}

// A day whose bonus was taken hides the daily button; the renewal brings it back at 0 %, to fetch the new set.
TEST(PlayQuests, TheDailyButtonHiddenByATakenBonusComesBackWhenTheSetRenews) {
    Player player(Account().Level(3).TutorialsDone().With([](Server::User& user) {
        auto& set = TodaysDailySet(user);
        for (const int quest : {1001, 1002, 1003}) {
            auto& progress = *set.add_quests();
            progress.set_id(quest);
            progress.set_rewarded(true);
        }
        set.set_rewarded(true);
    }));
    player.EnterTheField();
    EXPECT_FALSE(player.IsShown(kDailyButton));
    const int64_t expiry = player.server().Read(player.uid()).daily_quests().expiry();
    // To a moment before the set runs out, so that its renewal is seen as it comes: sparks burst from the button.
    const int64_t left = Game::QuestSystem::Get()->GetDailyQuestUpdateRemainTime() / 10'000'000;
    player.SkipTime(std::chrono::seconds(left - 2));
    player.WaitUntil(
        "the sparks",
        [&] {
            const auto sparks = player.Get<Platform::ParticleSystem>("UIFieldRootPageWindow/Btn_DailyQuest");
            return sparks && sparks->GetNode()->IsActiveInHierarchy() && sparks->IsPlaying();
        },
        10s);
    player.Step(8);
    player.Screenshot("daily button back");
    player.WaitUntil("the daily button is back", [&] { return player.CanTap(kDailyButton); }, 10s);
    EXPECT_EQ(player.Text("UIFieldRootPageWindow/Btn_DailyQuest/Gauge/Label"), "0%");
    player.Tap(kDailyButton);
    player.WaitFor("UIQuestManageWindow/DailyQuest/Slots/Slot0", 10s);
    EXPECT_GT(player.server().Read(player.uid()).daily_quests().expiry(), expiry);
    player.ExpectInStep();
}

// One of today's three daily quests claimed, which the button reads as 34 %.
Account WithADailySetAThirdClaimed() {
    return Account().Level(5).TutorialsDone().With([](Server::User& user) {
        auto& set = TodaysDailySet(user);
        for (const int quest : {1001, 1002, 1003}) set.add_quests()->set_id(quest);
        set.mutable_quests(0)->set_rewarded(true);
    });
}

// Once the day has turned the button reads the new set, which has nothing claimed, and its tap fetches that set.
void ExpectTheNewSetOnTheDailyButton(Player& player, int64_t oldExpiry) {
    // Every reply redraws the button, as it may change the button's red dot; the ranking's comes after the turn.
    player.Wait(3s);
    player.Tap("UIFieldRootPageWindow/Btn_Rank");
    player.WaitUntil("the ranking", [&] { return player.CanTap("UIRankingWindow/Rewards"); });
    player.Back();
    player.WaitUntil("the daily button", [&] { return player.CanTap(kDailyButton); });
    EXPECT_TRUE(player.IsShown(kDailyLabel));
    EXPECT_EQ(player.Text(kDailyLabel), "0%");
    player.Screenshot("daily button after the turn");
    player.Tap(kDailyButton);
    player.WaitFor("UIQuestManageWindow/DailyQuest/Slots/Slot0", 10s);
    EXPECT_TRUE(player.Sees("Rewards collected: 0%"));
    EXPECT_GT(player.server().Read(player.uid()).daily_quests().expiry(), oldExpiry);
    player.Tap("UIQuestManageWindow/Close");
    player.WaitUntil("the daily button", [&] { return player.CanTap(kDailyButton); });
    EXPECT_EQ(player.Text(kDailyLabel), "0%");
    player.ExpectInStep();
}

TEST(PlayQuests, TheDayTurningOnTheMainScreenLeavesTheDailyButtonReadingTheNewSet) {
    Player player(WithADailySetAThirdClaimed());
    player.EnterTheField();
    EXPECT_EQ(player.Text(kDailyLabel), "34%");
    const int64_t expiry = player.server().Read(player.uid()).daily_quests().expiry();
    player.SkipTime(2h);
    ExpectTheNewSetOnTheDailyButton(player, expiry);
}

TEST(PlayQuests, TheDayTurningOnAFriendsReefLeavesTheDailyButtonReadingTheNewSetBackHome) {
    Player player(WithADailySetAThirdClaimed());
    player.EnterTheField();
    EXPECT_EQ(player.Text(kDailyLabel), "34%");
    const int64_t expiry = player.server().Read(player.uid()).daily_quests().expiry();
    player.Tap("UIFieldRootPageWindow/Btn_Rank");
    player.WaitUntil("the ranking", [&] { return player.CanTap("UIRankingWindow/Rewards"); });
    player.Tap("UIRankingWindow/DecoList/RankLine[0]/Visit");
    player.WaitFor("UIFieldRootPageWindow/VisitButtons/Btn_MyHome");
    player.WaitUntilGone("UIFriendLoadingWindow");
    player.SkipTime(2h);
    player.Wait(2s);
    player.Tap("UIFieldRootPageWindow/VisitButtons/Btn_MyHome");
    player.WaitUntil("home", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); });
    ExpectTheNewSetOnTheDailyButton(player, expiry);
}

// Over the main tab the turn changes nothing that shows; the button under the window reads the new set once it closes.
TEST(PlayQuests, TheDayTurningUnderTheMainQuestTabLeavesTheDailyButtonReadingTheNewSet) {
    Player player(WithADailySetAThirdClaimed());
    player.EnterTheField();
    const int64_t expiry = player.server().Read(player.uid()).daily_quests().expiry();
    player.Tap(kMainQuestButton);
    player.WaitFor("UIQuestManageWindow/MainQuest");
    player.SkipTime(2h);
    player.Wait(2s);
    EXPECT_FALSE(player.IsShown("UISystemPopup"));
    player.Tap("UIQuestManageWindow/Close");
    ExpectTheNewSetOnTheDailyButton(player, expiry);
}

// Opens the daily tab from the field's daily button; the end of the set it shows.
int64_t OpenTheDailyTab(Player& player) {
    player.EnterTheField();
    const int64_t expiry = player.server().Read(player.uid()).daily_quests().expiry();
    player.Tap(kDailyButton);
    player.WaitFor("UIQuestManageWindow/DailyQuest/Slots/Slot0");
    return expiry;
}

TEST(PlayQuests, ADailySetThatRenewsWhileItsTabIsShownClosesTheWindowOnConfirmation) {
    Player player(Account().Level(3).TutorialsDone());
    const int64_t expiry = OpenTheDailyTab(player);
    EXPECT_TRUE(player.Sees("New quests in"));
    player.SkipTime(25h);
    player.WaitFor("UISystemPopup/Confirm", 10s);
    EXPECT_TRUE(player.Sees("Your daily quests have been renewed."));
    player.Tap("UISystemPopup/Confirm");
    player.WaitUntilGone("UIQuestManageWindow/DailyQuest", 10s);
    // The button asks for the new set before it opens the tab again.
    player.WaitUntil("the daily button is usable", [&] { return player.CanTap(kDailyButton); });
    player.Tap(kDailyButton);
    player.WaitFor("UIQuestManageWindow/DailyQuest/Slots/Slot0");
    EXPECT_GT(player.server().Read(player.uid()).daily_quests().expiry(), expiry);
}

// The back key puts the renewal's notice away without its button, and the tab must not stay on the old set.
TEST(PlayQuests, ADailySetThatRenewsWhileItsTabIsShownClosesTheWindowWhenTheNoticeIsPutAway) {
    Player player(WithADailySetAThirdClaimed());
    const int64_t expiry = OpenTheDailyTab(player);
    EXPECT_TRUE(player.Sees("Rewards collected: 34%"));
    player.SkipTime(2h);
    player.WaitFor("UISystemPopup/Confirm", 10s);
    player.Back();
    player.WaitUntilGone("UIQuestManageWindow/DailyQuest", 10s);
    ExpectTheNewSetOnTheDailyButton(player, expiry);
}

// A family met in full waits for its reward in My Reef: its button says so until the player has looked.
TEST(PlayQuests, MyReefsButtonMarksAFamilyMetInFullUntilItsWindowHasBeenSeen) {
    constexpr const char* kMyReefDot = "UIFieldRootPageWindow/Btn_Storage/Dot";
    Player player(Account().Level(5).TutorialsDone().Fish(101).Fish(102).Fish(103).Fish(104));
    player.EnterTheField();
    player.WaitUntil("the mark", [&] { return player.IsShown(kMyReefDot); }, 10s);
    player.Screenshot("my reef marked");
    player.Tap("UIFieldRootPageWindow/Btn_Storage");
    player.WaitFor("UIObjectManageWindow/FishList");
    player.Tap("UIObjectManageWindow/Close");
    player.WaitUntilGone("UIObjectManageWindow/FishList");
    player.WaitUntil("the main screen", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Storage"); });
    EXPECT_FALSE(player.IsShown(kMyReefDot));
    player.ExpectInStep();
}

TEST(PlayQuests, AReachedAchievementLevelIsPaidAndTheNextShows) {
    Player player(Account().Level(3).TutorialsDone());
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_Achieve");
    player.WaitFor("UIAchievementWindow/Kinds");
    // Level 3 of the player reaches the first level of "Rising Star", which is listed first.
    EXPECT_TRUE(player.Sees("Rising Star Lv. 1"));
    EXPECT_TRUE(player.Sees("3 / 3"));
    const auto cashOf = [&] { return player.server().Read(player.uid()).items().at(2); };
    const int cash = cashOf();
    player.TapText("Claim");
    TakeTheRewards(player);
    EXPECT_EQ(cashOf(), cash + 10);
    player.WaitUntil("the next level shows", [&] { return player.Sees("Rising Star Lv. 2"); });
    EXPECT_TRUE(player.Sees("3 / 6"));
}

TEST(PlayQuests, ARefusedAchievementTakesTheServersCountsAgain) {
    Player player(Account().Level(3).TutorialsDone());
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_Achieve");
    player.WaitFor("UIAchievementWindow/Kinds");
    player.server().Fail(CommonLib::Protocol::ProtocolType::Achievement_Reward,
                         CommonLib::Protocol::eNetworkResult::ACHIEVEMENT_REWARD_NOT_COMPLETED);
    player.TapText("Claim");
    // The list comes again and shows the same level, still to be claimed.
    player.WaitUntil("the list is shown again", [&] { return player.Sees("Rising Star Lv. 1"); });
    EXPECT_EQ(player.server().Read(player.uid()).achievements_size() > 0
                  ? player.server().Read(player.uid()).achievements(0).rewardlevel()
                  : 0,
              0);
    EXPECT_FALSE(player.IsShown("UIItemresultWindow"));
}

// The tracker of a chapter whose first quest is done but not claimed: the quest's own count beside its objective, and
// the chapter's share of claimed quests on the gauge under the chapter's name, where it reads as the chapter's.
void TheTrackerTellsTheQuestsCountFromTheChaptersShare(int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(WithTheFirstQuestDone());
    player.EnterTheField();
    player.WaitFor(kSideInfo, 10s);
    player.Wait(1s);
    player.Screenshot("the tracker");
    EXPECT_TRUE(player.Sees("1 / 1"));
    EXPECT_TRUE(player.Sees("0%"));
    const auto bounds = [&](const std::string& path) {
        return Platform::Canvas::ScreenBounds(player.Find(std::string(kSideInfo) + "/" + path));
    };
    const Platform::Rect name = bounds("ChapterName");
    const Platform::Rect gauge = bounds("Progress");
    const Platform::Rect objective = bounds("Buttons/Objective");
    const auto from = [](const Platform::Rect& r) { return testing::PrintToString(std::pair(r.Min().y, r.Max().y)); };
    // From the top (the screen's y grows upwards): the chapter's name, its gauge, and the quest's objective with its
    // count.
    EXPECT_LE(gauge.Max().y, name.Min().y + 1) << "the chapter's gauge " << from(gauge) << ", its name " << from(name);
    EXPECT_GE(gauge.Min().y, objective.Max().y - 1)
        << "the chapter's gauge " << from(gauge) << " is not above the quest's count " << from(objective);

    // Claimed, the chapter has a third of its quests, and the next quest none of its count.
    player.Tap(std::string(kSideInfo) + "/Buttons/Claim");
    TakeTheRewards(player);
    player.WaitUntil("the next quest", [&] { return player.Sees("Bring 1 fish to life 0 / 1"); });
    EXPECT_TRUE(player.Sees("34%"));
    EXPECT_TRUE(player.CanTap(std::string(kSideInfo) + "/Buttons/GoTo"));
    player.Screenshot("the tracker after the claim");
}

TEST(PlayQuests, TheTrackerTellsTheQuestsCountFromTheChaptersShare) {
    TheTrackerTellsTheQuestsCountFromTheChaptersShare(1280, 720);
}

TEST(PlayQuests, TheTrackerTellsTheQuestsCountFromTheChaptersShareOnAPhonesScreen) {
    TheTrackerTellsTheQuestsCountFromTheChaptersShare(2340, 1080);
}

}  // namespace
}  // namespace Testing
