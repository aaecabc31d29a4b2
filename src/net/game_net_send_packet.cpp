/*
 * Takes one request from a stored operation to its end. Start keeps the operation, Set hands it to
 * the gateway client, and OnResult sorts the outcome into a success, which fills a response
 * packet, or a refusal. End then moves packetstate to RECV, the sign on which the queue finishes
 * with the packet. Initialize must run before Start, as it finds the systems used here.
 */
#include "net/game_net_send_packet.h"

#include "framework/core/framework.h"
#include "net/game_network_system.h"
#include "net/gateway/network_manager.h"
#include "net/packet_builders.h"

namespace Game {

GameNetSendPacket::GameNetSendPacket(eProtocolID id, unsigned variant) : m_Variant(variant) {
    protocolID = id;
}

void GameNetSendPacket::Initialize() {
    NetSendPacket::Initialize();
    networkSystem = Framework::GetSystem<NetworkSystem>();
    gameNetSystem = GameNetworkSystem::Get();
    packetstate = eProtocolStatus::None;
}

void GameNetSendPacket::Start(Operation operation) {
    m_Operation = std::move(operation);
    // The number is drawn here, not when Set sends the request: the first numbered packet gets 0,
    // the next 1.
    if (m_Variant & kNumbered) packetid = gameNetSystem->Set_PacketPoolID();
}

void GameNetSendPacket::Set() {
    if (packetstate != eProtocolStatus::None) return;
    if (!m_Operation) return EndWithoutPacket();
    // Set before the call, so that the queue does not start the request a second time if the
    // operation throws.
    packetstate = eProtocolStatus::REQ;
    const Action<eNetworkResult, const NetworkLayer::Reply&> completion(this, &GameNetSendPacket::OnResult);
    m_Operation(*NetworkManager::Instance(), completion);
}

void GameNetSendPacket::OnResult(eNetworkResult result, const NetworkLayer::Reply& reply) {
    // A success code without the pair's message, as an error object below status 400 can bring, leaves nothing to
    // apply: it ends as a missing reply does, rather than as a success whose fields all read zero.
    if (result == eNetworkResult::SUCCESS && !_IsReplyOfPair(reply)) result = eNetworkResult::NULL_PACKET;
    if (result != eNetworkResult::SUCCESS) return _OnRefused(result);
    const auto packet = BuildRecvPacket(true);
    packet->callBackAction = callBack;
    _OnSuccess(*packet, reply);
    // recvPacket is in place before the packet's own callback runs; the listeners follow when the
    // queue next sees RECV.
    End(packet);
    callBackActionParam(packet);
}

void GameNetSendPacket::_OnRefused(eNetworkResult result) {
    if (m_Variant & kLogsFail) Logger::Error("Fail !!!!!!!!!!!!!" + ResultName(result));
    if (m_Variant & kLogsNetworkFail) Logger::Error("Network Fail !!!!!!!!!!! : {0}", ResultName(result));
    // With no packet, IsDispatched stays false even if m_IsFailureDispatched is set.
    End((m_Variant & kNoFailedPacket) ? nullptr : BuildRecvPacket(false));
}

void GameNetSendPacket::Fail() {
    // Cleared so that IsDispatched turns false; failureAction still runs when the packet leaves
    // the queue.
    m_IsFailureDispatched = false;
    End(BuildRecvPacket(false));
}

Ref<NetRecvPacket> GameNetSendPacket::BuildRecvPacket(bool isSuccess) const {
    const auto packet = networkSystem->recvPacketBuilder->BuildPacket(protocolID);
    packet->isNetSuccess = isSuccess;
    return packet;
}

void GameNetSendPacket::End(Ref<NetRecvPacket> packet) {
    recvPacket = std::move(packet);
    packetstate = eProtocolStatus::RECV;
}

std::string GameNetSendPacket::IndicatorKey() const {
    // The address keeps two queued requests of one class apart and is the same at showing and at
    // hiding.
    return std::to_string(reinterpret_cast<uintptr_t>(this)) + TypeName(typeid(*this));
}

void GameNetSendPacket::LogSuccess(std::string_view label, const std::string& value) {
    Logger::Info(Logger::eLevel::Normal, "_______________SUCCESS " + std::string(label) + value);
}

void GameNetSendPacket::LogAccountFound(std::string_view label, uint64_t gameUID) {
    LogSuccess(label, gameUID == 0 ? "none" : "found");
}

}  // namespace Game
