// The operations of operations.def as types and as a list. The request methods of the client take their route and
// messages from OperationTraits, the server checks its functions against it, and the list is there to be walked.
#pragma once

#include <span>
#include <string_view>

#include "protocol/protocol_type.h"

namespace CommonLib::Protocol {

// A type's name cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define NEROVA_OPERATION_BLOCK(base, value)
#define NEROVA_OPERATION(name, id, verb, path, request, reply, contents) \
    class request;                                                       \
    class reply;
#define NEROVA_OPERATION_WITHOUT_MESSAGES(name, id, verb, path)
#include "protocol/operations.def"
#undef NEROVA_OPERATION
#undef NEROVA_OPERATION_WITHOUT_MESSAGES
// NOLINTEND(bugprone-macro-parentheses)

// Whether status 204 may stand for the reply, which the client then reports as NO_CONTENTS.
enum class ReplyContents { Always, MayBeEmpty };

struct OperationEntry {
    ProtocolType type;
    std::string_view name;
    std::string_view verb;
    std::string_view path;
    // The message names; both empty for an operation that the game never sends.
    std::string_view request;
    std::string_view reply;
    ReplyContents contents = ReplyContents::Always;
};

// Every operation, in the order of the ids.
std::span<const OperationEntry> OperationList();

// Defined only for the operations that have messages.
template <ProtocolType Type>
struct OperationTraits;

#define NEROVA_OPERATION(name, id, httpVerb, httpPath, request, reply, contents) \
    template <>                                                                  \
    struct OperationTraits<ProtocolType::name> {                                 \
        using Request = request;                                                 \
        using Reply = reply;                                                     \
        static constexpr std::string_view verb = #httpVerb;                      \
        static constexpr std::string_view path = httpPath;                       \
        static constexpr ReplyContents replyContents = ReplyContents::contents;  \
    };
#define NEROVA_OPERATION_WITHOUT_MESSAGES(name, id, verb, path)
#include "protocol/operations.def"
#undef NEROVA_OPERATION
#undef NEROVA_OPERATION_WITHOUT_MESSAGES
#undef NEROVA_OPERATION_BLOCK

template <ProtocolType Type>
concept HasMessages = requires { typename OperationTraits<Type>::Request; };

}  // namespace CommonLib::Protocol
