/*
 * Runs an HTTP server on a thread of its own, which records each request and answers it with the
 * next reply of the script. The test fills the script and reads the requests from its own thread
 * meanwhile, so both are only touched under m_Mutex.
 */
#include "tests/support/scripted_peer.h"

#include <httplib.h>

#include "platform/web/web_workers.h"

namespace Testing {

using namespace CommonLib::Protocol;

ScriptedPeer::ScriptedPeer() : m_Server(std::make_unique<httplib::Server>()) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        const Platform::HttpHeaders headers(request.headers.begin(), request.headers.end());
        const Reply reply = Take({request.method, request.path, {.headers = headers, .body = request.body}});
        // The stop token lets the destructor cut this minute short.
        if (reply.isSilent) Platform::WebWorkers::Sleep(std::chrono::minutes(1), m_Thread.get_stop_token());
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    };
    m_Server->Get(".*", answer).Post(".*", answer);
    // Binding before the thread starts means that m_Port is known once the constructor returns.
    // The system picks a free port, so several peers can run at once.
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
    m_Thread = std::jthread([this] { m_Server->listen_after_bind(); });
    while (!m_Server->is_running()) std::this_thread::yield();
}

ScriptedPeer::~ScriptedPeer() {
    // The stop request comes first, as a handler that is still silent would hold up the join.
    // Joining here ends the use of `this` by the thread before the members go.
    m_Thread.request_stop();
    m_Server->stop();
    m_Thread.join();
}

void ScriptedPeer::Answer(Reply reply) {
    const std::lock_guard lock(m_Mutex);
    m_Script.push_back(std::move(reply));
}

void ScriptedPeer::Refuse(eNetworkResult result, int status) {
    // The result travels as its number: a value of 7 gives {"resultCode": 7}.
    Answer({status, "{\"resultCode\": " + std::to_string(static_cast<int>(result)) + "}"});
}

std::vector<ScriptedPeer::Received> ScriptedPeer::Requests() const {
    const std::lock_guard lock(m_Mutex);
    return m_Requests;
}

std::vector<Frame> ScriptedPeer::Frames() const {
    std::vector<Frame> frames;
    // value() throws if a body is no frame, so this suits only a peer whose requests all carried
    // one.
    for (const Received& request : Requests()) frames.push_back(DecodeFrame(request.content.body).value());
    return frames;
}

ScriptedPeer::Reply ScriptedPeer::Take(Received request) {
    // One lock covers both recording and taking, so the order of m_Requests is also the order in
    // which replies were handed out, even when requests arrive together.
    const std::lock_guard lock(m_Mutex);
    m_Requests.push_back(std::move(request));
    if (m_Script.empty()) return {};
    Reply reply = std::move(m_Script.front());
    m_Script.pop_front();
    return reply;
}

}  // namespace Testing
