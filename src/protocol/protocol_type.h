// The operation ids of the gateway: the one thing in a frame that says which operation is meant.
#pragma once

#include <cstdint>

namespace CommonLib::Protocol {

// The ids and the bases of their blocks come from operations.def.
enum class ProtocolType : int32_t {
    None = 0,
    PACKET_RANG_SIZE = 100,
    PACKET_PROTOCOL_BASE = 1000,

#define NEROVA_OPERATION_BLOCK(base, value) base = (value),
#define NEROVA_OPERATION(name, id, ...) name = (id),
#define NEROVA_OPERATION_WITHOUT_MESSAGES(name, id, ...) name = (id),
#include "protocol/operations.def"
#undef NEROVA_OPERATION_BLOCK
#undef NEROVA_OPERATION
#undef NEROVA_OPERATION_WITHOUT_MESSAGES
};

}  // namespace CommonLib::Protocol

// The shared definitions of client and server are named under this namespace too.
namespace CommonLib::Define {
using CommonLib::Protocol::ProtocolType;
}  // namespace CommonLib::Define
