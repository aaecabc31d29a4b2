#include <gmock/gmock.h>

#include <fmt/format.h>

#include "data/player/account_model.h"
#include "net/gateway/network_manager.h"
#include "net/gateway/request.h"
#include "platform/core/paths.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "tests/support/player.h"
#include "tests/support/temp_folder.h"
#include "ui/window/loading/loading_manager.h"
#include "ui/window/popup_manager.h"

namespace Testing {
namespace {

using namespace Game;
using CommonLib::Protocol::eNetworkResult;
using CommonLib::Protocol::ProtocolType;
using testing::Contains;
using testing::ElementsAre;
using Result = eNetworkResult;

void OpenTheShop(Player& player) {
    player.EnterTheField();
    player.Tap("UIUserDataWindow/Btn_Shop");
    player.WaitFor("UICashShopWindow/Tap_Cash");
    player.Tap("UICashShopWindow/Tap_Cash");
}

// Asks for 500 AO for cash, which is one request to the gateway.
void BuyAO(Player& player) {
    player.TapText("500 AO");
    player.WaitFor("UISystemPopup/Cash");
    player.Tap("UISystemPopup/Cash");
}

bool PurchaseHeld() {
    return LoadingManager::Instance()->isIndicator("PurechaseStart");
}

TEST(PlayNet, TheGameChecksThePlatformAndSignsInBeforeAnythingElse) {
    Player player(Account().Level(5).TutorialsDone());
    const std::vector<ProtocolType> requests = player.server().Requests();
    ASSERT_GE(requests.size(), 3u);
    // Everything after the sign-in carries its token, or the server would have refused it and the field not been built.
    EXPECT_THAT(std::vector(requests.begin(), requests.begin() + 2),
                ElementsAre(ProtocolType::Auth_Check_Platform, ProtocolType::Auth_Login));
    EXPECT_THAT(requests, Contains(ProtocolType::Account_Info));
    player.LeaveTheTitle();
}

TEST(PlayNet, ARefusalShowsItsRowsTextAndItsRowDecidesWhetherTheGameGoesOnOrRestarts) {
    Player player(Account().Level(5).TutorialsDone().Cash(500).AO(0));
    OpenTheShop(player);

    // A feature's refusal fails the request, and the shop stays usable.
    player.server().Fail(ProtocolType::Store_Buy_Meterial, eNetworkResult::STORE_FAIL);
    BuyAO(player);
    player.WaitUntil("the refusal", [&] { return player.Sees("That did not work. Please try again. (Error 4602)"); });
    player.Wait(1s);
    player.Screenshot("refusal");
    player.TapText("OK");
    player.WaitUntil("the end of the purchase", [] { return !PurchaseHeld(); });
    player.WaitUntil("a usable shop", [&] { return player.CanTap("UICashShopWindow/Tap_Package"); });
    EXPECT_EQ(UserAccount()->userNerovaOrganic, 0);

    // A session that the server no longer knows restarts the game, which then signs in again.
    player.server().Fail(ProtocolType::Store_Buy_Meterial, eNetworkResult::TOKEN_INCORRECT);
    BuyAO(player);
    player.WaitUntil("the notice", [&] { return player.Sees("Your connection has expired. The game will restart."); });
    player.TapText("OK");
    player.WaitUntil("the reboot", [&] { return static_cast<bool>(player.TryFind("Reboot")); });
    player.WaitFor("MakerLogo", 20s);
    player.EnterTheGame();
    EXPECT_FALSE(Platform::Engine::WantsToQuit());
    EXPECT_EQ(UserAccount()->userCash, 500);
}

// A gateway that says "success" in an error object, below status 400, has sent no reply to apply.
TEST(PlayNet, ASuccessCodeWithoutItsReplyFailsThePurchaseAndTheShopGoesOn) {
    Player player(Account().Level(5).TutorialsDone().Cash(500).AO(0));
    OpenTheShop(player);
    player.server().AnswerWith(ProtocolType::Store_Buy_Meterial, {202, R"({"resultCode":0})"});
    BuyAO(player);
    player.WaitUntil("the end of the purchase", [] { return !PurchaseHeld(); });
    player.WaitUntil("a usable shop", [&] { return player.CanTap("UICashShopWindow/Tap_Package"); });
    EXPECT_FALSE(player.Sees("Thank you! Your purchase has arrived."));
    EXPECT_FALSE(player.Sees("Something went wrong while talking to the server. The game will close."));
    EXPECT_FALSE(Platform::Engine::WantsToQuit());
    player.Tap("UICashShopWindow/Close");
    player.WaitUntilGone("UICashShopWindow");
    std::string cash = player.Text("UIUserDataWindow/Btn_Cash");
    std::erase_if(cash, [](char c) { return c < '0' || c > '9'; });
    EXPECT_EQ(cash, "500");
    player.ExpectInStep();
}

constexpr const char* kNowhere = "http://127.0.0.1:1/";
constexpr int kFishKind = 101;

bool IsTitleLoaded() {
    const auto title = Platform::Scenes::Find("Title_Scene");
    return title && title->IsLoaded();
}

// Answers what the title asks a returning guest, until the condition holds.
void AnswerTheTitleUntil(Player& player, const std::string& what, const std::function<bool()>& isDone) {
    player.WaitUntil(
        what,
        [&] {
            if (isDone()) return true;
            if (player.Sees("Download it now?")) player.Tap("UITitlePopupWindow/Right");
            if (player.CanTap("UITitleLoginPopupWindow/Guest")) player.Tap("UITitleLoginPopupWindow/Guest");
            if (player.CanTap("UITitleClauseWindow/AllAgree")) player.Tap("UITitleClauseWindow/AllAgree");
            return isDone();
        },
        90s);
}

int TimesAsked(Player& player, ProtocolType operation) {
    return static_cast<int>(std::ranges::count(player.server().Requests(), operation));
}

int TimesRun(Player& player, ProtocolType operation) {
    return static_cast<int>(std::ranges::count(player.server().Runs(), operation));
}

constexpr int kCashItem = 2;
constexpr int kAOItem = 4;

// A request as a player makes it: the way to the moment before it, and what sends it.
struct Road {
    const char* name;
    ProtocolType operation;
    std::function<std::unique_ptr<Player>()> comeNear;
    std::function<void(Player&)> send;
    // What the player sees, and the server holds, once the request has got through.
    std::function<void(Player&)> expectDone;
};

const Road kRoads[] = {
    {"the login", ProtocolType::Auth_Login,
     [] {
         auto player = std::make_unique<Player>(Player::FreshDevice{});
         player->server().Seed(Account().Level(5).TutorialsDone().Cash(500), Platform::Device::UniqueId());
         return player;
     },
     // The title signs in by itself.
     [](Player&) {},
     [](Player& player) {
         AnswerTheTitleUntil(player, "the field", [&] { return player.IsInMainScene(); });
         EXPECT_EQ(player.uid(), player.server().UidOfDevice(Platform::Device::UniqueId()));
     }},
    {"a purchase", ProtocolType::Store_Buy_Meterial,
     [] {
         auto player = std::make_unique<Player>(Account().Level(5).TutorialsDone().Cash(500).AO(0));
         OpenTheShop(*player);
         return player;
     },
     BuyAO,
     // One purchase, paid once.
     [](Player& player) {
         player.WaitUntil("the thanks", [&] { return player.Sees("Thank you! Your purchase has arrived."); });
         const Server::Save save = player.server().Read(player.uid());
         EXPECT_EQ(save.items().at(kCashItem), 480);
         EXPECT_EQ(save.items().at(kAOItem), 500);
     }},
    // The kinds window sends the fish's moves as it closes, so the reply finds it gone.
    {"a request whose window has closed", ProtocolType::Fish_Move,
     [] {
         auto player = std::make_unique<Player>(Account().Level(5).TutorialsDone().Fish(kFishKind).Fish(kFishKind, 2));
         player->EnterTheField();
         ShowWindow("UIObjectManageFishWindow", {kFishKind});
         player->WaitFor("UIObjectManageFishWindow/FishList");
         player->Tap("UIObjectManageFishWindow/FishList/FishCell/Status");
         return player;
     },
     [](Player& player) { player.Tap("UIObjectManageFishWindow/Close"); },
     [](Player& player) {
         player.WaitUntil("the window's end", [&] { return !player.IsShown("UIObjectManageFishWindow"); });
     }},
};

// What goes wrong on the way, and what the popup then says; nothing where the request gets through in the end.
struct Trouble {
    const char* name;
    std::function<void(Player&, ProtocolType)> arm;
    const char* seen;
};

void RefuseConnections(Player& player, ProtocolType operation) {
    // The title sets the gateway's address itself, just before its first request of the login.
    if (operation == ProtocolType::Auth_Login) {
        const std::string unset = NetworkLayer::NetworkManager::Instance()->DomainName;
        AnswerTheTitleUntil(player, "the gateway's address",
                            [&] { return NetworkLayer::NetworkManager::Instance()->DomainName != unset; });
    }
    NetworkLayer::NetworkManager::Instance()->DomainName = kNowhere;
}

Result RefusalOf(ProtocolType operation) {
    switch (operation) {
        case ProtocolType::Auth_Login:
            return Result::AUTH_FAIL_TO_CREATE_TOKEN;
        case ProtocolType::Store_Buy_Meterial:
            return Result::USE_ADMIN_TOOL;
        default:
            return Result::FISH_MOVE_FAIL_TO_SAVE;
    }
}

const Trouble kTroubles[] = {
    {"a refused connection", RefuseConnections,
     "The server could not be reached. Check your connection and start the game again. (Error 4)"},
    // The held request changes nothing once it is let through.
    {"a time-out",
     [](Player& player, ProtocolType operation) {
         NetworkLayer::Request::timing.timeout = 1s;
         player.server().Fail(operation, Result::FAIL);
         player.server().Stall(operation);
     },
     "The server did not answer in time. The game will close. (Error 3)"},
    // The client asks again at once with the same key, and the server answers with the reply that it kept.
    {"a cut reply", [](Player& player, ProtocolType operation) { player.server().Cut(operation); }, nullptr},
    {"a reply lost after the server saved it",
     [](Player& player, ProtocolType operation) { player.server().Lose(operation); }, nullptr},
    {"garbage", [](Player& player, ProtocolType operation) { player.server().Garble(operation); },
     "Something went wrong while talking to the server. The game will close."},
    {"status 500",
     [](Player& player, ProtocolType operation) {
         player.server().AnswerWith(operation, {500, "Internal Server Error"});
     },
     "Something went wrong while talking to the server. The game will close."},
    {"a refusal code",
     [](Player& player, ProtocolType operation) { player.server().Fail(operation, RefusalOf(operation)); }, ""},
};

// The popup's text for a refusal comes from its row.
std::string RefusalText(ProtocolType operation) {
    switch (RefusalOf(operation)) {
        case Result::AUTH_FAIL_TO_CREATE_TOKEN:
            return "You could not be signed in. The game will restart.";
        case Result::USE_ADMIN_TOOL:
            return "The server is closed for maintenance. Please come back later. (Error 18)";
        default:
            return "That did not work. Please try again.";
    }
}

// However the popup ended, the game has closed, starts again by itself, or can be played on.
void ExpectTheGameGoesOn(Player& player) {
    if (Platform::Engine::WantsToQuit()) return;
    player.WaitUntil(
        "a game that can be played",
        [&] {
            if (!player.IsInMainScene() || IsTitleLoaded()) {
                player.EnterTheGame();
                return false;
            }
            if (player.CanTap("UIFieldRootPageWindow/Btn_Storage")) return true;
            player.Back();
            return false;
        },
        90s);
}

TEST(PlayNet, TheLoginAPurchaseAndARequestWhoseWindowHasClosedEachSurviveEveryKindOfTrouble) {
    // Only the time-out case waits a shorter time than usual, so that a busy machine times out nothing else.
    const auto timing = NetworkLayer::Request::timing;
    for (const Road& road : kRoads) {
        for (const Trouble& trouble : kTroubles) {
            SCOPED_TRACE(fmt::format("{} meets {}", road.name, trouble.name));
            NetworkLayer::Request::timing = {timing.timeout, 10ms};
            const std::unique_ptr<Player> player = road.comeNear();
            trouble.arm(*player, road.operation);
            road.send(*player);
            const std::string seen = trouble.seen && !*trouble.seen ? RefusalText(road.operation)
                                     : trouble.seen                 ? trouble.seen
                                                                    : "";
            if (!seen.empty()) {
                if (road.operation == ProtocolType::Auth_Login) {
                    AnswerTheTitleUntil(*player, "the popup", [&] { return player->Sees(seen); });
                } else {
                    player->WaitUntil("the popup", [&] { return player->Sees(seen); });
                }
                player->Wait(1s);
                player->Screenshot(fmt::format("{} meets {}", road.name, trouble.name));
                player->server().Release();
                player->TapText("OK");
                player->Wait(1s);
            } else {
                // Asked again, and run only the first time.
                const auto asked = [&] { return TimesAsked(*player, road.operation); };
                player->WaitUntil("the second asking", [&] { return asked() >= 2; }, 60s);
                road.expectDone(*player);
                EXPECT_EQ(asked(), 2);
                EXPECT_EQ(TimesRun(*player, road.operation), 1);
                player->ExpectInStep();
            }
            player->server().Release();
            NetworkLayer::Request::timing = {timing.timeout, 10ms};
            ExpectTheGameGoesOn(*player);
            player->Restart();
            player->EnterTheGame();
            player->ExpectInStep();
        }
    }
    NetworkLayer::Request::timing = timing;
}

TEST(PlayNet, ASecondDeviceWithTheFirstOnesPlatformIdIsRefusedAndTheFirstPlaysOn) {
    namespace fs = std::filesystem;
    Player player(Account().Level(5).TutorialsDone().Cash(500).AO(0));
    const fs::path first = Platform::Paths::PersistentData();
    const uint32_t uid = player.uid();

    // The other device has the first one's id, which travels in the clear, but not its secret, which never leaves it.
    const TempFolder second;
    fs::create_directories(second.Path() / "Credentials");
    fs::copy_file(first / "Credentials" / "DeviceUniqueId", second.Path() / "Credentials" / "DeviceUniqueId");
    player.StartOnAnotherDevice(second.Path());
    const std::string before = player.server().Read(uid).DebugString();
    const int logins = TimesAsked(player, ProtocolType::Auth_Login);
    AnswerTheTitleUntil(player, "the sign-in", [&] { return TimesAsked(player, ProtocolType::Auth_Login) > logins; });
    // It is sent back to the choice of a sign-in, and the account has not changed.
    player.WaitFor("UITitleLoginPopupWindow/Guest");
    player.Screenshot("a second device refused");
    EXPECT_FALSE(player.IsInMainScene());
    EXPECT_EQ(player.server().Read(uid).DebugString(), before);

    player.StartOnAnotherDevice(first);
    player.EnterTheGameAsFarAsTheField();
    OpenTheShop(player);
    BuyAO(player);
    player.WaitUntil("the thanks", [&] { return player.Sees("Thank you! Your purchase has arrived."); });
    EXPECT_EQ(player.uid(), uid);
    EXPECT_EQ(UserAccount()->userNerovaOrganic, 500);
}

TEST(PlayNet, AKillAtAnyMomentLosesNoAnsweredPurchaseAndTheNextStartWorks) {
    Player player(Player::FreshDevice{});
    player.server().Seed(Account().Level(5).TutorialsDone().Cash(500).AO(0), Platform::Device::UniqueId());

    // Through the data patch, the sign-in and the first requests, each start is killed a little further on.
    const auto askedSince = [&](ProtocolType operation) {
        return [&player, operation, before = TimesAsked(player, operation)] {
            return TimesAsked(player, operation) > before;
        };
    };
    AnswerTheTitleUntil(player, "the data patch", [&] { return player.IsShown("UITitleProgressWindow"); });
    player.Kill();
    player.WaitUntil("the question whether to download", [&] { return player.Sees("Download it now?"); }, 60s);
    player.Kill();
    player.WaitUntil("the question whether to download", [&] { return player.Sees("Download it now?"); }, 60s);
    player.Tap("UITitlePopupWindow/Right");
    player.Step(3);
    player.Kill();
    for (const ProtocolType operation : {ProtocolType::Auth_Check_Platform, ProtocolType::Auth_Login,
                                         ProtocolType::Account_Info, ProtocolType::Fish_List}) {
        SCOPED_TRACE(static_cast<int>(operation));
        AnswerTheTitleUntil(player, "the request", askedSince(operation));
        player.Kill();
    }

    // A purchase that the server has answered stays made, whether or not the game had heard the answer.
    player.EnterTheGameAsFarAsTheField();
    OpenTheShop(player);
    const auto bought = askedSince(ProtocolType::Store_Buy_Meterial);
    player.TapText("500 AO");
    player.Press("UISystemPopup/Cash");
    Platform::Input::FeedMouseButton(Platform::MouseButton::Left, false, player.PositionOf("UISystemPopup/Cash"));
    player.WaitUntil("the answer", bought);
    player.Kill();
    player.EnterTheGame();
    EXPECT_EQ(UserAccount()->userNerovaOrganic, 500);
    EXPECT_EQ(UserAccount()->userCash, player.server().Read(player.uid()).items().at(2));
}

}  // namespace
}  // namespace Testing
