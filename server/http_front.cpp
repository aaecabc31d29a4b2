#include "server/http_front.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace Server {
namespace {

using Clock = std::chrono::steady_clock;

// Grows by a thread whenever a connection finds every worker busy, since a worker is held for as long as its peer
// takes. The threads stay until the shutdown.
class Workers : public httplib::TaskQueue {
public:
    Workers(size_t fewest, size_t most) : m_Most(most) {
        const std::lock_guard lock(m_Mutex);
        while (m_Threads.size() < fewest) AddThread();
    }

    void enqueue(std::function<void()> task) override {
        const std::lock_guard lock(m_Mutex);
        m_Tasks.push_back(std::move(task));
        if (m_Idle < m_Tasks.size() && m_Threads.size() < m_Most) AddThread();
        m_Ready.notify_one();
    }

    // Runs what is queued, then ends the threads.
    void shutdown() override {
        {
            const std::lock_guard lock(m_Mutex);
            m_IsShutDown = true;
        }
        m_Ready.notify_all();
        for (std::thread& thread : m_Threads) thread.join();
    }

private:
    void AddThread() {
        m_Threads.emplace_back([this] { Work(); });
    }

    void Work() {
        std::unique_lock lock(m_Mutex);
        while (true) {
            ++m_Idle;
            m_Ready.wait(lock, [this] { return !m_Tasks.empty() || m_IsShutDown; });
            --m_Idle;
            if (m_Tasks.empty()) return;
            const std::function<void()> task = std::move(m_Tasks.front());
            m_Tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    const size_t m_Most;
    std::mutex m_Mutex;
    std::condition_variable m_Ready;
    std::deque<std::function<void()>> m_Tasks;
    std::vector<std::thread> m_Threads;
    size_t m_Idle = 0;
    bool m_IsShutDown = false;
};

// Whether the socket is ready before the moment; false too when it has failed.
bool WaitFor(socket_t socket, short events, Clock::time_point until) {
    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd watched{.fd = socket, .events = events, .revents = 0};
        const int ready = poll(&watched, 1, static_cast<int>(std::min<int64_t>(left, INT32_MAX)));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

void AddressOf(socket_t socket, bool isPeer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    if ((isPeer ? getpeername(socket, plain, &length) : getsockname(socket, plain, &length)) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// The most that a request's head may take. The library bounds its lines but not how many there are, so that a peer
// could otherwise make the server hold all it sends until the deadline.
constexpr size_t kLargestHead = size_t{64} * 1024;
constexpr std::string_view kHeadEnd = "\r\n\r\n";

// A connection whose every read ends at the request's deadline, however often a byte arrives, and whose head ends
// within kLargestHead. The library reads the request's head a byte at a time, so the stream takes what has come in
// larger pieces and hands it out from there; a connection carries one request, so nothing read ahead belongs to
// another.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::time_point deadline, std::chrono::milliseconds writing)
        : m_Socket(socket), m_Deadline(deadline), m_Writing(writing) {}

    bool is_readable() const override { return m_Next < m_End || WaitFor(m_Socket, POLLIN, m_Deadline); }
    bool is_writable() const override { return WaitFor(m_Socket, POLLOUT, Clock::now() + m_Writing); }

    ssize_t read(char* bytes, size_t size) override {
        if (m_IsInHead) {
            if (m_HeadSize == kLargestHead) return -1;
            size = std::min(size, kLargestHead - m_HeadSize);
        }
        const ssize_t taken = Take(bytes, size);
        if (taken > 0 && m_IsInHead) FollowHead(std::string_view(bytes, static_cast<size_t>(taken)));
        return taken;
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
        return send(m_Socket, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(m_Socket, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(m_Socket, false, ip, port); }
    socket_t socket() const override { return m_Socket; }

private:
    ssize_t Take(char* bytes, size_t size) {
        if (m_Next == m_End) {
            if (!is_readable()) return -1;
            if (size >= m_Buffer.size()) return recv(m_Socket, bytes, size, 0);
            const ssize_t received = recv(m_Socket, m_Buffer.data(), m_Buffer.size(), 0);
            if (received <= 0) return received;
            m_Next = 0;
            m_End = static_cast<size_t>(received);
        }
        const size_t taken = std::min(size, m_End - m_Next);
        std::memcpy(bytes, m_Buffer.data() + m_Next, taken);
        m_Next += taken;
        return static_cast<ssize_t>(taken);
    }

    // Counts the head's bytes that the library has been given, up to the blank line that ends it.
    void FollowHead(std::string_view given) {
        for (const char byte : given) {
            ++m_HeadSize;
            if (byte == kHeadEnd[m_EndMatched]) {
                ++m_EndMatched;
            } else {
                m_EndMatched = byte == kHeadEnd[0] ? 1 : 0;
            }
            if (m_EndMatched == kHeadEnd.size()) {
                m_IsInHead = false;
                return;
            }
        }
    }

    const socket_t m_Socket;
    const Clock::time_point m_Deadline;
    const std::chrono::milliseconds m_Writing;
    std::array<char, 4096> m_Buffer{};
    size_t m_Next = 0;
    size_t m_End = 0;
    bool m_IsInHead = true;
    size_t m_HeadSize = 0;
    size_t m_EndMatched = 0;
};

}  // namespace

HttpFront::HttpFront(HttpLimits limits) : m_Limits(limits) {
    new_task_queue = [limits]() -> httplib::TaskQueue* {
        return new Workers(limits.fewestWorkers, limits.mostWorkers);
    };
    // The library's default would let a second server share the port.
    set_socket_options([this](socket_t listener) {
        const int on = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        m_Listener = listener;
    });
}

void HttpFront::WidenBacklog() const {
    if (m_Listener >= 0) ::listen(m_Listener, SOMAXCONN);
}

// One request for each connection, as an idle connection would hold a worker and delay the stop.
bool HttpFront::process_and_close_socket(socket_t socket) {
    bool isAnswered = false;
    const Clock::time_point start = Clock::now();
    if (WaitFor(socket, POLLIN, start + m_Limits.idle)) {
        DeadlineStream stream(socket, start + m_Limits.readingDeadline, m_Limits.writing);
        bool isClosed = false;
        isAnswered = process_request(stream, true, isClosed, [](httplib::Request&) {});
    }
    ::shutdown(socket, SHUT_RDWR);
    close(socket);
    return isAnswered;
}

}  // namespace Server
