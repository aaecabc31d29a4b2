#include "net/gateway/network_manager.h"

#include <google/protobuf/message.h>

#include "net/gateway/app_logger.h"
#include "net/gateway/gc_buffer_manager.h"
#include "net/gateway/request.h"
#include "net/gateway/request_steps.h"
#include "platform/scene/scene.h"
#include "platform/web/http.h"
#include "protocol/frame.h"
#include "protocol/message_util.h"
#include "protocol/routes.h"

namespace NetworkLayer {

using namespace Platform;
using google::protobuf::Message;
using Protocol::HTTP_PROTOCOL;

void NetworkManager::CreateInstance() {
    if (ms_Instance) return;
    const auto node = Node::Create("NetworkManager");
    ms_Instance = node->AddComponent<NetworkManager>();
    ms_Instance->m_Data = node->AddComponent<NetworkDataManager>();
    ms_Instance->_logger = MakeRef<OrvenLogger>();
    ms_Instance->_bufferManager = MakeRef<GCBufferManager>();
    Scenes::KeepAcrossScenes(node);
}

void NetworkManager::Execute(std::string_view method, std::string_view uri, const Message& message,
                             ResponseCallback parse) {
    constexpr bool kSynchronous = false;
    StartRoutine(OnRequest(MakeRequest2(method, uri, kSynchronous, message), std::move(parse)));
}

// The message is a reference, so no request comes without one. An empty `uri` gives the key "POST//", which no route
// has: it fails as an unknown route does, before anything is sent.
Ref<Request> NetworkManager::MakeRequest2(std::string_view method, std::string_view uri, bool synchronous,
                                          const Message& message) {
    const std::string key = HTTP_PROTOCOL::MakeKey(method, uri);
    const auto operation = HTTP_PROTOCOL::Find(key);
    if (!operation) {
        throw Error("MakeRequest not found protocol " + key.substr(method.size() + 1) + " delimeter " + key);
    }
    Protocol::Frame frame{.operation = *operation, .payload = message.SerializeAsString()};
    if (m_Data->AuthToken) {
        frame.token = m_Data->AuthToken->ID;
        if (m_Data->PacketSequence) frame.sequence = m_Data->PacketSequence->ID();
    }
    const auto request = MakeRef<Request>(std::string(method), DomainName + "Gateway/", synchronous,
                                          Protocol::EncodeFrame(std::move(frame)));
    request->TraceProtocol = *operation;
    _last_sent_protocol = *operation;
    return request;
}

Routine NetworkManager::OnRequest(Ref<Request> request, ResponseCallback parse) {
    request->Send();
    // At least one frame passes, so that no completion runs inside the request method, however fast the worker is.
    do {
        co_await NextFrame();
    } while (request->Wait());

    try {
        Deliver(request->GetResponse(), parse);
    } catch (const std::exception& exception) {
        ExceptionCallback(exception);
    }
}

void NetworkManager::Deliver(const Response& response, const ResponseCallback& parse) const {
    using enum Response::ResponseState;
    // Every state but these two is a failure, NONE too, though the worker never leaves it: an exchange that ended
    // in silence would keep its packet at the head of the queue for good.
    if (response.eState == SUCCESS || response.eState == NO_CONTENTS) return parse(response);
    if (!ErrorCallback) throw Error("Nobody listens for the gateway's error " + EnumName(response.eState));
    ErrorCallback(response);
}

// The routine always hands over the reply it holds, so there is no case here for a missing one: NULL_PACKET comes
// only from a packet whose reply is of the wrong class.
NetworkManager::ResponseCallback MakeParseStep(const Message& prototype, bool mayHaveNoContents, ResultCallback done) {
    return [&prototype, mayHaveNoContents, done = std::move(done)](const Response& response) {
        if (response.status == kHttpOk) {
            const Reply reply = std::shared_ptr<Message>(prototype.New());
            Protocol::ParseInto(*reply, response.ByteBuffer());
            done(eNetworkResult::SUCCESS, reply);
        } else if (response.status == kHttpNoContent && mayHaveNoContents) {
            done(eNetworkResult::NO_CONTENTS, nullptr);
        } else {
            done(static_cast<eNetworkResult>(response.ResultCode()), nullptr);
        }
    };
}

}  // namespace NetworkLayer
