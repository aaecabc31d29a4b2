// The packet queue on a bare framework, talking to a scripted peer, with the screen replaced by a record of it.
#pragma once

#include <gmock/gmock.h>

#include "net/game_network_system.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/scripted_peer.h"

namespace Game {

class RecordingNetworkSystem : public GameNetworkSystem {
public:
    std::vector<std::string> indicator;  // "+id" and "-id", with the packet's client id.
    std::vector<std::string> popups;
    Action<> closePopup;
    bool canOpenPopup = true;
    // What the table says of every result code.
    eNetworkSolutions solution = eNetworkSolutions::None;

private:
    void _ShowIndicator(const GameNetSendPacket& packet) override;
    void _HideIndicator(const GameNetSendPacket& packet) override;
    ErrorNotice _NoticeOf(eNetworkResult result) const override { return {ResultName(result), solution}; }
    bool _OpenErrorPopup(const std::string& message, Action<> onClosed) override;
};

class NetworkFixture : public FrameworkFixture, public Object {
protected:
    NetworkFixture();

    // One frame, in which whatever was in flight has arrived.
    void Step();
    // Until the queue is empty or waits for a popup.
    void Settle();

    void Answer(const google::protobuf::Message& reply);
    void LogIn();

    // Adds the replies of the id to `heard`.
    void Listen(eProtocolID id) { AddPacketListener(id, {this, &NetworkFixture::Hear}); }
    void Hear(const Ref<NetRecvPacket>& packet) { heard.push_back(packet); }

    // Sends one request and gives the response packet that its listeners got, if they got one.
    template <class T>
    Ref<typename T::Recv> Exchange(const auto&... arguments) {
        heard.clear();
        Listen(T::Recv::ID);
        QueuePacket<T>(arguments...);
        Settle();
        return heard.empty() ? nullptr : heard.front().As<typename T::Recv>();
    }

    Testing::ScriptedPeer peer;
    Handle<RecordingNetworkSystem> network = AddSystem<RecordingNetworkSystem, NetworkSystem>();
    std::vector<Ref<NetRecvPacket>> heard;
};

}  // namespace Game
