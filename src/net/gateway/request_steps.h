// The pieces from which NetworkManager's request methods are made.
#pragma once

#include "net/gateway/network_manager.h"

namespace NetworkLayer {

// The step that turns a reply into a result and, for status 200, into a message of the prototype's class.
NetworkManager::ResponseCallback MakeParseStep(const google::protobuf::Message& prototype, bool mayHaveNoContents,
                                               ResultCallback done);

template <class Message>
NetworkManager::ResponseCallback Parse(ResultCallback done) {
    return MakeParseStep(Message::default_instance(), false, std::move(done));
}

// For the operations in which status 204 means NO_CONTENTS.
template <class Message>
NetworkManager::ResponseCallback ParseOrNoContents(ResultCallback done) {
    return MakeParseStep(Message::default_instance(), true, std::move(done));
}

void Append(auto* repeatedField, const auto& list) {
    repeatedField->Add(list.begin(), list.end());
}

}  // namespace NetworkLayer
