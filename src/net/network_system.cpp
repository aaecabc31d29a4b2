/*
 * Creates the dispatcher and the two packet builders, moves request packets from builder to
 * transport and back, and starts a restore routine when the connection is lost. Initialize must
 * run before packets are created or sent, because the builders do not exist until then.
 */
#include "net/network_system.h"

#include "net/packet_builders.h"

namespace NN {

void NetworkSystem::Event::Send_ConnectSuccess(int serverType) {
    SendPooled<ConnectSuccess>(Event_All, [=](Connection& payload) { payload.serverType = serverType; });
}

void NetworkSystem::Event::Send_ConnectFail(int serverType) {
    SendPooled<ConnectFail>(Event_All, [=](Connection& payload) { payload.serverType = serverType; });
}

void NetworkSystem::Event::Send_Disconnected(int serverType) {
    SendPooled<ServerDisconnect>(Event_All, [=](Connection& payload) { payload.serverType = serverType; });
}

void NetworkSystem::Initialize() {
    myEvent = Framework::MakeEvent<Event>(false);
    eventDispatcher = _CreateEventDispatcher();
    eventDispatcher->Initialize();
    recvPacketBuilder = _CreateRecvPacketBuilder();
    recvPacketBuilder->Initialize();
    sendPacketBuilder = _CreateSendPacketBuilder();
    sendPacketBuilder->Initialize();
}

Ref<NetSendPacket> NetworkSystem::CreateSendPacket(const std::type_info& type) const {
    return sendPacketBuilder->CreatePacket(type);
}

void NetworkSystem::Send(const Ref<NetSendPacket>& packet) {
    _DoSendPacket(packet);
    // The packet is freed as soon as _DoSendPacket returns, without waiting for a reply.
    sendPacketBuilder->FreePacket(packet);
}

void NetworkSystem::FreeRecvPacket(const Ref<NetRecvPacket>& packet) {
    Framework::FreePoolObj(packet, false);
}

void NetworkSystem::_OnServerDisconnected() {
    isConnected = false;
    const auto restore = m_CustomConnectRestore ? m_CustomConnectRestore : m_DefaultConnectRestore;
    if (restore) StartRoutine(restore->Execute(this));
}

void NetworkSystem::ClearConnectRestore(Handle<NetConnectRestore>& slot) {
    // ReplaceConnectRestore gives each restore a node of its own, so the whole node is destroyed
    // and not just the component. An empty slot is left as it is.
    if (slot) slot->GetNode()->Destroy();
    slot = nullptr;
}

}  // namespace NN
