/*
 * Tests account creation from the platform system down to the network's send queue. The fixture
 * sets up both systems, and the test swaps the packet builder to make creation fail, then puts it
 * back to see it succeed.
 */
#include <gmock/gmock.h>

#include "bootstrap/account/game_platform_system.h"
#include "framework/core/framework.h"
#include "net/game_network_system.h"
#include "net/packet_builders.h"
#include "packets/account_packets.h"
#include "platform/core/log.h"
#include "tests/support/network_fixture.h"

namespace Game {
namespace {

using Platform::Log;

class PlatformAccount : public NetworkFixture {
protected:
    PlatformAccount() { platform->Initialize(); }

    std::vector<Ref<AccountCreateSendPacket>> QueuedCreations() const {
        std::vector<Ref<AccountCreateSendPacket>> found;
        // The queue can hold other kinds of packet; the cast gives null for those, and they are
        // passed over.
        for (const auto& packet : network->packetQue) {
            if (const auto create = packet.As<AccountCreateSendPacket>()) found.push_back(create);
        }
        return found;
    }

    Handle<GamePlatformSystem> platform = Framework::MakeMonoGameSystem<GamePlatformSystem>(false);
};

TEST_F(PlatformAccount, ACreationWithoutAPacketIsReportedAndNothingIsQueued) {
    const auto builder = network->sendPacketBuilder;
    // The plain builder yields no creation packet, so AccountCreate has nothing to send and must
    // report one fault.
    network->sendPacketBuilder = MakeRef<NetSendPacketBuilder>();
    platform->AccountCreate();
    EXPECT_THAT(Log::TakeFaults(), testing::SizeIs(1));
    EXPECT_TRUE(QueuedCreations().empty());

    network->sendPacketBuilder = builder;
    // The failed attempt must not block a later one: the same call now queues exactly one packet.
    platform->AccountCreate();
    const auto queued = QueuedCreations();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_FALSE(queued.front()->indicatorIcon);
}

}  // namespace
}  // namespace Game
