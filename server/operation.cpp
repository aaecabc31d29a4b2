/*
 * Holds the single table of operations, filled as Operations lists are constructed and read by
 * Find, plus the steps run before and after a user's operation.
 */
#include "server/operation.h"

namespace Server {
namespace {

std::map<ProtocolType, Operation>& Registry() {
    // Created on first use, so lists in other files can register during start-up in whatever order
    // they are initialised.
    static std::map<ProtocolType, Operation> registry;
    return registry;
}

}  // namespace

Operations::Operations(std::initializer_list<Operation> operations) {
    for (const Operation& operation : operations) {
        if (!Registry().emplace(operation.type, operation).second) {
            throw std::logic_error("two functions for operation " + std::to_string(ToInt(operation.type)));
        }
    }
}

const Operation* Operation::Find(ProtocolType type) {
    const auto found = Registry().find(type);
    return found == Registry().end() ? nullptr : &found->second;
}

User& Operation::Enter(Call& call) {
    User& user = call.GetUser(call.caller, Result::ACCOUNT_FAIL_TO_GETACCOUNT);
    user.CatchUp();
    return user;
}

void Operation::Leave(User& user, google::protobuf::Message& reply) {
    FillTotals(user, reply);
    user.save.set_active_time(user.now);
}

}  // namespace Server
