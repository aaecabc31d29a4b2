// The game's queue of request packets. One request is in flight at a time, under the loading indicator; its reply goes
// to the listeners, and a failure of the exchange opens a popup whose closing decides how the game goes on.
//
//     m_Replies.Listen(this, &FishHud::OnCollected);  // a ReplyListener; a window uses ListenFor
//     QueuePacket<FishAcquireReqSendPacket>(fishUID)->failureAction = {this, &FishHud::Unlock};
#pragma once

#include <deque>

#include "data/rows/enums.h"
#include "framework/core/logger.h"
#include "net/game_net_send_packet.h"
#include "net/gateway/response.h"
#include "net/lingering_listeners.h"
#include "net/network_system.h"

namespace NetworkLayer {
class NetworkManager;
}

namespace Game {

class ActorEntity;
class GameNetworkConfig;

// How far a session with the server has come. Nothing keeps it up to date.
NEROVA_ENUM(HttpSessionState, None, Connecting, Complete);

class GameNetworkSystem : public NetworkSystem {
public:
    // Empty until the framework has made it.
    static Handle<GameNetworkSystem> Get();

    // The framework hands over its pumping pace before Initialize. The queue starts one request a frame whatever the
    // pace, so both overloads keep nothing and the two members keep their first values.
    void Startup(bool /*usingVisualMachine*/) {}
    void Startup(int /*tickPerPumpingCount*/, bool /*usingVisualMachine*/) {}
    bool m_UsingVisualMachine = false;
    int tickPerPumpingCount = 1;
    // The gateway needs no connection of its own, so nothing sets or reads these.
    bool isConnectedLoginServer = false;
    bool isConnectedConnectorServer = false;
    bool isForceDisconnect = false;
    std::string PlatformToken;
    HttpSessionState SessionState = HttpSessionState::None;
    Handle<NetworkLayer::NetworkManager> networkManager;
    // At a reset this also empties the queue and drops the exchange in flight, whose reply or error popup would
    // otherwise land in the game that starts afresh.
    void Initialize() override;

    // Starts the gateway client with the configured address. Until it has started, every request fails at once.
    void SetNetWorkConfig();
    // The client finds the server by the domain name alone.
    void Start_NetworkManager(const std::string& _domainName, const std::string& _serverIP = {});

    void AddPacket(Ref<GameNetSendPacket> packet) { packetQue.push_back(std::move(packet)); }
    // The head of the queue, if any. While a reply is dispatched, that is still its request.
    Ref<GameNetSendPacket> GetCurrentSendPacket() const { return packetQue.empty() ? nullptr : packetQue.front(); }
    int Set_PacketPoolID() { return packetid++; }

    // Ends the head's wait with the quit-only popup, whatever the state. The gateway client reports its failures
    // through OnClientErrorCallback instead, so nothing calls this.
    void OnErrorStateCallback(NetworkLayer::Response::ResponseState state);
    // Shows or hides the log-in part of the title's nickname window.
    void show_NicknamePopUp(bool show);

    // For a window that has finished hiding: runs `removeListeners`, but lets its packet listeners stay until the
    // queued requests that they listen for have left the queue. Showing the window again cancels the removals.
    void RemoveListenersWhenAnswered(const Object& window, const std::function<void()>& removeListeners);
    void CancelListenerRemovals(const Object& window) { m_Lingering.Cancel(window); }

    Ref<GameNetSendPacket> ReqAcquireFarmlandProduction(const std::vector<int>& buildingUIDs, const Vector3& pos,
                                                        bool isCoral);
    Ref<GameNetSendPacket> ReqCompleteFarmlandProduction(int buildingUID, Handle<ActorEntity> hudTargetEntity);
    Ref<GameNetSendPacket> ReqCreateFarmlandProduction(int buildingUID, int16_t itemID);

    // The request queue; its head is the request in flight, or the next to start.
    std::deque<Ref<GameNetSendPacket>> packetQue;
    Handle<GameNetworkConfig> netConfigSystem;

protected:
    struct ErrorNotice {
        std::string message;
        eNetworkSolutions solution;
    };

    Ref<NetEventDispatcher> _CreateEventDispatcher() override;
    Ref<NetRecvPacketBuilder> _CreateRecvPacketBuilder() override;
    Ref<NetSendPacketBuilder> _CreateSendPacketBuilder() override;
    void _DoSendPacket(const Ref<NetSendPacket>&) override {}
    // Losing and regaining the screen changes nothing for the queue.
    void OnFocus(bool /*hasFocus*/) override {}

    // Where the queue meets the screen and the tables.
    virtual void _ShowIndicator(const GameNetSendPacket& packet);
    virtual void _HideIndicator(const GameNetSendPacket& packet);
    virtual ErrorNotice _NoticeOf(eNetworkResult result) const;
    // False when the popup could not be opened.
    virtual bool _OpenErrorPopup(const std::string& message, Action<> onClosed);

private:
    void Update() override;
    void StartRequest(const Ref<GameNetSendPacket>& head);
    void FinishRequest(const Ref<GameNetSendPacket>& head);
    void removePacketQueue();

    void OnNetCallback(const std::exception& exception);
    void OnClientErrorCallback(const NetworkLayer::Response& response);
    void ShowErrorPopup(const ErrorNotice& notice);
    void ApplySolution(eNetworkSolutions solution, const Ref<GameNetSendPacket>& request);

    LingeringListeners m_Lingering;
    int packetid = 0;
    bool m_IsClientStarted = false;
};

// A filled request packet that is not queued yet. The arguments are those of its preSetData.
template <class T, class... Args>
Ref<T> MakePacket(Args&&... arguments) {
    const Ref<T> packet = GameNetworkSystem::Get()->CreateSendPacket<T>();
    // A class without a builder makes no packet, and nothing is queued for it.
    if (!Checker::Assert(packet != nullptr)) return nullptr;
    packet->Initialize();
    // A request without arguments may have no preSetData at all.
    if constexpr (sizeof...(Args) > 0 || requires { packet->preSetData(); }) {
        packet->preSetData(std::forward<Args>(arguments)...);
    }
    return packet;
}

// The request starts in a later frame, so its indicatorIcon and failureAction can still be set on the result.
template <class T, class... Args>
Ref<T> QueuePacket(Args&&... arguments) {
    const Ref<T> packet = MakePacket<T>(std::forward<Args>(arguments)...);
    if (packet) GameNetworkSystem::Get()->AddPacket(packet);
    return packet;
}

// Both do nothing while there is no network system. Game code listens through ReplyListener or a window's ListenFor,
// which stand on these.
void AddPacketListener(eProtocolID packetID, const PacketAction& listener);
void RemovePacketListener(eProtocolID packetID, const PacketAction& listener);

}  // namespace Game
