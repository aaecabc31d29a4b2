// Lets a routine wait for one response packet. Whoever uses it feeds it packets through OnRecvPacket.
#pragma once

#include "framework/core/mono_base.h"
#include "net/net_packet.h"

namespace NN {

class NetPacketAsyncReceiver : public MonoBase {
public:
    static Handle<NetPacketAsyncReceiver> MakeComponent(const Handle<Node>& target) {
        return target->AddComponent<NetPacketAsyncReceiver>();
    }

    void Set(eProtocolID id) {
        protocolID = id;
        packet = nullptr;
    }
    void Reset() { Set(eProtocolID::None); }

    void OnRecvPacket(const Ref<NetRecvPacket>& recvPacket) {
        if (recvPacket->protocolID != protocolID) return;
        packet = recvPacket;
        packet->AssignReference();
    }

    Routine Wait() {
        while (!packet) co_await NextFrame();
    }

    template <class T>
    Ref<T> GetPacket() const {
        return packet.As<T>();
    }

    eProtocolID protocolID = eProtocolID::None;
    Ref<NetRecvPacket> packet;
};

}  // namespace NN
