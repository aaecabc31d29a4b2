// Signing in, the clock, and the reports that only need a yes.
#include "protocol/messages/Auth2.pb.h"
#include "protocol/messages/Environment.pb.h"
#include "protocol/messages/Platform.pb.h"
#include "server/operation.h"

namespace Server {
namespace {

constexpr size_t kLongestPlatformId = 256;
constexpr int kMostPlatforms = 8;
constexpr int kLastPlatformCode = 100;
constexpr char kRegion[] = "en-US";

// The id names a platform account; the platform token, a secret of the device's, proves it (Login).
bool IsPlatformAccount(int code, const std::string& id) {
    return code > 0 && code <= kLastPlatformCode && !id.empty() && id.size() <= kLongestPlatformId;
}

// Anybody may ask, without a secret, so the reply names no account: it only tells which of the ids have one, as a
// login would, and which of those have the same one, by a number that stands for it in this reply alone.
void CheckPlatforms(Call& call, const Check_Platform_Exist_Request& request, Check_Platform_Exist_Response& reply) {
    const int count = request.platformcodes_size();
    Require(count == request.platformids_size() && count <= kMostPlatforms, Result::CHECK_PLATFORM_PARAM_IS_INVALID);
    std::vector<Uid> accounts;
    for (int i = 0; i < count; ++i) {
        const int code = request.platformcodes(i);
        const std::string& id = request.platformids(i);
        reply.add_platformcodes(code);
        reply.add_platformids(id);
        const Uid uid = IsPlatformAccount(code, id) ? call.store.FindLogin(code, id) : 0;
        if (uid != 0 && std::ranges::find(accounts, uid) == accounts.end()) accounts.push_back(uid);
        reply.add_gameuids(uid == 0 ? 0 : std::ranges::find(accounts, uid) - accounts.begin() + 1);
    }
}

void Login(Call& call, const Auth_Login_Request& request, Auth_Login_Response& reply) {
    // Without a secret, a login that it made could be taken by whoever knows the id.
    Require(IsPlatformAccount(request.platformcode(), request.platformid()) && !request.platformtoken().empty(),
            Result::AUTH_PARAM_IS_INVALID);
    Uid uid = call.store.FindLogin(request.platformcode(), request.platformid());
    // Another device that has the id but not the secret goes back to the choice of a sign-in, and nothing changes.
    Require(uid == 0 || call.store.IsSecretOf(request.platformcode(), request.platformid(), request.platformtoken()),
            Result::AUTH_FAIL_TO_VERIFY_EXPIRED);
    call.store.BindSecret(request.platformcode(), request.platformid(), request.platformtoken());
    if (uid == 0) {
        uid = call.store.AddAccount();
        call.store.AddLogin(request.platformcode(), request.platformid(), uid, request.platformtoken());
        // With its save in the same transaction: a kill leaves either both or neither.
        call.AwaitCreation(uid);
    }
    if (User* user = call.FindUser(uid)) user->save.set_login_time(call.now);
    call.caller = uid;  // The new session is this account's, and so is the reply kept for an attempt again.
    reply.set_gameuid(uid);
    reply.set_token(call.store.StartSession(uid));
    reply.set_seq(1);
}

// The account whose platform id the sign-in names, when its secret verifies.
Uid SignedInAccount(Call& call, const Auth_Login_Request& request) {
    const Uid uid = call.store.FindLogin(request.platformcode(), request.platformid());
    return uid != 0 && !request.platformtoken().empty() &&
                   call.store.IsSecretOf(request.platformcode(), request.platformid(), request.platformtoken())
               ? uid
               : 0;
}

void AddPlatform(Call& call, const Auth_Add_Platform_Request& request, Auth_Add_Platform_Response& reply) {
    const int code = request.platformcode();
    Require(IsPlatformAccount(code, request.platformid()) && !request.platformtoken().empty(),
            Result::CHANGE_PLATFORM_PARAM_IS_INVALID);
    const Uid owner = call.store.FindLogin(code, request.platformid());
    // Whose it is is told only to somebody who can sign in with it.
    Require(owner == 0 || owner == call.caller ||
                call.store.IsSecretOf(code, request.platformid(), request.platformtoken()),
            Result::CHANGE_PLATFORM_FAIL_TO_VERIFY_FIREBASE);
    reply.set_platformcode(code);
    reply.set_haveplatform(call.store.HasLogin(call.caller, code));
    reply.set_gameuid(owner);
    if (reply.gameuid() == 0 && !reply.haveplatform()) {
        call.store.AddLogin(code, request.platformid(), call.caller, request.platformtoken());
        reply.set_gameuid(call.caller);
    }
}

void TellTime(Call& call, const Time_Get_Request&, Time_Get_Response& reply) {
    reply.set_systemtime(call.now);
    reply.set_culturename(kRegion);
}

void TellState(Call& call, const Server_State_Get_Request&, Server_State_Get_Response& reply) {
    reply.set_systemtime(call.now);
    reply.set_culturename(kRegion);
}

const Operations kOperations = {
    Serve<ProtocolType::Auth_Check_Platform>(CheckPlatforms), Serve<ProtocolType::Auth_Login>(Login, SignedInAccount),
    Serve<ProtocolType::Auth_Add_Platform>(AddPlatform),      Serve<ProtocolType::Environment_Time>(TellTime),
    Serve<ProtocolType::Environment_ServerState>(TellState),  Accepted<ProtocolType::Platform_Quillon>(),
    Accepted<ProtocolType::Platform_Log_Ad_Start>(),
};

}  // namespace
}  // namespace Server
