/*
 * Checks the operation list against the other places that must know an operation: the route table,
 * the message schemas, the game's packets and the server's functions. A single pass over the list
 * makes all the comparisons. The two maps hold the permitted exceptions with their reasons, and
 * they are tested as strictly as the rule, so an operation that gains a packet or a server
 * function must also leave its map.
 */
#include <google/protobuf/descriptor.h>

#include <map>
#include <set>

#include "net/game_packet_builders.h"
#include "protocol/operations.h"
#include "protocol/routes.h"
#include "server/operation.h"
#include "tests/server/server_test.h"

namespace Server {
namespace {

using OperationList = ServerTest;

// The operations that no packet of the game sends, and why.
const std::map<Op, std::string_view> kWithoutPackets = {
    {Op::Building_Complete, "it has no messages, and the packet that stands for it starts no exchange"},
    {Op::Building_Open, "it has no messages, and the packet that stands for it starts no exchange"},
    {Op::Building_All_To_Storage, "the client has its request method, but no packet calls it"},
    {Op::Environment_ServerState, "the title reads the server's state from the content network instead"},
    {Op::Fish_Book_Reward, "the client has its request method, but no packet calls it"},
    {Op::Expedition_Make_Fish, "the client has its request method, but no packet calls it"},
    {Op::Expedition_Make_Sell_Fish, "the client has its request method, but no packet calls it"},
};

// The operations that the server refuses with NOT_SUPPORT_API, and why.
const std::map<Op, std::string_view> kWithheld = {
    {Op::Account_Exp, "it would grant experience freely"},
    {Op::Account_Asset, "it would grant currencies freely"},
    {Op::Fish_Update_Delivery, "it would set a delivery's time freely"},
    {Op::Item_Add, "it would grant items freely"},
    {Op::Building_Complete, "it has no messages"},
    {Op::Building_Open, "it has no messages"},
    {Op::Fish_Book_Reward, "no packet sends it"},
    {Op::Expedition_Make_Fish, "no packet sends it"},
    {Op::Expedition_Make_Sell_Fish, "no packet sends it"},
};

// The generated pool yields null for an unknown name, so a misspelt request or reply in the list
// shows up as false.
bool IsMessage(std::string_view name) {
    return google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("CommonLib.Protocol." +
                                                                                     std::string(name)) != nullptr;
}

TEST_F(OperationList, EachOperationHasItsRouteItsPacketsAndAServerFunctionOrAReason) {
    Play(Account());
    std::set<std::string> sentReplies;
    // Each prototype is called only for its type name. Packets are thus matched to operations by
    // reply type, not by operation number.
    for (const Game::ReplyPrototype prototype : Game::EnlistedRequestReplies()) {
        sentReplies.insert(prototype().GetDescriptor()->name());
    }
    // A multiple of PACKET_RANG_SIZE opens a block and may jump. Any other id must follow its
    // predecessor in the list, so the entries' order matters.
    int previous = 0;
    for (const OperationEntry& operation : CommonLib::Protocol::OperationList()) {
        SCOPED_TRACE(operation.name);
        const int id = ToInt(operation.type);
        // A block's operations count up from its base without gaps.
        if (id % ToInt(Op::PACKET_RANG_SIZE) != 0) EXPECT_EQ(id, previous + 1);
        previous = id;

        // The route is checked in both directions. If two operations shared a verb and path, one
        // key could not find both.
        EXPECT_EQ(HTTP_PROTOCOL::Find(HTTP_PROTOCOL::MakeKey(operation.verb, operation.path)),
                  std::optional<CommonLib::Define::ProtocolType>(operation.type));
        EXPECT_EQ(HTTP_PROTOCOL::KeyOf(operation.type), HTTP_PROTOCOL::MakeKey(operation.verb, operation.path));
        if (!operation.reply.empty()) {
            EXPECT_TRUE(IsMessage(operation.request) && IsMessage(operation.reply));
        }
        // Unequal booleans mean exactly one is true: either a packet exists or a reason is given,
        // never both or neither.
        EXPECT_NE(sentReplies.contains(std::string(operation.reply)), kWithoutPackets.contains(operation.type));

        const bool served = Operation::Find(operation.type) != nullptr;
        EXPECT_NE(served, kWithheld.contains(operation.type));
        if (!served) EXPECT_EQ(CodeOf(Send(operation.type)), Result::NOT_SUPPORT_API);
    }
    // The loop sees only what OperationList holds, so the sizes are compared to catch an entry
    // that only the other table has.
    EXPECT_EQ(CommonLib::Protocol::OperationList().size(), CommonLib::Define::HTTP_PROTOCOL::DELIMETER().size());
}

}  // namespace
}  // namespace Server
