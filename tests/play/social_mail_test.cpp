/*
 * Reads, collects and deletes mail through the mail window, and checks the client's models, the
 * account's cash and the server's remaining posts. The accounts add one mail of their own, and the
 * tests count on a welcome mail with a reward of 20 cash lying beside it. Lines are found by
 * title, so the titles in a mailbox must differ.
 */
#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "features/social/models/mail_data_model.h"
#include "platform/canvas/canvas.h"
#include "server/local_server.h"
#include "server/model/user.h"
#include "tests/play/social_journey.h"

namespace Testing {
namespace {

using namespace Game;

void OpenMail(Player& player) {
    player.Tap("UIFieldRootPageWindow/Btn_Mail");
    player.WaitFor("UIMailManageWindow/MailList");
}

// A mail without rewards, so nothing in it can be collected. It stays unopened in the delete test
// and is the one opened in the restart test.
Account WithNote() {
    return Account().Level(5).TutorialsDone().Cash(100).With([](Server::User& user) {
        Protocol::Post note;
        note.set_sender("The Reef Council");
        note.set_title("A quiet week");
        note.set_body("Nothing to collect, only news.");
        user.AddMail(note);
    });
}

// Taps the line of the mail with that title.
void TapMail(Player& player, const std::string& title) {
    // Looks at the first ten lines and taps the first match. A title that is not there ends the
    // test with an error, instead of letting it go on with another mail's detail.
    for (int i = 0; i < 10; ++i) {
        const std::string cell = "UIMailManageWindow/Cell[" + std::to_string(i) + "]";
        if (player.Text(cell + "/Title") == title) return player.Tap(cell + "/BtnArea");
    }
    throw std::runtime_error("no line shows " + title);
}

// Reads the flag from the client's own model, not from the window, so it also works while the mail
// window is closed.
bool IsNew(const std::string& title) {
    for (const auto& [id, mail] : UserDB()->m_cMailModel->m_dicMails) {
        if (mail->m_strTitle == title) return mail->isNew;
    }
    throw std::runtime_error("no such mail");
}

TEST(PlaySocial, MailIsReadCollectedOnceAndDeletedOnceDone) {
    Player player(WithNote());
    player.EnterTheField();
    OpenMail(player);
    EXPECT_TRUE(player.Sees("Welcome to Nerova"));
    EXPECT_TRUE(player.Sees("A quiet week"));

    TapMail(player, "Welcome to Nerova");
    // The chosen mail's detail fades in.
    player.Step(2);
    const auto detail = player.Get<Platform::CanvasGroup>("UIMailManageWindow/Detail");
    ASSERT_TRUE(detail);
    EXPECT_LT(detail->Alpha(), 1);
    player.WaitFor("UIMailManageWindow/Detail/Collect");
    player.Wait(1s);
    EXPECT_EQ(detail->Alpha(), 1);
    EXPECT_TRUE(player.Sees("The Tide Post"));
    player.Screenshot("UIMailManageWindow-detail");
    player.Tap("UIMailManageWindow/Detail/Collect");
    player.WaitFor("UIItemresultWindow");
    // The 100 cash of the account plus the 20 of the welcome mail.
    EXPECT_EQ(UserAccount()->userCash, 120);
    player.Tap("UIItemresultWindow/Next");
    player.WaitUntilGone("UIItemresultWindow");
    player.WaitFor("UIMailManageWindow/Detail/Collected");
    EXPECT_FALSE(player.IsShown("UIMailManageWindow/Detail/Collect"));

    // Only mail that has been opened and collected goes; the news has not been opened yet.
    player.Tap("UIMailManageWindow/DeleteAll");
    player.Tap("UISystemPopup/Confirm");
    player.WaitUntil("the delete", [&] { return player.Sees("The read mail has been deleted."); });
    EXPECT_FALSE(player.Sees("Welcome to Nerova"));
    EXPECT_TRUE(player.Sees("A quiet week"));
    // Two posts less the deleted one: the server has to have dropped it too, not just the window.
    EXPECT_EQ(player.server().Read(player.uid()).posts_size(), 1);
}

TEST(PlaySocial, OpenedMailIsNoLongerNewAfterARestart) {
    Player player(WithNote());
    player.EnterTheField();
    OpenMail(player);
    EXPECT_TRUE(IsNew("A quiet week"));
    TapMail(player, "A quiet week");
    player.WaitFor("UIMailManageWindow/Detail");
    player.Tap("UIMailManageWindow/Close");
    player.WaitUntilGone("UIMailManageWindow");

    // After this the flags have to come from what was stored when the mail was opened, not from
    // the running client's memory.
    player.Restart();
    player.EnterTheField();
    EXPECT_FALSE(IsNew("A quiet week"));
    // The mail left unopened must still be new, which shows that the restart does not simply mark
    // everything as read.
    EXPECT_TRUE(IsNew("Welcome to Nerova"));
}

TEST(PlaySocial, AFullStorageHoldsBackAMailOfItemsButNotOneOfCurrencies) {
    constexpr int kShell = 201, kSeaGlass = 202;
    Player player(
        Account().Level(5).TutorialsDone().Cash(0).StorageLevel(1).Item(kShell, 25 * 99).With([](Server::User& user) {
            Protocol::Post glass;
            glass.set_sender("The Reef Council");
            glass.set_title("A piece of sea glass");
            glass.set_body("Found on the shore.");
            glass.set_deletable(1);
            Protocol::Item2& reward = *glass.add_rewards();
            reward.set_itemid(kSeaGlass);
            reward.set_stack(1);
            user.AddMail(glass);
        }));
    player.EnterTheField();
    OpenMail(player);
    TapMail(player, "A piece of sea glass");
    player.WaitFor("UIMailManageWindow/Detail/Collect");
    player.Tap("UIMailManageWindow/Detail/Collect");
    player.WaitUntil("the refusal", [&] { return player.Sees("Storage is full"); });
    player.Tap("UIConfirmWindow/Cancel");
    player.WaitUntilGone("UIConfirmWindow");
    // A refused collect must not use up the mail: its reward can still be taken later.
    EXPECT_TRUE(player.IsShown("UIMailManageWindow/Detail/Collect"));

    // The welcome gems need no room.
    TapMail(player, "Welcome to Nerova");
    player.WaitFor("UIMailManageWindow/Detail/Collect");
    player.Tap("UIMailManageWindow/Detail/Collect");
    player.WaitFor("UIItemresultWindow");
    // From 0 to 20 cash while the storage is still full: the welcome reward was paid and the
    // refused mail added nothing.
    EXPECT_EQ(UserAccount()->userCash, 20);
}

}  // namespace
}  // namespace Testing
