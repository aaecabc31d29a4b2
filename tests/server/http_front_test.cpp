#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <iostream>
#include <numeric>
#include <thread>

#include "tests/server/server_test.h"

namespace Server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using ServerFront = ServerTest;

// A peer that writes its request in the pieces given, a little apart so that each arrives on its own, and then reads
// what comes back until the server hangs up.
class RawPeer {
public:
    explicit RawPeer(int port) : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
        const int on = 1;
        setsockopt(m_Socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~RawPeer() { close(m_Socket); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    // Whether all of it went.
    bool Write(const std::vector<std::string>& pieces) {
        for (const std::string& piece : pieces) {
            if (send(m_Socket, piece.data(), piece.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(piece.size()))
                return false;
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    // All that the server sends before it closes the connection, or by the moment.
    std::string ReadToTheEnd(Clock::time_point until = Clock::now() + 10s) {
        std::string answer;
        char bytes[4096];
        while (true) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
            pollfd watched{.fd = m_Socket, .events = POLLIN, .revents = 0};
            if (left <= 0 || poll(&watched, 1, static_cast<int>(left)) != 1) {
                m_IsClosed = false;
                return answer;
            }
            const ssize_t received = recv(m_Socket, bytes, sizeof bytes, 0);
            if (received <= 0) {
                m_IsClosed = true;
                return answer;
            }
            answer.append(bytes, static_cast<size_t>(received));
        }
    }

    bool IsClosed() const { return m_IsClosed; }

    // Sends as much as goes without waiting; -1 with errno once the connection has failed.
    ssize_t Offer(const std::string& bytes) {
        return send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

private:
    const int m_Socket;
    bool m_IsClosed = false;
};

std::string RequestOf(const std::string& body) {
    return fmt::format(
        "POST /Gateway/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/octet-stream\r\n"
        "Content-Length: {}\r\n\r\n{}",
        body.size(), body);
}

// The body of an answer as the server sent it.
std::string BodyOf(const std::string& answer) {
    const size_t end = answer.find("\r\n\r\n");
    return end == answer.npos ? "" : answer.substr(end + 4);
}

// A request's head and body come in one piece or in many, cut anywhere, also beside the 4 KB that the server reads at
// a time, and the server reads the same request from each.
TEST_F(ServerFront, ReadsARequestHoweverItsPiecesArrive) {
    Play(Account().Item(200, 5));
    // Unknown to the operation, the field makes the body larger than one read.
    google::protobuf::UnknownFieldSet padding;
    padding.AddLengthDelimited(99, std::string(9000, 'p'));
    std::string payload;
    padding.SerializeToString(&payload);
    const std::string body = EncodeFrame({Op::Item_List, token, 1, payload});
    const HttpReply expected = Post(body);
    ASSERT_EQ(expected.status, 200);

    const std::string request = RequestOf(body);
    const size_t head = request.size() - body.size();
    const auto cutAt = [&](std::vector<size_t> cuts) {
        std::vector<std::string> pieces;
        size_t from = 0;
        for (const size_t cut : cuts) pieces.push_back(request.substr(from, cut - from)), from = cut;
        pieces.push_back(request.substr(from));
        return pieces;
    };
    std::vector<size_t> everyByteOfTheHead(head);
    std::iota(everyByteOfTheHead.begin(), everyByteOfTheHead.end(), 1);
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"in one piece", {request}},
        {"the head, then the body", cutAt({head})},
        {"the head and a little of the body", cutAt({head + 10})},
        {"in the head's middle", cutAt({head / 2})},
        {"a byte short of 4 KB", cutAt({4095})},
        {"at 4 KB", cutAt({4096})},
        {"a byte past 4 KB", cutAt({4097, 8193})},
        {"every byte of the head alone", cutAt(everyByteOfTheHead)},
    };
    for (const auto& [how, pieces] : cases) {
        RawPeer peer(server->Port());
        EXPECT_TRUE(peer.Write(pieces)) << how;
        const std::string answer = peer.ReadToTheEnd();
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 OK\r\n")) << how << ": " << answer.substr(0, 100);
        EXPECT_EQ(BodyOf(answer), expected.body) << how;
        EXPECT_TRUE(peer.IsClosed()) << how;
    }
}

// A peer that asks to be told to go on before it sends its body is told so as soon as its head is in, and not left to
// wait until it gives up on the answer or the deadline drops it.
TEST_F(ServerFront, TellsAPeerThatWaitsBeforeItsBodyToGoOn) {
    Play(Account().Item(200, 5));
    const std::string body = EncodeFrame({Op::Item_List, token, 1, ""});
    const HttpReply expected = Post(body);
    std::string request = RequestOf(body);
    const size_t head = request.size() - body.size();
    request.insert(head - 2, "Expect: 100-continue\r\n");

    RawPeer peer(server->Port());
    ASSERT_TRUE(peer.Write({request.substr(0, request.size() - body.size())}));
    EXPECT_EQ(peer.ReadToTheEnd(Clock::now() + 500ms), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(peer.Write({body}));
    const std::string answer = peer.ReadToTheEnd();
    EXPECT_THAT(answer, testing::HasSubstr("HTTP/1.1 200 OK\r\n"));
    EXPECT_EQ(BodyOf(answer.substr(answer.find("HTTP/1.1 200"))), expected.body);
}

// What follows a request on its connection is never read as part of it, nor answered: a connection carries one.
TEST_F(ServerFront, AnswersOneRequestOfAConnectionAndNothingThatFollowsIt) {
    Play(Account().Item(200, 5));
    const std::string sale = RequestOf(EncodeFrame({Op::Item_Sell, token, 1, ""}));
    const std::string list = RequestOf(EncodeFrame({Op::Item_List, token, 1, ""}));
    const HttpReply expected = Send(Op::Item_List);
    const size_t before = server->Runs().size();
    RawPeer peer(server->Port());
    ASSERT_TRUE(peer.Write({list + sale + list}));
    const std::string answer = peer.ReadToTheEnd();
    EXPECT_TRUE(peer.IsClosed());
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 OK\r\n")) << answer.substr(0, 100);
    EXPECT_NE(answer.find("Connection: close\r\n"), answer.npos);
    EXPECT_EQ(BodyOf(answer), expected.body);
    EXPECT_EQ(answer.find("HTTP/1.1", 1), answer.npos);
    EXPECT_EQ(server->Runs().size(), before + 1);
}

// The library bounds a head's lines but not their number, and a peer could fill the memory with them until the
// deadline.
TEST_F(ServerFront, RefusesAHeadOfMoreThan64KB) {
    Play(Account());
    const std::string body = EncodeFrame({Op::Item_List, token, 1, ""});
    const auto withLines = [&](int lines) {
        std::string request = RequestOf(body);
        std::string extra;
        for (int line = 0; line < lines; ++line) extra += fmt::format("X-Line-{:05}: {:050}\r\n", line, line);
        return request.insert(request.find("Content-Type"), extra);
    };
    for (const auto& [lines, status] : {std::pair{800, "200 OK"}, {1200, "400 Bad Request"}}) {
        RawPeer peer(server->Port());
        std::jthread writer([&peer, request = withLines(lines)] { peer.Write({request}); });
        const auto start = Clock::now();
        const std::string answer = peer.ReadToTheEnd();
        EXPECT_TRUE(answer.starts_with(fmt::format("HTTP/1.1 {}\r\n", status)))
            << lines << ": " << answer.substr(0, 100);
        EXPECT_TRUE(peer.IsClosed()) << lines;
        EXPECT_LT(Clock::now() - start, 1s) << lines;
    }
}

// A body declared too large, or not declared at all, is refused as soon as the head is in, and the server reads no more
// of it.
TEST_F(ServerFront, RefusesABodyThatIsTooLargeOrOfNoDeclaredLengthAtOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {"Content-Length: 262145", "413 Payload Too Large"},
        {"Content-Length: 200000000", "413 Payload Too Large"},
        {"Content-Length: 99999999999999999999999", "413 Payload Too Large"},
        {"Transfer-Encoding: chunked", "411 Length Required"},
        {"Content-Length: 12, 13", "400 Bad Request"},
    };
    const std::string body(size_t{1} << 20, 'b');
    for (const auto& [header, status] : cases) {
        RawPeer peer(server->Port());
        const auto start = Clock::now();
        ASSERT_GT(peer.Offer(fmt::format("POST /Gateway/ HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n\r\n", header)), 0);
        peer.Offer(body);
        const std::string answer = peer.ReadToTheEnd(start + 3s);
        EXPECT_TRUE(answer.starts_with(fmt::format("HTTP/1.1 {}\r\n", status))) << header << ": " << answer;
        EXPECT_TRUE(peer.IsClosed()) << header;
        EXPECT_LT(Clock::now() - start, 1s) << header;
        // Nobody reads what comes after.
        bool isRefused = false;
        for (int attempt = 0; attempt < 100 && !isRefused; ++attempt) {
            isRefused = peer.Offer(body) < 0 && errno != EAGAIN;
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_TRUE(isRefused) << header;
    }

    // One of 256 KB is read, and answered by the gateway.
    RawPeer peer(server->Port());
    std::jthread writer([&peer, request = RequestOf(std::string(size_t{256} * 1024, 'x'))] { peer.Write({request}); });
    EXPECT_THAT(peer.ReadToTheEnd(), testing::EndsWith(R"({"resultCode":3})"));
}

// Peers that press the server as hostile ones would, from a thread of their own, until the crowd goes: slow ones that
// send their requests a few bytes a tenth of a second, half of them in the head and half in the body, and idle ones
// that send nothing and connect again as soon as the server drops them. Whoever the server drops is replaced.
class Crowd {
public:
    Crowd(int port, int slow, int idle) : m_Port(port) {
        // The server's ends count against the same limit.
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4 * (slow + idle) + 256));
        setrlimit(RLIMIT_NOFILE, &files);
        for (int i = 0; i < slow + idle; ++i) m_Peers.push_back(Open(i < slow, i % 2 == 0));
        m_Thread = std::jthread([this](const std::stop_token& stop) { Press(stop); });
    }

    ~Crowd() {
        Stop();
        for (const Peer& peer : m_Peers) close(peer.socket);
    }

    void Stop() {
        m_Thread.request_stop();
        if (m_Thread.joinable()) m_Thread.join();
    }

    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    // How long the server took to drop a peer that it dropped, shortest and longest.
    struct Lives {
        Clock::duration shortest = Clock::duration::max();
        Clock::duration longest{};
        int count = 0;
    };

    // Once the crowd has stopped.
    Lives IdleLives() const { return m_IdleLives; }
    Lives SlowLives() const { return m_SlowLives; }

private:
    struct Peer {
        int socket;
        bool isSlow;
        std::string request;  // What a slow one has yet to send.
        Clock::time_point opened;
    };

    Peer Open(bool isSlow, bool isSlowInTheHead) {
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(m_Port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        fcntl(connection, F_SETFL, fcntl(connection, F_GETFL) | O_NONBLOCK);
        std::string request;
        if (isSlow) {
            request = "POST /Gateway/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000\r\n\r\n";
            if (!isSlowInTheHead) {
                send(connection, request.data(), request.size(), MSG_NOSIGNAL);
                request.clear();
            }
            request += std::string(1000, 'b');
        }
        return {connection, isSlow, std::move(request), Clock::now()};
    }

    void Press(const std::stop_token& stop) {
        std::vector<pollfd> watched(m_Peers.size());
        Clock::time_point nextTrickle = Clock::now();
        while (!stop.stop_requested()) {
            for (size_t i = 0; i < m_Peers.size(); ++i) watched[i] = {m_Peers[i].socket, POLLIN, 0};
            poll(watched.data(), watched.size(), 5);
            for (size_t i = 0; i < m_Peers.size(); ++i) {
                char bytes[512];
                if (watched[i].revents == 0 || recv(m_Peers[i].socket, bytes, sizeof bytes, 0) > 0) continue;
                Lives& lives = m_Peers[i].isSlow ? m_SlowLives : m_IdleLives;
                const Clock::duration life = Clock::now() - m_Peers[i].opened;
                lives = {std::min(lives.shortest, life), std::max(lives.longest, life), lives.count + 1};
                close(m_Peers[i].socket);
                m_Peers[i] = Open(m_Peers[i].isSlow, i % 2 == 0);
            }
            if (Clock::now() < nextTrickle) continue;
            nextTrickle += 100ms;
            for (Peer& peer : m_Peers) {
                const size_t size = std::min<size_t>(peer.request.size(), 3);
                if (size > 0 && send(peer.socket, peer.request.data(), size, MSG_NOSIGNAL) > 0)
                    peer.request.erase(0, size);
            }
        }
    }

    const int m_Port;
    std::vector<Peer> m_Peers;
    Lives m_IdleLives, m_SlowLives;
    std::jthread m_Thread;
};

// Many slow and idle peers hold up no player: each holds a connection, not a worker, and goes at its time, an idle one
// after a second and a slow one at the deadline of its request.
TEST_F(ServerFront, ManySlowAndIdlePeersHoldUpNoPlayer) {
    Play(Account());
    const auto start = Clock::now();
    Crowd crowd(server->Port(), 500, 1000);
    std::this_thread::sleep_for(1200ms);
    Clock::duration slowest{};
    int requests = 0;
    while (Clock::now() - start < 6s) {
        const auto asked = Clock::now();
        EXPECT_EQ(Send(Op::Item_List).status, 200);
        slowest = std::max(slowest, Clock::now() - asked);
        ++requests;
        std::this_thread::sleep_for(200ms);
    }
    crowd.Stop();
    const auto milliseconds = [](Clock::duration time) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
    };
    std::cout << fmt::format("The slowest of {} requests took {} ms\n", requests, milliseconds(slowest));
    EXPECT_LT(slowest, 1s);

    const Crowd::Lives idle = crowd.IdleLives();
    EXPECT_GE(idle.count, 3000);
    EXPECT_GE(idle.shortest, 950ms);
    EXPECT_LT(idle.longest, 2s) << milliseconds(idle.longest);
    const Crowd::Lives slow = crowd.SlowLives();
    EXPECT_GE(slow.count, 500);
    EXPECT_GE(slow.shortest, 4950ms);
    EXPECT_LT(slow.longest, 6s) << milliseconds(slow.longest);
}

}  // namespace
}  // namespace Server
