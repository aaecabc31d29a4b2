// The two templates from which every pair of request and response packets is made. A request's preSetData says which
// operation to call with which arguments (Call) and what the response packet keeps of the reply (OnSuccess).
#pragma once

#include <google/protobuf/message.h>

#include <optional>

#include "net/game_network_system.h"

namespace Game {

template <eProtocolID Id, class Message = google::protobuf::Message>
struct RecvPacket : NetRecvPacket {
    using Response = Message;
    static constexpr eProtocolID ID = Id;

    RecvPacket() { protocolID = ID; }

    std::string _GetLogBody() const override {
        const std::string name = TypeName(typeid(*this));
        return name.substr(name.rfind(':') + 1);
    }

    // The whole reply, which a listener may keep. Empty on failure, and on a success without contents. One template
    // makes every pair, so every pair has it, though the listeners of some (the shop goods, the item add and sale)
    // read only the copied fields.
    Ref<Message> netResponse;

protected:
    void _DoBuildPacket(const std::any&) override {}
};

// The variant is a set of PacketVariant flags.
template <class RecvType, unsigned Variant = 0>
class SendPacket : public GameNetSendPacket {
public:
    using Recv = RecvType;

    SendPacket() : GameNetSendPacket(Recv::ID, Variant) {}

protected:
    using Response = typename Recv::Response;

    // The packet keeps its own copy of the arguments until its turn comes.
    template <class Method, class... Args>
    void Call(Method method, Args... arguments) {
        Start([=](NetworkManager& network, ResultCallback done) { (network.*method)(arguments..., std::move(done)); });
    }

    // Like Call, but the arguments are the packet's own fields, read when the request starts.
    template <class Method, class... Owner, class... Field>
    void CallWith(Method method, Field Owner::*... fields) {
        Start([this, method, fields...](NetworkManager& network, ResultCallback done) {
            (network.*method)(static_cast<const Owner&>(*this).*fields..., std::move(done));
        });
    }

    // Runs when the reply has arrived, a frame before the listeners do.
    void OnSuccess(std::function<void(Recv&, const Response&)> step) { m_OnSuccess = std::move(step); }

    Recv& Received() const { return static_cast<Recv&>(*recvPacket); }

private:
    bool _IsReplyOfPair(const NetworkLayer::Reply& reply) const override {
        return static_cast<bool>(reply.As<Response>());
    }

    void _OnSuccess(NetRecvPacket& received, const NetworkLayer::Reply& reply) override {
        auto& packet = static_cast<Recv&>(received);
        packet.netResponse = reply.As<Response>();
        if (m_OnSuccess) m_OnSuccess(packet, *packet.netResponse);
    }

    std::function<void(Recv&, const Response&)> m_OnSuccess;
};

// The totals of the five currencies that a reward or purchase reply carries.
template <class Recv, class Response>
void TakeCurrencies(Recv& packet, const Response& reply) {
    packet.Life = reply.life();
    packet.NerovaCash = reply.nerovacash();
    packet.AO = reply.ao();
    packet.Coral = reply.coral();
    packet.Seaweed = reply.seaweed();
}

// Whether a response packet is of that type.
template <class T>
bool Is(const NetRecvPacket& packet) {
    return dynamic_cast<const T*>(&packet) != nullptr;
}

// A copy of a message's repeated field.
template <class Repeated>
std::vector<typename Repeated::value_type> ToVector(const Repeated& field) {
    return {field.begin(), field.end()};
}

}  // namespace Game
