// The two packet factories: request packets are made by class, response packets by id. The first registration of a
// class or id stays, and what was never registered comes back empty.
#pragma once

#include <typeindex>

#include "framework/core/framework.h"
#include "framework/core/map_container.h"
#include "net/net_packet.h"

namespace NN {

template <class Base>
using PacketCreater = Ref<Base> (*)();

template <class T, class Base>
PacketCreater<Base> MakePacketCreater() {
    return []() -> Ref<Base> { return std::shared_ptr<Base>(new T); };
}

template <class T, class Base>
PacketCreater<Base> MakePacketCreater(bool usingPool, int initPoolCount, int growPoolCount) {
    if (!usingPool) return MakePacketCreater<T, Base>();
    Framework::AssignPoolObj<T>(initPoolCount, growPoolCount);
    return []() -> Ref<Base> { return Framework::GetPoolObj<T>(); };
}

class NetSendPacketBuilder {
public:
    virtual ~NetSendPacketBuilder() = default;
    virtual void Initialize() {}

    // Without arguments every packet is new; with (usingPool, initPoolCount, growPoolCount) they may be pooled.
    template <class T>
    void _AssignPacket(auto... pooling) {
        m_CreaterContainer.Add(typeid(T), MakePacketCreater<T, NetSendPacket>(pooling...));
    }

    // The packet is not initialised yet.
    Ref<NetSendPacket> CreatePacket(std::type_index type) const {
        const auto create = m_CreaterContainer.Get(type);
        return create ? create() : nullptr;
    }

    void FreePacket(const Ref<NetSendPacket>& packet) const { Framework::FreePoolObj(packet, false); }

private:
    MapContainer<std::type_index, PacketCreater<NetSendPacket>> m_CreaterContainer;
};

class NetRecvPacketBuilder {
public:
    virtual ~NetRecvPacketBuilder() = default;
    virtual void Initialize() {}

    template <class T>
    void _AssignPacket(eProtocolID packetID, auto... pooling) {
        if (m_CreaterContainer.ContainsKey(packetID)) return;
        m_CreaterContainer.Add(packetID, MakePacketCreater<T, NetRecvPacket>(pooling...));
    }

    Ref<NetRecvPacket> BuildPacket(eProtocolID packetID) const {
        const auto create = m_CreaterContainer.Get(packetID);
        if (!create) return nullptr;
        const auto packet = create();
        packet->Initialize();
        return packet;
    }

private:
    MapContainer<eProtocolID, PacketCreater<NetRecvPacket>> m_CreaterContainer;
};

}  // namespace NN
