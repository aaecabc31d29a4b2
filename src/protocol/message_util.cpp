#include "protocol/message_util.h"

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>

#include <stdexcept>

namespace CommonLib::Protocol {

using google::protobuf::Message;

bool MessagesEqual(const Message& left, const Message& right) {
    return google::protobuf::util::MessageDifferencer::Equals(left, right);
}

std::string DiagnosticText(const Message& message) {
    google::protobuf::util::JsonPrintOptions options;
    options.preserve_proto_field_names = true;
    std::string text;
    const auto status = google::protobuf::util::MessageToJsonString(message, &text, options);
    return status.ok() ? text : status.ToString();
}

void ParseInto(Message& message, std::string_view bytes) {
    if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        throw std::runtime_error("The bytes are not a valid " + message.GetTypeName());
    }
}

}  // namespace CommonLib::Protocol
