/*
 * Tests the sign-in handler: the language and region it takes from the device, the ways of signing
 * in, what it stores between runs, and the text of the hardware address. The handler gets its
 * settings through the shared client configuration, so the fixture puts them there before a test
 * makes a handler.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "bootstrap/account/social_handler.h"
#include "bootstrap/config/game_config.h"
#include "bootstrap/config/setting_data_model.h"
#include "framework/util/go.h"
#include "platform/device/preferences.h"
#include "tests/support/framework_fixture.h"

namespace Game {
namespace {

using testing::ElementsAre;

class SignInHandler : public FrameworkFixture {
protected:
    SignInHandler() { Framework::GetConfiguration<GameClientConfig>()->settingDataModel = settings; }
    // The environment belongs to the whole process, so a locale left set would reach the tests
    // that follow.
    ~SignInHandler() override { unsetenv("LC_ALL"); }

    Handle<SocialHandler> Make() { return GO::MakeSceneNode<SocialHandler>("SocialHandler", nullptr, true); }

    Ref<SettingDataModel> settings = MakeRef<SettingDataModel>();
};

// The inside language is the game's own and is stored; the outside one follows the device even
// when a stored language wins. So de_DE with "cn" stored gives "cn" inside and "en" outside.
TEST_F(SignInHandler, TheLanguageComesFromTheDeviceOnTheFirstRunAndFromTheSettingsLater) {
    struct Case {
        std::string locale;
        bool isFirst;
        std::string stored;
        std::string inside, outside, region;
    };
    // The region is two characters from the last part of the locale, even if that part is a
    // script: zh_Hant_TW gives "TW" but zh_Hans gives "Ha". Traditional Chinese is recognized by
    // its script, so zh_HK, without one, falls back to "en" inside.
    const std::vector<Case> cases = {
        {"zh_Hant_TW", true, "", "tw", "zh", "TW"}, {"zh_Hans", true, "", "cn", "zh", "Ha"},
        {"zh_HK", true, "", "en", "zh", "HK"},      {"ko_KR", true, "", "ko", "ko", "KR"},
        {"de_DE", false, "cn", "cn", "en", "DE"},   {"fr_FR", true, "", "fr", "en", "FR"},
    };
    // One handler serves all the cases, so each initialization must replace what the one before it
    // found.
    const auto handler = Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        setenv("LC_ALL", c.locale.c_str(), 1);
        *settings = {};
        settings->isFirst = c.isFirst;
        if (!c.stored.empty()) settings->language = c.stored;
        handler->InitSocialHandlerDevice();
        EXPECT_EQ(handler->GetLanguageCode(), c.inside);
        EXPECT_EQ(handler->OutsideLanguage, c.outside);
        EXPECT_EQ(handler->GetCountryCode(), c.region);
        EXPECT_EQ(settings->language, c.inside);
        EXPECT_FALSE(settings->isFirst) << "the first run stores what it found";
    }
}

// Guest sign-in, and resuming as a guest or with Facebook, finish within the call itself. Resuming
// with an Apple account takes some frames.
TEST_F(SignInHandler, AGuestOrAResumedSignInPassesWithoutTheGamesService) {
    const auto handler = Make();
    handler->StartAuthenticate(SocialHandler::kGuestLogin);
    EXPECT_TRUE(handler->getLoginResult);
    EXPECT_TRUE(handler->isPlatformLoginPass);

    for (const ePlatformCode last : {ePlatformCode::Guest, ePlatformCode::Facebook}) {
        handler->SetLastLoginType(last);
        handler->StartAuthenticate(SocialHandler::kResumeLogin);
        EXPECT_TRUE(handler->getLoginResult && handler->isPlatformLoginPass) << EnumName(last);
    }
    handler->SetLastLoginType(ePlatformCode::AppleID);
    handler->StartAuthenticate(SocialHandler::kResumeLogin);
    // Still false right after the call, which shows that the result comes later, during the steps
    // below.
    EXPECT_FALSE(handler->getLoginResult);
    Step(10);
    EXPECT_TRUE(handler->getLoginResult) << "an Apple account resumes through the games service";
    EXPECT_THAT(handler->GetPlatformCodeList(), ElementsAre(2, 1));
}

TEST_F(SignInHandler, ItKeepsTheLowBitsOfTheGameIdAndTheLastKindOfSignIn) {
    const auto handler = Make();
    EXPECT_THAT(handler->GetPlatformCodeList(), ElementsAre(99, 1));
    // The id needs 33 bits; the saved value keeps the lower 32, which are 5.
    handler->SetGameUID(0x1'0000'0005);
    EXPECT_EQ(handler->GetSavedGameUID(), 5u);
    handler->SetLastLoginType(ePlatformCode::Facebook);
    EXPECT_EQ(Preferences::GetInt("lastLoginType", 0), 1);
}

// Goes through the addresses in order: one of six bytes is written as upper-case hex and ends the
// search, one of four bytes is skipped, and an empty one ends the search with an empty text, even
// if a card follows.
TEST_F(SignInHandler, TheHardwareAddressIsTheFirstOfSixBytesBeforeAnInterfaceWithoutOne) {
    using Bytes = std::vector<uint8_t>;
    const Bytes card = {0x02, 0xfc, 0x00, 0x0a, 0xb1, 0x01};
    // An IPv4 tunnel, such as sit0, has its 4-byte end point for a physical address.
    const Bytes tunnel = {0, 0, 0, 0};
    struct Case {
        std::string name;
        std::vector<Bytes> addresses;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a network card", {card}, "02FC000AB101"},
        {"a tunnel before the card", {tunnel, card}, "02FC000AB101"},
        {"an interface without an address before the card", {{}, card}, ""},
        {"only a tunnel", {tunnel}, ""},
        {"no interface", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SocialHandler::MacAddressText(c.addresses), c.expected);
    }
}

}  // namespace
}  // namespace Game
