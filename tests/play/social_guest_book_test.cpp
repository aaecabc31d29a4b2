#include <gmock/gmock.h>

#include "data/player/user_database.h"
#include "features/social/community/community_system.h"
#include "features/social/models/community_data_model.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/play/social_journey.h"

namespace Testing {
namespace {

using namespace Game;

// Twelve entries by a neighbour, two pages of the book.
Account WithAFullBook() {
    return Account().Level(5).TutorialsDone().Friend(kMarinaBay).With([](Server::User& user) {
        for (int i = 1; i <= 12; ++i) {
            CommonLib::Protocol::GuestBook& entry = *user.save.mutable_social()->add_guest_book();
            entry.set_uid(kKelpHollow);
            entry.set_seq(i);
            entry.set_comment("Visit number " + std::to_string(i));
            entry.set_commenttimetick(user.now);
        }
    });
}

void WriteEntry(Player& player, const std::string& text) {
    player.Type("UIGuestBookWriteWindow/Input", text);
    player.Tap("UIGuestBookWriteWindow/Send");
}

TEST(PlaySocial, ASecretGuestBookEntryIsWrittenOnAVisitAndTheOwnBookIsAnsweredPagedAndPruned) {
    Player player(WithAFullBook());
    player.EnterTheField();

    // A visit to a friend, and a secret line in their book.
    player.Tap("UIFieldRootPageWindow/Btn_Friend");
    player.WaitFor("UICommunityWindow/ListPage/FriendCell/Visit");
    player.Tap("UICommunityWindow/ListPage/FriendCell/Visit");
    player.WaitUntil("the friend's field", [&] { return !CommunitySystem::Get()->IsMyField(); });
    player.WaitFor("UIFieldRootPageWindow/VisitButtons/Btn_GuestBook");
    player.Tap("UIFieldRootPageWindow/VisitButtons/Btn_GuestBook");
    player.WaitUntil("the friend's book", [&] { return player.CanTap("UIAccountProfileWindow/Write"); });
    EXPECT_FALSE(player.IsShown("UIAccountProfileWindow/Basic/OwnButtons"));
    player.Tap("UIAccountProfileWindow/Write");
    player.WaitFor("UIGuestBookWriteWindow/Input");
    WriteEntry(player, "You stupid fish");
    player.WaitUntil("the refusal", [&] { return player.Sees("not allowed"); });
    player.Tap("UIGuestBookWriteWindow/SecretBox");
    WriteEntry(player, "Lovely reef");
    player.WaitUntilGone("UIGuestBookWriteWindow");
    const auto marina = player.server().Read(kMarinaBay);
    const auto& book = marina.social().guest_book();
    ASSERT_GE(book.size(), 2);
    EXPECT_EQ(book.rbegin()->comment(), "Lovely reef");
    EXPECT_TRUE(book.rbegin()->issecret());
    EXPECT_EQ(player.Text("UIAccountProfileWindow/Entry0/Main/Text"), "Lovely reef");

    player.Tap("UIAccountProfileWindow/Close");
    player.WaitUntilGone("UIAccountProfileWindow");
    player.Tap("UIFieldRootPageWindow/VisitButtons/Btn_MyHome");
    player.WaitUntil("home", [&] { return CommunitySystem::Get()->IsMyField(); });
    player.WaitUntil("the own buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Profile"); });

    // At home: the newest page first, then the second page, a reply and a removal.
    player.Tap("UIFieldRootPageWindow/Btn_Profile");
    player.WaitUntil("the own book", [&] { return player.CanTap("UIAccountProfileWindow/Write"); });
    EXPECT_EQ(player.Text("UIAccountProfileWindow/Entry0/Main/Text"), "Visit number 12");
    player.Tap("UIAccountProfileWindow/Page1");
    player.WaitUntil("the second page",
                     [&] { return player.Text("UIAccountProfileWindow/Entry0/Main/Text") == "Visit number 2"; });
    EXPECT_FALSE(player.IsShown("UIAccountProfileWindow/Entry2"));
    player.Tap("UIAccountProfileWindow/Entry0/Main/Reply");
    player.WaitFor("UIGuestBookWriteWindow/Input");
    WriteEntry(player, "Come again soon");
    player.WaitUntilGone("UIGuestBookWriteWindow");
    player.WaitFor("UIAccountProfileWindow/Entry0/Sub");
    EXPECT_EQ(player.Text("UIAccountProfileWindow/Entry0/Sub/Text"), "Come again soon");
    player.Screenshot("UIAccountProfileWindow-reply");

    player.Tap("UIAccountProfileWindow/Entry1/Main/Delete");
    player.Tap("UISystemPopup/Confirm");
    player.WaitUntil("the removal", [&] { return !player.IsShown("UIAccountProfileWindow/Entry1"); });
    EXPECT_EQ(player.server().Read(player.uid()).social().guest_book_size(), 11);
    EXPECT_EQ(UserDB()->communityDataModel->GuestBookList.size(), 1u);
}

}  // namespace
}  // namespace Testing
