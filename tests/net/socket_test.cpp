/*
 * Checks the parts of the socket client: the pool that keeps connections by host and port, its
 * shared instance, the two atomic flag classes and the bytes of a message header.
 */
#include <gtest/gtest.h>

#include <thread>

#include "net/socket/atomic_int.h"
#include "net/socket/tcp_client_manager.h"
#include "protocol/enum_values.h"
#include "tests/support/scripted_peer.h"

namespace NetworkLayer {
namespace {

TEST(SocketClient, PooledConnectionsComeBackInOrderUnderTheirOwnKey) {
    constexpr char kHost[] = "127.0.0.1";
    Testing::ScriptedPeer peer;
    TcpClientManager pool;
    auto first = pool.Get(kHost, peer.Port());
    auto second = pool.Get(kHost, peer.Port());
    ASSERT_TRUE(first && second);
    // The address is kept because ownership moves into the pool, and it shows later which
    // connection came back first.
    const TcpClient* const oldest = first.get();
    pool.Put(kHost, peer.Port(), std::move(first));
    pool.Put(kHost, peer.Port(), std::move(second));

    // The pooled connections belong to another port, so none is handed out for port 1. The pool
    // tries to connect there instead and throws.
    EXPECT_THROW(pool.Get(kHost, 1), std::system_error);
    EXPECT_EQ(pool.Get(kHost, peer.Port()).get(), oldest);
    pool.Close();
    // After Close the pool can still be used and gives out a connection with an open socket.
    EXPECT_GE(pool.Get(kHost, peer.Port())->Socket(), 0);
}

TEST(SocketClient, ThePoolIsOneInstanceWhicheverThreadAsksFirst) {
    std::vector<const TcpClientManager*> seen(8);
    std::vector<std::thread> askers;
    for (const TcpClientManager*& pool : seen) {
        // Each thread writes to its own slot, so the slots need no lock. They are read only after
        // the threads are joined.
        askers.emplace_back([&pool] { pool = &TcpClientManager::INSTANCE(); });
    }
    for (std::thread& asker : askers) asker.join();
    for (const TcpClientManager* pool : seen) EXPECT_EQ(pool, &TcpClientManager::INSTANCE());
}

template <class Flag>
void ExpectSwitchesOnlyFromItsOppositeValue() {
    Flag flag;
    EXPECT_TRUE(flag.CasOn());
    EXPECT_FALSE(flag.CasOn());
    EXPECT_TRUE(flag.CasOff());
    // 2 is neither on nor off, so both switches have to refuse it and leave it as it is.
    flag.SetValue(2);
    EXPECT_FALSE(flag.CasOn() || flag.CasOff() || flag.IsOn());
    EXPECT_TRUE(flag.Test(2));
    EXPECT_TRUE(Flag(1).IsOn());
}

TEST(SocketClient, BothFlagsSwitchOnlyFromTheirOppositeValue) {
    ExpectSwitchesOnlyFromItsOppositeValue<AtomicInt>();
    ExpectSwitchesOnlyFromItsOppositeValue<Util::AtomicInt>();
}

TEST(SocketClient, AHeaderCarriesItsKindAsAVarint) {
    ::Header header;
    header.set_type(HeaderType::CsEnter);
    // 08 marks field 1 as a varint. 90 4E holds seven bits per byte, lowest first: 16 + 78 * 128 =
    // 10000.
    EXPECT_EQ(header.SerializeAsString(), "\x08\x90\x4E");
    header.set_type(HeaderType::ScBroadcast);
    // A value above 16383 needs a third byte: 32 + 28 * 128 + 1 * 16384 = 20000.
    EXPECT_EQ(header.SerializeAsString(), "\x08\xA0\x9C\x01");
}

}  // namespace
}  // namespace NetworkLayer
