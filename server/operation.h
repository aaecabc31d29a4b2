// An operation is a function from a request to a reply. A file under operations/ lists its own:
//
//     void SellItem(User& user, const Item_Sell_Request& request, Item_Sell_Response& reply) { ... }
//     const Operations kOperations = {Serve<ProtocolType::Item_Sell>(SellItem)};
//
// Serve checks, as it compiles, that the function takes the messages that operations.def gives the operation. One
// that takes a User runs for the caller's account, and its reply's totals are filled afterwards (FillTotals). One that
// takes the Call needs no account and fills its whole reply itself.
#pragma once

#include <functional>
#include <type_traits>

#include "protocol/operations.h"
#include "server/model/user.h"

namespace Server {

class Operation {
public:
    // Null for an operation that the server does not offer.
    static const Operation* Find(ProtocolType type);

    ProtocolType type;
    std::function<std::string(Call&, const std::string& payload)> run;
    // The reply's message as text, for a test's report.
    std::function<std::string(const std::string& payload)> readReply;
    // For an operation that needs no session, the account that the request proves to be its own, or 0: only it gets
    // the reply kept for an attempt again.
    std::function<Uid(Call&, const std::string& payload)> sender;

private:
    template <ProtocolType Type, class Subject, class Request, class Reply>
    friend Operation Serve(void (*function)(Subject&, const Request&, Reply&));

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

    static User& Enter(Call& call);
    static void Leave(User& user, google::protobuf::Message& reply);
};

template <ProtocolType Type, class Subject, class Request, class Reply>
Operation Serve(void (*function)(Subject&, const Request&, Reply&)) {
    using Listed = OperationTraits<Type>;
    static_assert(std::is_same_v<Request, typename Listed::Request>, "the function takes another operation's request");
    static_assert(std::is_same_v<Reply, typename Listed::Reply>, "the function fills another operation's reply");
    return Operation(Type, function);
}

// For an operation without a session whose request proves whose it is, as a sign-in does with its secret.
template <ProtocolType Type, class Request, class Reply>
Operation Serve(void (*function)(Call&, const Request&, Reply&), Uid (*sender)(Call&, const Request&)) {
    Operation operation = Serve<Type>(function);
    operation.sender = [sender](Call& call, const std::string& payload) {
        Request request;
        return request.ParseFromString(payload) ? sender(call, request) : Uid{0};
    };
    return operation;
}

// For an operation that only needs a yes.
template <ProtocolType Type>
Operation Accepted() {
    using Listed = OperationTraits<Type>;
    return Serve<Type>(+[](User&, const typename Listed::Request&, typename Listed::Reply&) {});
}

struct Operations {
    Operations(std::initializer_list<Operation> operations);
};

}  // namespace Server
