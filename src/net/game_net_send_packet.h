// The base of the game's request packets: one request's way through the queue, and what its caller wants done after.
#pragma once

#include "net/gateway/request_types.h"
#include "net/net_packet.h"

namespace NetworkLayer {
class NetworkManager;
}

namespace NN {
class NetworkSystem;
}

namespace Game {

using namespace NN;
namespace Protocol = CommonLib::Protocol;
using NetworkLayer::FishByBot;
using NetworkLayer::ItemAmounts;
using Protocol::eNetworkResult;

class GameNetworkSystem;

enum class eProtocolStatus { None, REQ, WAIT, RECV };

// How a request packet departs from the plain pattern.
enum PacketVariant : unsigned {
    kNumbered = 1 << 0,  // It draws a packetid.
    kLogsFail = 1 << 1,  // A refusal is logged, in one of two wordings.
    kLogsNetworkFail = 1 << 2,
    kNoFailedPacket = 1 << 3,  // A refusal leaves no response packet.
};

class GameNetSendPacket : public NetSendPacket {
public:
    void Initialize() override;
    std::string _GetLogBody() const override { return {}; }

    // Starts the request. The queue calls it when the packet has reached the head.
    void Set();

    // Ends the request as a failed one that no listener hears of.
    void Fail();

    bool HasSucceeded() const { return recvPacket && recvPacket->isNetSuccess; }
    bool IsDispatched() const { return HasSucceeded() || (recvPacket && m_IsFailureDispatched); }

    // Names this request to the loading indicator.
    std::string IndicatorKey() const;

    eProtocolStatus packetstate = eProtocolStatus::None;
    int packetid = 0;
    // Travels on a successful response packet as its callBackAction.
    Action<> callBack;
    // Run by the packet itself on success, before the listeners.
    PacketAction callBackActionParam;
    // Run once when the packet leaves the queue without success: the place to unlock a window or undo a change.
    Action<> failureAction;
    Ref<NetRecvPacket> recvPacket;
    bool indicatorBG = false;
    bool indicatorIcon = true;
    // One system under its two types, kept by Initialize.
    Handle<NetworkSystem> networkSystem;
    Handle<GameNetworkSystem> gameNetSystem;

    // Left from when each packet named its own operation; the route table does that now.
    void _AssignNRVWProtocol() {}

protected:
    using NetworkManager = NetworkLayer::NetworkManager;
    using ResultCallback = NetworkLayer::ResultCallback;
    using Operation = std::function<void(NetworkManager&, ResultCallback)>;

    GameNetSendPacket(eProtocolID id, unsigned variant);

    // Says what Set will call. A packet without an operation ends at once.
    void Start(Operation operation);

    // Whether the reply is the message that the pair reads.
    virtual bool _IsReplyOfPair(const NetworkLayer::Reply& reply) const = 0;
    virtual void _OnSuccess(NetRecvPacket& packet, const NetworkLayer::Reply& reply) = 0;
    virtual void _OnRefused(eNetworkResult result);
    void _DoSend(const std::any&) override {}

    // Other ends that _OnRefused may choose.
    void SucceedWithoutReply() { End(BuildRecvPacket(true)); }
    void EndWithoutPacket() { End(nullptr); }

    // A success is a note in the log, not an error.
    static void LogSuccess(std::string_view label, const std::string& value = {});
    static void LogSuccess(std::string_view label, std::integral auto value) {
        LogSuccess(label, std::to_string(value));
    }
    // An account's id stays out of the log; the line says only whether there was one.
    static void LogAccountFound(std::string_view label, uint64_t gameUID);

    bool m_IsFailureDispatched = false;

private:
    void OnResult(eNetworkResult result, const NetworkLayer::Reply& reply);
    Ref<NetRecvPacket> BuildRecvPacket(bool isSuccess) const;
    void End(Ref<NetRecvPacket> packet);

    const unsigned m_Variant;
    Operation m_Operation;
};

}  // namespace Game
