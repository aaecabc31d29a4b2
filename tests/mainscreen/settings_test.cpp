/*
 * Tests the address that a player uses to contact support, and the option window with its boards.
 * The address is built by a static function and compared as a whole string. The window tests tap
 * their way through the boards and check which one is visible, what is saved when the settings
 * board closes, and whether the texts fit in both languages at two screen sizes.
 */
#include <gmock/gmock.h>

#include "bootstrap/config/local_data_manager.h"
#include "bootstrap/config/setting_data_model.h"
#include "mainscreen/settings/ui_game_setting_window.h"
#include "mainscreen/settings/ui_option_window.h"
#include "platform/core/screen.h"
#include "tests/support/window_fixture.h"
#include "ui/bus/text_noti_system.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_toggle.h"

namespace Game {
namespace {

using testing::IsEmpty;

TEST(SupportAddress, CarriesThePlayersDataSafely) {
    struct Case {
        std::string language, contact, world, model, expected;
    };
    // For "ko" the data is appended as a query, with a slash or a question mark added only where
    // the contact lacks one. Spaces are dropped and dots become underscores, so "My Reef.1" turns
    // into "MyReef_1"; after that "&" and "=" are escaped as %26 and %3D, so that a name cannot
    // add parameters. For "en" the result is a mail link whose subject and body are escaped, with
    // %0A for each line break.
    const std::vector<Case> cases = {
        {"ko", "https://cs.example/help", "My Reef.1", "Pixel 7.0",
         "https://cs.example/help/?user_app_id=5&user_name=MyReef_1&server=Live&device_info=Pixel7_0"},
        {"ko", "https://cs.example/", "a&b=c", "X",
         "https://cs.example/?user_app_id=5&user_name=a%26b%3Dc&server=Live&device_info=X"},
        {"ko", "https://cs.example/?", "W", "X",
         "https://cs.example/?user_app_id=5&user_name=W&server=Live&device_info=X"},
        {"en", "help@cs.example", "Reef", "Pixel",
         "mailto:help@cs.example?subject=%5BZuduvavedozadir%5D%20Support%20Team&body=User%20ID%20%3A%205%0ANock%20Name"
         "%20%3A%20Reef%0AServer%20%3A%20Live%0AOS%20%3A%20Linux%0ADevice%20%3A%20Pixel%0AVersion%20%3A%201.0%0A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            UIGameSettingWindow::SupportAddress(c.language, c.contact, 5, c.world, "Live", "Linux", c.model, "1.0"),
            c.expected);
    }
}

class OptionWindow : public WindowFixture {
protected:
    OptionWindow() {
        AddGameSystem<UIEventInteractiveSystem>();
        AddGameSystem<TextNotiSystem>();
        // Loaded before a test opens the window, so that Settings() holds the stored values by
        // then.
        LocalDataManager::Instance()->LoadSettingData();
    }
};

TEST_F(OptionWindow, ShowsOneBoardAtATimeAndStartsWithoutOne) {
    const auto window = ShowWindow<UIOptionWindow>();
    screen.Wait(1s);
    EXPECT_FALSE(screen.IsShown("UIOptionWindow/Boards"));
    screen.Tap("UIOptionWindow/ShowHelp");
    EXPECT_TRUE(screen.IsShown("UIOptionWindow/HelpBoard"));
    EXPECT_FALSE(screen.IsShown("UIOptionWindow/SettingBoard"));
    screen.Tap("UIOptionWindow/ShowReview");
    EXPECT_TRUE(screen.IsShown("UIOptionWindow/ReviewBoard"));
    EXPECT_FALSE(screen.IsShown("UIOptionWindow/HelpBoard"));

    // The review board is still open here, so the next opening also shows that the last board is
    // not remembered.
    window->OnClickClose();
    screen.Wait(1s);
    ShowWindow<UIOptionWindow>();
    screen.Wait(1s);
    EXPECT_FALSE(screen.IsShown("UIOptionWindow/Boards"));
}

TEST_F(OptionWindow, TheSettingsBoardStoresItsSwitchesWhenItCloses) {
    ShowWindow<UIOptionWindow>();
    screen.Wait(1s);
    screen.Tap("UIOptionWindow/ShowSetting");
    screen.Screenshot("SettingsBoard");
    // The switch has to be on at first, as the tap merely flips it and the check for off further
    // down relies on that.
    EXPECT_TRUE(screen.Find("UIOptionWindow/Effects")->GetComponent<NRVWToggle>()->IsOn());
    screen.Tap("UIOptionWindow/Effects");
    EXPECT_TRUE(screen.Sees("Sounds are off."));
    screen.Tap("UIOptionWindow/High");
    // The graphics level changes in memory as soon as it is tapped, before the board is closed.
    EXPECT_EQ(Settings()->graphicLevel, 2);
    screen.Tap("UIOptionWindow/CloseBoard");

    // Loading again replaces the values in memory, so the checks below see what closing the board
    // really stored. The music switch was not touched and must still be on.
    LocalDataManager::Instance()->LoadSettingData();
    EXPECT_FALSE(Settings()->isEffSoundOn);
    EXPECT_TRUE(Settings()->isBgmSoundOn);
    EXPECT_EQ(Settings()->graphicLevel, 2);
    EXPECT_FALSE(Settings()->isFirst);
}

TEST_F(OptionWindow, EveryBoardFitsItsTextsInBothLanguagesAndSizes) {
    const std::vector<std::string> boards = {"ShowSetting", "ShowLanguage", "ShowAlarm",
                                             "ShowHelp",    "ShowReview",   "ShowInfo"};
    for (const auto& [language, width, height] : {std::tuple("en", 1280, 720), std::tuple("ko", 1280, 720),
                                                  std::tuple("en", 2340, 1080), std::tuple("ko", 2340, 1080)}) {
        const std::string where = std::string(language) + "-" + std::to_string(width);
        // Language and size are set before the window is opened, so that it is built with both. If
        // the language cannot be loaded the test stops, since the remaining checks would measure
        // the wrong texts.
        ASSERT_TRUE(LocalString::SetLanguage(language));
        Screen::SetSize(width, height);
        const auto window = ShowWindow<UIOptionWindow>();
        screen.Wait(1s);
        EXPECT_TRUE(screen.Sees(LocalString::Get("UiPopupOptionChoose"))) << where;
        for (const std::string& board : boards) {
            screen.Tap("UIOptionWindow/" + board);
            screen.Step();
            EXPECT_THAT(screen.CutTexts(), IsEmpty()) << board << " " << where;
            screen.Screenshot(board + "-" + where);
        }
        screen.Tap("UIOptionWindow/CloseBoard");
        EXPECT_FALSE(screen.IsShown("UIOptionWindow/Boards"));
        // The window is closed before the next round, which needs a fresh one for its own language
        // and size.
        window->OnClickClose();
        screen.Wait(1s);
    }
}

}  // namespace
}  // namespace Game
