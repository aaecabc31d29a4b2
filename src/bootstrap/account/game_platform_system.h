// The field's own account requests: the summary of another account of this device, and the account's record, which
// it writes into the user database together with the cached profile.
#pragma once

#include <cstdint>

#include "framework/core/system_mono_base.h"
#include "net/net_packet.h"
#include "net/reply_listener.h"

namespace Game {

struct AccountCreateRecvPacket;
struct AccountInfoRecvPacket;
class UserDatabase;

class GamePlatformSystem : public GameSystemMonoBase {
public:
    void Initialize() override;
    void Clear() override { _RemoveEventListener(); }

    void ReqAccountSummaryInfo(uint64_t gameUID);
    void AccountCreate();
    void ReqAccountInfo();

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    // The replies that it hears, all of them successes.
    void OnAccountInfo(const Ref<AccountInfoRecvPacket>& reply);
    void OnAccountCreate(const Ref<AccountCreateRecvPacket>& reply);
    void OnSocialResult(bool isSuccess, std::string userID) {}
    void OnFBFirebaseResult() {}
    void RefreshProfileCache();

    Ref<UserDatabase> userDB;
    ReplyListener m_Replies;
};

}  // namespace Game
