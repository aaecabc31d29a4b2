// A pool of open TCP connections by host and port, for use from any thread. The game does not start it.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace NetworkLayer {

// A process-wide instance that, unlike the framework's singletons, outlives a reset. It is made at the first call of
// INSTANCE, once, even when several threads make that call together.
template <class T>
class TSingleton {
public:
    static T& INSTANCE() {
        std::call_once(ms_Made, [] { _inst = std::make_unique<T>(); });
        return *_inst;
    }

private:
    static inline std::unique_ptr<T> _inst;
    static inline std::once_flag ms_Made;
};

// Owns one socket.
class TcpClient {
public:
    explicit TcpClient(int socket) : m_Socket(socket) {}
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;
    ~TcpClient();

    int Socket() const { return m_Socket; }

    // Throws std::system_error when the system reports a failure.
    void Close();

private:
    int m_Socket;
};

class TcpClientManager : public TSingleton<TcpClientManager> {
public:
    // The longest-idle pooled connection, unchecked, or else a new one. Nothing when connecting takes more than ten
    // seconds; throws when it fails.
    std::unique_ptr<TcpClient> Get(const std::string& host, int port);

    void Put(const std::string& host, int port, std::unique_ptr<TcpClient> connection);

    // Closes the idle connections; those handed out stay open.
    void Close();

private:
    std::mutex _Lock;
    std::map<std::string, std::deque<std::unique_ptr<TcpClient>>> _Pool;
};

}  // namespace NetworkLayer
