// One exchange with the gateway: a POST on a worker thread, in up to three attempts. The main thread polls Wait.
#pragma once

#include <chrono>
#include <memory>
#include <stop_token>
#include <string>

#include "net/gateway/response.h"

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

    Request(std::string url, std::string body);
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // Tells a worker that is still running to give up.
    ~Request();

    void Send();

    // True until the exchange has finished.
    bool Wait() const;

    // Only after Wait has answered false.
    const Response& GetResponse() const;

private:
    struct Exchange;

    std::shared_ptr<Exchange> m_Exchange;  // Shared with the worker, which may outlive the request.
    std::stop_source m_Stop{std::nostopstate};
};

}  // namespace NetworkLayer
