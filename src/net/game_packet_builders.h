// The game's two packet factories. Each file of packets enlists its classes with RegisterPackets; none is pooled.
#pragma once

#include <google/protobuf/message.h>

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

protected:
    void AssignEnlisted() {
        for (const Assignment assign : Assignments()) assign(*this);
    }
};

class GameNetSendPacketBuilder : public GamePacketBuilder<NN::NetSendPacketBuilder> {
public:
    void Initialize() override {
        NetSendPacketBuilder::Initialize();
        _AssignSendPackets();
    }

protected:
    // Every request class of the game, each once and none pooled.
    void _AssignSendPackets() { AssignEnlisted(); }
};

class GameNetRecvPacketBuilder : public GamePacketBuilder<NN::NetRecvPacketBuilder> {
public:
    void Initialize() override {
        NetRecvPacketBuilder::Initialize();
        _AssignPackets();
    }

protected:
    // Every response class of the game under its own id, each once and none pooled.
    void _AssignPackets() { AssignEnlisted(); }
};

// The reply message that each enlisted request waits for, by its prototype, which says which operation the request
// sends. The requests that start no exchange have none.
using ReplyPrototype = const google::protobuf::Message& (*)();
inline std::vector<ReplyPrototype>& EnlistedRequestReplies() {
    static std::vector<ReplyPrototype> replies;
    return replies;
}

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
        if constexpr (!std::is_same_v<typename T::Recv::Response, google::protobuf::Message>) {
            EnlistedRequestReplies().push_back(
                []() -> const google::protobuf::Message& { return T::Recv::Response::default_instance(); });
        }
        Enlist<typename T::Recv>();
    }

    template <std::derived_from<NN::NetRecvPacket> T>
    static void Enlist() {
        GameNetRecvPacketBuilder::Assignments().push_back(
            [](NN::NetRecvPacketBuilder& builder) { builder._AssignPacket<T>(T::ID); });
    }
};

}  // namespace Game
