#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/events/banners/ui_rolling_banner_window.h"
#include "features/events/models/attendance_data_model.h"
#include "features/events/pass/event_pass_cells.h"
#include "features/events/push/local_push.h"
#include "features/fish/windows/recipe/ui_recipe_select_window.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/building_model.h"
#include "features/quests/models/achievement_inst_data.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/util/io.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/image.h"
#include "platform/core/paths.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/device/notifications.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"
#include "platform/text/date_time.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/support/field_steps.h"
#include "tests/support/player.h"
#include "ui/window/popup_manager.h"

namespace Testing {
namespace {

using namespace Game;

Ref<AttendanceDataModel> Attendance() {
    return UserDB()->m_cAttendanceDataModel;
}

void WaitForTheField(Player& player) {
    player.WaitFor("UITitleTouchStartWindow/Touch", 60s);
    player.Tap("UITitleTouchStartWindow/Touch");
}

// The calendar asks whether today counts towards the row, and a video answers yes.
void CountTodayByAdvert(Player& player, int count) {
    player.WaitFor("UIConfirmWindow/Ad");
    player.Tap("UIConfirmWindow/Ad");
    player.WaitUntil("the counted day", [&] { return Attendance()->m_nContinuousCnt == count; }, 30s);
}

TEST(PlayEvents, TheCalendarCountsTheRowAndPaysTodayYesterdayAndTheRow) {
    Player player(Account().Level(5).TutorialsDone().AttendanceDue().Coral(0).AO(0).Cash(0));
    WaitForTheField(player);

    player.WaitFor("UICalendarWindow/Day2", 30s);
    EXPECT_TRUE(player.Sees("Rewards of month 3"));
    CountTodayByAdvert(player, 1);
    EXPECT_TRUE(player.IsShown("UICalendarWindow/Step1/Filled"));

    // Today is the 2nd, and the 1st is yesterday's, which a video pays late.
    player.Tap("UICalendarWindow/Day2");
    TakeTheRewards(player);
    EXPECT_EQ(UserAccount()->userNerovaOrganic, 200);
    EXPECT_TRUE(player.IsShown("UICalendarWindow/Day2/Complete"));

    const int adverts = UserAccount()->adCount;
    player.Tap("UICalendarWindow/Day1");
    player.WaitUntil("yesterday's reward", [&] { return Attendance()->m_isCheckYesterday; }, 30s);
    TakeTheRewards(player);
    EXPECT_EQ(UserAccount()->userCoral, 100);
    EXPECT_EQ(UserAccount()->adCount, adverts - 1);

    // Each new day closes the calendar, and the next start opens it again.
    for (const int count : {2, 3}) {
        player.SkipTime(24h);
        player.WaitFor("UIConfirmWindow/Confirm");
        // Only its one button, whatever the window asked before.
        EXPECT_FALSE(player.IsShown("UIConfirmWindow/Ad"));
        EXPECT_FALSE(player.IsShown("UIConfirmWindow/Cancel"));
        player.Tap("UIConfirmWindow/Confirm");
        player.WaitUntilGone("UICalendarWindow");
        player.Restart();
        WaitForTheField(player);
        CountTodayByAdvert(player, count);
    }
    EXPECT_TRUE(player.Sees("Ready to collect!"));
    const int cash = UserAccount()->userCash;
    player.Tap("UICalendarWindow/Plate");
    TakeTheRewards(player);
    EXPECT_EQ(UserAccount()->userCash, cash + 30);
    EXPECT_TRUE(player.IsShown("UICalendarWindow/Plate/Taken"));
    player.Tap("UICalendarWindow/Close");
    player.WaitUntilGone("UICalendarWindow");
}

// The calendar's day turns at four in the morning, server time, and not at midnight: on the last night of the year its
// today is still the 30th until four, and the 31st from then on.
TEST(PlayEvents, TheCalendarsTodayTurnsAtFourInTheMorningOnTheLastDayOfTheYear) {
    const struct {
        int hour;
        int today;
    } kCases[] = {{0, 30}, {3, 30}, {4, 31}, {23, 31}};
    for (const auto& at : kCases) {
        SCOPED_TRACE(at.hour);
        Platform::Time::UseVirtualClock(Platform::DateTime(2026, 12, 31, at.hour, 30, 0).Ticks());
        Player player(Account().Level(5).TutorialsDone().AttendanceDue());
        WaitForTheField(player);
        player.WaitFor("UICalendarWindow/Day2", 30s);
        player.Wait(1s);
        EXPECT_TRUE(player.Sees("Rewards of month 12"));
        for (const int day : {30, 31}) {
            EXPECT_EQ(player.IsShown("UICalendarWindow/Day" + std::to_string(day) + "/Today"), day == at.today)
                << "day " << day;
        }
        player.Screenshot("the calendar at " + std::to_string(at.hour) + ":30");
    }
}

// A new account's first day is the first of its row, and no day before it was missed.
TEST(PlayEvents, ANewAccountsCalendarStartsItsRowWithoutAskingAndOffersNoYesterday) {
    Player player(Account().MadeNow().Level(5).TutorialsDone().AttendanceDue());
    WaitForTheField(player);
    player.WaitFor("UICalendarWindow/Day2", 30s);
    player.Wait(1s);
    EXPECT_FALSE(player.IsShown("UIConfirmWindow"));
    EXPECT_TRUE(player.IsShown("UICalendarWindow/Step1/Filled"));
    EXPECT_FALSE(player.IsShown("UICalendarWindow/Day1/Ads"));
    player.Screenshot("a new account's calendar");
}

// The ticket count on yesterday's day follows a ticket spent on the row's question, also when the calendar is opened a
// second time: its count is read once the calendar has written the reply's tickets.
TEST(PlayEvents, ATicketSpentOnTheRowLowersTheCountOnYesterdaysDay) {
    constexpr int kAdTicket = 301;
    Player player(Account().Level(5).TutorialsDone().AttendanceDue().AdViews(5).Item(kAdTicket, 2));
    WaitForTheField(player);
    player.WaitFor("UICalendarWindow/Day2", 30s);
    // Put off: the question comes again with the calendar.
    player.WaitFor("UIConfirmWindow/Close", 30s);
    player.Tap("UIConfirmWindow/Close");
    player.WaitUntilGone("UIConfirmWindow");
    player.Tap("UICalendarWindow/Close");
    player.WaitUntilGone("UICalendarWindow");
    player.Wait(1s);

    player.Tap("UIFieldRootPageWindow/Btn_Attendance");
    player.WaitFor("UIConfirmWindow/Ad", 30s);
    EXPECT_EQ(player.Text("UICalendarWindow/Day1/AdSkip/Count"), "×2");
    player.Tap("UIConfirmWindow/Ad");
    player.WaitUntil("the counted day", [&] { return Attendance()->m_nContinuousCnt == 1; }, 30s);
    player.Step(1);
    EXPECT_TRUE(player.IsShown("UICalendarWindow/Day1/AdSkip/Count"));
    EXPECT_EQ(player.Text("UICalendarWindow/Day1/AdSkip/Count"), "×1");
    player.Screenshot("yesterday's ticket count after the row's question");
    EXPECT_EQ(player.server().Read(player.uid()).items().at(kAdTicket), 1);
    player.ExpectInStep();
}

TEST(PlayEvents, DecliningTheQuestionUsesUpTheDayAndKeepsTheRow) {
    Player player(Account().Level(5).TutorialsDone().AttendanceDue());
    WaitForTheField(player);
    player.WaitFor("UIConfirmWindow/Cancel", 30s);
    player.Tap("UIConfirmWindow/Cancel");
    player.WaitUntil("the answer", [&] { return Attendance()->m_lLastUpdateTicksContinuous > 0; });
    EXPECT_EQ(Attendance()->m_nContinuousCnt, 0);
    // The client counts every answer to the step as an advert watched, and the server counts it as the client does.
    const auto save = player.server().Read(player.uid());
    const auto watched = UserAccount()->AchievementDic.Get(eAchievementType::Watch_Ad);
    ASSERT_TRUE(watched);
    for (const auto& trophy : save.achievements()) {
        if (trophy.type() == static_cast<int>(eAchievementType::Watch_Ad)) EXPECT_EQ(trophy.count(), watched->count());
    }
    player.Tap("UICalendarWindow/Close");
    player.WaitUntilGone("UICalendarWindow");

    // Answered for today, the calendar opens without asking again, as today's reward is still to take.
    player.Restart();
    WaitForTheField(player);
    player.WaitFor("UICalendarWindow/Day2", 30s);
    player.Wait(1s);
    EXPECT_FALSE(player.IsShown("UIConfirmWindow"));
}

// The options open from the settings of the player's own profile.
void OpenTheOptions(Player& player) {
    player.WaitUntil("the main buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
    player.Tap("UIFieldRootPageWindow/Btn_Profile");
    player.WaitUntil("the profile", [&] { return player.CanTap("UIAccountProfileWindow/Setting"); });
    player.Tap("UIAccountProfileWindow/Setting");
    player.Tap("UIAccountProfileWindow/Settings/Options");
    player.WaitFor("UIOptionWindow/ShowSetting");
}

TEST(PlayEvents, AGoodCouponPaysOutAndABadOneOnlyGivesTheErrorPopup) {
    Player player(Account().Level(5).TutorialsDone().Cash(0));
    WaitForTheField(player);
    OpenTheOptions(player);
    player.Tap("UIOptionWindow/ShowSetting");
    player.Tap("UIOptionWindow/SettingBoard/Coupon");

    player.Type("UICouponNumberWindow/Code", "NOSUCHCODE");
    player.Tap("UICouponNumberWindow/Send");
    player.WaitUntil("the refusal", [&] { return player.Sees("There is no such coupon"); });
    player.TapText("OK");
    EXPECT_TRUE(player.IsShown("UICouponNumberWindow"));

    player.Type("UICouponNumberWindow/Code", "WEL🎁COME");
    EXPECT_EQ(player.Text("UICouponNumberWindow/Code"), "WELCOME");
    player.Tap("UICouponNumberWindow/Send");
    TakeTheRewards(player);
    EXPECT_EQ(UserAccount()->userCash, 30);
    EXPECT_FALSE(player.IsShown("UICouponNumberWindow"));

    player.Tap("UIOptionWindow/SettingBoard/Coupon");
    player.Type("UICouponNumberWindow/Code", "WELCOME");
    player.Tap("UICouponNumberWindow/Send");
    player.WaitUntil("the refusal", [&] { return player.Sees("already been used"); });
    player.TapText("OK");
    EXPECT_EQ(UserAccount()->userCash, 30);
}

// Three login banners that roll every two seconds, and the event banners of the content.
void ServeLoginBanners(Player& player) {
    std::string list = "[";
    for (const int seq : {31, 32, 33}) {
        const std::string picture = fmt::format("\"{}nrvwimage/banner/{}.png\"", player.server().Url(), seq);
        list += fmt::format(R"({{"seq": {}, "type": 1, "os": 1, "exposure": 4, "banner_location": 1,
            "rolling_sequence": {}, "rolling_term": 2, "start_time": "2020-01-01T00:00:00",
            "end_time": "9999-01-01T00:00:00", "kr_img_url": {}, "us_img_url": {}}},)",
                            seq, seq, picture, picture);
    }
    list += R"({"seq": 11, "type": 51, "os": 1, "exposure": 1, "click_move": 51, "banner_exposure_order": 2,
        "start_time": "2020-01-01T00:00:00", "end_time": "9999-01-01T00:00:00",
        "kr_icon_url": ""}])";
    player.server().ServeInstead("/nw/dev//banner.json", {200, list});
}

Handle<UIRollingBannerWindow> RollingBanners() {
    return FindWindow("UIRollingBannerWindow").As<UIRollingBannerWindow>();
}

int ShownBanner() {
    const auto window = RollingBanners();
    return window ? window->loginJsonDatas.at(window->currIndex)->seq : 0;
}

TEST(PlayEvents, TheLoginBannersRollAndOneStaysHiddenUntilFourTheNextMorning) {
    Player player(Player::FreshDevice{});
    ServeLoginBanners(player);
    player.server().Seed(Account().Level(5).TutorialsDone().AttendanceDue(), Platform::Device::UniqueId());
    player.EnterTheGame();

    player.WaitFor("UIRollingBannerWindow/NoMoreView", 30s);
    player.Screenshot("UIRollingBannerWindow");
    EXPECT_EQ(ShownBanner(), 31);
    player.WaitUntil("the strip to roll", [] { return ShownBanner() == 32; }, 5s);
    player.Screenshot("UIRollingBannerWindow-rolled");
    player.Tap("UIRollingBannerWindow/Right");
    player.WaitUntil("the next banner", [] { return ShownBanner() == 33; }, 2s);

    player.Tap("UIRollingBannerWindow/NoMoreView");
    player.WaitUntil("the banner to go", [] { return RollingBanners()->loginJsonDatas.size() == 2; });
    EXPECT_EQ(ShownBanner(), 31);
    player.Tap("UIRollingBannerWindow/CloseBanner");
    player.WaitFor("UICalendarWindow/Day2", 30s);

    // Hidden at noon on the 2nd, it stays away until four in the morning of the 3rd.
    player.Restart();
    player.EnterTheGame();
    player.WaitFor("UIRollingBannerWindow/NoMoreView", 30s);
    EXPECT_EQ(RollingBanners()->loginJsonDatas.size(), 2u);
    player.SkipTime(15h + 30min);
    player.Restart();
    player.EnterTheGame();
    player.WaitFor("UIRollingBannerWindow/NoMoreView", 30s);
    EXPECT_EQ(RollingBanners()->loginJsonDatas.size(), 2u);
    player.SkipTime(1h);
    player.Restart();
    player.EnterTheGame();
    player.WaitFor("UIRollingBannerWindow/NoMoreView", 30s);
    EXPECT_EQ(RollingBanners()->loginJsonDatas.size(), 3u);
}

// The name of the picture of the banner in sight, once the strip has its cells. A downloaded one is named after the
// banner, and a cell shows a wave until its picture is there.
std::string ShownPicture() {
    const auto window = RollingBanners();
    if (!window || window->rollingBannerItemDatas.size() < 2) return "";
    const auto sprite = window->rollingBannerItemDatas[1]->bg_sprite->GetSprite();
    return sprite ? sprite->Name() : "";
}

// A downloaded picture is kept on the device, and at the next start the banner shows it from the window's first frame.
TEST(PlayEvents, AKeptBannerPictureShowsWithTheFirstFrameOfItsWindow) {
    Player player(Player::FreshDevice{});
    ServeLoginBanners(player);
    player.server().Seed(Account().Level(5).TutorialsDone(), Platform::Device::UniqueId());
    player.EnterTheGame();
    player.WaitUntil("the downloaded picture", [] { return ShownPicture() == "en_31"; }, 30s);

    // Frame by frame, so that the first frame with the strip's cells is the one looked at.
    player.Restart();
    player.EnterTheGameAsFarAsTheField();
    player.WaitUntil(
        "the strip's cells",
        [&] {
            if (player.CanTap("UITitleTouchStartWindow/Touch")) player.Tap("UITitleTouchStartWindow/Touch");
            const auto window = RollingBanners();
            return window && window->rollingBannerItemDatas.size() > 1;
        },
        30s);
    EXPECT_EQ(ShownPicture(), "en_31");
}

// A kept picture cut short, as when the device stopped while writing it, is no picture: the banner downloads it again
// and keeps it whole.
TEST(PlayEvents, ADamagedKeptBannerPictureIsDownloadedAgain) {
    Player player(Player::FreshDevice{});
    ServeLoginBanners(player);
    player.server().Seed(Account().Level(5).TutorialsDone(), Platform::Device::UniqueId());
    player.EnterTheGame();
    player.WaitUntil("the downloaded picture", [] { return ShownPicture() == "en_31"; }, 30s);
    const std::filesystem::path kept = Platform::Paths::PersistentData() / "BannerImage" / "en_31";
    const std::string whole = IO::ReadAllBytes(kept);
    const auto pixels = RollingBanners()->rollingBannerItemDatas[1]->bg_sprite->GetSprite()->GetTexture()->Pixels();
    std::filesystem::resize_file(kept, whole.size() / 2);

    player.Restart();
    player.EnterTheGame();
    player.WaitUntil("the picture downloaded again", [] { return ShownPicture() == "en_31"; }, 30s);
    EXPECT_TRUE(RollingBanners()->rollingBannerItemDatas[1]->bg_sprite->GetSprite()->GetTexture()->Pixels().pixels ==
                pixels.pixels);
    EXPECT_TRUE(IO::ReadAllBytes(kept) == whole);
}

constexpr int kSeaGlass = 202;

// The card of that recipe in the recipe carousel's festival list.
Handle<Node> EventRecipeCard(int recipeID) {
    for (const auto& cell : FindWindow<UIRecipeSelectWindow>()->loopHorizontalScrollRect_Event->Cells()) {
        if (cell->GetComponent<UIRecipeCenterObject>()->recipeCenterContent.tID == recipeID) return cell->Find("Body");
    }
    return nullptr;
}

TEST(PlayEvents, TheEventListLeadsToTheShopTabAndTheEventRecipes) {
    Player player(Account().Level(5).TutorialsDone().Life(300).Coral(20).Item(kSeaGlass, 1));
    WaitForTheField(player);
    player.WaitUntil("the main buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);

    player.Tap("UIFieldRootPageWindow/Btn_Event");
    player.WaitFor("UIEventListWindow/Banner");
    EXPECT_TRUE(player.Sees("Sea gem offers"));
    EXPECT_TRUE(player.Sees("Event fish"));
    player.Tap("UIEventListWindow/Banner");
    player.WaitFor("UICashShopWindow/Tap_Cash");
    player.WaitUntilGone("UIEventListWindow");
    player.Tap("UICashShopWindow/Close");
    player.WaitUntilGone("UICashShopWindow");

    player.Tap("UIFieldRootPageWindow/Btn_Event");
    player.TapText("Event fish");
    player.Tap("UIEventListWindow/Banner");
    player.WaitFor("UIRecipeSelectWindow/EventCards");
    player.WaitUntilGone("UIEventListWindow");
    // The festival's two recipes are everybody's while it runs, and the first of them orders a fish.
    player.Wait(1s);
    player.Screenshot("the festival recipes");
    EXPECT_EQ(player.Text("UIRecipeSelectWindow/FilterTitle"), "Festival recipes");
    EXPECT_EQ(player.Text("UIRecipeSelectWindow/FilterCount"), "2 of 2 open");
    player.Tap(EventRecipeCard(15));
    player.WaitFor("UIRecipeWindow/InputAll");
    EXPECT_FALSE(player.IsShown("UIRecipeWindow/Buy"));
    player.Tap("UIRecipeWindow/InputAll");
    player.Tap("UIRecipeWindow/Confirm");
    player.WaitUntilGone("UIRecipeWindow");
    player.WaitUntil("the order", [&] { return player.server().Read(player.uid()).delivery().recipeid() == 15; });
    EXPECT_TRUE(std::ranges::none_of(player.server().Read(player.uid()).recipes(),
                                     [](const auto& held) { return held.recipeid() == 15; }));

    // The festival's decorations are in the decoration shop's event tab, with the lanterns that pay for them.
    player.Tap("UIFieldRootPageWindow/Btn_Event");
    player.TapText("Festival decorations");
    player.Wait(1s);
    player.Screenshot("the festival's banner");
    player.Tap("UIEventListWindow/Banner");
    player.WaitFor("UIObjectShopWindow/EventMoney0");
    player.WaitUntilGone("UIEventListWindow");
    EXPECT_TRUE(player.Get<Toggle>("UIObjectShopWindow/Tap_EvDeco")->IsOn());
    EXPECT_TRUE(player.Sees("Shell Cottage"));
    player.Tap("UIObjectShopWindow/Close");
    player.WaitUntilGone("UIObjectShopWindow");

    player.Tap("UIFieldRootPageWindow/Btn_Event");
    player.TapText("Voyage rewards");
    player.Tap("UIEventListWindow/Banner");
    player.WaitFor("UIWorldMapWindow/Home", 20s);
}

// The event list's one event, which ends at six in the evening of the first day.
void ServeAnEventEndingTonight(Player& player) {
    const std::string url = player.server().Url() + "nrvwimage/banner/";
    player.server().ServeInstead(
        "/nw/dev//banner.json", {200, fmt::format(R"([{{"seq": 11, "type": 51, "os": 1, "exposure": 1, "click_move": 51,
            "banner_exposure_order": 1, "start_time": "2020-01-01T00:00:00", "end_time": "2026-03-02T18:00:00",
            "kr_img_url": "{0}11.png", "us_img_url": "{0}11.png", "kr_icon_url": "{0}i11.png"}}])",
                                                  url)});
}

TEST(PlayEvents, AnEventThatHasEndedLeavesTheEventListWithNothingToTap) {
    Player player(Player::FreshDevice{});
    ServeAnEventEndingTonight(player);
    player.server().Seed(Account().Level(5).TutorialsDone(), Platform::Device::UniqueId());
    player.EnterTheGame();
    player.WaitUntil("the main buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Event"); }, 60s);
    player.Tap("UIFieldRootPageWindow/Btn_Event");
    player.WaitFor("UIEventListWindow/Banner");
    EXPECT_TRUE(player.Sees("Sea gem offers"));
    EXPECT_FALSE(player.Sees("Event fish"));
    player.Tap("UIEventListWindow/Close");
    player.WaitUntilGone("UIEventListWindow");

    // The button stays until the next start, but the list it opens is empty, and the ended event's banner is gone.
    player.SkipTime(7h);
    player.Tap("UIFieldRootPageWindow/Btn_Event");
    player.WaitFor("UIEventListWindow/Close");
    player.Wait(1s);
    player.Screenshot("UIEventListWindow-empty");
    EXPECT_FALSE(player.Sees("Sea gem offers"));
    EXPECT_FALSE(player.IsShown("UIEventListWindow/Banner"));
    player.Tap("UIEventListWindow/Close");
    player.WaitUntilGone("UIEventListWindow");
    EXPECT_FALSE(FindWindow("UICashShopWindow"));
    player.ExpectInStep();
}

// The lines that the phone's scheduler was given since the last look.
std::vector<std::string> Scheduled() {
    std::ifstream log(Platform::Paths::PersistentData() / Platform::Notifications::kFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        if (const auto at = line.find(" schedule "); at != std::string::npos) lines.push_back(line.substr(at + 10));
    }
    std::filesystem::remove(Platform::Paths::PersistentData() / Platform::Notifications::kFileName);
    return lines;
}

void PauseAndResume(Player& player) {
    Platform::Engine::SetPaused(true);
    player.Step();
    Platform::Engine::SetPaused(false);
    player.Step();
}

TEST(PlayEvents, PausingHandsTheSchedulerItsListBehindTheNotificationSwitches) {
    Player player(Account().Level(5).TutorialsDone().Life(0));
    WaitForTheField(player);
    OpenTheOptions(player);
    player.Wait(2s);
    PauseAndResume(player);
    const auto lists = Scheduled();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_THAT(lists[0], testing::StartsWith("0,"));
    EXPECT_THAT(lists[0], testing::HasSubstr(",Your stone is full of life,Come back and collect it"));

    player.Tap("UIOptionWindow/ShowSetting");
    player.Tap("UIOptionWindow/SettingBoard/PushDetail");
    player.Tap("UIAlarmPopupWindow/FullHeart");
    PauseAndResume(player);
    for (const std::string& list : Scheduled()) EXPECT_THAT(list, testing::Not(testing::HasSubstr("full of life")));

    // The switch is the player's, also after a restart.
    player.Restart();
    WaitForTheField(player);
    EXPECT_FALSE(LocalPush::Get()->IsLocalPushOn(ePushType::FullHeart));
}

// Each switch of the reminders stands for the reminder written beside it, whatever order the rules were added in.
TEST(PlayEvents, EachReminderSwitchTurnsItsOwnReminder) {
    Player player(Account().Level(5).TutorialsDone());
    WaitForTheField(player);
    OpenTheOptions(player);
    player.Tap("UIOptionWindow/ShowSetting");
    player.Tap("UIOptionWindow/SettingBoard/PushDetail");
    const auto push = LocalPush::Get();
    struct Case {
        const char* name;
        ePushType type;
        int parameter;
    };
    for (const Case& row :
         {Case{"Expedition3", ePushType::ExpeditionEnd, 3}, Case{"Expedition4", ePushType::ExpeditionEnd, 4},
          Case{"EtcBoxTime", ePushType::EtcBoxTime, 0}, Case{"RandomShop", ePushType::RendomShopReflash, 0}}) {
        const bool before = push->IsLocalPushOn(row.type, row.parameter);
        player.Tap(std::string("UIAlarmPopupWindow/") + row.name);
        EXPECT_NE(push->IsLocalPushOn(row.type, row.parameter), before) << row.name;
    }
    player.ExpectInStep();
}

void TapTheLandmark(Player& player, int landmarkID) {
    const auto landmark = FieldEntities()->landMarkList.Get(landmarkID);
    ASSERT_TRUE(landmark);
    player.TapInTheField(landmark->GetNode());
}

void OpenTheSecondArea(Player& player) {
    TapTheLandmark(player, 8002);
    player.Tap("UIAreaExpandWindow/Open/Button");
    // The new area's pollutants make the water dirtier, which the game asks about first.
    player.WaitUntil(
        "the open area",
        [&] {
            if (player.CanTap("UIPollutionPopup/OK")) player.Tap("UIPollutionPopup/OK");
            return UserAccount()->openArea == 2;
        },
        30s);
}

TEST(PlayEvents, OpeningAnAreaStartsItsOfferWhoseButtonOutlastsARestartUntilItIsBought) {
    Player player(Account().Level(5).TutorialsDone().Coral(500).Life(1000).Cash(200).AO(0));
    WaitForTheField(player);
    player.WaitUntil("the main buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
    EXPECT_FALSE(player.IsShown("UIFieldRootPageWindow/Btn_TriggerBanner"));
    OpenTheSecondArea(player);
    player.WaitUntil(
        "the offer's button", [&] { return player.IsShown("UIFieldRootPageWindow/Btn_TriggerBanner"); }, 30s);
    // The windows of the opening lead to the offer.
    player.WaitUntil(
        "the offer",
        [&] {
            if (player.CanTap("UIItemresultWindow/Next")) player.Tap("UIItemresultWindow/Next");
            if (player.CanTap("UIGettingRecipeWindow/Ok")) player.Tap("UIGettingRecipeWindow/Ok");
            return player.IsShown("UITrigerBannerPopup/Timer");
        },
        60s);
    EXPECT_TRUE(player.Sees("Ends in 01:59"));
    player.Tap("UITrigerBannerPopup/Close");
    player.WaitUntilGone("UITrigerBannerPopup");

    player.SkipTime(30min);
    player.Restart();
    WaitForTheField(player);
    player.WaitUntil("the main buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
    EXPECT_TRUE(player.IsShown("UIFieldRootPageWindow/Btn_TriggerBanner"));
    EXPECT_THAT(player.Text("UIFieldRootPageWindow/Btn_TriggerBanner/Countdown"), testing::StartsWith("01:29"));
    // An object's action bar stands clear of the countdown.
    player.TapInTheField(FieldEntities()->FindEntityByType(eEntityType::Stone)->GetNode());
    player.WaitFor("UIStoneHudWindow/Title", 10s);
    EXPECT_FALSE(Platform::Canvas::ScreenBounds(player.Find("UIStoneHudWindow/Panel"))
                     .Overlaps(Platform::Canvas::ScreenBounds(
                         player.Find("UIFieldRootPageWindow/Btn_TriggerBanner/Countdown"))));
    player.Tap("UIStoneHudWindow/CloseButton");
    player.WaitUntilGone("UIStoneHudWindow/Title");

    player.Tap("UIFieldRootPageWindow/Btn_TriggerBanner");
    player.Tap("UITrigerBannerPopup/Buy");
    player.WaitFor("UISystemPopup/Cash");
    player.Tap("UISystemPopup/Cash");
    player.WaitUntil("the success message", [&] { return player.Sees("Your purchase has arrived"); });
    player.TapText("OK");
    TakeTheRewards(player);
    player.WaitUntilGone("UITrigerBannerPopup");
    EXPECT_EQ(UserAccount()->userNerovaOrganic, 3000);
    EXPECT_FALSE(player.IsShown("UIFieldRootPageWindow/Btn_TriggerBanner"));
    EXPECT_FALSE(UserAccount()->currTriggerBannerData);
}

constexpr int kPassPoint = 401;

// Buys the premium pass from the open pass window and waits until its offer has gone.
void BuyThePremiumPass(Player& player) {
    player.Tap("UIEventPassWindow/BuyPremium");
    player.WaitFor("UISystemPopup/Cash");
    player.Tap("UISystemPopup/Cash");
    player.WaitUntil("the success message", [&] { return player.Sees("Your purchase has arrived"); });
    player.TapText("OK");
    player.WaitUntilGone("UIEventPassWindow/BuyPremium");
}

TEST(PlayEvents, ThePassPaysAChallengeALevelBoughtPointsAndThePremiumTrack) {
    Player player(Account().Level(5).TutorialsDone().Cash(500).Coral(0));
    WaitForTheField(player);
    player.WaitUntil("the pass's button", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_EventQuest"); }, 60s);
    player.Tap("UIFieldRootPageWindow/Btn_EventQuest");
    player.WaitFor("UIEventPassWindow/Rewards");
    EXPECT_EQ(player.Text("UIEventPassWindow/CurrLevel/Number"), "0");

    // Reaching level 3 is a main challenge that pays 60 points, past level 1 at 50.
    player.Tap("UIEventPassWindow/TabMain");
    player.Screenshot("UIEventPassWindow-challenges");
    player.Tap("UIEventPassWindow/MainQuests/Claim");
    player.WaitUntil("the points", [] { return UserHouse()->GetStoredProductCount(kPassPoint) == 60; });
    player.WaitUntil("the gauge to climb past level 1",
                     [&] { return player.Text("UIEventPassWindow/PointGauge/Label") == "10 / 70"; });
    EXPECT_EQ(player.Text("UIEventPassWindow/CurrLevel/Number"), "1");
    EXPECT_TRUE(player.IsShown("UIEventPassWindow/MainQuests/Claimed"));

    player.Tap("UIEventPassWindow/TabReward");
    player.Drag("UIEventPassWindow/Rewards", {700, 0});
    player.Tap("UIEventPassWindow/Rewards/Normal/Get");
    TakeTheRewards(player);
    EXPECT_EQ(UserAccount()->userCoral, 300);
    EXPECT_TRUE(player.IsShown("UIEventPassWindow/Rewards/Normal/Done"));

    // The row of level 2 sells the 60 missing points at half a gem each.
    player.Tap("UIEventPassWindow/Rewards/BuyPoints");
    player.WaitFor("UISystemPopup/Cash");
    EXPECT_TRUE(player.Sees("30"));
    player.Tap("UISystemPopup/Cash");
    player.WaitUntil("the bought points", [] { return UserHouse()->GetStoredProductCount(kPassPoint) == 120; });
    player.WaitUntil("the gauge to climb", [&] { return player.Text("UIEventPassWindow/CurrLevel/Number") == "2"; });
    EXPECT_EQ(UserAccount()->userCash, 470);

    BuyThePremiumPass(player);
    EXPECT_FALSE(player.IsShown("UIEventPassWindow/Rewards/Premium/Lock"));
    player.Drag("UIEventPassWindow/Rewards", {700, 0});
    const int cash = UserAccount()->userCash;
    player.Tap("UIEventPassWindow/Rewards/Premium/Get");
    TakeTheRewards(player);
    EXPECT_EQ(UserAccount()->userCash, cash + 30);
    player.Tap("UIEventPassWindow/Close");
    player.WaitUntilGone("UIEventPassWindow");
}

// The premium pass bought while the bought points still fill the gauge: the list is drawn anew for the premium track,
// and the window closes all the same.
TEST(PlayEvents, ThePremiumBoughtWhileBoughtPointsFillTheGaugeLeavesAWindowThatCloses) {
    Player player(Account().Level(5).TutorialsDone().Cash(500).Item(kPassPoint, 60));
    WaitForTheField(player);
    player.WaitUntil("the pass's button", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_EventQuest"); }, 60s);
    player.Tap("UIFieldRootPageWindow/Btn_EventQuest");
    player.WaitFor("UIEventPassWindow/Rewards");
    player.Tap("UIEventPassWindow/Rewards/BuyPoints");
    player.WaitFor("UISystemPopup/Cash");
    player.Tap("UISystemPopup/Cash");
    player.WaitUntil("the bought points", [] { return UserHouse()->GetStoredProductCount(kPassPoint) == 120; });
    BuyThePremiumPass(player);
    player.Wait(2s);
    player.Tap("UIEventPassWindow/Close");
    player.WaitUntilGone("UIEventPassWindow", 5s);
    EXPECT_TRUE(player.CanTap("UIFieldRootPageWindow/Btn_EventQuest"));
}

void OpenThePass(Player& player) {
    player.WaitUntil("the pass's button", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_EventQuest"); }, 60s);
    player.Tap("UIFieldRootPageWindow/Btn_EventQuest");
    player.WaitFor("UIEventPassWindow/Rewards");
}

// At the highest level the challenge tabs are covered; the cover goes with its list when the levels show again.
TEST(PlayEvents, TheCoverOfTheChallengesAtTheHighestLevelStaysOnTheirTab) {
    Player player(Account().Level(5).TutorialsDone().Coral(0).Item(kPassPoint, 420));
    WaitForTheField(player);
    OpenThePass(player);
    player.Tap("UIEventPassWindow/TabDaily");
    EXPECT_TRUE(player.IsShown("UIEventPassWindow/DailyMask"));
    player.Tap("UIEventPassWindow/TabMain");
    EXPECT_TRUE(player.IsShown("UIEventPassWindow/MainMask"));
    EXPECT_FALSE(player.IsShown("UIEventPassWindow/DailyMask"));
    player.Tap("UIEventPassWindow/TabReward");
    EXPECT_FALSE(player.IsShown("UIEventPassWindow/MainMask"));
    EXPECT_FALSE(player.Sees("You have reached the highest level of the pass."));
    player.Drag("UIEventPassWindow/Rewards", {2000, 0});
    player.Tap("UIEventPassWindow/Rewards/Normal/Get");
    TakeTheRewards(player);
    EXPECT_EQ(UserAccount()->userCoral, 300);
    player.Tap("UIEventPassWindow/Close");
    player.WaitUntilGone("UIEventPassWindow");
}

TEST(PlayEvents, ASeasonOfThePassEndsWhileItIsOpenAndTheNextStartsFromNothing) {
    Player player(Account().Level(5).TutorialsDone().Item(kPassPoint, 120));
    WaitForTheField(player);
    OpenThePass(player);
    EXPECT_EQ(player.Text("UIEventPassWindow/CurrLevel/Number"), "2");
    // The first season ends as April begins, 29 days and 12 hours after the start of the journey.
    EXPECT_EQ(player.Text("UIEventPassWindow/PassTimer/Time"), "29d 11h");
    player.Tap("UIEventPassWindow/Close");
    player.WaitUntilGone("UIEventPassWindow");

    // Open on its last evening, the window closes at midnight, hours before the daily challenges would change.
    player.SkipTime(29 * 24h + 11h);
    OpenThePass(player);
    EXPECT_THAT(player.Text("UIEventPassWindow/PassTimer/Time"), testing::StartsWith("59m "));
    player.SkipTime(59min);
    player.WaitUntilGone("UIEventPassWindow", 20s);
    OpenThePass(player);
    EXPECT_EQ(player.Text("UIEventPassWindow/CurrLevel/Number"), "0");
    EXPECT_EQ(player.Text("UIEventPassWindow/PointGauge/Label"), "0 / 50");
    EXPECT_EQ(player.Text("UIEventPassWindow/PassTimer/Time"), "29d 23h");
    EXPECT_TRUE(player.IsShown("UIEventPassWindow/BuyPremium"));
    player.Tap("UIEventPassWindow/Close");
    player.WaitUntilGone("UIEventPassWindow");

    // A season that begins while the window is closed opens from the button all the same.
    player.SkipTime(30 * 24h);
    OpenThePass(player);
    EXPECT_EQ(player.Text("UIEventPassWindow/PassTimer/Time"), "30d 23h");
}

TEST(PlayEvents, APremiumPassBoughtAsTheDayTurnedUnderItsConfirmationOpensThePremiumTrack) {
    Player player(Account().Level(5).TutorialsDone().Cash(500));
    WaitForTheField(player);
    OpenThePass(player);
    player.Tap("UIEventPassWindow/BuyPremium");
    player.WaitFor("UISystemPopup/Cash");
    // The day's turn renews the daily challenges and closes the window behind the confirmation.
    player.SkipTime(26h);
    player.WaitUntilGone("UIEventPassWindow");
    player.Tap("UISystemPopup/Cash");
    player.WaitUntil("the success message", [&] { return player.Sees("Your purchase has arrived"); });
    player.TapText("OK");
    OpenThePass(player);
    EXPECT_FALSE(player.IsShown("UIEventPassWindow/BuyPremium"));
    EXPECT_FALSE(player.IsShown("UIEventPassWindow/Rewards/Premium/Lock"));
    player.Tap("UIEventPassWindow/Close");
    player.WaitUntilGone("UIEventPassWindow");
}

// Taps the claim button of the challenge that reads so.
void ClaimChallenge(Player& player, const std::string& list, const std::string& title) {
    Handle<Node> button;
    player.WaitUntil(title, [&] {
        for (const auto& cell : player.Find(list)->GetComponentsInChildren<Item_EvPassChallenge>()) {
            if (cell->data && cell->data->questDesc == title) button = cell->reward_Btn;
        }
        return static_cast<bool>(button);
    });
    player.Tap(button);
}

TEST(PlayEvents, AFinishedChallengeLightsThePassDotUntilItAndTheLevelItReachesAreClaimed) {
    // At level 2 the daily challenge of reaching it is done, and no other.
    Player player(Account().Level(2).TutorialsDone());
    WaitForTheField(player);
    player.WaitUntil("the pass's dot", [&] { return player.IsShown("UIFieldRootPageWindow/Btn_EventQuest/Dot"); }, 60s);
    player.Tap("UIFieldRootPageWindow/Btn_EventQuest");
    player.Tap("UIEventPassWindow/TabDaily");
    player.Screenshot("UIEventPassWindow-daily");
    ClaimChallenge(player, "UIEventPassWindow/DailyQuests", "Reach level 2");
    player.WaitUntil("the points", [] { return UserHouse()->GetStoredProductCount(kPassPoint) == 60; });
    // The points reach level 1, whose reward keeps the dot lit.
    player.Tap("UIEventPassWindow/TabReward");
    player.Drag("UIEventPassWindow/Rewards", {700, 0});
    player.Tap("UIEventPassWindow/Rewards/Normal/Get");
    TakeTheRewards(player);
    player.Tap("UIEventPassWindow/Close");
    player.WaitUntilGone("UIEventPassWindow");
    EXPECT_FALSE(player.IsShown("UIFieldRootPageWindow/Btn_EventQuest/Dot"));
}

// Opens a gift box of the field's pile for an advert and takes what was in it.
void OpenAGiftBoxForAnAdvert(Player& player) {
    player.WaitUntil("the gift box", [] { return bool(PollutionSystem::Get()->FindGiftboxEntity()); }, 20s);
    const auto box = PollutionSystem::Get()->FindGiftboxEntity();
    player.WaitUntil("the idle box", [&] { return box->ActiveState() == Actor::eState::GiftBox_Idle; }, 20s);
    TapTheFieldObject(player, box->GetNode());
    player.Tap("UIStoneHudWindow/Slot_Ad");
    TakeTheRewards(player);
}

// The server kept this player's record of the pass from before the pass had its third challenge, and tells only the
// first two; the third, three videos, counts from nothing all the same.
TEST(PlayEvents, AChallengeThatThePassGainedAfterItsRecordWasKeptCountsFromNothingAndIsClaimedOnce) {
    Player player(Account().Level(5).TutorialsDone().AdViews(5).With([](Server::User& user) {
        Server::PassSave& pass = *user.save.mutable_pass();
        pass.set_id(1);
        Server::QuestProgress& reached = *pass.mutable_main()->add_quests();
        reached.set_id(9011);
        reached.set_rewarded(true);
        pass.mutable_main()->add_quests()->set_id(9012);
        // Today's challenges are claimed, so that only the videos can light the pass's dot.
        pass.mutable_daily()->set_expiry(user.Tomorrow());
        for (const int quest : {9001, 9002, 9003}) {
            Server::QuestProgress& daily = *pass.mutable_daily()->add_quests();
            daily.set_id(quest);
            daily.set_rewarded(true);
        }
        user.save.mutable_cleaning()->set_gifts(3);
        user.save.mutable_cleaning()->set_gift_time(user.now);
    }));
    player.EnterTheField();
    ASSERT_EQ(player.server().Read(player.uid()).pass().main().quests_size(), 2);
    EXPECT_FALSE(player.IsShown("UIFieldRootPageWindow/Btn_EventQuest/Dot"));
    const auto openTheChallenges = [&] {
        player.Tap("UIFieldRootPageWindow/Btn_EventQuest");
        player.WaitFor("UIEventPassWindow/Rewards");
        player.Tap("UIEventPassWindow/TabMain");
    };
    openTheChallenges();
    EXPECT_THAT(player.Texts("UIEventPassWindow/MainQuests/ChallengeCell[2]"),
                testing::IsSupersetOf({"Watch three videos", "0/3"}));
    player.Tap("UIEventPassWindow/Close");
    player.WaitUntilGone("UIEventPassWindow");

    for (int advert = 0; advert < 3; ++advert) OpenAGiftBoxForAnAdvert(player);
    player.WaitUntil("the pass's dot", [&] { return player.IsShown("UIFieldRootPageWindow/Btn_EventQuest/Dot"); });
    openTheChallenges();
    player.Screenshot("UIEventPassWindow-gained-challenge");
    EXPECT_THAT(player.Texts("UIEventPassWindow/MainQuests/ChallengeCell[2]"),
                testing::IsSupersetOf({"Watch three videos", "3/3"}));
    ClaimChallenge(player, "UIEventPassWindow/MainQuests", "Watch three videos");
    player.WaitUntil("the points", [] { return UserHouse()->GetStoredProductCount(kPassPoint) == 80; });
    player.WaitUntil("the claimed mark",
                     [&] { return player.IsShown("UIEventPassWindow/MainQuests/ChallengeCell[2]/Claimed"); });
    EXPECT_FALSE(player.IsShown("UIEventPassWindow/MainQuests/ChallengeCell[2]/Claim"));
    player.Tap("UIEventPassWindow/Close");
    player.WaitUntilGone("UIEventPassWindow");
}

void WaitForTheMainButtons(Player& player) {
    player.WaitUntil("the main buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
}

TEST(PlayEvents, AFinishedQuestLightsItsDotAtTheReplyAndClaimingItClearsTheDot) {
    Player player(Account().Level(2).TutorialsDone());
    WaitForTheField(player);
    WaitForTheMainButtons(player);
    EXPECT_FALSE(player.IsShown("UIFieldRootPageWindow/Btn_MainQuest/Dot"));
    // Opening the stone collects its Life, which is the first quest of the prologue.
    player.Tap("UIFieldRootPageWindow/SideInfo/Buttons/GoTo");
    player.WaitFor("UIStoneHudWindow/Title", 10s);
    player.TapText("×");
    player.WaitUntilGone("UIStoneHudWindow/Title");
    player.WaitUntil("the quest's dot", [&] { return player.IsShown("UIFieldRootPageWindow/Btn_MainQuest/Dot"); });
    player.Tap("UIFieldRootPageWindow/SideInfo/Buttons/Claim");
    TakeTheRewards(player);
    player.WaitUntil("the dot to go", [&] { return !player.IsShown("UIFieldRootPageWindow/Btn_MainQuest/Dot"); });
}

void OpenTheWorldMap(Player& player) {
    player.Tap("UIFieldRootPageWindow/Btn_Expedition");
    player.WaitUntil("the map", [&] { return player.CanTap("UIWorldMapWindow/Zone102/Picture"); }, 20s);
}

TEST(PlayEvents, AVoyageBackHomeLightsItsDotAtTheNextReplyAndCollectingItClearsTheDot) {
    Player player(Account().Level(10).TutorialsDone().Fish(101, 3).Item(101, 1));
    WaitForTheField(player);
    WaitForTheMainButtons(player);
    OpenTheWorldMap(player);
    player.Tap("UIWorldMapWindow/Zone102/Picture");
    player.WaitUntil("the zone", [&] { return player.CanTap("UIExpeditionHudWindow/Buttons/Send"); });
    player.Tap("UIExpeditionHudWindow/Buttons/Send");
    player.WaitFor("UIExpeditionHudWindow/Fish/List/Cell");
    player.Tap("UIExpeditionHudWindow/Fish/List/Cell");
    player.WaitFor("UIExpeditionSystemWindow/SendButton");
    player.Tap("UIExpeditionSystemWindow/SendButton");
    player.WaitFor("UIWorldMapWindow/Markers/Marker102/Tour");
    player.Tap("UIWorldMapWindow/Home");
    player.WaitUntilGone("UIWorldMapWindow/Home");
    WaitForTheMainButtons(player);
    EXPECT_FALSE(player.IsShown("UIFieldRootPageWindow/Btn_Expedition/Dot"));

    // The voyage is back in ten minutes, which the dot tells at the next reply that the game handles.
    player.SkipTime(11min);
    player.WaitUntil("the voyage's dot", [&] { return player.IsShown("UIFieldRootPageWindow/Btn_Expedition/Dot"); });
    // The server lists the zone from its first voyage on, so the dot also comes back after a restart.
    player.Restart();
    WaitForTheField(player);
    WaitForTheMainButtons(player);
    player.WaitUntil("the voyage's dot", [&] { return player.IsShown("UIFieldRootPageWindow/Btn_Expedition/Dot"); });

    OpenTheWorldMap(player);
    player.Tap("UIWorldMapWindow/Zone102/Picture");
    TakeTheRewards(player);
    player.Tap("UIWorldMapWindow/Home");
    player.WaitUntilGone("UIWorldMapWindow/Home");
    WaitForTheMainButtons(player);
    EXPECT_FALSE(player.IsShown("UIFieldRootPageWindow/Btn_Expedition/Dot"));
}

TEST(PlayEvents, AVoyageSentFromTheFishsOwnActionBarLightsTheDotWhenItIsBack) {
    Player player(Account().Level(10).TutorialsDone().Fish(101, 3).Item(101, 1));
    WaitForTheField(player);
    WaitForTheMainButtons(player);
    player.WaitUntil("the fish's action bar", [&] {
        if (!player.IsShown("UIStoneHudWindow")) player.TapAt(FishOnScreen() - Platform::Vector2(0, 40));
        player.Wait(0.5s);
        return player.CanTap("UIStoneHudWindow/Slot_Tour");
    });
    player.Tap("UIStoneHudWindow/Slot_Tour");
    player.WaitUntil("the start", [&] { return player.server().Read(player.uid()).expeditions_size() == 1; });
    WaitForTheMainButtons(player);
    EXPECT_FALSE(player.IsShown("UIFieldRootPageWindow/Btn_Expedition/Dot"));

    // The first free sea is the kelp forest, back in half an hour; the sea is the player's from the voyage's start,
    // as it is when the fish sets off from the world map, so the dot need not wait for a restart.
    player.SkipTime(31min);
    player.WaitUntil("the voyage's dot", [&] { return player.IsShown("UIFieldRootPageWindow/Btn_Expedition/Dot"); });
}

// Rubs the ready coral tree until it has paid its coral.
void RubTheCoralTree(Player& player) {
    const auto tree = FieldEntities()->landMarkList.Get(8002);
    player.WaitUntil("the ready tree", [&] { return tree->ActiveState() == Actor::eState::LandmarkTimeDone; }, 20s);
    player.TapInTheField(tree->GetNode());
    player.WaitFor("UILandmarkHudWindow/Touch", 20s);
    player.Wait(1s);
    const int coral = UserAccount()->userCoral;
    for (int stroke = 0; stroke < 8 && player.IsShown("UILandmarkHudWindow/Touch"); ++stroke) {
        const Vector2 middle = player.PositionOf("UILandmarkHudWindow/Touch");
        player.DragBetween(middle - Vector2(300, 0), middle + Vector2(300, 0), 0.2s);
    }
    player.WaitUntil("the coral", [&] { return UserAccount()->userCoral > coral; }, 20s);
}

TEST(PlayEvents, TheCoralTreesFirstCoralAsksForARatingOnce) {
    Player player(Account().Level(8).TutorialsDone().Areas(2).Coral(100));
    WaitForTheField(player);
    player.WaitUntil("the main buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
    RubTheCoralTree(player);
    player.WaitUntil("the question", [&] { return player.Sees("Would you rate the game in the store?"); }, 20s);
    player.Tap("UISystemPopup/Cancel");
    player.WaitUntilGone("UISystemPopup");

    // A day later the tree pays again, and asks no more.
    player.SkipTime(25h);
    RubTheCoralTree(player);
    player.Wait(3s);
    EXPECT_FALSE(player.Sees("Would you rate the game in the store?"));
}

TEST(PlayEvents, ALevelWithABannerShowsItAfterTheLevelUpAndItLeadsToTheShop) {
    Player player(Player::FreshDevice{});
    const std::string picture = player.server().Url() + "nrvwimage/banner/21.png";
    player.server().ServeInstead(
        "/nw/dev//banner.json", {200, fmt::format(R"([{{"seq": 21, "type": 51, "os": 1, "exposure": 1, "click_move": 51,
        "trigger_type": 1, "trigger_var": 3, "start_time": "2020-01-01T00:00:00", "end_time": "9999-01-01T00:00:00",
        "kr_img_url": "{0}", "us_img_url": "{0}"}}])",
                                                  picture)});
    // Three points short of level 3, with the prologue's first quest done, which pays five.
    player.server().Seed(Account().Level(2, 32).TutorialsDone().With([](Server::User& user) {
        user.save.mutable_main_quests()->mutable_quests(0)->set_count(1);
    }),
                         Platform::Device::UniqueId());
    player.EnterTheGame();
    player.WaitFor("UIFieldRootPageWindow/SideInfo/Buttons/Claim", 30s);
    player.Tap("UIFieldRootPageWindow/SideInfo/Buttons/Claim");
    WaitForTheLevelUp(player, 30s);
    player.Tap("UILevelupPopup/Confirm");
    player.WaitFor("UIOneBannerWindow/Banner", 10s);
    player.Wait(1s);
    player.Screenshot("UIOneBannerWindow-loaded");
    player.Tap("UIOneBannerWindow/Banner");
    player.WaitFor("UICashShopWindow/Tap_Cash");
    player.WaitUntilGone("UIOneBannerWindow");
}

}  // namespace
}  // namespace Testing
