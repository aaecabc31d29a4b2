// The server's reading of a request: the frame, and the operation it names run on its payload. A frame whose token is
// "session" is sent with the live session of a player at level ten, whose account starts over for every case.
#include "fuzz/support/target.h"
#include "platform/core/paths.h"
#include "protocol/frame.h"
#include "server/account.h"
#include "server/gateway.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"

namespace {

using namespace Server;

// Noon UTC on Monday, 2 March 2026.
constexpr Ticks kNow = 621'355'968'000'000'000 + 1'772'452'800 * kSecond;
constexpr char kSessionToken[] = "session";

struct Accounts {
    Accounts() {
        gateway.Transact([&](Call& call) {
            neighbour = call.store.AddAccount();
            Account().Level(10).TutorialsDone().Areas(3).ApplyTo(call.CreateUser(neighbour, "Neighbour"));
            player = call.store.AddAccount();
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
        });
        gateway.Transact([&](Call& call) {
            playerSave = call.GetUser(player, Result::ACCOUNT_FAIL_TO_GETACCOUNT).save;
            neighbourSave = call.GetUser(neighbour, Result::ACCOUNT_FAIL_TO_GETACCOUNT).save;
        });
    }

    // Both accounts as they were seeded, and a fresh session for the player.
    std::string StartOver() {
        std::string token;
        gateway.Transact([&](Call& call) {
            call.GetUser(player, Result::ACCOUNT_FAIL_TO_GETACCOUNT).save = playerSave;
            call.GetUser(neighbour, Result::ACCOUNT_FAIL_TO_GETACCOUNT).save = neighbourSave;
            token = call.store.StartSession(player);
        });
        return token;
    }

    Gateway gateway{Platform::Paths::Pack() / "server", "", [] { return kNow; }, 1};
    Uid player = 0;
    Uid neighbour = 0;
    Save playerSave;
    Save neighbourSave;
};

}  // namespace

NEROVA_FUZZ_TARGET(server_frame) {
    static Accounts accounts;
    std::optional<Frame> frame = CommonLib::Protocol::DecodeFrame(bytes);
    if (!frame) return;
    const std::string token = accounts.StartOver();
    if (frame->token == kSessionToken) frame->token = token;
    accounts.gateway.Answer(*frame);
}
