/*
 * Checks which sign-in the title settles on, given the accounts that the player's ids lead to, the
 * last sign-in and the social network's log-in. Decide takes the accounts and the id codes, and
 * its answer is read back from the shared SocialHandler, which also holds the state it weighs.
 * Log-ins and log-outs take effect over frames, so the tests step the framework before they look.
 */
#include <gmock/gmock.h>

#include "bootstrap/account/social_handler.h"
#include "bootstrap/title/title_states.h"
#include "framework/util/go.h"
#include "platform/device/credential_store.h"
#include "platform/device/device.h"
#include "platform/device/sign_in.h"
#include "tests/support/framework_fixture.h"

namespace Game {
namespace {

class AccountCheck : public FrameworkFixture {
protected:
    void LogInToTheSocialNetwork() {
        SocialNetwork::LogIn({"public_profile"}, {});
        Step(10);
        // A failed ASSERT here ends only this helper, not the test that called it.
        ASSERT_TRUE(handler->isFBLoggedIn());
    }

    Handle<SocialHandler> handler = GO::MakeSceneNode<SocialHandler>("SocialHandler", nullptr, true);
    Handle<TitleState_VerifyAccount> state = GO::MakeSceneNode<TitleState_VerifyAccount>("Check", nullptr, false);
};

TEST_F(AccountCheck, TheSignInKindFollowsTheAccountsThatTheIdsLeadTo) {
    struct Case {
        std::string name;
        std::vector<int> codes;
        std::vector<uint64_t> uids;
        ePlatformCode last;
        bool isSocialLoggedIn;
        ePlatformCode expected;
    };
    // In the first case both ids lead to account 5, so the social network is chosen although the
    // guest signed in last; with accounts 5 and 7 the last sign-in settles it.
    const std::vector<Case> cases = {
        {"one account for both", {99, 1}, {5, 5}, ePlatformCode::Guest, false, ePlatformCode::Facebook},
        {"two accounts, last through the social network",
         {2, 1},
         {5, 7},
         ePlatformCode::Facebook,
         true,
         ePlatformCode::Facebook},
        {"two accounts, last through the platform",
         {2, 1},
         {5, 7},
         ePlatformCode::Guest,
         true,
         ePlatformCode::GooglePlayGameService},
        {"a guest's account", {99, 1}, {9, 0}, ePlatformCode::Guest, false, ePlatformCode::Guest},
        {"a guest's account, with the social network chosen at the title",
         {99, 1},
         {9, 0},
         ePlatformCode::None,
         true,
         ePlatformCode::Facebook},
        // The log-in came from the options and linked nothing; the social network's id would make a new account.
        {"a guest's account, last signed in as the guest, with the social network",
         {99, 1},
         {9, 0},
         ePlatformCode::Guest,
         true,
         ePlatformCode::Guest},
        {"only a guest's entry", {99}, {9}, ePlatformCode::Guest, false, ePlatformCode::Guest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler is shared by the cases, so the last answer is cleared; otherwise a Decide
        // that set nothing could pass on it.
        handler->SetLoginType(ePlatformCode::None);
        handler->SetLastLoginType(c.last);
        if (c.isSocialLoggedIn) {
            LogInToTheSocialNetwork();
        } else {
            // A case before may have left the social network logged in.
            handler->FacebookLogOut();
            Step(10);
        }
        state->Decide(c.uids, c.codes);
        EXPECT_EQ(handler->GetLoginType(), c.expected);
        EXPECT_FALSE(state->waitSceneChange);
    }
}

TEST_F(AccountCheck, TwoAccountsLeaveOnlyTheSignInOfTheOneThatWasUsedLast) {
    LogInToTheSocialNetwork();
    handler->SetLastLoginType(ePlatformCode::GooglePlayGameService);
    // Accounts 5 and 7 differ and the platform was used last, so the social network has to be
    // logged out.
    state->Decide({5, 7}, {2, 1});
    Step(10);
    EXPECT_FALSE(handler->isFBLoggedIn());
}

// An older build kept the same access token on every device, and a device that stayed logged in still holds it.
TEST_F(AccountCheck, ASocialNetworkLogInKeptByAnOlderBuildSignsInWithItsOwnSecret) {
    // The stored token alone brings the logged-in state back; no LogIn is called.
    Platform::CredentialStore::Set("SocialNetworkToken", "local-access-token");
    Step(10);
    ASSERT_TRUE(handler->isFBLoggedIn());
    handler->SetLoginType(ePlatformCode::Facebook);
    // The sign-in token must be this device's secret and not the stored access token.
    const std::string secret = Platform::Device::LocalSecret("SocialNetworkId");
    EXPECT_EQ(handler->GetLoginTypeToken(), secret);

    // Logging out and in again keeps the secret that the server has taken.
    handler->FacebookLogOut();
    Step(10);
    LogInToTheSocialNetwork();
    EXPECT_EQ(handler->GetLoginTypeToken(), secret);
}

}  // namespace
}  // namespace Game
