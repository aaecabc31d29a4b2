// The HTTP library's server, made fit to face slow and idle peers. One thread gathers every connection's request
// while its bytes come in, however many connections wait and however slowly they send, and hands a request to a worker
// only once it has come whole; so a peer that takes its time holds a socket, not a worker. A connection that has sent
// nothing after a second is dropped, and so is one whose request has not come whole by its deadline. A head that is too
// large, a body declared larger than the library takes, or one whose length is not declared is refused at once,
// without reading any more of it; a peer that waits to be told to go on before it sends its body is told so at once.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>

namespace Server {

struct HttpLimits {
    std::chrono::milliseconds idle{1000};
    std::chrono::milliseconds readingDeadline{5000};
    std::chrono::milliseconds writing{5000};
    // A worker answers a request that has come whole, and waits only while a slow peer reads its reply.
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
    class Reception;

    // Hands the connection to the reception, which closes it.
    bool process_and_close_socket(socket_t socket) override;
    // The request that the reception has gathered, answered on a worker.
    void Answer(socket_t socket, const std::string& request);

    const HttpLimits m_Limits;
    std::atomic<socket_t> m_Listener = -1;
    // While the library listens. It is used only by the library's thread that accepts connections.
    Reception* m_Reception = nullptr;
};

}  // namespace Server
