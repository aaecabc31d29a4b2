/*
 * Plays the game's start as a player would, from the first logo through the title to the main
 * scene, by tapping windows and reading their text against the server that comes with the Player.
 * A test usually makes a Player on a fresh device or with a seeded Account, changes what the
 * server answers through ServeInstead or Fail, waits for a window or text, and then checks the
 * game's models, the server's request log or the bundle cache. An answer has to be replaced before
 * the game asks for it, so that step stands ahead of the waiting or ahead of Restart. UserDB and
 * SocialHandler are shared by the whole process and are read after a wait has shown that the start
 * has come far enough.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "bootstrap/account/social_handler.h"
#include "bootstrap/config/local_data_manager.h"
#include "bootstrap/config/setting_data_model.h"
#include "bootstrap/content/cdn_manager_system.h"
#include "bootstrap/game_framework.h"
#include "bootstrap/services/mediation_system.h"
#include "bootstrap/title/title_scene.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "features/fish/tables/fish_table.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/tutorial/tutorial_popup_manager.h"
#include "framework/util/go.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/resources.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/core/paths.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "server/local_server.h"
#include "tests/support/player.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"

namespace Testing {
namespace {

using Server::HttpReply;
using ProtocolType = CommonLib::Protocol::ProtocolType;
using testing::Contains;
using testing::Not;

// The path as the client requests it, which is what ServeInstead matches on. ServerVersionWith
// reads the same document from the pack, where the path has no leading slash.
constexpr const char* kServerVersion = "/nrvwgate/Develop/AOS/1serverversion.json";

// A file that cannot be opened gives an empty string and no error, so a wrong path first shows in
// the searches its callers make in the text.
std::string PackedText(const std::string& path) {
    std::ifstream file(Platform::Paths::Pack() / "cdn" / path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The packed server version document as the player's server serves it, with one of its lines replaced.
std::string ServerVersionWith(Player& player, const std::string& key, const std::string& value) {
    std::string document = PackedText("nrvwgate/Develop/AOS/1serverversion.json");
    // The quotes around the key keep it from matching inside a longer name. An unknown key leaves
    // start at npos, and replace then throws std::out_of_range, so a misspelt key ends the test
    // instead of serving the document unchanged.
    const size_t start = document.find("\"" + key + "\"");
    // The old value ends at the first comma, line break or closing brace after the key's colon.
    // With the key ServerState and the value 1, a line such as "ServerState": 0, turns into
    // "ServerState": 1, and keeps its comma.
    const size_t end = document.find_first_of(",\n}", document.find(':', start));
    // The value goes in as raw JSON, so a string has to bring its own quotes, as the callers do
    // for maintenanceEnd.
    document.replace(start, end - start, "\"" + key + "\": " + value);
    for (const auto& [placeholder, value] : {std::pair<std::string, std::string>{"{{host}}", "127.0.0.1"},
                                             {"{{port}}", std::to_string(player.server().Port())}}) {
        // Each search starts again from the beginning and replaces one occurrence. The loop ends
        // because neither the address nor the port contains a placeholder.
        for (size_t at = document.find(placeholder); at != std::string::npos; at = document.find(placeholder)) {
            document.replace(at, placeholder.size(), value);
        }
    }
    return document;
}

// A scene that cannot be found counts as not loaded, so waiting for this to turn false covers both
// an unloaded title and one that is gone.
bool IsTitleLoaded() {
    const auto title = Platform::Scenes::Find("Title_Scene");
    return title && title->IsLoaded();
}

TEST(PlayTitle, ANewGuestSeesTheLogosAndEveryQuestionAndArrivesWithANewAccount) {
    Player player(Player::FreshDevice{});
    player.WaitFor("MakerLogo");
    player.WaitFor("UITitleProgressWindow", 30s);
    player.WaitUntil("the download's consent", [&] { return player.Sees("Download it now?"); }, 30s);
    player.Tap("UITitlePopupWindow/Right");
    // The bar moves on with the downloads' count, from a third to the half.
    const auto bar = player.Get<Platform::Image>("UITitleProgressWindow/Progress/Fill");
    // Read while the consent still waits for its answer, which is why the exact value of a third
    // can be expected here.
    float before = bar->FillAmount();
    EXPECT_FLOAT_EQ(before, 1.0f / 3);
    player.WaitUntil("the last download", [&] {
        // Checked at every poll against the value of the poll before, so a bar that jumps back
        // halfway is caught even if it ends in the right place.
        EXPECT_GE(bar->FillAmount(), before);
        before = bar->FillAmount();
        return player.Sees("10/10");
    });
    // The check inside the wait also passes for a bar that stands still, so this one asks for real
    // progress.
    EXPECT_GT(bar->FillAmount(), 1.0f / 3);
    player.WaitFor("UITitleLoginPopupWindow", 30s);
    player.Tap("UITitleLoginPopupWindow/Guest");
    player.WaitUntil("the account question", [&] { return player.Sees("Play as a guest, or sign in"); });
    player.Tap("UITitlePopupWindow/Left");
    player.WaitFor("UITitleClauseWindow");
    // Neither box is ticked yet. Tap throws when something else would take the tap, and that
    // exception is the proof that Next is out of reach.
    EXPECT_THROW(player.Tap("UITitleClauseWindow/Next"), std::exception) << "the cover takes the tap";
    player.Tap("UITitleClauseWindow/Terms/Box");
    player.Tap("UITitleClauseWindow/Privacy/Box");
    player.Tap("UITitleClauseWindow/Next");
    player.WaitUntil("the main scene", [&] { return player.IsInMainScene(); }, 60s);

    // The account is made right after the account request finds none, and the sequence goes on after it.
    const std::vector<ProtocolType> login = {
        ProtocolType::Auth_Check_Platform,  ProtocolType::Auth_Login,         ProtocolType::Account_Info,
        ProtocolType::Account_Create,       ProtocolType::Fish_List,          ProtocolType::Store_Get_Product_Count,
        ProtocolType::Fish_Collection_List, ProtocolType::Expedition_List,    ProtocolType::Building_List,
        ProtocolType::Landmark_Info,        ProtocolType::Environment_Time,   ProtocolType::Production_List,
        ProtocolType::Postbox_List,         ProtocolType::Platform_Quillon,   ProtocolType::Buff_List,
        ProtocolType::Achievement_List,     ProtocolType::Friend_List,        ProtocolType::Store_Get_Random_List,
        ProtocolType::Store_Get_BOX_List,   ProtocolType::GuestBook_Get_List, ProtocolType::RANK_PREV_INFO,
        ProtocolType::Like_Click_List,
    };
    const auto requests = player.server().Requests();
    // Stops the test if there are too few requests, because the next line would otherwise build a
    // range that runs past the end of the log.
    ASSERT_GE(requests.size(), login.size());
    // Only the beginning of the log is compared, in exact order. Requests made after the login
    // sequence are free to change.
    EXPECT_EQ(std::vector<ProtocolType>(requests.begin(), requests.begin() + login.size()), login);
    EXPECT_NE(player.uid(), 0u);
    const auto account = Game::UserDB()->account;
    EXPECT_TRUE(account->IsNew);
    EXPECT_FALSE(account->worldName.empty());
    // Kinds 1 to 14, both included, must have an entry from the start. The streamed number tells
    // which one is missing.
    for (int kind = 1; kind <= 14; ++kind) {
        EXPECT_TRUE(account->AchievementDic.ContainsKey(static_cast<Game::eAchievementType>(kind))) << kind;
    }
    EXPECT_GT(account->stoneLevel, 0) << "a new account owns the stone";
}

// The first start creates the account and answers the questions. The second has to find all of it
// on the device.
TEST(PlayTitle, ASecondStartAsksNothingAndLoadsTheSameAccountInTheSameLanguage) {
    Player player(Player::FreshDevice{});
    player.EnterTheGame();
    const uint32_t uid = player.uid();
    // The language is set in the running texts and in the settings model, and then saved, because
    // the restart can only bring back what was stored.
    Game::LocalString::SetLanguage("ko");
    Game::Settings()->language = "ko";
    Game::LocalDataManager::Instance()->SaveSettingData();

    player.Restart();
    bool asked = false;
    player.WaitUntil(
        "the main scene",
        [&] {
            // Once true, this stays true, so a window that opens and closes again before the main
            // scene is still remembered. Looking only after the wait would miss it.
            asked = asked || player.IsShown("UITitlePopupWindow") || player.IsShown("UITitleLoginPopupWindow") ||
                    player.IsShown("UITitleClauseWindow");
            return player.IsInMainScene();
        },
        60s);
    EXPECT_FALSE(asked);
    EXPECT_EQ(player.uid(), uid);
    EXPECT_FALSE(Game::UserDB()->account->IsNew);
    EXPECT_EQ(Game::LocalString::language(), "ko");
    EXPECT_TRUE(player.Sees("네로바 월드")) << "the title speaks the chosen language, not its keys";
}

TEST(PlayTitle, ASocialAccountSignsInAgainByItselfAfterARestart) {
    Player player(Player::FreshDevice{});
    // The consent to the download comes before the choice of sign-in, so it has to be answered
    // first even though this test is about the account.
    player.WaitUntil("the download's consent", [&] { return player.Sees("Download it now?"); }, 30s);
    player.Tap("UITitlePopupWindow/Right");
    player.WaitFor("UITitleLoginPopupWindow", 30s);
    player.Tap("UITitleLoginPopupWindow/Social");
    player.WaitFor("UITitleClauseWindow", 30s);
    player.Tap("UITitleClauseWindow/AllAgree");
    player.EnterTheGame();
    const uint32_t uid = Game::SocialHandler::CurrentGameUID();
    EXPECT_EQ(Game::SocialHandler::Instance()->GetLastLoginType(), Game::ePlatformCode::Facebook);

    player.Restart();
    bool asked = false;
    player.WaitUntil(
        "the main scene",
        [&] {
            // Only the log-in and the terms count as questions here. Unlike the guest's second
            // start, this test does not watch UITitlePopupWindow.
            asked = asked || player.IsShown("UITitleLoginPopupWindow") || player.IsShown("UITitleClauseWindow");
            return player.IsInMainScene();
        },
        60s);
    EXPECT_FALSE(asked);
    EXPECT_EQ(Game::SocialHandler::CurrentGameUID(), uid);
}

// Works from the field's main screen as well as with the profile already open, since a test may
// call it a second time through SignInToTheSocialNetworkFromTheOptions. It returns once the
// Options button is there for the caller to tap.
void OpenTheProfilesSettings(Player& player) {
    if (!player.IsShown("UIAccountProfileWindow")) player.Tap("UIFieldRootPageWindow/Btn_Profile");
    player.WaitFor("UIAccountProfileWindow/Setting");
    player.Tap("UIAccountProfileWindow/Setting");
    player.WaitFor("UIAccountProfileWindow/Settings/Options");
}

// Closes the options again at the end, so the profile's settings beneath can be tapped next, as
// the unlinking test does.
void SignInToTheSocialNetworkFromTheOptions(Player& player) {
    OpenTheProfilesSettings(player);
    player.Tap("UIAccountProfileWindow/Settings/Options");
    player.Tap("UIOptionWindow/ShowInfo");
    player.Tap("UIOptionWindow/InfoBoard/SignIn");
    // This waits for the log-in only. Whether the account was linked to it is shown by the restart
    // that follows in the tests.
    player.WaitUntil("the social network's log-in", [] { return Game::SocialHandler::Instance()->isFBLoggedIn(); });
    player.ExpectInStep();
    player.Tap("UIOptionWindow/Close");
    player.WaitUntilGone("UIOptionWindow");
}

// After a restart: the same account, and its main screen with no lesson over it.
void ExpectTheSameReefWithoutTheLessons(Player& player, uint32_t uid) {
    player.Restart();
    player.EnterTheGame();
    EXPECT_EQ(player.uid(), uid);
    // Being able to tap the button says more than seeing it, since a window over the screen would
    // take the tap.
    player.WaitUntil("the main screen", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Storage"); }, 30s);
    // A lesson could open a little after the main screen does. Running 150 more frames gives it
    // the time, so the checks for its absence do not pass too early.
    player.Step(150);
    EXPECT_FALSE(player.IsShown("UITutorialWindow")) << "a lesson stands over the screen";
    EXPECT_FALSE(player.Sees("Tap to go on"));
    EXPECT_EQ(player.Text("UIUserDataWindow/Level"), "10") << "the level of the player's own account";
    player.ExpectInStep();
}

// The returning guest for the linking tests. Its level 10 is the text that
// ExpectTheSameReefWithoutTheLessons looks for, so the two have to change together.
Account AGuestSomeDaysIn() {
    return Account().Level(10).Areas(3).Fish(101, 3).Building(1001);
}

// A guest signs in to the social network from the options. That log-in once linked nothing, and the next start signed
// in with the social network's id all the same, which had no account, so the server made a new one: the player's reef
// was gone and the first lesson stood over a new one.
TEST(PlayTitle, AGuestWhoSignsInToTheSocialNetworkFromTheOptionsComesBackToTheSameReefWithoutTheLessons) {
    Player player(AGuestSomeDaysIn());
    player.EnterTheField();
    // Taken before anything is linked, so the later comparison is with the guest's own account.
    const uint32_t uid = player.uid();
    SignInToTheSocialNetworkFromTheOptions(player);
    ExpectTheSameReefWithoutTheLessons(player, uid);
}

// With the games platform linked as well, its unlinking leaves the social network's log-in to sign in with. That
// log-in had to be the account's own, or the next start went to a new account.
TEST(PlayTitle, UnlinkingTheGamesPlatformAfterTheOptionsSignInKeepsTheSameReef) {
    Player player(AGuestSomeDaysIn());
    player.EnterTheField();
    const uint32_t uid = player.uid();
    OpenTheProfilesSettings(player);
    // The games platform is linked first, while the player is still a plain guest, and the social
    // network comes second. The change of button from link to unlink shows that the link is done.
    player.Tap("UIAccountProfileWindow/Settings/LinkGoogle");
    player.WaitFor("UIAccountProfileWindow/Settings/UnlinkGoogle");
    SignInToTheSocialNetworkFromTheOptions(player);
    player.Tap("UIAccountProfileWindow/Settings/UnlinkGoogle");
    player.WaitFor("UIConfirmWindow/Confirm");
    player.Tap("UIConfirmWindow/Confirm");
    player.WaitFor("UIAccountProfileWindow/Settings/LinkGoogle");
    // Checked before the restart, because the kind of log-in remembered here is the one the next
    // start goes by.
    EXPECT_EQ(Game::SocialHandler::Instance()->GetLastLoginType(), Game::ePlatformCode::Facebook);
    ExpectTheSameReefWithoutTheLessons(player, uid);
}

// The server may fail to keep the link that the options' Sign in asks for. The log-in stays, linked to nothing, and the
// next start must not take it for the account's own: its id has no account, and signing in with it made a new one.
TEST(PlayTitle, AGuestWhoseOptionsSignInWasNotLinkedComesBackToTheSameReef) {
    Player player(AGuestSomeDaysIn());
    player.EnterTheField();
    const uint32_t uid = player.uid();
    // Set only now, with the player already in the field, and for the linking request alone, so
    // the sign-in that led here was not touched.
    player.server().Fail(ProtocolType::Auth_Add_Platform,
                         CommonLib::Protocol::eNetworkResult::CHANGE_PLATFORM_FAIL_TO_SAVE);
    // The steps of SignInToTheSocialNetworkFromTheOptions are written out here because the refusal
    // has to be seen and answered with OK before the options are closed.
    OpenTheProfilesSettings(player);
    player.Tap("UIAccountProfileWindow/Settings/Options");
    player.Tap("UIOptionWindow/ShowInfo");
    player.Tap("UIOptionWindow/InfoBoard/SignIn");
    player.WaitUntil("the refusal", [&] { return player.Sees("That did not work. Please try again."); });
    player.TapText("OK");
    player.Tap("UIOptionWindow/Close");
    player.WaitUntilGone("UIOptionWindow");
    ExpectTheSameReefWithoutTheLessons(player, uid);
    // The same uid alone would not tell how the player came back. This shows that the start signed
    // in as the guest and passed over the unlinked log-in.
    EXPECT_EQ(Game::SocialHandler::Instance()->GetLoginType(), Game::ePlatformCode::Guest);
}

// The profile's own button links the social network, and from then on the game signs in with it, to the same reef.
TEST(PlayTitle, AGuestWhoLinksTheSocialNetworkInTheProfileSignsInWithItToTheSameReef) {
    Player player(AGuestSomeDaysIn());
    player.EnterTheField();
    const uint32_t uid = player.uid();
    OpenTheProfilesSettings(player);
    player.Tap("UIAccountProfileWindow/Settings/LinkSocial");
    player.WaitFor("UIAccountProfileWindow/Settings/UnlinkSocial");
    ExpectTheSameReefWithoutTheLessons(player, uid);
    // Both values are read after the restart, so they show that the social network was really used
    // to sign in and not merely remembered.
    EXPECT_EQ(Game::SocialHandler::Instance()->GetLoginType(), Game::ePlatformCode::Facebook);
    EXPECT_EQ(Game::SocialHandler::Instance()->GetLastLoginType(), Game::ePlatformCode::Facebook);
}

// Where nothing opens web pages, a tap on Read says so and gives the address, whether the opener is missing or gives
// up.
TEST(PlayTitle, TheTermsSayWhereNoProgramOpensTheirPages) {
    Player player(Player::FreshDevice{});
    player.WaitUntil("the download's consent", [&] { return player.Sees("Download it now?"); }, 30s);
    player.Tap("UITitlePopupWindow/Right");
    player.WaitFor("UITitleLoginPopupWindow", 30s);
    player.Tap("UITitleLoginPopupWindow/Guest");
    player.Tap("UITitlePopupWindow/Left");
    player.WaitFor("UITitleClauseWindow");

    // The first opener does not exist and cannot be started. The second is the Unix command false,
    // which starts and at once exits with a failure. Each case also uses a different Read button,
    // so both addresses are covered.
    const struct {
        const char* opener;
        const char* read;
        const char* address;
    } cases[] = {
        {"/nonexistent/opener", "UITitleClauseWindow/Terms/Read", "https://nerova.example/terms"},
        {"false", "UITitleClauseWindow/Privacy/Read", "https://nerova.example/privacy"},
    };
    for (const auto& test : cases) {
        Platform::Device::UseOpener(test.opener);
        player.Tap(test.read);
        // The text includes the address, so the first case's notice, if it still stands, cannot
        // satisfy the wait of the second.
        player.WaitUntil(test.address, [&] {
            return player.Sees(std::string("No program on this computer opens this address: ") + test.address);
        });
        // It stands beneath the terms, not on their edge.
        const auto notice = Platform::Canvas::ScreenBounds(player.Find("DeviceNotice/Text")->Parent());
        // Compares the box around the notice's text with the whole panel, so even a box that only
        // touches into the panel with its border would fail.
        EXPECT_FALSE(notice.Overlaps(Platform::Canvas::ScreenBounds(player.Find("UITitleClauseWindow/Panel"))));
        player.Screenshot(test.opener[0] == '/' ? "no opener" : "opener gave up");
    }
    // The notice leaves the terms as they were.
    player.Tap("UITitleClauseWindow/AllAgree");
    player.WaitUntil("the main scene", [&] { return player.IsInMainScene(); }, 60s);
}

TEST(PlayTitle, AnOutdatedClientOrMaintenanceEndsInTheTitlesNotice) {
    struct Case {
        std::string name;
        int status;
        std::string key;
        std::string value;
        std::string seen;
    };
    // An empty key means that no line of the real document is changed. The first case then answers
    // 404 with an empty body, and the last sends a lone opening brace with status 200, which does
    // not parse as JSON.
    const std::vector<Case> cases = {
        {"no document for this client", 404, "", "", "Go to the store"},
        {"a server that demands an update", 200, "ServerState", "1", "Go to the store"},
        {"maintenance", 200, "maintenanceEnd", "\"9999-01-01T00:00:00\"", "come back"},
        {"a broken document", 200, "", "", "Quit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Player for each case, so no case starts with what the one before left in the
        // title.
        Player player(Player::FreshDevice{});
        const std::string document = c.key.empty() ? "{" : ServerVersionWith(player, c.key, c.value);
        player.server().ServeInstead(kServerVersion, {c.status, c.status == 200 ? document : ""});
        player.WaitFor("UITitlePopupWindow", 30s);
        EXPECT_TRUE(player.Sees(c.seen));
        // The title has to stop at the notice, before the window that goes with the downloads
        // appears.
        EXPECT_FALSE(player.IsShown("UITitleProgressWindow"));
    }
}

TEST(PlayTitle, WithoutANetworkTheTitleSaysSoOnceAndQuits) {
    Player player(Player::FreshDevice{});
    // Switched off before the game's first wait, so the title already finds no network when it
    // checks.
    Platform::Device::SetNetworkReachable(false);
    player.WaitUntil("the notice", [&] { return player.Sees("not connected to a network"); });
    player.TapText("OK");
    // Two more seconds give a repeated notice the chance to show up, which is what the last check
    // rules out.
    player.Wait(2s);
    EXPECT_TRUE(Platform::Engine::WantsToQuit());
    EXPECT_FALSE(player.Sees("not connected to a network"));
}

TEST(PlayTitle, TheAllowListLetsAClientThroughMaintenance) {
    Player player(Player::FreshDevice{});
    // An end in the year 9999 keeps the maintenance running whenever the test is run. The same
    // answer without the allow list ends in a notice, as
    // AnOutdatedClientOrMaintenanceEndsInTheTitlesNotice shows.
    player.server().ServeInstead(kServerVersion,
                                 {200, ServerVersionWith(player, "maintenanceEnd", "\"9999-01-01T00:00:00\"")});
    player.server().ServeInstead("/nrvwgate/allowed", {200, "TRUE"});
    // Reaching the progress window is proof enough, because a client held back by maintenance does
    // not get to see it.
    player.WaitFor("UITitleProgressWindow", 30s);
}

TEST(PlayTitle, AFailedDownloadEndsInTheQuitOnlyNotice) {
    const std::pair<std::string, HttpReply> cases[] = {
        {"/nrvwdata/AOS.json", {500, ""}},
        {"/nrvwstring/Develop/1/LocalString.zip", {500, ""}},
        // Downloaded, but it cannot be unpacked.
        {"/nrvwstring/Develop/1/LocalString.zip", {200, "not an archive"}},
    };
    for (const auto& [path, reply] : cases) {
        SCOPED_TRACE(path);
        Player player(Player::FreshDevice{});
        player.server().ServeInstead(path, reply);
        player.WaitFor("UITitlePopupWindow", 30s);
        EXPECT_TRUE(player.Sees("Quit"));
        // The consent to the download uses the same window with a button on the right. Without
        // that button, quitting is the only choice left.
        EXPECT_FALSE(player.IsShown("UITitlePopupWindow/Right"));
    }
}

TEST(PlayTitle, ABundleThatFailsOrIsDamagedEndsInANoticeOfWhatWentWrongAndIsNotKept) {
    const std::string list = PackedText("nrvwpatch/Develop/AOS/1/Version.json");
    // The search goes from the name "fish", with its quotes so that atlasfishicon does not match,
    // to the next hash key, and then past the colon to the character after the opening quote. It
    // relies on the hash following the name within the entry.
    const size_t at = list.find("\"hash\"", list.find("\"fish\""));
    const size_t start = list.find('"', list.find(':', at)) + 1;
    // Takes exactly 32 characters, the length this test expects of a hash in the list.
    const std::string fishHash = list.substr(start, 32);
    const std::pair<HttpReply, std::string> cases[] = {
        {{500, ""}, "The server answered with status 500"},
        {{200, "not a bundle"}, "The downloaded data is damaged."},
    };
    for (const auto& [reply, error] : cases) {
        SCOPED_TRACE(error);
        Player player(Player::FreshDevice{});
        player.server().ServeInstead("/nrvwpatch/Develop/AOS/1/fish", reply);
        player.WaitUntil("the download's consent", [&] { return player.Sees("Download it now?"); }, 30s);
        player.Tap("UITitlePopupWindow/Right");
        // The consent and the notice share one window, so the wait also asks for the right button
        // to be gone. Otherwise it could take the consent for the notice.
        player.WaitUntil(
            "the notice", [&] { return player.Sees("Quit") && !player.IsShown("UITitlePopupWindow/Right"); }, 30s);
        player.Screenshot("bundle notice");
        EXPECT_TRUE(player.Sees(error));
        EXPECT_FALSE(player.Sees("nrvwpatch")) << "the notice shows the bundle's address";
        // The cache is asked by name and by the hash from the list, the pair under which a good
        // download would be kept.
        EXPECT_FALSE(Platform::BundleCache::Contains("fish", fishHash));
    }
}

TEST(PlayTitle, AFailedAccountRequestMakesNoSecondAccountAndAFailedLoadingEndsTheGame) {
    Player player(Player::FreshDevice{});
    // The account is stored under this device's id, so the guest who signs in already has one. A
    // creation request after the failed Account_Info would therefore make a second.
    player.server().Seed(Account(), Platform::Device::UniqueId());
    player.server().Fail(ProtocolType::Account_Info, CommonLib::Protocol::eNetworkResult::INTERNAL_ERROR);
    // The condition also plays: at each poll it answers whichever question is up, so the test does
    // not depend on the order or number of windows before the login ends.
    player.WaitUntil(
        "the end of the login",
        [&] {
            if (player.Sees("Download it now?")) player.Tap("UITitlePopupWindow/Right");
            if (player.CanTap("UITitleLoginPopupWindow/Guest")) player.Tap("UITitleLoginPopupWindow/Guest");
            if (player.CanTap("UITitleClauseWindow/AllAgree")) player.Tap("UITitleClauseWindow/AllAgree");
            if (player.Sees("That did not work")) player.TapText("OK");
            return player.Sees("The sea could not be reached");
        },
        60s);
    // Looks through the whole log and not just its beginning, since a creation at any later point
    // would be just as wrong.
    EXPECT_THAT(player.server().Requests(), Not(Contains(ProtocolType::Account_Create)));
    EXPECT_FALSE(player.IsInMainScene());
}

TEST(PlayTitle, AnExpiredSignInAsksHowToSignInAgain) {
    Player player(Player::FreshDevice{});
    player.server().Fail(ProtocolType::Auth_Login, CommonLib::Protocol::eNetworkResult::AUTH_FAIL_TO_VERIFY_EXPIRED);
    int choices = 0;
    player.WaitUntil(
        "the second choice of sign-in",
        [&] {
            if (player.Sees("Download it now?")) player.Tap("UITitlePopupWindow/Right");
            if (player.Sees("Play as a guest, or sign in")) player.Tap("UITitlePopupWindow/Left");
            if (player.CanTap("UITitleClauseWindow/AllAgree")) player.Tap("UITitleClauseWindow/AllAgree");
            if (player.Sees("That did not work")) player.TapText("OK");
            // Counts how often the choice of sign-in is open to a tap. The first time it is taken,
            // and the second time it is left standing so that the wait can end. This relies on the
            // tap having closed the window before the next poll.
            if (player.CanTap("UITitleLoginPopupWindow/Guest")) {
                ++choices;
                if (choices == 1) player.Tap("UITitleLoginPopupWindow/Guest");
            }
            return choices == 2;
        },
        60s);
    EXPECT_FALSE(player.Sees("The sea could not be reached"));
    // Starts from the choice that was left open and shows that a sign-in made from there goes
    // through to the game.
    player.EnterTheGame();
}

TEST(PlayTitle, ANameThatLeadsOutOfItsFolderIsRefused) {
    // The path out of the folder sits in dataVersion in the first case and in an asset's fileName
    // in the second, so both kinds of list are tried.
    const std::pair<std::string, std::string> cases[] = {
        {"/nrvwdata/AOS.json", R"({"dataVersion": "../../escape", "assets": []})"},
        {"/nrvwpatch/Develop/AOS/1/Version.json",
         R"({"dataVersion": "1", "assets": [{"fileName": "../escape", "hash": "00", "capacity": 1}]})"},
    };
    for (const auto& [path, document] : cases) {
        SCOPED_TRACE(path);
        Player player(Player::FreshDevice{});
        player.server().ServeInstead(path, {200, document});
        player.WaitFor("UITitlePopupWindow", 30s);
        EXPECT_TRUE(player.Sees("Quit"));
        EXPECT_FALSE(player.IsShown("UITitlePopupWindow/Right"));
        // The notice alone would not show that nothing was written before it, so the disk is
        // checked as well, for both file names in both cases.
        EXPECT_FALSE(std::filesystem::exists(Platform::Paths::PersistentData() / "escape.db"));
        EXPECT_FALSE(std::filesystem::exists(Platform::Paths::PersistentData() / "escape"));
    }
}

TEST(PlayTitle, OnlyAChangedBundleIsDownloadedAgainAndNewTermsAreAskedFor) {
    Player player(Player::FreshDevice{});
    // This first visit fills the bundle cache and accepts the current terms. Without it, the
    // restart would have everything to download and to ask.
    player.EnterTheGame();

    const std::string list = PackedText("nrvwpatch/Develop/AOS/1/Version.json");
    // 31 zeros and a 1 make 32 characters, the length of the hash they replace, so the rest of the
    // list stays as it is.
    const std::string changedHash = std::string(31, '0') + "1";
    std::string changed = list;
    const size_t at = changed.find("\"hash\"", changed.find("\"fish\""));
    const size_t start = changed.find('"', changed.find(':', at)) + 1;
    changed.replace(start, 32, changedHash);
    // Makes sure that the list really differs, or the test would go on without any changed bundle.
    ASSERT_NE(changed, list);
    player.server().ServeInstead("/nrvwpatch/Develop/AOS/1/Version.json", {200, changed});
    // Any other bundle that were fetched again would end in the error notice.
    for (const std::string bundle : {"structure", "fx", "bgm", "atlasbuildingicon", "atlascommonicon", "atlasfishicon",
                                     "atlasframe", "atlasitemicon", "atlasrecipeicon"}) {
        player.server().ServeInstead("/nrvwpatch/Develop/AOS/1/" + bundle, {500, ""});
    }
    player.server().ServeInstead(kServerVersion, {200, ServerVersionWith(player, "termsVersion", "2")});
    // The bundle must not be in the cache under the new hash yet, or finding it there at the end
    // would prove nothing.
    ASSERT_FALSE(Platform::BundleCache::Contains("fish", changedHash));

    player.Restart();
    player.WaitUntil("the download's consent", [&] { return player.Sees("Download it now?"); }, 30s);
    player.Tap("UITitlePopupWindow/Right");
    player.WaitFor("UITitleClauseWindow", 30s);
    player.Tap("UITitleClauseWindow/AllAgree");
    player.WaitUntil("the main scene", [&] { return player.IsInMainScene(); }, 60s);
    // The default of -1 stands for a version that was never stored, so only an acceptance that was
    // saved gives 2.
    EXPECT_EQ(Platform::Preferences::GetInt("termsVersion", -1), 2);
    EXPECT_TRUE(Platform::BundleCache::Contains("fish", changedHash)) << "the changed bundle was downloaded";
}

TEST(PlayTitle, F10RebootsToTheIntroAndSignsInAgain) {
    Player player(Account().TutorialsDone());
    player.LeaveTheTitle();
    const uint32_t uid = player.uid();
    Platform::Input::FeedKey(Platform::Key::F10);
    // TryFind is used because the object is not there at first, and its result is turned into the
    // plain yes or no that the wait needs.
    player.WaitUntil("the reboot", [&] { return static_cast<bool>(player.TryFind("Reboot")); });
    player.WaitFor("MakerLogo", 20s);
    player.EnterTheGame();
    EXPECT_EQ(player.uid(), uid);
}

TEST(PlayTitle, F10OnTheTitleStartsTheTitleAgain) {
    Player player(Player::FreshDevice{});
    player.WaitUntil("the download's consent", [&] { return player.Sees("Download it now?"); }, 30s);
    Platform::Input::FeedKey(Platform::Key::F10);
    player.WaitFor("MakerLogo", 20s);
    // The first question was left unanswered, so nothing was agreed to and it has to come up again
    // after the reboot.
    player.WaitUntil("the download's consent again", [&] { return player.Sees("Download it now?"); }, 30s);
    player.EnterTheGame();
}

TEST(PlayTitle, AReturningPlayerTouchesToStart) {
    Player player(Account().TutorialsDone());
    player.WaitFor("UITitleTouchStartWindow/Touch", 30s);
    // Without this, the wait for the title's end could pass for a title that had never been
    // loaded.
    EXPECT_TRUE(IsTitleLoaded());
    player.Tap("UITitleTouchStartWindow/Touch");
    player.WaitUntil("the title's end", [] { return !IsTitleLoaded(); }, 20s);
    EXPECT_FALSE(player.IsShown("UITitleTouchStartWindow"));
}

// The field's intro knows that a new player has the tutorial ahead, so the title ends with the video and hands over
// to the first lesson.
void LeaveThroughTheVideo(bool skips) {
    Player player(Player::FreshDevice{});
    player.AnswerTheTitle();
    // A fatal check returns from this function only, which is why the function is void. The video
    // belongs to a new account, so there would be nothing to wait for without one.
    ASSERT_TRUE(Game::UserDB()->account->IsNew);
    // The card has to be seen first, so that its absence at the end means the video is over and
    // not that it never played.
    player.WaitFor("VideoScreen/Video/Card", 30s);
    if (skips) player.Tap("VideoScreen/Video/Card/Skip");
    // When the video is not skipped, it has to end by itself within these 20 seconds.
    player.WaitUntil("the title's end", [] { return !IsTitleLoaded(); }, 20s);
    player.Wait(10s);
    EXPECT_FALSE(player.IsShown("VideoScreen/Video/Card"));
    EXPECT_TRUE(Game::TutorialPopupManager::IsShown());
    EXPECT_EQ(Game::UserDB()->m_cTutorialDataModel->m_nLastTutorialID, 101);
}

TEST(PlayTitle, ANewAccountLeavesTheTitleWhenTheVideoEnds) {
    LeaveThroughTheVideo(false);
}

TEST(PlayTitle, ANewAccountLeavesTheTitleThroughTheVideosSkipButton) {
    LeaveThroughTheVideo(true);
}

TEST(PlayTitle, TheBackKeyClosesTheTopWindowThenAsksWhetherToQuit) {
    Player player(Account().TutorialsDone());
    player.LeaveTheTitle();
    // The back key is pressed only after the field has finished loading, so that it meets the main
    // screen and no loading.
    player.WaitUntil("the field", [] { return Game::GameFramework::Get()->isFinishLoading(); }, 30s);
    player.Back();
    player.WaitUntil("the quit question", [&] { return player.Sees("Leave the sea?"); });
    // The second press closes the question and does not count as a yes to quitting.
    player.Back();
    player.WaitUntilGone("UISystemPopup");
    Game::ShowMessage("A message");
    player.WaitUntil("the message", [&] { return player.Sees("A message"); });
    player.Back();
    player.WaitUntil("the message's end", [&] { return !player.Sees("A message"); });
    // The press that closed the message must stop there. If it also reached the screen beneath,
    // the quit question would be back.
    EXPECT_FALSE(player.Sees("Leave the sea?"));
}

TEST(PlayTitle, AWatchedAdvertCallsBackOnce) {
    Player player(Account().TutorialsDone());
    const auto mediation = NN::Framework::GetSystem<Game::MediationSystem>();
    // An advert has to be ready before it can be shown, and the second one below is waited for in
    // the same way.
    player.WaitUntil("an advert", [&] { return mediation->IsShowVideo(); }, 30s);
    int rewards = 0;
    int failures = 0;
    mediation->ShowVideo({Game::GameFramework::Get(), [&] { ++rewards; }},
                         {Game::GameFramework::Get(), [&] { ++failures; }});
    // Nothing is pressed, so the advert runs to its end. The exact count of one afterwards also
    // catches a reward that is paid twice.
    player.Wait(10s);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(mediation->isshow);

    // Closed before its end, it pays nothing and leaves nothing behind.
    player.WaitUntil("the next advert", [&] { return mediation->IsShowVideo(); }, 30s);
    mediation->ShowVideo({Game::GameFramework::Get(), [&] { ++rewards; }});
    player.WaitFor("RewardedVideo/Close");
    player.Tap("RewardedVideo/Close");
    player.Wait(5s);
    // Still 1 from the first advert, because both adverts add to the same counter.
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(mediation->isshow);
    EXPECT_FALSE(player.IsShown("UIIndicatorWindow"));
}

TEST(PlayTitle, BannerQuestionsAnswerFromTheDownloadedList) {
    Player player(Player::FreshDevice{});
    // The dates from 2000 to 9999 keep the banner current whenever the test is run. It is one
    // banner for two questions: its location 2 answers for the lobby and its trigger_var 5 for the
    // level.
    player.server().ServeInstead("/nw/dev//banner.json", {200, R"([
        {"seq": 3, "type": 1, "title": "Tide", "os": 1, "exposure": 1, "banner_location": 2,
         "start_time": "2000-01-01T00:00:00", "end_time": "9999-01-01T00:00:00", "trigger_type": 1, "trigger_var": 5}
    ])"});
    player.EnterTheGame();
    const auto banners = NN::Framework::GetSystem<Game::CDNManagerSystem>();
    EXPECT_EQ(banners->GetBannerJsonByLocation(Game::eBannerLocation::Lobby).size(), 1u);
    // Stops here if there is no banner, because the next line reads a field through the result.
    ASSERT_TRUE(banners->GetLevelTriggerBanner(5));
    EXPECT_EQ(banners->GetLevelTriggerBanner(5)->seq, 3);
    // Level 6 finds nothing, so the trigger means exactly level 5 and not level 5 and above.
    EXPECT_FALSE(banners->GetLevelTriggerBanner(6));
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST(PlayTitle, TheGameStartsWithEmptyTablesAndShowsEachLogoForItsTimeBeforeTheTitle) {
    Player player(Player::FreshDevice{});
    player.WaitUntil("the framework's systems",
                     [] { return static_cast<bool>(NN::Framework::GetTable<Game::FishTable>()); });
    // The table itself exists by now but holds no row for 101, so its data cannot have come with
    // the framework's start.
    EXPECT_FALSE(NN::Framework::GetTable<Game::FishTable>()->GetData(101));
    player.WaitFor("MakerLogo");
    int frames = 0;
    // Counts frames from the first logo on. The limit of 400 keeps a title that never comes from
    // hanging the test, which then fails on the time below.
    while (!Platform::Scenes::Find("Title_Scene") && frames < 400) {
        player.Step();
        ++frames;
    }
    // Two logos, each shown for two seconds and followed by two more.
    EXPECT_NEAR(frames * Player::kFrameSeconds, 8, 0.5);
}

}  // namespace
}  // namespace Testing
