#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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

}  // namespace
}  // namespace Server
