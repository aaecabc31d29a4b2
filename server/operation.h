// An operation is a function from a request to a reply. A file under operations/ lists its own:
//
//     void SellItem(User& user, const Item_Sell_Request& request, Item_Sell_Response& reply) { ... }
//     const Operations kOperations = {{ProtocolType::Item_Sell, SellItem}};
//
// One that takes a User runs for the caller's account, and its reply's totals are filled afterwards (FillTotals). One
// that takes the Call needs no account and fills its whole reply itself.
#pragma once

#include <functional>

#include "protocol/protocol_type.h"
#include "server/model/user.h"

namespace Server {

class Operation {
public:
    template <class Subject, class Request, class Reply>
    Operation(ProtocolType type, void (*function)(Subject&, const Request&, Reply&)) : type(type) {
        run = [function](Call& call, const std::string& payload) {
            Request request;
            Require(request.ParseFromString(payload), Result::INVALID_BODY);
            Reply reply;
            if constexpr (std::is_same_v<Subject, User>) {
                User& user = Enter(call);
                function(user, request, reply);
                Leave(user, reply);
            } else {
                function(call, request, reply);
            }
            return reply.SerializeAsString();
        };
        readReply = [](const std::string& payload) {
            Reply reply;
            return reply.ParseFromString(payload) ? reply.GetTypeName() + " {" + reply.ShortDebugString() + "}"
                                                  : reply.GetTypeName() + " that cannot be read";
        };
    }

    // Null for an operation that the server does not offer.
    static const Operation* Find(ProtocolType type);

    ProtocolType type;
    std::function<std::string(Call&, const std::string& payload)> run;
    // The reply's message as text, for a test's report.
    std::function<std::string(const std::string& payload)> readReply;

private:
    static User& Enter(Call& call);
    static void Leave(User& user, google::protobuf::Message& reply);
};

struct Operations {
    Operations(std::initializer_list<Operation> operations);
};

// For an operation that only needs a yes.
template <class Request, class Reply>
void Accept(User&, const Request&, Reply&) {}

}  // namespace Server
