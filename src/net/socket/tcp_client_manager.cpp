/*
 * Hands out TCP connections by host and port, from the pool when one is idle there and by
 * connecting otherwise. Get moves a connection out to the caller, who owns it until Put gives it
 * back; one that is dropped instead is closed by its destructor. One lock guards the pool, and
 * connecting happens outside it, so a slow host does not hold up other threads.
 */
#include "net/socket/tcp_client_manager.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <utility>

namespace NetworkLayer {
namespace {

using Clock = std::chrono::steady_clock;
using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

constexpr std::chrono::milliseconds kConnectWait{10000};
constexpr int kStillConnecting = EINPROGRESS;

// The port is what follows the last underscore, so two different pairs cannot share a key: host
// gate and port 7000 give gate_7000.
std::string KeyOf(const std::string& host, int port) {
    return host + "_" + std::to_string(port);
}

Addresses Resolve(const std::string& host, int port) {
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
        throw std::runtime_error(host + ": " + gai_strerror(error));
    }
    return {found, freeaddrinfo};
}

// 0 once connected, otherwise the system's error number.
int ConnectBefore(int socket, const addrinfo& address, Clock::time_point deadline) {
    if (connect(socket, address.ai_addr, address.ai_addrlen) == 0) return 0;
    if (errno != EINPROGRESS) return errno;

    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd writable{socket, POLLOUT, 0};
    // A negative timeout would make poll wait without end, so a deadline already past becomes 0, a
    // single look.
    if (poll(&writable, 1, std::max(0, static_cast<int>(wait.count()))) <= 0) return kStillConnecting;
    // Writable says only that the attempt has ended; SO_ERROR tells whether it worked.
    int error = 0;
    socklen_t size = sizeof error;
    getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size);
    return error;
}

void PrepareForUse(int socket) {
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) & ~O_NONBLOCK);
}

std::unique_ptr<TcpClient> Connect(const std::string& host, int port) {
    // Name lookup and all the addresses share this one deadline: if the lookup and a first refusal
    // take 4 seconds, the next address has 6 left.
    const auto deadline = Clock::now() + kConnectWait;
    const Addresses addresses = Resolve(host, port);
    int error = 0;
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        auto client =
            std::make_unique<TcpClient>(socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        error = ConnectBefore(client->Socket(), *address, deadline);
        if (error == kStillConnecting) return nullptr;
        if (error != 0) continue;
        PrepareForUse(client->Socket());
        return client;
    }
    throw std::system_error(error, std::generic_category(), "Connecting to " + host);
}

}  // namespace

TcpClient::~TcpClient() {
    if (m_Socket >= 0) close(m_Socket);
}

void TcpClient::Close() {
    // The field becomes -1 before the result is checked, so the destructor does not close the same
    // number again after a failure.
    if (m_Socket >= 0 && close(std::exchange(m_Socket, -1)) != 0) {
        throw std::system_error(errno, std::generic_category(), "Closing a connection");
    }
}

std::unique_ptr<TcpClient> TcpClientManager::Get(const std::string& host, int port) {
    {
        const std::lock_guard lock(_Lock);
        // Get leaves an emptied queue in the map, so finding the key is not enough.
        if (const auto idle = _Pool.find(KeyOf(host, port)); idle != _Pool.end() && !idle->second.empty()) {
            auto connection = std::move(idle->second.front());
            idle->second.pop_front();
            return connection;
        }
    }
    return Connect(host, port);
}

void TcpClientManager::Put(const std::string& host, int port, std::unique_ptr<TcpClient> connection) {
    const std::lock_guard lock(_Lock);
    _Pool[KeyOf(host, port)].push_back(std::move(connection));
}

void TcpClientManager::Close() {
    const std::lock_guard lock(_Lock);
    for (const auto& [key, idle] : _Pool) {
        for (const auto& connection : idle) connection->Close();
    }
    _Pool.clear();
}

}  // namespace NetworkLayer
