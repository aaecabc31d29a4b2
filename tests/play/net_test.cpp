#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "net/gateway/network_manager.h"
#include "net/gateway/request.h"
#include "platform/scene/engine.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "tests/support/player.h"
#include "ui/window/loading/loading_manager.h"

namespace Testing {
namespace {

using namespace Game;
using CommonLib::Protocol::eNetworkResult;
using CommonLib::Protocol::ProtocolType;
using testing::Contains;
using testing::ElementsAre;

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

// How the purchase fails, and what the popup then says before the game closes.
struct ClosingFailure {
    const char* name;
    std::function<void(Player&)> failIt;
    const char* seen;
};

TEST(PlayNet, SomeFailuresEndInAPopupThatClosesTheGame) {
    const auto timing = std::exchange(NetworkLayer::Request::timing, {1s, 10ms});
    const ClosingFailure cases[] = {
        {"a refusal whose row closes the game",
         [](Player& player) { player.server().Fail(ProtocolType::Store_Buy_Meterial, eNetworkResult::USE_ADMIN_TOOL); },
         "The server is closed for maintenance. Please come back later. (Error 18)"},
        {"an unreadable reply", [](Player& player) { player.server().Garble(ProtocolType::Store_Buy_Meterial); },
         "Something went wrong while talking to the server."},
        // The stalled request changes nothing once it is let through.
        {"silence",
         [](Player& player) {
             player.server().Fail(ProtocolType::Store_Buy_Meterial, eNetworkResult::STORE_FAIL);
             player.server().Stall(ProtocolType::Store_Buy_Meterial);
         },
         "The server did not answer in time. The game will close. (Error 3)"},
        {"a server that has gone",
         [](Player&) { NetworkLayer::NetworkManager::Instance()->DomainName = "http://127.0.0.1:1/"; },
         "The server could not be reached. Check your connection and start the game again. (Error 4)"},
    };
    for (const ClosingFailure& c : cases) {
        SCOPED_TRACE(c.name);
        Player player(Account().Level(5).TutorialsDone().Cash(500).AO(0));
        OpenTheShop(player);
        c.failIt(player);
        BuyAO(player);
        player.WaitUntil("the popup", [&] { return player.Sees(c.seen); });
        player.Wait(1s);
        player.Screenshot(c.name);
        player.server().Release();
        EXPECT_FALSE(Platform::Engine::WantsToQuit());
        player.TapText("OK");
        player.Wait(1s);
        EXPECT_TRUE(Platform::Engine::WantsToQuit());
        EXPECT_EQ(player.server().Read(player.uid()).items().at(2), 500);
    }
    NetworkLayer::Request::timing = timing;
}

}  // namespace
}  // namespace Testing
