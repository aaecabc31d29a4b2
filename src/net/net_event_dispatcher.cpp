/*
 * Keeps the handlers of each packet id and runs them when a packet with that id is dispatched.
 * While CollectRemovals runs its callback, RemoveEventListener only records the request, so the
 * listeners stay registered until the caller removes them from the returned list.
 */
#include "net/net_event_dispatcher.h"

#include "platform/core/log.h"

namespace NN {

void NetEventDispatcher::AddEventListener(eProtocolID packetID, const Handle_Packet& handle) {
    auto& handlers = m_PacketEvents[packetID].Event_Packet;
    handlers.Remove(handle);
    handlers.Add(handle);
}

void NetEventDispatcher::RemoveEventListener(eProtocolID packetID, const Handle_Packet& handle) {
    if (m_CollectedRemovals) {
        m_CollectedRemovals->push_back({packetID, handle});
    } else if (const auto event = m_PacketEvents.find(packetID); event != m_PacketEvents.end()) {
        event->second.Event_Packet.Remove(handle);
    }
}

void NetEventDispatcher::Dispatch(const Ref<NetRecvPacket>& packet) {
    const auto event = m_PacketEvents.find(packet->protocolID);
    if (event == m_PacketEvents.end()) return;
    event->second.Event_Packet(packet);
    _OnDispatched(packet);
}

std::vector<NetEventDispatcher::Listener> NetEventDispatcher::CollectRemovals(
    const std::function<void()>& removeListeners) {
    // The outer list is set aside and put back, so a nested call returns only its own removals.
    auto outer = std::exchange(m_CollectedRemovals, std::vector<Listener>());
    Guarded("Removing packet listeners", removeListeners);
    return *std::exchange(m_CollectedRemovals, std::move(outer));
}

}  // namespace NN
