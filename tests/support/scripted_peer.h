// An HTTP peer on loopback that answers from a script and remembers what it was sent.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/web/http.h"
#include "protocol/frame.h"
#include "protocol/network_result.h"

namespace httplib {
class Server;
}

namespace Testing {

class ScriptedPeer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        Platform::HttpHeaders headers;
        bool isSilent = false;  // Says nothing until the peer goes away.
    };

    struct Received {
        std::string method;
        std::string path;
        Platform::HttpReply content;  // The headers and the body.
    };

    ScriptedPeer();
    ~ScriptedPeer();

    int Port() const { return m_Port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/"; }

    // Replies are used in order. Once they run out, every request gets an empty 200.
    void Answer(Reply reply);
    void Refuse(CommonLib::Protocol::eNetworkResult result, int status = 400);

    std::vector<Received> Requests() const;
    std::vector<CommonLib::Protocol::Frame> Frames() const;

private:
    Reply Take(Received request);

    std::unique_ptr<httplib::Server> m_Server;
    int m_Port = 0;
    mutable std::mutex m_Mutex;
    std::deque<Reply> m_Script;
    std::vector<Received> m_Requests;
    std::jthread m_Thread;
};

}  // namespace Testing
