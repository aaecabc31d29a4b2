// The outcome of one exchange with the gateway.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/enum_names.h"

namespace Platform {
struct HttpReply;
}

namespace NetworkLayer {

class Request;

class Response {
public:
    // The names are the keys of the error texts.
    NEROVA_NESTED_ENUM(ResponseState, NONE, SUCCESS, NO_CONTENTS, TIME_OUT, MAX_RETRY, EXCEPTION, PROTOCOL_ERROR);

    // A member of the error object. Arrays and objects are noted but not kept.
    struct Nested {};
    using Value = std::variant<Nested, bool, int32_t, int64_t, float, std::string>;
    using Table = std::map<std::string, Value>;

    // The web-failure kinds of `exceptionStatus`.
    static constexpr int kWebProtocolError = 7;
    static constexpr int kWebTimeout = 14;
    static constexpr int kWebUnknownError = 16;

    // What an answer of the gateway means, whatever its bytes: a refusal from status 400, else a success whose body
    // is unpacked when the reply says it is compressed.
    static Response Read(Platform::HttpReply reply);
    // An exchange that could not be made or read.
    static Response Failed(const std::string& failure);

    // The body as UTF-8 text; empty without one.
    const std::string& Text() const { return bytes; }
    // The members of the JSON object that the text starts with, without the null ones.
    std::optional<Table> Object() const;
    // The body's bytes, for a message parser.
    std::string_view ByteBuffer() const { return bytes; }

    bool HasResultCode() const;

    // Throws unless the object holds a 32-bit integer under "resultCode".
    int32_t ResultCode() const;

    ResponseState eState = ResponseState::NONE;
    int status = 200;
    std::string bytes;  // Already decompressed.
    // How an exchange failed, when it did: a refusal, a time-out or another failure. Nothing reads it.
    int exceptionStatus = 0;
    std::weak_ptr<Request> request;  // Nothing sets it.
};

}  // namespace NetworkLayer
