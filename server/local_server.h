// The gateway and the content network on one HTTP port, served by threads of their own while this object lives.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/network_result.h"
#include "protocol/protocol_type.h"
#include "server/account.h"
#include "server/game_time.h"
#include "server/http_reply.h"

namespace Server {

class Save;
class User;

struct Options {
    std::filesystem::path pack;
    // Where the accounts are kept. Without it they last as long as the server.
    std::filesystem::path dataFolder;
    std::string host = "127.0.0.1";
    int port = 0;  // 0 takes a free one.
    Clock clock;
    uint64_t seed = 0;
};

class LocalServer {
public:
    using ProtocolType = CommonLib::Protocol::ProtocolType;
    using Result = CommonLib::Protocol::eNetworkResult;

    // Throws std::runtime_error when the pack or the saved world cannot be read, or the port is taken.
    explicit LocalServer(Options options);
    ~LocalServer();

    int Port() const;
    // The content network's base address, with a closing slash. Its documents lead to the gateway.
    std::string Url() const;

    // The rest is for tests. None of it can be reached over the network.

    // Returns the uid. With a device id, that device's guest login finds the account.
    uint32_t Seed(const Account& account, const std::string& deviceId = {});
    // 0 when the device has not signed in as a guest.
    uint32_t UidOfDevice(const std::string& deviceId);
    // Include "server/model/save.pb.h" to look into it.
    Save Read(uint32_t uid);
    // Reads or changes an account behind the client's back, through "server/model/user.h".
    void WithUser(uint32_t uid, const std::function<void(User&)>& action);
    // Reads an account as WithUser does, but whatever the action changes is dropped.
    void Look(uint32_t uid, const std::function<void(const User&)>& action);
    // The reply that the account's client would get to the request now, as a message in bytes; nothing that the
    // operation changes is kept, and what accrues with time alone is left out. Throws the refusal.
    std::string Peek(uint32_t uid, ProtocolType operation, const std::string& request = {});

    // Each of these replaces the next request for the operation, which then changes nothing.
    void Fail(ProtocolType operation, Result code);
    void Garble(ProtocolType operation);
    void AnswerWith(ProtocolType operation, HttpReply reply);

    // Runs the next request for the operation, and then breaks its reply off halfway, as a lost connection does.
    void Cut(ProtocolType operation);
    // Runs and saves the next request for the operation, and then drops the connection before any of its reply.
    void Lose(ProtocolType operation);

    // Holds every request for the operation until Release, and then runs it.
    void Stall(ProtocolType operation);
    void Release();

    // What the content network answers for a path such as "/nrvwgate/common.json" from now on.
    void ServeInstead(const std::string& path, HttpReply reply);

    // The reply that the server sent last, as text.
    std::string LastAnswer();
    // When the operation was last answered, in ticks of the server's clock, or 0.
    Ticks LastAnswered(ProtocolType operation);

    // Every operation asked for so far, in order.
    std::vector<ProtocolType> Requests() const;
    // Those of them that were run, and not answered with the reply already given to the same idempotency key.
    std::vector<ProtocolType> Runs() const;

private:
    class Service;
    std::unique_ptr<Service> m_Service;
};

}  // namespace Server
