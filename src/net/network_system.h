// The base of a network system: it owns the dispatcher and the two packet factories, and knows no transport.
#pragma once

#include "framework/core/event.h"
#include "framework/core/system_mono_base.h"
#include "net/net_event_dispatcher.h"

namespace NN {

class NetRecvPacketBuilder;
class NetSendPacketBuilder;
class NetworkSystem;

// What to do when the connection is lost. The base does nothing.
class NetConnectRestore : public MonoBase {
public:
    virtual Routine Execute(Handle<NetworkSystem> system) { co_return; }
};

class NetworkSystem : public SystemMonoBase {
public:
    class Event : public EventElement {
    public:
        struct Connection : EventData {
            int serverType = 0;
        };
        struct ConnectSuccess : Connection {};
        struct ConnectFail : Connection {};
        struct ServerDisconnect : Connection {};

        void Send_ConnectSuccess(int serverType);
        void Send_ConnectFail(int serverType);
        void Send_Disconnected(int serverType);

        Handle_EventData Event_All;
    };

    // Runs again at a reset, which replaces the dispatcher and so forgets every listener.
    void Initialize() override;

    // Empty for a class that is not registered. The caller initialises and fills the packet.
    template <class T>
    Ref<T> CreateSendPacket() const {
        return CreateSendPacket(typeid(T)).template As<T>();
    }
    Ref<NetSendPacket> CreateSendPacket(const std::type_info& type) const;

    // Hands the packet to the transport and releases it.
    void Send(const Ref<NetSendPacket>& packet);
    void FreeRecvPacket(const Ref<NetRecvPacket>& packet);

    void Disconnect() { _DoDisconnect(); }
    // A transport that hands over server packets calls this. Nothing does, and it does nothing.
    void OnRecvPacket(eProtocolID _packetID, const std::any& _serverPacket) {}
    virtual void _NotfyServerDisconnected() { _OnServerDisconnected(); }

    // The custom one, while there is one, takes the place of the default.
    template <class T>
    Handle<T> SetDefaultConnectRestore() {
        return ReplaceConnectRestore<T>(m_DefaultConnectRestore);
    }
    template <class T>
    Handle<T> SetCustomConnectRestore() {
        return ReplaceConnectRestore<T>(m_CustomConnectRestore);
    }
    void ClearCustomConnectRestore() { ClearConnectRestore(m_CustomConnectRestore); }

    Ref<NetEventDispatcher> eventDispatcher;
    Ref<NetRecvPacketBuilder> recvPacketBuilder;
    Ref<NetSendPacketBuilder> sendPacketBuilder;
    Ref<Event> myEvent;
    bool isConnected = false;
    std::string curTryConnectServerIP;  // Nothing sets it.

protected:
    virtual Ref<NetEventDispatcher> _CreateEventDispatcher() { return MakeRef<NetEventDispatcher>(); }
    virtual Ref<NetRecvPacketBuilder> _CreateRecvPacketBuilder() = 0;
    virtual Ref<NetSendPacketBuilder> _CreateSendPacketBuilder() = 0;
    virtual void _DoDisconnect() {}
    virtual void _DoSendPacket(const Ref<NetSendPacket>& packet) = 0;
    virtual void _OnServerDisconnected();

private:
    template <class T>
    Handle<T> ReplaceConnectRestore(Handle<NetConnectRestore>& slot) {
        ClearConnectRestore(slot);
        const Handle<T> restore = Node::Create(TypeName(typeid(T)), GetNode())->AddComponent<T>();
        slot = restore;
        return restore;
    }
    static void ClearConnectRestore(Handle<NetConnectRestore>& slot);

    Handle<NetConnectRestore> m_DefaultConnectRestore;
    Handle<NetConnectRestore> m_CustomConnectRestore;
};

}  // namespace NN
