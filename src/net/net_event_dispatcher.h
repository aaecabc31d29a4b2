// The one place where replies reach the game: the listeners of the packet's id run, then the progress checks.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "net/net_packet.h"

namespace NN {

class NetEventDispatcher : public Object {
public:
    using Handle_Packet = PacketAction;

    // The listeners of one id, in the order in which they were added.
    struct PacketEvent {
        Handlers<const Ref<NetRecvPacket>&> Event_Packet;

        void Dispatch(const Ref<NetRecvPacket>& packet) const { Event_Packet(packet); }
        void Reset() { Event_Packet.Clear(); }
        void PrintInvocationCount() const {}
    };

    struct Listener {
        eProtocolID packetID;
        Handle_Packet handle;
    };

    virtual void Initialize() {}
    virtual void Reset() {}

    // A handler is listed once for an id; adding it again moves it to the end.
    void AddEventListener(eProtocolID packetID, const Handle_Packet& handle);
    void RemoveEventListener(eProtocolID packetID, const Handle_Packet& handle);

    // A packet whose id has never had a listener is dropped, without the checks.
    void Dispatch(const Ref<NetRecvPacket>& packet);

    // Runs `removeListeners`, and returns the removals that it asks for in place of carrying them out.
    std::vector<Listener> CollectRemovals(const std::function<void()>& removeListeners);

protected:
    virtual void _OnDispatched(const Ref<NetRecvPacket>& packet) {}

private:
    std::map<eProtocolID, PacketEvent> m_PacketEvents;
    std::optional<std::vector<Listener>> m_CollectedRemovals;
};

}  // namespace NN
