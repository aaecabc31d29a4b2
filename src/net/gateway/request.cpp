#include "net/gateway/request.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include "platform/core/random.h"
#include "platform/web/http.h"
#include "platform/web/web_workers.h"

namespace NetworkLayer {
namespace {

using namespace Platform;
using enum Response::ResponseState;

// No credentials of the device go with a request: the gateway knows the player by the token in the frame alone.
const HttpHeaders kHeaders = {
    {"Content-Type", "application/octet-stream"},
    {"Accept", "application/octet-stream"},
    {"User-Agent",
     "Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/79.0.3945.88 "
     "Safari/537.36 NetHelper70"},
    {"Accept-Encoding", "gzip, deflate"},
    {"Accept-Language", "ko-KR,ko;q=0.9,en-US;q=0.8,en;q=0.7"},
    {"Cache-Control", "max-age=0"},
};

Response Attempt(const HttpRequest& request, std::chrono::milliseconds reconnectWait, const std::stop_token& stop) {
    for (int attempt = 1; attempt <= Request::MAX_RETRY_COUNT && !stop.stop_requested(); ++attempt) {
        HttpReply reply = PerformHttp(request, stop);
        switch (reply.outcome) {
            case HttpOutcome::Answered:
                return Response::Read(std::move(reply));
            case HttpOutcome::TimedOut:
                return {.eState = TIME_OUT, .status = kHttpServerError, .exceptionStatus = Response::kWebTimeout};
            case HttpOutcome::Invalid:
                return Response::Failed(reply.error);
            case HttpOutcome::ConnectFailed:
                WebWorkers::Sleep(reconnectWait, stop);
                break;
            case HttpOutcome::TransportFailed:
            case HttpOutcome::Stopped:
                break;
        }
    }
    return {.eState = MAX_RETRY};
}

}  // namespace

struct Request::Exchange {
    HttpRequest request;
    Response response;
    // Cleared after the response is written, which hands it to the main thread. An atomic orders this as a lock
    // around the flag would: a reader that sees false sees the whole response.
    std::atomic<bool> wait = true;
};

Request::Request(std::string method, std::string uri, bool synchronous, std::string body)
    : _method(std::move(method)), _synchronous(synchronous), m_Exchange(std::make_shared<Exchange>()) {
    std::ranges::transform(_method, _method.begin(), [](unsigned char letter) { return std::toupper(letter); });
    m_Exchange->request = {.method = HttpMethod::Post,
                           .url = std::move(uri),
                           .headers = kHeaders,
                           .body = std::move(body),
                           .followRedirects = false};
    // Every attempt carries the same key, so that the server answers one whose reply was lost without running it
    // again. A gateway that does not know the header ignores it.
    m_Exchange->request.headers.emplace_back(kIdempotencyHeader, Random::UniqueKey());
}

Request::~Request() {
    m_Stop.request_stop();
}

void Request::Send() {
    m_Exchange->request.timeout = timing.timeout;
    m_Stop = WebWorkers::Run([exchange = m_Exchange, reconnectWait = timing.reconnectWait](std::stop_token stop) {
        try {
            exchange->response = Attempt(exchange->request, reconnectWait, stop);
        } catch (const std::exception& failure) {
            exchange->response = Response::Failed(failure.what());
        }
        exchange->wait = false;
    });
}

bool Request::Wait() const {
    return m_Exchange->wait;
}

const Response& Request::GetResponse() const {
    return m_Exchange->response;
}

}  // namespace NetworkLayer
