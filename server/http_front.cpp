#include "server/http_front.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Server {
namespace {

using Clock = std::chrono::steady_clock;

// Grows by a thread whenever a request finds every worker busy, since a worker is held for as long as its peer takes to
// read the reply. The threads stay until the shutdown.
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

// The most that a request's head may take. The library bounds its lines but not how many there are.
constexpr size_t kLargestHead = size_t{64} * 1024;
constexpr std::string_view kHeadEnd = "\r\n\r\n";
// The most that is taken from a connection at a time.
constexpr size_t kLargestRead = size_t{64} * 1024;
// How often the reception looks for connections whose time is up.
constexpr std::chrono::milliseconds kSweep{50};

// What the reception answers itself, without reading any more of the request.
constexpr std::string_view kBadRequest = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view kLengthRequired =
    "HTTP/1.1 411 Length Required\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view kTooLarge =
    "HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
// To a peer that waits for it before it sends its body. The library says it again once the request has come whole,
// which a peer takes as it takes any other interim answer.
constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";

// Whether the text is the word, which is in lower case, in any case.
bool IsWord(std::string_view text, std::string_view word) {
    return std::ranges::equal(text, word,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool IsNamed(std::string_view line, std::string_view name) {
    return line.size() > name.size() && line[name.size()] == ':' && IsWord(line.substr(0, name.size()), name);
}

std::string_view ValueOf(std::string_view line) {
    line.remove_prefix(line.find(':') + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return line;
}

// The length of the body that a head declares, or the answer that refuses the request: to a length that is not a plain
// number, to two lengths that differ, and to a body whose length is not declared. And whether the peer waits to be told
// to go on before it sends the body.
struct BodyLength {
    size_t length = 0;
    std::string_view refusal;
    bool waitsToGoOn = false;
};

BodyLength BodyLengthOf(std::string_view head) {
    BodyLength found;
    bool isDeclared = false;
    for (size_t start = head.find("\r\n") + 2; start < head.size();) {
        const size_t end = head.find("\r\n", start);
        const std::string_view line = head.substr(start, end - start);
        start = end + 2;
        if (IsNamed(line, "transfer-encoding")) return {.refusal = kLengthRequired};
        if (IsNamed(line, "expect")) found.waitsToGoOn = IsWord(ValueOf(line), "100-continue");
        if (!IsNamed(line, "content-length")) continue;
        const std::string_view value = ValueOf(line);
        size_t length = 0;
        const auto [last, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        if (value.empty() || error != std::errc() || last != value.data() + value.size()) {
            // Too long to be told is too large to take.
            if (error == std::errc::result_out_of_range) return {.refusal = kTooLarge};
            return {.refusal = kBadRequest};
        }
        if (isDeclared && length != found.length) return {.refusal = kBadRequest};
        isDeclared = true;
        found.length = length;
    }
    return found;
}

// A request that has come whole, read by the library from memory; the reply goes to the socket, which does not block,
// and each wait for room in it ends after `writing`.
class GatheredStream : public httplib::Stream {
public:
    GatheredStream(socket_t socket, const std::string& request, std::chrono::milliseconds writing)
        : m_Socket(socket), m_Request(request), m_Writing(writing) {}

    bool is_readable() const override { return m_Next < m_Request.size(); }
    bool is_writable() const override { return WaitFor(m_Socket, POLLOUT, Clock::now() + m_Writing); }

    ssize_t read(char* bytes, size_t size) override {
        const size_t taken = std::min(size, m_Request.size() - m_Next);
        std::memcpy(bytes, m_Request.data() + m_Next, taken);
        m_Next += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override {
        while (true) {
            const ssize_t sent = send(m_Socket, bytes, size, MSG_NOSIGNAL);
            if (sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return sent;
            if (!is_writable()) return -1;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(m_Socket, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(m_Socket, false, ip, port); }
    socket_t socket() const override { return m_Socket; }

private:
    const socket_t m_Socket;
    const std::string& m_Request;
    const std::chrono::milliseconds m_Writing;
    size_t m_Next = 0;
};

void Close(socket_t socket) {
    ::shutdown(socket, SHUT_RDWR);
    close(socket);
}

}  // namespace

// The library's task queue while it listens. It runs the library's task for a new connection at once, on the thread
// that accepts, and that task hands the connection to the reception's own thread, which gathers its request and hands
// it to a worker once it has come whole.
class HttpFront::Reception : public httplib::TaskQueue {
public:
    explicit Reception(HttpFront& front)
        : m_Front(front),
          m_Workers(front.m_Limits.fewestWorkers, front.m_Limits.mostWorkers),
          m_Poll(epoll_create1(EPOLL_CLOEXEC)),
          m_Wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        epoll_event event{.events = EPOLLIN, .data = {.fd = m_Wake}};
        if (m_Poll < 0 || m_Wake < 0 || epoll_ctl(m_Poll, EPOLL_CTL_ADD, m_Wake, &event) != 0) {
            throw std::runtime_error(std::string("cannot watch connections: ") + std::strerror(errno));
        }
        m_Thread = std::thread([this] { Gather(); });
    }

    ~Reception() override {
        close(m_Poll);
        close(m_Wake);
    }

    Reception(const Reception&) = delete;
    Reception& operator=(const Reception&) = delete;

    void enqueue(std::function<void()> task) override { task(); }

    // Drops the connections whose requests have not come whole, and answers those that have.
    void shutdown() override {
        m_IsStopping = true;
        Wake();
        m_Thread.join();
        m_Workers.shutdown();
        m_Front.m_Reception = nullptr;
    }

    void Take(socket_t socket) {
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        {
            const std::lock_guard lock(m_Mutex);
            m_Arrived.push_back(socket);
        }
        Wake();
    }

private:
    struct Peer {
        Clock::time_point idleUntil;
        Clock::time_point deadline;
        std::string bytes;
        // How far the end of the head has been looked for.
        size_t headSearchedTo = 0;
        // That of the whole request, head and body, once its head has come; 0 before.
        size_t requestSize = 0;
    };

    void Wake() {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(m_Wake, &one, sizeof one);
    }

    void Gather() {
        std::array<epoll_event, 256> events;
        Clock::time_point nextSweep = Clock::now() + kSweep;
        while (!m_IsStopping) {
            const int ready = epoll_wait(m_Poll, events.data(), events.size(), static_cast<int>(kSweep.count()));
            for (int i = 0; i < ready; ++i) {
                if (events[i].data.fd == m_Wake) {
                    TakeArrivals();
                } else {
                    Read(events[i].data.fd);
                }
            }
            if (Clock::now() >= nextSweep) {
                Sweep();
                nextSweep = Clock::now() + kSweep;
            }
        }
        TakeArrivals();
        for (const auto& [socket, peer] : m_Peers) Close(socket);
        m_Peers.clear();
    }

    void TakeArrivals() {
        uint64_t count = 0;
        [[maybe_unused]] const ssize_t taken = read(m_Wake, &count, sizeof count);
        std::vector<socket_t> arrived;
        {
            const std::lock_guard lock(m_Mutex);
            arrived.swap(m_Arrived);
        }
        const Clock::time_point now = Clock::now();
        for (const socket_t socket : arrived) {
            epoll_event event{.events = EPOLLIN, .data = {.fd = socket}};
            if (m_IsStopping || epoll_ctl(m_Poll, EPOLL_CTL_ADD, socket, &event) != 0) {
                Close(socket);
                continue;
            }
            m_Peers[socket] = {.idleUntil = now + m_Front.m_Limits.idle,
                               .deadline = now + m_Front.m_Limits.readingDeadline};
        }
    }

    void Read(socket_t socket) {
        const auto found = m_Peers.find(socket);
        if (found == m_Peers.end()) return;
        Peer& peer = found->second;
        const ssize_t received = recv(socket, m_Chunk.data(), m_Chunk.size(), 0);
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        // The peer has hung up before its request came whole.
        if (received <= 0) return Drop(socket);
        peer.bytes.append(m_Chunk.data(), static_cast<size_t>(received));

        if (peer.requestSize == 0) {
            const size_t end = peer.bytes.find(kHeadEnd, peer.headSearchedTo);
            if (end == std::string::npos) {
                if (peer.bytes.size() >= kLargestHead) return Refuse(socket, kBadRequest);
                peer.headSearchedTo = std::max(peer.bytes.size(), kHeadEnd.size()) - kHeadEnd.size();
                return;
            }
            const size_t headSize = end + kHeadEnd.size();
            if (headSize > kLargestHead) return Refuse(socket, kBadRequest);
            const BodyLength body = BodyLengthOf(std::string_view(peer.bytes).substr(0, headSize));
            if (!body.refusal.empty()) return Refuse(socket, body.refusal);
            if (body.length > m_Front.payload_max_length_) return Refuse(socket, kTooLarge);
            peer.requestSize = headSize + body.length;
            if (body.waitsToGoOn && peer.bytes.size() < peer.requestSize) {
                [[maybe_unused]] const ssize_t sent = send(socket, kGoOn.data(), kGoOn.size(), MSG_NOSIGNAL);
            }
        }
        if (peer.bytes.size() >= peer.requestSize) HandOn(socket, peer);
    }

    // What follows the request on its connection is never read as part of it, nor answered: a connection carries one.
    void HandOn(socket_t socket, Peer& peer) {
        epoll_ctl(m_Poll, EPOLL_CTL_DEL, socket, nullptr);
        std::string request = std::move(peer.bytes);
        request.resize(peer.requestSize);
        m_Peers.erase(socket);
        m_Workers.enqueue([this, socket, request = std::move(request)] { m_Front.Answer(socket, request); });
    }

    void Refuse(socket_t socket, std::string_view answer) {
        [[maybe_unused]] const ssize_t sent = send(socket, answer.data(), answer.size(), MSG_NOSIGNAL);
        Drop(socket);
    }

    void Drop(socket_t socket) {
        m_Peers.erase(socket);
        Close(socket);
    }

    // A connection that has sent nothing has a second; one that has begun, until the deadline of its request.
    void Sweep() {
        const Clock::time_point now = Clock::now();
        std::vector<socket_t> late;
        for (const auto& [socket, peer] : m_Peers) {
            if (now >= peer.deadline || (peer.bytes.empty() && now >= peer.idleUntil)) late.push_back(socket);
        }
        for (const socket_t socket : late) Drop(socket);
    }

    HttpFront& m_Front;
    Workers m_Workers;
    const int m_Poll;
    const int m_Wake;
    std::thread m_Thread;
    std::atomic<bool> m_IsStopping = false;
    std::mutex m_Mutex;
    std::vector<socket_t> m_Arrived;
    std::unordered_map<socket_t, Peer> m_Peers;
    std::array<char, kLargestRead> m_Chunk{};
};

HttpFront::HttpFront(HttpLimits limits) : m_Limits(limits) {
    new_task_queue = [this]() -> httplib::TaskQueue* {
        m_Reception = new Reception(*this);
        return m_Reception;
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

bool HttpFront::process_and_close_socket(socket_t socket) {
    m_Reception->Take(socket);
    return true;
}

void HttpFront::Answer(socket_t socket, const std::string& request) {
    GatheredStream stream(socket, request, m_Limits.writing);
    bool isClosed = false;
    process_request(stream, true, isClosed, [](httplib::Request&) {});
    Close(socket);
}

}  // namespace Server
