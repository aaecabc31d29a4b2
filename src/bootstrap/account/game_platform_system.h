// The field's own account requests: the summary of another account of this device, and the account's record, which
// it writes into the user database together with the cached profile.
#pragma once

#include <cstdint>

#include "framework/core/system_mono_base.h"
#include "net/net_packet.h"

namespace NN {
class NetworkSystem;
}

namespace Game {

using NN::NetworkSystem;
struct AccountCreateRecvPacket;
struct AccountInfoRecvPacket;
class GameNetworkSystem;
class GameUserInputSystem;
class UserDatabase;

class GamePlatformSystem : public GameSystemMonoBase {
public:
    void Initialize() override;
    void Clear() override { _RemoveEventListener(); }

    void ReqAccountSummaryInfo(uint64_t gameUID);
    void AccountCreate();
    void ReqAccountInfo();

    // A second view of the network system that nothing sets.
    const Handle<NetworkSystem>& GetNetSystem() const { return netSystem; }
    void SetNetSystem(Handle<NetworkSystem> system) { netSystem = std::move(system); }

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    // Hears the sign-in and account replies; only the account's record and its creation are applied. The others are
    // heard so that the progress checks after a reply see them.
    void OnEventNet_Result(const Ref<NetRecvPacket>& packet);
    void OnAccountInfo(const Ref<AccountInfoRecvPacket>& reply);
    void OnAccountCreate(const Ref<AccountCreateRecvPacket>& reply);
    void OnSocialResult(bool isSuccess, std::string userID) {}
    void OnFBFirebaseResult() {}
    void RefreshProfileCache();

    Handle<GameNetworkSystem> gameNetSystem;
    // Kept, though nothing here reads input.
    Handle<GameUserInputSystem> gameUserInputSystem;
    Ref<UserDatabase> userDB;
    Handle<NetworkSystem> netSystem;
};

}  // namespace Game
