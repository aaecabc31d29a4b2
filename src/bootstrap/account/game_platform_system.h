// The field's own account requests: the summary of another account of this device, and the account's record, which
// it writes into the user database together with the cached profile.
#pragma once

#include <cstdint>

#include "framework/core/system_mono_base.h"
#include "net/net_packet.h"

namespace Game {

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
    void OnEventNet_Result(const Ref<NetRecvPacket>& packet);
    void OnSocialResult(bool isSuccess, std::string userID) {}
    void OnFBFirebaseResult() {}
    void RefreshProfileCache();

    Ref<UserDatabase> userDB;
};

}  // namespace Game
