// What the game needs of any message beyond its generated members.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace CommonLib::Protocol {

// Field by field; an absent record differs from an empty one, and messages of two types are never equal.
bool MessagesEqual(const google::protobuf::Message& left, const google::protobuf::Message& right);

// A hash that agrees with MessagesEqual: messages it calls equal hash alike.
size_t MessageHash(const google::protobuf::Message& message);

// The message as one line of JSON, for log lines.
std::string DiagnosticText(const google::protobuf::Message& message);

std::string DiagnosticListText(const auto& messages) {
    std::string text;
    for (const auto& message : messages) text += (text.empty() ? "" : ",") + DiagnosticText(message);
    return "[" + text + "]";
}

// Throws std::runtime_error when the bytes are not a message of this type.
void ParseInto(google::protobuf::Message& message, std::string_view bytes);

template <class Message>
Message ParseMessage(std::string_view bytes) {
    Message message;
    ParseInto(message, bytes);
    return message;
}

}  // namespace CommonLib::Protocol
