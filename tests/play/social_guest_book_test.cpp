/*
 * Writes, answers, pages and deletes guest book entries through the interface, and compares the
 * screen with the server's save and the client's list. Both tests start from the same account,
 * which has a full book by one neighbour and another neighbour as a friend. The first visits the
 * friend and comes home again, because one profile window serves both books and must show the
 * right one in each place. The second reads colours from a captured frame, so it needs a display.
 */
#include <gmock/gmock.h>

#include "data/player/user_database.h"
#include "features/social/community/community_system.h"
#include "features/social/models/community_data_model.h"
#include "platform/canvas/canvas.h"
#include "platform/render/display.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/play/social_journey.h"

namespace Testing {
namespace {

using namespace Game;

// Twelve entries by a neighbour, two pages of the book.
Account WithAFullBook() {
    // The friend to visit and the writer of the entries are different neighbours, so the two books
    // cannot be taken for each other.
    return Account().Level(5).TutorialsDone().Friend(kMarinaBay).With([](Server::User& user) {
        for (int i = 1; i <= 12; ++i) {
            CommonLib::Protocol::GuestBook& entry = *user.save.mutable_social()->add_guest_book();
            entry.set_uid(kKelpHollow);
            // The numbers rise with age reversed on screen: the highest comes first, so page one
            // starts at 12 and the second page holds 2 and 1.
            entry.set_seq(i);
            entry.set_comment("Visit number " + std::to_string(i));
            entry.set_commenttimetick(user.now);
        }
    });
}

// Expects the write window to be open, and does not wait for it to close, because a refused text
// leaves it up. The caller waits for the outcome it expects. Typing has to replace the old text,
// as a second try after a refusal relies on it.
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
    // Being on the friend's field and having its buttons ready are two separate moments, so both
    // are waited for.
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
    // This copy must outlive the reference to its guest book taken on the next line.
    const auto marina = player.server().Read(kMarinaBay);
    const auto& book = marina.social().guest_book();
    ASSERT_GE(book.size(), 2);
    // The save keeps the newest entry last, while the window shows it first, as Entry0.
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
    // Waits for the text, because an Entry0 exists on both pages and its presence would not prove
    // that the page has turned.
    player.WaitUntil("the second page",
                     [&] { return player.Text("UIAccountProfileWindow/Entry0/Main/Text") == "Visit number 2"; });
    // Twelve entries less the ten of the first page leave two, Entry0 and Entry1.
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
    // Twelve less the deleted one. The reply belongs to its entry and does not count as another.
    EXPECT_EQ(player.server().Read(player.uid()).social().guest_book_size(), 11);
    // The client holds the page on show and not the whole book: of the two entries there, one is
    // left.
    EXPECT_EQ(UserDB()->communityDataModel->GuestBookList().size(), 1u);
}

// The colour that the screen shows at the middle of a node.
Platform::Pixel ColourAt(const Handle<Node>& node) {
    const Platform::Bitmap frame = Platform::Display::Capture();
    const Platform::Rect rect = Platform::Canvas::ScreenBounds(node);
    const int x = static_cast<int>(rect.x + rect.width / 2);
    const int y = static_cast<int>(rect.y + rect.height / 2);
    // The bitmap's rows run the opposite way to the canvas's y, so the row is mirrored: in a frame
    // 720 high, y 100 is row 619.
    return frame.At(x, frame.height - 1 - y);
}

// Compares red, green and blue with a tolerance of 12 and leaves alpha out. A wanted 0xF0, 240,
// accepts 228 to 252.
bool Near(const Platform::Pixel& seen, const Platform::Pixel& wanted) {
    const auto close = [](int one, int other) { return std::abs(one - other) <= 12; };
    return close(seen.r, wanted.r) && close(seen.g, wanted.g) && close(seen.b, wanted.b);
}

// Each text of the book wears the colour of whose it is: a visitor's entry its own, the player's reply the player's.
TEST(PlaySocial, TheGuestBookColoursEachTextByWhoseItIs) {
    Player player(WithAFullBook());
    std::unique_ptr<Platform::Display> display;
    // Opened before the field is entered and held until the test ends. One that is already open is
    // used as it is.
    if (!Platform::Display::IsOpen()) display = std::make_unique<Platform::Display>(Platform::Display::Mode::Offscreen);
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_Profile");
    player.WaitUntil("the own book", [&] { return player.CanTap("UIAccountProfileWindow/Write"); });
    player.Tap("UIAccountProfileWindow/Entry0/Main/Reply");
    player.WaitFor("UIGuestBookWriteWindow/Input");
    WriteEntry(player, "Come again soon");
    player.WaitUntilGone("UIGuestBookWriteWindow");
    player.WaitFor("UIAccountProfileWindow/Entry0/Sub");
    // Gives the window time to come to rest before its colours are read.
    player.Wait(1s);

    const Platform::Pixel other = ColourAt(player.Find("UIAccountProfileWindow/Entry0/Main/Header"));
    const Platform::Pixel own = ColourAt(player.Find("UIAccountProfileWindow/Entry0/Sub/Header"));
    EXPECT_TRUE(Near(other, {0xF0, 0xF0, 0xFA, 0xFF})) << int(other.r) << " " << int(other.g) << " " << int(other.b);
    // The two wanted colours differ by 46 in red, more than twice the tolerance, so no single
    // colour can pass both checks.
    EXPECT_TRUE(Near(own, {0xC2, 0xEF, 0xFF, 0xFF})) << int(own.r) << " " << int(own.g) << " " << int(own.b);
    player.ExpectInStep();
}

}  // namespace
}  // namespace Testing
