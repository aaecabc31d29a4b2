// The server's reading of a request: the frame, and the operation it names run on its payload. Every case meets a new
// server with two accounts, a player at level ten and a friend; a frame whose token is "session" is sent with the
// player's.
#include "fuzz/support/target.h"
#include "platform/core/paths.h"
#include "protocol/frame.h"
#include "server/account.h"
#include "server/gateway.h"
#include "server/model/user.h"

namespace {

using namespace Server;

// Noon UTC on Monday, 2 March 2026.
constexpr Ticks kNow = 621'355'968'000'000'000 + 1'772'452'800 * kSecond;
constexpr char kSessionToken[] = "session";

struct Accounts {
    Accounts() {
        gateway.Transact([&](Call& call) {
            const Uid neighbour = call.store.AddAccount();
            Account().Level(10).TutorialsDone().Areas(3).ApplyTo(call.CreateUser(neighbour, "Neighbour"));
            const Uid player = call.store.AddAccount();
            Account()
                .Level(10)
                .TutorialsDone()
                .Areas(3)
                .Cash(500)
                .AO(5000)
                .Coral(5000)
                .Life(5000)
                .Fish(101, 3)
                .Friend(neighbour)
                .ApplyTo(call.CreateUser(player, "Player"));
            token = call.store.StartSession(player);
        });
    }

    Gateway gateway{Platform::Paths::Pack() / "server", "", [] { return kNow; }, 1};
    std::string token;
};

}  // namespace

NEROVA_FUZZ_TARGET(server_frame) {
    std::optional<Frame> frame = CommonLib::Protocol::DecodeFrame(bytes);
    if (!frame) return;
    Accounts accounts;
    if (frame->token == kSessionToken) frame->token = accounts.token;
    accounts.gateway.Answer(*frame);
}
