/*
 * Sorts a raw gateway reply into a Response state and finds the result code in its JSON body. Read
 * looks at the status first: a refusal keeps its body as it came, and only a success is unpacked.
 * HasResultCode and ResultCode both go through Object, which parses the text anew with a
 * TableReader on each call.
 */
#include "net/gateway/response.h"

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/web/http.h"
#include "protocol/frame.h"

namespace NetworkLayer {
namespace {

using Json = nlohmann::json;
using namespace Platform;
using enum Response::ResponseState;

constexpr char kResultCodeKey[] = "resultCode";
constexpr size_t kLongestInt32Text = 10;

// Collects the members of the outermost object. A number is typed by its text, and one that does not fit its type
// makes the whole text invalid.
class TableReader : public Json::json_sax_t {
public:
    Response::Table table;

    bool null() override { return m_Depth > 0; }
    bool boolean(bool value) override { return Keep(value); }
    bool string(std::string& value) override { return Keep(value); }
    bool binary(binary_t&) override { return false; }
    bool number_integer(int64_t value) override { return KeepInteger(std::to_string(value)); }
    bool number_unsigned(uint64_t value) override { return KeepInteger(std::to_string(value)); }

    // A number without a dot is refused, such as 1e5 or an integer too large for 64 bits, which
    // the parser hands over as a float.
    bool number_float(double value, const std::string& text) override {
        return text.find('.') != text.npos && Keep(static_cast<float>(value));
    }

    bool key(std::string& key) override {
        m_Key = key;
        return true;
    }

    bool start_object(size_t) override { return Enter(); }
    bool start_array(size_t) override { return m_Depth > 0 && Enter(); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

private:
    // Depth 1 is inside the outermost object. Deeper values are accepted but dropped, a repeated
    // key keeps its last non-null value, and a bare value at depth 0 ends the parse.
    bool Keep(Response::Value value) {
        if (m_Depth == 1) table[m_Key] = std::move(value);
        return m_Depth > 0;
    }

    template <class Integer>
    bool KeepAs(const std::string& text) {
        Integer value = 0;
        return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc() && Keep(value);
    }

    bool KeepInteger(const std::string& text) {
        // 2147483647 has ten characters and becomes an int32_t; 9999999999 also has ten, overflows
        // and fails the parse. Longer text becomes an int64_t whatever its value, even -1000000000
        // with its eleven characters.
        return text.size() > kLongestInt32Text ? KeepAs<int64_t>(text) : KeepAs<int32_t>(text);
    }

    bool Enter() {
        // Runs before the depth grows, so that a nested value is noted under its key in the
        // parent. The result is ignored because Keep returns false for the outermost object
        // itself.
        Keep(Response::Nested());
        ++m_Depth;
        return true;
    }

    bool Leave() {
        --m_Depth;
        return true;
    }

    std::string m_Key;
    int m_Depth = 0;
};

// Straight to the console: the game's log belongs to the main thread.
void Report(const std::string& kind, const std::string& failure) {
    std::cerr << "GetResponse " + kind + "\n" + failure + "\n";
}

// The gateway flags compression with the request's header name, not with "Content-Encoding".
bool IsCompressed(const HttpReply& reply) {
    const std::string encodings = reply.Header("Accept-Encoding").value_or("");
    const std::string first = encodings.substr(0, encodings.find(','));
    // "gzip , br" is cut to "gzip" here. Without the header, npos + 1 wraps to 0 and the text
    // stays empty.
    return first.substr(0, first.find_last_not_of(" \t") + 1) == "gzip";
}

}  // namespace

Response Response::Read(HttpReply reply) {
    if (reply.status >= kHttpFirstError) {
        Report("WebException", "The gateway answered with status " + std::to_string(reply.status));
        Response refusal{.eState = EXCEPTION,
                         .status = reply.status,
                         .bytes = std::move(reply.body),
                         .exceptionStatus = kWebProtocolError};
        if (refusal.HasResultCode()) refusal.eState = PROTOCOL_ERROR;
        return refusal;
    }
    if (IsCompressed(reply)) {
        auto plain = CommonLib::Protocol::DecompressReply(reply.body);
        if (!plain) return Failed("The compressed reply is damaged");
        reply.body = std::move(*plain);
    }
    // Members are initialised in order, so the body is tested for emptiness after any unpacking
    // but before it is moved out.
    return {
        .eState = reply.body.empty() ? NO_CONTENTS : SUCCESS, .status = reply.status, .bytes = std::move(reply.body)};
}

Response Response::Failed(const std::string& failure) {
    Report("Exception", failure);
    return {.eState = EXCEPTION, .status = kHttpServerError, .exceptionStatus = kWebUnknownError};
}

std::optional<Response::Table> Response::Object() const {
    constexpr bool kRefuseTrailingText = false;
    TableReader reader;
    if (!Json::sax_parse(Text(), &reader, Json::input_format_t::json, kRefuseTrailingText)) return std::nullopt;
    return std::move(reader.table);
}

bool Response::HasResultCode() const {
    const auto object = Object();
    // Any non-null value counts, so ResultCode can still throw after a true: a "resultCode" of "5"
    // is a string, not an int32_t.
    return object && object->contains(kResultCodeKey);
}

int32_t Response::ResultCode() const {
    if (const auto object = Object()) {
        const auto code = object->find(kResultCodeKey);
        if (code != object->end() && std::holds_alternative<int32_t>(code->second))
            return std::get<int32_t>(code->second);
    }
    throw std::runtime_error("The gateway's reply with status " + std::to_string(status) + " has no result code");
}

}  // namespace NetworkLayer
