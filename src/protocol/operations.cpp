/*
 * Expands operations.def into one constant table and hands it out as a span that stays valid for
 * the whole run.
 */
#include "protocol/operations.h"

namespace CommonLib::Protocol {
namespace {

// An entry without messages stops at the path, leaving the remaining members at their defaults.
constexpr OperationEntry kOperations[] = {
#define NEROVA_OPERATION_BLOCK(base, value)
#define NEROVA_OPERATION(name, id, verb, path, request, reply, contents) \
    {ProtocolType::name, #name, #verb, path, #request, #reply, ReplyContents::contents},
#define NEROVA_OPERATION_WITHOUT_MESSAGES(name, id, verb, path) {ProtocolType::name, #name, #verb, path},
#include "protocol/operations.def"
#undef NEROVA_OPERATION_BLOCK
#undef NEROVA_OPERATION
#undef NEROVA_OPERATION_WITHOUT_MESSAGES
};

}  // namespace

std::span<const OperationEntry> OperationList() {
    return kOperations;
}

}  // namespace CommonLib::Protocol
