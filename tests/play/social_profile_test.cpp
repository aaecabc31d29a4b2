#include <gmock/gmock.h>

#include <filesystem>

#include "bootstrap/account/social_handler.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/social/community/community_system.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/controls/selectable.h"
#include "platform/core/paths.h"
#include "platform/device/device.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "tests/play/social_journey.h"
#include "tests/support/temp_folder.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kStarPicture = 3;
constexpr int kGoldFrame = 2;
constexpr const char* kNotOpened = "No program on this computer opens this address: ";

void OpenOwnProfile(Player& player) {
    player.Tap("UIFieldRootPageWindow/Btn_Profile");
    player.WaitUntil("the profile", [&] { return player.CanTap("UIAccountProfileWindow/Tab_Profile"); });
}

// Links the games platform and the social network from the own profile's settings, which stay open.
void LinkBothPlatforms(Player& player) {
    OpenOwnProfile(player);
    player.Tap("UIAccountProfileWindow/Setting");
    player.Tap("UIAccountProfileWindow/Settings/LinkGoogle");
    player.WaitFor("UIAccountProfileWindow/Settings/UnlinkGoogle");
    player.Tap("UIAccountProfileWindow/Settings/LinkSocial");
    player.WaitFor("UIAccountProfileWindow/Settings/UnlinkSocial");
}

// Confirms a text in the editor and waits for the server to take it.
void EditText(Player& player, const std::string& button, const std::string& text, bool paid = false) {
    player.Tap("UIAccountProfileWindow/" + button);
    player.WaitFor("UITextEditWindow/Input");
    player.Type("UITextEditWindow/Input", text);
    player.Tap(paid ? "UITextEditWindow/CashConfirm" : "UITextEditWindow/Confirm");
    player.WaitUntilGone("UITextEditWindow");
}

// What the device says of a page that no program opened lies across none of the settings' buttons, and names the
// address without what it carries: the policy, the mail to the support with the player's details, and the guide.
TEST(PlaySocial, TheSettingsSayWhereNoProgramOpensTheirPages) {
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    OpenOwnProfile(player);
    player.Tap("UIAccountProfileWindow/Setting");
    player.WaitFor("UIAccountProfileWindow/Settings/Policy");
    Platform::Device::UseOpener("/nonexistent/opener");
    player.Tap("UIAccountProfileWindow/Settings/Policy");
    player.WaitUntil("the notice",
                     [&] { return player.Sees(std::string(kNotOpened) + "https://nerova.example/legal"); });
    const auto notice = Platform::Canvas::ScreenBounds(player.Find("DeviceNotice/Text")->Parent());
    for (const auto& control :
         player.Find("UIAccountProfileWindow/Settings")->GetComponentsInChildren<Platform::Selectable>()) {
        EXPECT_FALSE(notice.Overlaps(Platform::Canvas::ScreenBounds(control->GetNode())))
            << "the notice covers " << control->GetNode()->Path();
    }
    player.Screenshot("the policy's notice");

    player.Tap("UIAccountProfileWindow/Settings/Options");
    player.Tap("UIOptionWindow/ShowSetting");
    player.Tap("UIOptionWindow/SettingBoard/Support");
    player.WaitUntil("the support's notice",
                     [&] { return player.Sees(std::string(kNotOpened) + "mailto:support@nerova.example"); });
    player.Screenshot("the support's notice");

    // The guide is one of the game's own pages too.
    player.Tap("UIOptionWindow/ShowHelp");
    player.Tap("UIOptionWindow/HelpBoard/Guide");
    player.WaitUntil("the guide's notice",
                     [&] { return player.Sees(std::string(kNotOpened) + "https://nerova.example/guide"); });
}

// Linked to both, the player unlinks the games platform and links it again at once: the button signs in again, and
// does not ask once more whether to unlink a platform that is no longer signed in.
TEST(PlaySocial, TheGamesPlatformUnlinkedBesideTheSocialNetworkLinksAgainAtOnce) {
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    LinkBothPlatforms(player);

    player.Tap("UIAccountProfileWindow/Settings/UnlinkGoogle");
    player.Tap("UIConfirmWindow/Confirm");
    player.WaitUntilGone("UIConfirmWindow");
    player.WaitFor("UIAccountProfileWindow/Settings/LinkGoogle");

    player.Tap("UIAccountProfileWindow/Settings/LinkGoogle");
    player.WaitFor("UIAccountProfileWindow/Settings/UnlinkGoogle");
    EXPECT_FALSE(player.IsShown("UIConfirmWindow"));
    EXPECT_TRUE(player.IsShown("UIAccountProfileWindow/Settings/UnlinkSocial"));
    player.ExpectInStep();
}

// On a second device the player signs in with the social network. That device's games platform id is nobody's, while
// the account already links the first device's, so linking it asks whether to switch. Declining signs the platform
// out again, and the settings then offer to link it, not to unlink a platform that is no longer signed in.
TEST(PlaySocial, AGamesPlatformSwitchDeclinedOnASecondDeviceOffersTheLinkAgain) {
    namespace fs = std::filesystem;
    Player player(Account().Level(5).TutorialsDone().Name("Coral Cove"));
    player.EnterTheField();
    const uint32_t uid = player.uid();
    LinkBothPlatforms(player);

    // The same social network user on another device: its log-in travels, the games platform's id does not.
    const fs::path first = Platform::Paths::PersistentData();
    const TempFolder second;
    fs::create_directories(second.Path() / "Credentials");
    for (const char* key : {"SocialNetworkId", "SocialNetworkIdSecret", "SocialNetworkToken"}) {
        fs::copy_file(first / "Credentials" / key, second.Path() / "Credentials" / key);
    }
    player.StartOnAnotherDevice(second.Path());
    player.WaitUntil(
        "the field",
        [&] {
            if (player.Sees("Download it now?")) player.Tap("UITitlePopupWindow/Right");
            if (player.CanTap("UITitleLoginPopupWindow/Social")) player.Tap("UITitleLoginPopupWindow/Social");
            if (player.CanTap("UITitleClauseWindow/AllAgree")) player.Tap("UITitleClauseWindow/AllAgree");
            if (player.Sees("Load my world")) player.TapText("Load my world");
            return player.IsInMainScene();
        },
        120s);
    player.LeaveTheTitle();
    ASSERT_EQ(player.uid(), uid);

    OpenOwnProfile(player);
    player.Tap("UIAccountProfileWindow/Setting");
    player.Tap("UIAccountProfileWindow/Settings/LinkGoogle");
    player.WaitUntil("the question", [&] { return player.Sees("Leave Coral Cove and switch?"); });
    player.Tap("UIConfirmWindow/Cancel");
    player.WaitUntilGone("UIConfirmWindow");
    player.WaitUntil("the sign-out", [] { return !SocialHandler::Instance()->isPlatformLogin(); });
    player.Screenshot("the settings after a declined switch");
    player.WaitFor("UIAccountProfileWindow/Settings/LinkGoogle");
    EXPECT_FALSE(player.IsShown("UIAccountProfileWindow/Settings/UnlinkGoogle"));
    player.ExpectInStep();
}

// The price button of the buying box is where the shortage is found, while that box is still up: the notice must
// not take the box's place and close with it.
TEST(PlaySocial, APictureDearerThanTheGemsSaysSoAndOffersTheShop) {
    Player player(Account().Level(5).TutorialsDone().Cash(5));
    player.EnterTheField();
    OpenOwnProfile(player);
    player.Tap("UIAccountProfileWindow/Tab_Profile");
    player.Tap("UIAccountProfileWindow/EditPicture");
    player.WaitFor("UIAccountProfileWindow/PicturePage/PictureCell");
    player.Tap("UIAccountProfileWindow/PictureCell[2]");
    player.Tap("UISystemPopup/Cash");
    player.WaitUntil("the notice", [&] { return player.Sees("Not enough Sea Gem"); });
    player.Screenshot("the notice of too few gems");
    player.Tap("UISystemPopupAdditional/Way0");
    player.WaitFor("UICashShopWindow");
    EXPECT_EQ(UserHouse()->GetStoredProductCount(601), 0);
    EXPECT_EQ(UserAccount()->userCash, 5);
    player.ExpectInStep();
}

TEST(PlaySocial, TheProfileIsEditedAndKeptAcrossARestart) {
    Player player(Account().Level(5).TutorialsDone().Cash(100));
    player.EnterTheField();
    OpenOwnProfile(player);
    // The window's own states stand in for the kit's, so they must still fade it in and out.
    const Handle<Platform::Animator> animator =
        player.TryFind("UIAccountProfileWindow")->GetComponent<Platform::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->HasState("Show") && animator->HasState("Hide"));

    // Picture and frame: the locked star picture and the gold frame are bought, then both chosen.
    player.Tap("UIAccountProfileWindow/Tab_Profile");
    player.Tap("UIAccountProfileWindow/EditPicture");
    player.WaitFor("UIAccountProfileWindow/PicturePage/PictureCell");
    player.Screenshot("UIAccountProfileWindow-pictures");
    player.Tap("UIAccountProfileWindow/PictureCell[2]");
    player.Tap("UISystemPopup/Cash");
    player.WaitUntil("the bought picture", [&] { return UserHouse()->GetStoredProductCount(601) == 1; });
    player.Tap("UIAccountProfileWindow/PictureCell[2]");
    player.Tap("UIAccountProfileWindow/FrameCell[1]");
    player.Tap("UISystemPopup/Cash");
    player.WaitUntil("the bought frame", [&] { return UserHouse()->GetStoredProductCount(611) == 1; });
    player.Tap("UIAccountProfileWindow/FrameCell[1]");
    player.Tap("UIAccountProfileWindow/BackFromPictures");
    player.WaitUntil("the new picture", [&] { return UserAccount()->profileID == kStarPicture; });
    EXPECT_EQ(UserAccount()->frameID, kGoldFrame);
    EXPECT_EQ(UserAccount()->userCash, 30);

    // Gender and age.
    player.WaitUntil("the basic page", [&] { return player.CanTap("UIAccountProfileWindow/EditProfile"); });
    player.Tap("UIAccountProfileWindow/EditProfile");
    player.WaitFor("UIPlayerProfileEditWindow/Female");
    player.Tap("UIPlayerProfileEditWindow/Female");
    player.Type("UIPlayerProfileEditWindow/Age", "27");
    player.Tap("UIPlayerProfileEditWindow/Save");
    player.WaitUntilGone("UIPlayerProfileEditWindow");
    EXPECT_EQ(UserAccount()->gender, 2);
    EXPECT_EQ(UserAccount()->age, 27);
    EXPECT_EQ(player.Text("UIAccountProfileWindow/AgeText"), "27 years old");
    player.Screenshot("UIAccountProfileWindow-profile");

    // The first renaming is free, the second costs cash; a bad word is refused.
    player.Tap("UIAccountProfileWindow/EditTexts");
    EditText(player, "EditName", "Coral Cove");
    EXPECT_EQ(UserAccount()->worldName, "Coral Cove");
    player.Tap("UIAccountProfileWindow/EditName");
    player.WaitFor("UITextEditWindow/CashConfirm");
    player.Type("UITextEditWindow/Input", "Idiot Reef");
    player.Tap("UITextEditWindow/CashConfirm");
    player.WaitUntil("the refusal", [&] { return player.Sees("not allowed"); });
    player.Type("UITextEditWindow/Input", "Deep Cove");
    player.Tap("UITextEditWindow/CashConfirm");
    player.WaitUntilGone("UITextEditWindow");
    EXPECT_EQ(UserAccount()->worldName, "Deep Cove");
    EXPECT_EQ(UserAccount()->userCash, 10);
    EditText(player, "EditGreeting", "Welcome to the cove");
    EXPECT_EQ(UserAccount()->greeting, "Welcome to the cove");
    player.Tap("UIAccountProfileWindow/BackFromTexts");

    // A stand-in games account is linked from the settings.
    player.Tap("UIAccountProfileWindow/Setting");
    player.WaitFor("UIAccountProfileWindow/Settings/LinkGoogle");
    player.Tap("UIAccountProfileWindow/Settings/LinkGoogle");
    player.WaitFor("UIAccountProfileWindow/Settings/UnlinkGoogle");
    player.Screenshot("UIAccountProfileWindow-settings");
    player.Tap("UIAccountProfileWindow/BackFromSettings");
    player.WaitUntilGone("UIAccountProfileWindow/Settings");

    player.Restart();
    player.EnterTheField();
    EXPECT_EQ(UserAccount()->worldName, "Deep Cove");
    EXPECT_EQ(UserAccount()->greeting, "Welcome to the cove");
    EXPECT_EQ(UserAccount()->profileID, kStarPicture);
    EXPECT_EQ(UserAccount()->frameID, kGoldFrame);
    EXPECT_EQ(UserAccount()->gender, 2);
    EXPECT_EQ(UserAccount()->age, 27);
}

}  // namespace
}  // namespace Testing
