/*
 * Turns a verb and a path into an operation id, and an id back into its key. The table is built at
 * compile time from operations.def. MakeKey puts a request into the same form as the table's keys,
 * since Find needs an exact match.
 */
#include "protocol/routes.h"

#include <algorithm>
#include <cctype>

namespace CommonLib::Protocol {
namespace {

using enum ProtocolType;

constexpr Route kRoutes[] = {
#define NEROVA_OPERATION_BLOCK(base, value)
#define NEROVA_OPERATION(name, id, verb, path, ...) {#verb "/" path, name},
#define NEROVA_OPERATION_WITHOUT_MESSAGES(name, id, verb, path) {#verb "/" path, name},
#include "protocol/operations.def"
#undef NEROVA_OPERATION_BLOCK
#undef NEROVA_OPERATION
#undef NEROVA_OPERATION_WITHOUT_MESSAGES
};

}  // namespace

std::span<const Route> HTTP_PROTOCOL::DELIMETER() {
    return kRoutes;
}

// "post" and "Shop/Buy" give "POST/Shop/Buy/"; the case of the path is kept, and a closing slash
// is not doubled.
std::string HTTP_PROTOCOL::MakeKey(std::string_view method, std::string_view uri) {
    std::string key(method);
    for (char& letter : key) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    key += '/';
    key += uri;
    if (!uri.ends_with('/')) key += '/';
    return key;
}

std::optional<ProtocolType> HTTP_PROTOCOL::Find(std::string_view key) {
    const auto route = std::ranges::find(kRoutes, key, &Route::key);
    if (route == std::end(kRoutes)) return std::nullopt;
    return route->operation;
}

std::string_view HTTP_PROTOCOL::KeyOf(ProtocolType operation) {
    const auto route = std::ranges::find(kRoutes, operation, &Route::operation);
    return route == std::end(kRoutes) ? std::string_view() : route->key;
}

}  // namespace CommonLib::Protocol
