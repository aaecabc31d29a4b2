// The route table. The client names an operation by a verb and a path; only the id found here reaches the server.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "protocol/protocol_type.h"

namespace CommonLib::Protocol {

struct Route {
    std::string_view key;  // "VERB/Path/"
    ProtocolType operation;
};

struct HTTP_PROTOCOL {
    // Every route, in the order of the operation ids.
    static std::span<const Route> DELIMETER();

    // The verb in upper case, a slash, and the path with a closing slash.
    static std::string MakeKey(std::string_view method, std::string_view uri);

    static std::optional<ProtocolType> Find(std::string_view key);

    // Empty for an id that is no operation.
    static std::string_view KeyOf(ProtocolType operation);
};

}  // namespace CommonLib::Protocol

namespace CommonLib::Define {
using CommonLib::Protocol::HTTP_PROTOCOL;
}  // namespace CommonLib::Define
