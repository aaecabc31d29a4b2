// The HTTP library's server, made fit to face slow and idle peers. Workers are made as connections need them, up to a
// bound, so that a few peers that take their time hold up nobody else; a connection that has sent nothing after a
// second is dropped; and each request must have been read whole by its deadline, however slowly its bytes trickle in.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>

namespace Server {

struct HttpLimits {
    std::chrono::milliseconds idle{1000};
    std::chrono::milliseconds readingDeadline{5000};
    std::chrono::milliseconds writing{5000};
    size_t fewestWorkers = 4;
    size_t mostWorkers = 256;
};

class HttpFront : public httplib::Server {
public:
    explicit HttpFront(HttpLimits limits = HttpLimits());

    // Once the library has bound the port: it listens with a short backlog, which a burst of connections overflows
    // into waits of a second.
    void WidenBacklog() const;

private:
    bool process_and_close_socket(socket_t socket) override;

    const HttpLimits m_Limits;
    std::atomic<socket_t> m_Listener = -1;
};

}  // namespace Server
