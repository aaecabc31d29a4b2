// The game's two packet factories. Each file of packets enlists its classes with RegisterPackets; none is pooled.
#pragma once

#include <vector>

#include "net/packet_builders.h"

namespace Game {

// Gives every new factory of its kind the classes that have been enlisted for it.
template <class Builder>
class GamePacketBuilder : public Builder {
public:
    using Assignment = void (*)(Builder&);

    static std::vector<Assignment>& Assignments() {
        static std::vector<Assignment> assignments;
        return assignments;
    }

    void Initialize() override {
        for (const Assignment assign : Assignments()) assign(*this);
    }
};

using GameNetSendPacketBuilder = GamePacketBuilder<NN::NetSendPacketBuilder>;
using GameNetRecvPacketBuilder = GamePacketBuilder<NN::NetRecvPacketBuilder>;

// Takes request classes, each of which brings its response class, and response classes that have no request.
template <class... Packets>
class RegisterPackets {
public:
    RegisterPackets() { (Enlist<Packets>(), ...); }

private:
    template <std::derived_from<NN::NetSendPacket> T>
    static void Enlist() {
        GameNetSendPacketBuilder::Assignments().push_back(
            [](NN::NetSendPacketBuilder& builder) { builder._AssignPacket<T>(); });
        Enlist<typename T::Recv>();
    }

    template <std::derived_from<NN::NetRecvPacket> T>
    static void Enlist() {
        GameNetRecvPacketBuilder::Assignments().push_back(
            [](NN::NetRecvPacketBuilder& builder) { builder._AssignPacket<T>(T::ID); });
    }
};

}  // namespace Game
