/*
 * Runs the packet queue against a scripted peer one frame at a time, finishing the web workers
 * before each engine step so that replies arrive at a fixed frame, and records indicator and popup
 * calls in lists.
 */
#include "tests/support/network_fixture.h"

#include "packets/auth_packets.h"
#include "platform/web/web_workers.h"

namespace Game {

void RecordingNetworkSystem::_ShowIndicator(const GameNetSendPacket& packet) {
    indicator.push_back("+" + std::to_string(ToInt(packet.protocolID)));
}

void RecordingNetworkSystem::_HideIndicator(const GameNetSendPacket& packet) {
    indicator.push_back("-" + std::to_string(ToInt(packet.protocolID)));
}

bool RecordingNetworkSystem::_OpenErrorPopup(const std::string& message, Action<> onClosed) {
    // Refusing leaves closePopup unset, so Settle keeps stepping.
    if (!canOpenPopup) return false;
    popups.push_back(message);
    closePopup = std::move(onClosed);
    return true;
}

NetworkFixture::NetworkFixture() {
    network->Start_NetworkManager(peer.Url());
}

void NetworkFixture::Step() {
    WebWorkers::WaitForAll();
    engine.Step();
}

void NetworkFixture::Settle() {
    constexpr int kMostFrames = 100;
    // A stored closePopup also ends the loop, as the packet can stay queued until a test runs that
    // callback.
    for (int frame = 0; network->GetCurrentSendPacket() && !network->closePopup; ++frame) {
        ASSERT_LT(frame, kMostFrames) << "The queue is stuck";
        Step();
    }
}

void NetworkFixture::Answer(const google::protobuf::Message& reply) {
    peer.Answer({.body = reply.SerializeAsString()});
}

void NetworkFixture::LogIn() {
    Protocol::Auth_Login_Response login;
    login.set_token("token");
    login.set_seq(5);
    // Scripted before Exchange, which queues the request and settles in one call.
    Answer(login);
    Exchange<CreateNicknameSendPacket>("tester", "");
}

}  // namespace Game
