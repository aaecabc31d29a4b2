// The outcome of one exchange with the gateway.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "base/enum_names.h"

namespace Platform {
struct HttpReply;
}

namespace NetworkLayer {

class Response {
public:
    // The names are the keys of the error texts.
    NEROVA_NESTED_ENUM(ResponseState, NONE, SUCCESS, NO_CONTENTS, TIME_OUT, MAX_RETRY, EXCEPTION, PROTOCOL_ERROR);

    // A member of the error object. Arrays and objects are noted but not kept.
    struct Nested {};
    using Value = std::variant<Nested, bool, int32_t, int64_t, float, std::string>;
    using Table = std::map<std::string, Value>;

    // What an answer of the gateway means, whatever its bytes: a refusal from status 400, else a success whose body
    // is unpacked when the reply says it is compressed.
    static Response Read(Platform::HttpReply reply);
    // An exchange that could not be made or read.
    static Response Failed(const std::string& failure);

    // The members of the JSON object that the body starts with, without the null ones.
    std::optional<Table> Object() const;

    bool HasResultCode() const;

    // Throws unless the object holds a 32-bit integer under "resultCode".
    int32_t ResultCode() const;

    ResponseState eState = ResponseState::NONE;
    int status = 200;
    std::string bytes;  // Already decompressed.
};

}  // namespace NetworkLayer
