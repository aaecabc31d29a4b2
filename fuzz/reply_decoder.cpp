// The gateway client's reading of a reply, as far as the message that its request expects. A case is a line
// "<status> <Accept-Encoding> <message>", such as "200 gzip Fish_List_Response", and the body after it.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <sstream>

#include "fuzz/support/target.h"
#include "net/gateway/request_steps.h"
#include "net/gateway/response.h"
#include "platform/web/http.h"
#include "protocol/message_util.h"

namespace {

using namespace NetworkLayer;
using google::protobuf::Message;

const Message* Prototype(const std::string& name) {
    const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
        "CommonLib.Protocol." + name);
    return type ? google::protobuf::MessageFactory::generated_factory()->GetPrototype(type) : nullptr;
}

}  // namespace

NEROVA_FUZZ_TARGET(reply_decoder) {
    const size_t lineEnd = bytes.find('\n');
    if (lineEnd == bytes.npos) return;
    std::istringstream line{std::string(bytes.substr(0, lineEnd))};
    Platform::HttpReply reply{.outcome = Platform::HttpOutcome::Answered, .body = std::string(bytes.substr(lineEnd + 1))};
    std::string encoding, name;
    if (!(line >> reply.status >> encoding >> name)) return;
    const Message* prototype = Prototype(name);
    if (!prototype) return;
    reply.headers.emplace_back("Accept-Encoding", encoding);

    // As the client's completions and its error popup take it. What they throw ends in the exception's popup.
    const Response response = Response::Read(std::move(reply));
    try {
        if (response.eState == Response::ResponseState::SUCCESS ||
            response.eState == Response::ResponseState::NO_CONTENTS) {
            MakeParseStep(*prototype, true, [](eNetworkResult, const Reply& message) {
                if (message) CommonLib::Protocol::DiagnosticText(*message);
            })(response);
        } else if (response.HasResultCode()) {
            response.ResultCode();
        }
    } catch (const std::exception&) {
    }
}
