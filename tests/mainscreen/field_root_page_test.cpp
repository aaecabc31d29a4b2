/*
 * Opens the field's main page in a small scene and drives it as the game would, through button
 * visibility calls, menu events, server replies and taps. Each test calls Open, which loads the
 * scene and returns the page, then changes the shared user data or calls the page and lets screen
 * time pass before it looks at the result. Two kinds of hiding are told apart throughout: a button
 * can be parked under another parent, or stay in place while its whole group slides away. The user
 * data is read when the page is asked to show its buttons, so tests set it first.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "features/events/models/attendance_data_model.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/shop/models/box_data_model.h"
#include "field/entities/models/environment_model.h"
#include "framework/util/io.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_global_panel.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "net/game_network_system.h"
#include "packets/event_packets.h"
#include "platform/assets/resources.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/type.h"
#include "platform/text/date_time.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_fixture.h"
#include "ui/bus/text_noti_system.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/scene/scene_base.h"
#include "ui/scene/scene_loader.h"
#include "ui/text/local_string.h"
#include "ui/window/system/fade_screen.h"

namespace Game {
namespace {

using Define_UI::eMainUIBtns;
using Define_UI::eMenu;

NEROVA_ENUM(eFieldWindow, None);
NEROVA_ENUM(eFieldPage, FieldRoot);
NEROVA_ENUM(eFieldView, None);

// The smallest scene that can carry the page: its start routine activates the work page and only
// then closes the fade, so the page is already there when the screen clears.
class FieldPageScene : public SceneBaseT<FieldPageScene, eFieldWindow, eFieldPage, eFieldView> {
    Routine _OnSceneStartPipeLine() override {
        m_UIWorkPage->SetActivePage();
        Framework::GetSystem<FadeScreen>()->Close();
        co_return;
    }
};
NEROVA_COMPONENT(FieldPageScene);

class FieldRootPage : public WindowFixture {
protected:
    FieldRootPage() {
        // The resource path matches the name that Open loads. Attributes with # point to nodes of
        // this scene, so renaming a node means changing each reference to it. m_AutoActiveChild
        // selects FieldRoot, whose template is the page under test.
        Resources::Provide("scenes/FieldPage.xml", R"(<scene><node name="Field">
          <FieldPageScene m_UIWorkPage="#Pages" m_WindowManager="#"/>
          <UIWindowManager m_AttachTargetObject="#Screen"/>
          <canvas name="Screen"/>
          <node name="Pages"><UIWorkPage m_AttachTarget="#Screen" m_AutoActiveChild="#FieldRoot"/>
            <node name="FieldRoot"><UIWorkPage m_WindowTemplate="Window/Page/UIFieldRootPageWindow"/></node>
          </node>
        </node></scene>)");
        AddGameSystem<UIEventInteractiveSystem>();
        AddGameSystem<TextNotiSystem>();
    }

    // Two seconds cover the loading and the fade. The handle is empty if the page did not come up,
    // so a test that fails right after this call should first be checked here.
    Handle<UIFieldRootPageWindow> Open() {
        Framework::GetSystem<MainSceneLoader>()->LoadSceneAndFadeOut("FieldPage");
        screen.Wait(2s);
        return UIFieldRootPageWindow::GetInstance();
    }

    // A button taken out of the layout is moved below the node BtnPool, so its parent tells more
    // than its visibility: a button that slid away with its group is hidden but not parked.
    bool Parked(const Handle<UIFieldRootPageWindow>& page, eMainUIBtns key) {
        return page->MainUIBtn(key)->Parent()->Name() == "BtnPool";
    }

    // Members are initialised before the constructor's body runs, so the fade and the network
    // system exist before the game systems are added there.
    Ref<FadeScreen> fade = AddSystem<FadeScreen>();
    Handle<GameNetworkSystem> network = AddSystem<GameNetworkSystem, NetworkSystem>();
};

TEST_F(FieldRootPage, TheCountersWaitForTheirTutorialChapters) {
    const auto page = Open();
    ASSERT_TRUE(page);
    page->SetFieldRootBtnVisible(true);
    screen.Wait(1s);
    EXPECT_TRUE(screen.IsShown("Btn_Recipe"));
    EXPECT_FALSE(Parked(page, eMainUIBtns::Life));

    // With -1 no chapter counts as reached. The set is shown again afterwards so that the new
    // chapter is applied; the counters are then parked, while Mail does not wait for one.
    UserDB()->m_cTutorialDataModel->SetLastTutorialChapterID(-1);
    page->SetFieldRootBtnVisible(true);
    EXPECT_TRUE(Parked(page, eMainUIBtns::AO));
    EXPECT_TRUE(Parked(page, eMainUIBtns::Coral));
    EXPECT_FALSE(Parked(page, eMainUIBtns::Mail));

    // Hiding the whole set parks only the side menu; the rest slides away.
    page->SetFieldRootBtnVisible(false);
    // The slide takes time, so the buttons are looked at only after it has ended.
    screen.Wait(1s);
    EXPECT_TRUE(Parked(page, eMainUIBtns::SideMenu));
    EXPECT_FALSE(Parked(page, eMainUIBtns::Life));
    EXPECT_FALSE(page->AllOpen());
    EXPECT_FALSE(screen.CanTap("Btn_Recipe"));
}

TEST_F(FieldRootPage, AskingForSomeAssetButtonsParksTheOthers) {
    const auto page = Open();
    page->SetFieldRootBtnVisible(true);
    // A list keeps what it names and parks the rest, here even Touchlock, which is not a currency.
    page->SetMainUIBtnVisible(true, {eMainUIBtns::Life});
    EXPECT_FALSE(Parked(page, eMainUIBtns::Life));
    EXPECT_TRUE(Parked(page, eMainUIBtns::Cash));
    EXPECT_TRUE(Parked(page, eMainUIBtns::Touchlock));
    // ExceptAsset leaves the counters as they are: Life is not in this list and still stays in
    // place.
    page->SetMainUIBtnVisible(true, {eMainUIBtns::Clean, eMainUIBtns::ExceptAsset});
    EXPECT_FALSE(Parked(page, eMainUIBtns::Life));
}

TEST_F(FieldRootPage, TheCurrenciesComeBackInTheirOrderAfterAWindowShowedSomeOfThem) {
    const auto page = Open();
    // Chapter 99 releases the counters that would otherwise wait for their tutorial, so that all
    // of them take part in the order.
    UserDB()->m_cTutorialDataModel->SetLastTutorialChapterID(99);
    page->SetFieldRootBtnVisible(true);
    screen.Wait(1s);
    const char* order[] = {"Btn_AO", "Btn_Coral", "Btn_Seaweed", "Btn_Life", "Btn_Cash", "UIUserDataWindow/Btn_Shop"};
    const auto expectInOrder = [&] {
        // Starts at 1 because each entry is compared with the one before it; six names give five
        // comparisons.
        for (size_t i = 1; i < std::size(order); ++i)
            EXPECT_LT(screen.PositionOf(order[i - 1]).x, screen.PositionOf(order[i]).x) << order[i];
    };
    expectInOrder();
    // A building window shows four of them, Life first; the reward that follows asks for cash as well.
    page->SetMainUIBtnVisible(true, {eMainUIBtns::Life, eMainUIBtns::AO, eMainUIBtns::Coral, eMainUIBtns::Seaweed});
    EXPECT_TRUE(Parked(page, eMainUIBtns::Cash));
    page->SetMainUIBtnVisible(
        true, {eMainUIBtns::Life, eMainUIBtns::AO, eMainUIBtns::Coral, eMainUIBtns::Seaweed, eMainUIBtns::Cash});
    // Brings back the full set after two partial ones; the positions must now equal the first
    // order again, whatever was parked in between.
    page->SetFieldRootBtnVisible(true);
    screen.Wait(1s);
    expectInOrder();

    // The clean alert stands right of its counter.
    page->GetUserDataWindow()->m_goCleanAlert->SetActive(true);
    EXPECT_TRUE(screen.IsShown("CleanAlert"));
    EXPECT_GT(screen.PositionOf("CleanAlert").x, screen.PositionOf("Btn_Clean").x);

    // The cash shop's button and the clean alert go with the counters when the whole set slides away, and the side
    // menu's fold with the side buttons.
    page->SetFieldRootBtnVisible(false);
    screen.Wait(1s);
    EXPECT_FALSE(screen.CanTap("UIUserDataWindow/Btn_Shop"));
    EXPECT_FALSE(screen.IsShown("CleanAlert"));
    EXPECT_FALSE(screen.CanTap("Btn_FoldSideMenu"));
}

// A landed clean icon that lifts the water out of a warning says so beside its counter for the notice time, one that
// lifts it out of danger says that it is getting cleaner, a worsening says nothing, and a second notice starts the
// time again.
TEST_F(FieldRootPage, TheCleanBubbleTellsOfARecoveryForTheNoticeTime) {
    const auto page = Open();
    UserDB()->m_cTutorialDataModel->SetLastTutorialChapterID(99);
    page->SetFieldRootBtnVisible(true);
    screen.Wait(1s);
    const auto bar = page->GetUserDataWindow();
    const int warning = GameConstant(eConstantType::Clean_Grade_Warning);
    const int danger = GameConstant(eConstantType::Clean_Grade_Danger);
    const std::chrono::seconds notice(GameConstant(eConstantType::EnvironmentNotiTime));
    // The waits below last one second less than the notice, so a notice of one second would leave
    // no time to pass.
    ASSERT_GT(notice, 1s);

    // The arguments are the value before and the value after. A value equal to a limit already
    // belongs to the better grade, so going from warning to warning - 1 is a worsening.
    bar->ShowCleanSpeechBubble(warning, warning - 1);
    EXPECT_FALSE(screen.IsShown("CleanBubble"));
    // This step crosses both limits at once. The bubble speaks only for a rise by one grade, so it
    // must stay hidden.
    bar->ShowCleanSpeechBubble(danger - 1, warning);
    EXPECT_FALSE(screen.IsShown("CleanBubble")) << "straight from danger to clean says nothing";

    bar->ShowCleanSpeechBubble(warning - 1, warning);
    EXPECT_TRUE(screen.Sees("The water is clean again!"));
    EXPECT_TRUE(screen.IsShown("CleanBubbleEffect"));
    screen.Screenshot("clean bubble");
    // With a notice of 5 seconds, the second bubble comes at second 4 and the next check at second
    // 8. The first notice would have ended at 5, so a bubble still shown proves the restart; it
    // ends at 9, and the last wait reaches 10.
    screen.Wait(notice - 1s);
    bar->ShowCleanSpeechBubble(danger - 1, danger);
    EXPECT_TRUE(screen.Sees("The water is getting cleaner."));
    screen.Wait(notice - 1s);
    EXPECT_TRUE(screen.IsShown("CleanBubble")) << "the second notice started the time again";
    screen.Wait(2s);
    EXPECT_FALSE(screen.IsShown("CleanBubble"));
    EXPECT_FALSE(screen.IsShown("CleanBubbleEffect"));
}

// The side column holds eight buttons in the screen's height: each caption hangs clear of the button below, the fold
// stands clear of the cash shop's button above it and the last caption stays on the screen.
TEST_F(FieldRootPage, TheSideColumnsCaptionsKeepClearOfTheButtonsBelowThem) {
    const auto page = Open();
    UserDB()->m_cTutorialDataModel->SetLastTutorialChapterID(99);
    // Listed from top to bottom. The loop and the two separate checks rely on this order, so a new
    // button has to be entered at its place on the screen.
    const char* column[] = {"Btn_FoldSideMenu", "Btn_Mail",  "Btn_Achieve",    "Btn_Attendance",
                            "Btn_Friend",       "Btn_Watch", "Btn_Cameralock", "Btn_Touchlock"};
    // Looks the node up and measures it on each call, so the results follow a change of screen
    // size.
    const auto bounds = [&](const std::string& path) { return Canvas::ScreenBounds(screen.Find(path)); };
    // One screen is 16:9 and the other clearly wider, so the column has to fit at different
    // proportions as well as sizes.
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(2340, 1080)}) {
        Screen::SetSize(width, height);
        page->SetFieldRootBtnVisible(true);
        screen.Wait(1s);
        const std::string where = " at " + std::to_string(width);
        // Screen bounds count upwards from the foot of the screen.
        EXPECT_GT(bounds("UIUserDataWindow/Btn_Shop").Min().y, bounds(column[0]).Max().y) << where;
        // Begins at 2 because the fold at index 0 has no caption check: the first pair is Mail's
        // caption against Btn_Achieve. The last caption has no button below it and is measured
        // against the foot of the screen instead.
        for (size_t i = 2; i < std::size(column); ++i) {
            const std::string caption = std::string(column[i - 1]) + "/Label[0]";
            EXPECT_GT(bounds(caption).Min().y, bounds(column[i]).Max().y) << caption << where;
        }
        EXPECT_GT(bounds("Btn_Touchlock/Label").Min().y, 0) << where;
    }
}

TEST_F(FieldRootPage, TheBoxButtonComesBackWhenTheNextFreeBoxIsReady) {
    const auto page = Open();
    // Even with false the button stays active, and the model is marked as ready.
    page->OnGacahButtonOnOff(false);
    EXPECT_TRUE(page->MainUIBtn(eMainUIBtns::Gacha)->IsActiveSelf());
    EXPECT_TRUE(UserDB()->boxDataModel->isGachaReady);
}

TEST_F(FieldRootPage, OffersOtherWindowsAFullyGreyMaterial) {
    // The material comes with the page, so before the first Open a caller gets an empty handle and
    // has to allow for it.
    EXPECT_FALSE(UIFieldRootPageWindow::GetGrayScaleMaterial());
    Open();
    const auto grey = UIFieldRootPageWindow::GetGrayScaleMaterial();
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->GetFloat("_GrayscaleAmount"), 1);
}

TEST_F(FieldRootPage, DecorationPointsAreToldOnceForEachChange) {
    const auto page = Open();
    UserAccount()->SetUserDecoPoint(40);
    page->CheckDecoPoint();
    screen.Wait(1s);
    EXPECT_TRUE(screen.Sees("Your reef looks lovelier: decoration points went up!"));
    // The check also stores the new total as the previous one, so the next comparison starts from
    // 40.
    EXPECT_EQ(UserAccount()->userPrevDecoPoint, 40);
}

TEST_F(FieldRootPage, WarningsOpenWithTheirCommand) {
    const auto page = Open();
    page->OnFinishLoading();
    screen.Wait(3s);
    page->OnUIMenuEvent(eMenu::Warning_Notenough_Cash, {});
    screen.Wait(1s);
    EXPECT_TRUE(FindWindow("UIWarningWindow"));
    EXPECT_TRUE(screen.Sees(LocalString::Get("AlertPopupNotEnoughCash")));
    // The command that opened the warning also closes it. The window needs a moment to go, hence
    // the wait before the last check.
    page->OnUIMenuCloseEvent(eMenu::Warning_Notenough_Cash, false, {});
    screen.Wait(1s);
    EXPECT_FALSE(FindWindow("UIWarningWindow"));
}

TEST_F(FieldRootPage, TheLocksFlipAndSayWhatTheyDid) {
    Open()->OnFinishLoading();
    screen.Wait(3s);
    // The touch lock concerns the decorations and not the page's own buttons: Btn_Cameralock can
    // still be tapped while it is on.
    screen.Tap("Btn_Touchlock");
    EXPECT_TRUE(UIGlobalPanel::IsTouchBlock());
    EXPECT_TRUE(screen.IsShown("Btn_Touchlock/On"));
    EXPECT_TRUE(screen.Sees("Decorations can no longer be tapped."));
    screen.Tap("Btn_Cameralock");
    // The camera lock works through the global multi-touch setting. The second tap turns it on
    // again and so also restores it for whatever runs next.
    EXPECT_FALSE(Input::MultiTouchEnabled());
    screen.Tap("Btn_Cameralock");
    EXPECT_TRUE(Input::MultiTouchEnabled());
    EXPECT_TRUE(screen.Sees("Zooming with two fingers is on again."));

    screen.Tap("Btn_FoldSideMenu");
    EXPECT_FALSE(screen.IsShown("Btn_Mail"));
    // Folding and unfolding belong to two different buttons; Btn_SideMenu brings back what
    // Btn_FoldSideMenu hid.
    screen.Tap("Btn_SideMenu");
    EXPECT_TRUE(screen.IsShown("Btn_Mail"));
}

TEST_F(FieldRootPage, AttendanceComparesWholeGameDates) {
    // A bare window is enough here, since the test asks only whether the calendar opened and not
    // what it shows.
    Provide("Window/Popup2/UICalendarWindow", R"(<use template="Kit/Window" name="UICalendarWindow"><PopupUI/></use>)");
    const auto page = Open();
    const auto panel = page->GetGlobalPanel();
    // One tick is 100 nanoseconds, so a second has 10000000 of them and a day 864000000000.
    constexpr int64_t kDay = 24LL * 3600 * 10'000'000;
    const int64_t now = ServerNow();
    struct Case {
        int64_t lastCheck;
        bool today, calendar;
    };
    // The same day of the previous month is another day all the same.
    const DateTime today(now);
    // January steps back to December of the year before. The day is capped at 28 so that the date
    // exists in every month: 15 March gives 15 February, and 31 March gives 28 February instead of
    // an invalid date.
    const DateTime monthAgo(today.Month() == 1 ? today.Year() - 1 : today.Year(),
                            today.Month() == 1 ? 12 : today.Month() - 1, std::min(today.Day(), 28), today.Hour(),
                            today.Minute(), today.Second());
    for (const Case& c : {Case{now, true, false}, Case{monthAgo.Ticks(), false, true}, Case{now - kDay, false, true}}) {
        auto reply = MakeRef<AttendanceInfoRecvPacket>();
        reply->Yesterday = 1;
        reply->LastUpdateTicks = c.lastCheck;
        // This and the other fields are the same in all three cases, so only LastUpdateTicks can
        // make the difference.
        reply->ContinueLastUpdateTick = now;
        reply->m_isNeedCheckAutoOpen = true;
        panel->OnAttendanceInfo(reply);
        screen.Step();
        EXPECT_EQ(UserDB()->m_cAttendanceDataModel->m_isCheckToday, c.today);
        EXPECT_EQ(static_cast<bool>(FindWindow("UICalendarWindow")), c.calendar);
        // Without closing the window and waiting, the next round could still find this calendar.
        CloseWindow("UICalendarWindow");
        screen.Wait(1s);
    }
}

TEST_F(FieldRootPage, TheCaptureKeepsTheScreenSizeOfItsCreation) {
    const auto page = Open();
    const int width = Screen::Width();
    const int height = Screen::Height();
    // The screen is halved only for the capture and then set back. A picture sized from the
    // current screen would have half the width and height, so the checks show that the size was
    // fixed when the page was made.
    Screen::SetSize(width / 2, height / 2);
    page->GetGlobalPanel()->ClickScreenShot();
    Screen::SetSize(width, height);
    const auto image = page->GetNode()->Find("UIRoot/Captured")->GetComponent<Image>();
    const auto& picture = image->GetSprite()->GetTexture()->Pixels();
    EXPECT_EQ(picture.width, width);
    EXPECT_EQ(picture.height, height);
    EXPECT_EQ(picture.At(0, 0).a, 255);
}

TEST_F(FieldRootPage, TheDevelopmentBundleHookOpensTheSocialWindowItHolds) {
    const auto panel = Open()->GetGlobalPanel();
    // Declared at the top of the test so that the folder outlives the routine, which reads the
    // archive while the screen is waiting.
    const Testing::TempFolder folder;
    const std::string root = folder.Path().string();
    // The archive holds the folder itself, so the bundle's files start with "templates/".
    const auto templates = std::filesystem::path(root) / "templates/Window/Popup2";
    std::filesystem::create_directories(templates);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file. With a named stream the archive below could be packed from an empty file.
    std::ofstream(templates / "UISocialWindow.xml")
        << R"(<use template="Kit/Window" name="UISocialWindow"><PopupUI/></use>)";
    const std::string archive = root + "/social.zip";
    ASSERT_TRUE(IO::ZipFiles(root + "/templates", archive, "", false));
    panel->developmentBundlePath = archive;
    // StartDownload is a routine that runs on over later frames, so the window can be expected
    // only after the wait.
    panel->StartRoutine(panel->StartDownload());
    screen.Wait(1s);
    EXPECT_TRUE(FindWindow("UISocialWindow"));
}

}  // namespace
}  // namespace Game
