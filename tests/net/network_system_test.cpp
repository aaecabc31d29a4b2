/*
 * Covers the path of a received packet through the network layer: the builder makes or reuses it
 * by protocol ID, the packet fills itself from the server's data, and a dispatcher or an async
 * receiver passes it on. It also covers the connection events and the routine that runs after a
 * disconnect. The tests share one ID that has no packet class at the start, so they can register
 * their own classes under it. The fixture supplies the network system and steps its frames.
 */
#include "net/network_system.h"

#include "net/net_packet_async_receiver.h"
#include "net/packet_builders.h"
#include "platform/core/log.h"
#include "tests/support/network_fixture.h"

namespace NN {
namespace {

using testing::ElementsAre;

constexpr eProtocolID kUnusedID = eProtocolID::PROTOCOL_TRUST_AUTH;

// Records its build steps as text: the build hook stores the string it was given and the
// post-build hook appends "!", so "hello!" proves that both ran, in that order.
struct NotePacket : NetRecvPacket {
    NotePacket() { protocolID = kUnusedID; }
    std::string _GetLogBody() const override { return note; }
    void _DoBuildPacket(const std::any& serverPacket) override { note = std::any_cast<std::string>(serverPacket); }
    void _DoPostBuildPacket(const std::any&) override { note += "!"; }

    std::string note;
};

// Differs from its base in type alone, so a cast can tell which of two classes registered for the
// same ID was built.
struct OtherPacket : NotePacket {};

// Counts inside the routine's body and ends at once, so a run can be checked right after the
// disconnect, before a frame is stepped.
struct CountingRestore : NetConnectRestore {
    Routine Execute(Handle<NetworkSystem>) override {
        ++runs;
        co_return;
    }
    int runs = 0;
};

using PacketFramework = Game::NetworkFixture;

TEST_F(PacketFramework, AListenerAddedAgainMovesToTheEndAndOnlyKnownIdsAreChecked) {
    struct Dispatcher : NetEventDispatcher {
        void _OnDispatched(const Ref<NetRecvPacket>&) override { calls += "."; }
        std::string calls;
    } dispatcher;
    const PacketAction a(kUnowned, [&] { dispatcher.calls += "a"; });
    const PacketAction b(kUnowned, [&] { dispatcher.calls += "b"; });
    const auto packet = MakeRef<NotePacket>();

    dispatcher.RemoveEventListener(kUnusedID, a);
    // Nobody has listened to this ID yet, and removing a listener does not make it known, so this
    // dispatch leaves no dot.
    dispatcher.Dispatch(packet);
    // Adding a, b and then a again leaves the order b, a, so the next dispatch writes "ba" and
    // then the dot.
    for (const auto& listener : {a, b, a}) dispatcher.AddEventListener(kUnusedID, listener);
    dispatcher.Dispatch(packet);
    // The ID stays known after its last listener is gone, so the third dispatch still adds a dot,
    // which makes "ba..".
    for (const auto& listener : {a, b}) dispatcher.RemoveEventListener(kUnusedID, listener);
    dispatcher.Dispatch(packet);
    EXPECT_EQ(dispatcher.calls, "ba..");
}

TEST_F(PacketFramework, TheFirstClassOfAnIdIsBuiltAndAPooledPacketIsReused) {
    const auto builder = network->recvPacketBuilder;
    EXPECT_FALSE(builder->BuildPacket(kUnusedID));
    EXPECT_TRUE(builder->BuildPacket(eProtocolID::PROTOCOL_REQ_COMPLETE_FARM_PRODUCTION));
    builder->_AssignPacket<NotePacket>(kUnusedID, true, 1, 1);
    // The ID is already taken by NotePacket, so this second class is ignored and the cast to
    // OtherPacket below fails.
    builder->_AssignPacket<OtherPacket>(kUnusedID);

    const auto packet = builder->BuildPacket(kUnusedID);
    EXPECT_FALSE(packet.As<OtherPacket>());
    // Leaves a mark on the packet before it goes back to the pool. The builder must hand out the
    // same object with the mark cleared, or an old success would show on a new reply.
    packet->isNetSuccess = true;
    network->FreeRecvPacket(packet);
    EXPECT_EQ(builder->BuildPacket(kUnusedID), packet);
    EXPECT_FALSE(packet->isNetSuccess);
}

TEST_F(PacketFramework, BuildTakesOnlyItsOwnId) {
    NotePacket packet;
    packet.Build(kUnusedID, std::string("hello"));
    // A foreign ID is turned away before the build hooks run, so the note keeps its text and one
    // fault is logged.
    packet.Build(eProtocolID::None, std::string("stray"));
    EXPECT_EQ(packet.note, "hello!");
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

TEST_F(PacketFramework, ConnectionEventsCarryTheServerType) {
    std::vector<int> failures;
    // Event_All hears the three events, and the cast lets only the connect failure through, so 2
    // is the one server type collected.
    network->myEvent->Event_All.Add(this, [&](const Ref<EventData>& data) {
        if (const auto failure = data.As<NetworkSystem::Event::ConnectFail>()) failures.push_back(failure->serverType);
    });
    network->myEvent->Send_ConnectSuccess(1);
    network->myEvent->Send_ConnectFail(2);
    network->myEvent->Send_Disconnected(3);
    EXPECT_THAT(failures, ElementsAre(2));
}

TEST_F(PacketFramework, ADisconnectRunsTheCustomRestoreOrElseTheDefault) {
    const auto standard = network->SetDefaultConnectRestore<CountingRestore>();
    const auto custom = network->SetCustomConnectRestore<CountingRestore>();
    network->_NotfyServerDisconnected();
    EXPECT_EQ(custom->runs, 1);
    network->ClearCustomConnectRestore();
    network->_NotfyServerDisconnected();
    // A count of one also shows that the default stayed idle during the first disconnect, while
    // the custom restore was set.
    EXPECT_EQ(standard->runs, 1);
    // The cleared restore is gone only after a frame has passed, so its handle is checked after
    // this step.
    Step();
    EXPECT_FALSE(custom);
}

TEST_F(PacketFramework, TheReceiverWaitsForItsOwnId) {
    const auto receiver = NetPacketAsyncReceiver::MakeComponent(Node::Create("Receiver"));
    receiver->Set(kUnusedID);
    const RoutineHandle wait = receiver->StartRoutine(receiver->Wait());
    // A packet with another ID must leave the routine waiting.
    receiver->OnRecvPacket(network->recvPacketBuilder->BuildPacket(eProtocolID::CLEAN_INFO));
    Step();
    EXPECT_TRUE(wait.IsRunning());
    receiver->OnRecvPacket(MakeRef<NotePacket>());
    Step();
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_TRUE(receiver->GetPacket<NotePacket>());
}

}  // namespace
}  // namespace NN
