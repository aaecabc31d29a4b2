// The pieces from which NetworkManager's request methods are made.
#pragma once

#include "net/gateway/network_manager.h"

namespace NetworkLayer {

// The step that turns a reply into a result and, for status 200, into a message of the prototype's class.
NetworkManager::ResponseCallback MakeParseStep(const google::protobuf::Message& prototype, bool mayHaveNoContents,
                                               ResultCallback done);

template <Protocol::ProtocolType Type>
void NetworkManager::Execute(const typename Protocol::OperationTraits<Type>::Request& request, ResultCallback done) {
    using Operation = Protocol::OperationTraits<Type>;
    constexpr bool mayHaveNoContents = Operation::replyContents == Protocol::ReplyContents::MayBeEmpty;
    Execute(Operation::verb, Operation::path, request,
            MakeParseStep(Operation::Reply::default_instance(), mayHaveNoContents, std::move(done)));
}

void Append(auto* repeatedField, const auto& list) {
    repeatedField->Add(list.begin(), list.end());
}

}  // namespace NetworkLayer
