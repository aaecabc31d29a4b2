// One exchange with the gateway: a POST on a worker thread, in up to three attempts. The main thread polls Wait.
#pragma once

#include <chrono>
#include <memory>
#include <stop_token>
#include <string>

#include "net/gateway/response.h"
#include "protocol/protocol_type.h"

namespace NetworkLayer {

class Request {
public:
    struct Timing {
        std::chrono::milliseconds timeout;
        std::chrono::milliseconds reconnectWait;
    };

    // Read when a request is sent. Tests shorten it.
    static inline Timing timing{std::chrono::seconds(15), std::chrono::seconds(2)};

    static constexpr int MAX_RETRY_COUNT = 3;
    static constexpr const char* kIdempotencyHeader = "Idempotency-Key";

    // The method text is kept in upper case, though every exchange is a POST. A synchronous request would run its
    // completion on the worker; the gateway client gives none and polls Wait instead.
    Request(std::string method, std::string uri, bool synchronous, std::string body);
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // Tells a worker that is still running to give up.
    ~Request();

    void Send();

    // True until the exchange has finished.
    bool Wait() const;

    // Only after Wait has answered false.
    const Response& GetResponse() const;

    // The operation of the frame in the body, for whoever traces the traffic.
    CommonLib::Protocol::ProtocolType TraceProtocol = CommonLib::Protocol::ProtocolType::None;

private:
    struct Exchange;

    std::string _method;
    bool _synchronous = false;
    std::shared_ptr<Exchange> m_Exchange;  // Shared with the worker, which may outlive the request.
    std::stop_source m_Stop{std::nostopstate};
};

}  // namespace NetworkLayer
