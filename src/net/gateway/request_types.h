// The types that callers of the gateway client's request methods need.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "protocol/network_result.h"

namespace google::protobuf {
class Message;
}

namespace NetworkLayer {

namespace Protocol = CommonLib::Protocol;
using Protocol::eNetworkResult;

// The parsed response message; empty unless the result is SUCCESS.
using Reply = Platform::Ref<google::protobuf::Message>;
using ResultCallback = std::function<void(eNetworkResult, const Reply&)>;

// Maps that travel in the order in which they were filled.
using ItemAmounts = std::vector<std::pair<int16_t, int>>;         // Item id and count.
using FishByBot = std::vector<std::pair<int, std::vector<int>>>;  // A bot's uid and the uids of its fish.

}  // namespace NetworkLayer
