// Guest books. A writer may change the comment and the owner the reply; either may delete the entry.
#include "server/operation.h"
#include "server/operations/text_rules.h"

namespace Server {
namespace {

constexpr int kPageSize = 10;
constexpr int kEntriesKept = 200;

// Returns a reference into the owner's save. Entries lie oldest first, because Insert appends at
// the end and drops from the front; FillPage relies on that order.
auto& BookOf(User& owner) {
    return *owner.save.mutable_social()->mutable_guest_book();
}

// The entry is taken by value, so blanking a secret text changes the copy that is sent and not the
// book. The secret flags stay set in that copy.
GuestBook AsSeenBy(const User& reader, const User& owner, GuestBook entry) {
    if (reader.uid != owner.uid && reader.uid != entry.uid()) {
        if (entry.issecret()) entry.clear_comment();
        if (entry.issecretreply()) entry.clear_reply();
    }
    // Name, level and pictures are read from the writer's save at each listing, so old entries
    // show the writer as they are now.
    if (const User* writer = reader.call.FindUser(entry.uid())) {
        entry.set_name(writer->save.profile().name());
        entry.set_lev(writer->save.level());
        entry.set_profileid(writer->save.profile().picture());
        entry.set_frameid(writer->save.profile().frame());
    }
    return entry;
}

template <class Reply>
void FillPage(const User& reader, User& owner, int page, Reply& reply) {
    const auto& book = BookOf(owner);
    reply.set_totalpage((book.size() + kPageSize - 1) / kPageSize);
    // With 25 entries, page 2 skips the 10 newest and sends the indices 14 down to 5. Page 0
    // counts as 1 and page 9 as 3. An empty book has 0 pages, and the inner max then keeps the
    // upper bound of std::clamp from falling below the lower one, which would be undefined.
    const int newer = (std::clamp(page, 1, std::max(1, reply.totalpage())) - 1) * kPageSize;
    for (int i = book.size() - 1 - newer; i >= 0 && reply.guestbooks_size() < kPageSize; --i) {
        *reply.add_guestbooks() = AsSeenBy(reader, owner, book[i]);
    }
}

void ListEntries(User& user, const GuestBook_List_Request& request, GuestBook_List_Response& reply) {
    FillPage(user, user.call.GetUser(request.gameuid(), Result::GUESTBOOK_GET_FAIL), request.page(), reply);
}

void Insert(User& user, const GuestBook_Insert_Request& request, GuestBook_Insert_Response& reply) {
    User& owner = user.call.GetUser(request.gameuid(), Result::GUESTBOOK_GET_FAIL);
    Require(HasLength(request.comment(), 1, kLongestMessage), Result::GUESTBOOK_INSERT_SET_FAIL);
    auto& book = BookOf(owner);
    // A full book makes room by dropping its oldest entry, so an insertion is not refused for lack
    // of space.
    if (book.size() >= kEntriesKept) book.erase(book.begin());
    GuestBook& entry = *book.Add();
    entry.set_uid(user.uid);
    // Update and Delete find the entry by this number, since its index shifts when older entries
    // go.
    entry.set_seq(owner.NextUid());
    entry.set_comment(request.comment());
    entry.set_issecret(request.issecret());
    entry.set_commenttimetick(user.now);
    FillPage(user, owner, 1, reply);
}

void Update(User& user, const GuestBook_Update_Request& request, GuestBook_Update_Response&) {
    User& owner = user.call.GetUser(request.gameuid(), Result::GUESTBOOK_UPDATE_GET_FAIL);
    GuestBook& entry = Found(FindBy(BookOf(owner), &GuestBook::seq, request.seq()), Result::GUESTBOOK_UPDATE_GET_FAIL);
    // An empty text is refused for replies too; a reply is taken back through Delete with isreply
    // set.
    Require(HasLength(request.comment(), 1, kLongestMessage), Result::GUESTBOOK_UPDATE_SET_FAIL);
    if (request.isreply()) {
        Require(user.uid == owner.uid, Result::GUESTBOOK_UPDATE_NOT_OWNER);
        entry.set_reply(request.comment());
        entry.set_issecretreply(request.issecret());
        entry.set_replytimetick(user.now);
    } else {
        Require(user.uid == entry.uid(), Result::GUESTBOOK_UPDATE_NOT_WRITER);
        entry.set_comment(request.comment());
        entry.set_issecret(request.issecret());
    }
}

void Delete(User& user, const GuestBook_Delete_Request& request, GuestBook_Delete_Response& reply) {
    User& owner = user.call.GetUser(request.gameuid(), Result::GUESTBOOK_DELETE_GET_FAIL);
    GuestBook& entry = Found(FindBy(BookOf(owner), &GuestBook::seq, request.seq()), Result::GUESTBOOK_DELETE_GET_FAIL);
    if (request.isreply()) {
        Require(user.uid == owner.uid, Result::GUESTBOOK_DELETE_NOT_OWNER);
        entry.clear_reply();
        entry.clear_issecretreply();
        entry.clear_replytimetick();
    } else {
        Require(user.uid == owner.uid || user.uid == entry.uid(), Result::GUESTBOOK_DELETE_NOT_PERMISSION);
        // The reference entry must not be used after this line, as the element it refers to is
        // gone.
        EraseBy(BookOf(owner), &GuestBook::seq, request.seq());
    }
    // The page is built after the removal. If that emptied the last page, FillPage falls back to
    // the one before.
    FillPage(user, owner, request.page(), reply);
}

const Operations kOperations = {
    Serve<ProtocolType::GuestBook_Get_List>(ListEntries),
    Serve<ProtocolType::GuestBook_Insert>(Insert),
    Serve<ProtocolType::GuestBook_Update>(Update),
    Serve<ProtocolType::GuestBook_Delete>(Delete),
};

}  // namespace
}  // namespace Server
