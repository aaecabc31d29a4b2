// The game server behind the "Gateway/" address: it checks a frame, runs its operation and commits it.
#pragma once

#include <functional>
#include <mutex>

#include "protocol/frame.h"
#include "server/http_reply.h"
#include "server/model/call.h"

namespace Server {

// May be used from any thread; calls run one at a time.
class Operation;

class Gateway {
public:
    // `dataFolder` is the "server" folder of a pack. An empty `saveFile` keeps the accounts in memory.
    Gateway(const std::filesystem::path& dataFolder, const std::filesystem::path& saveFile, Clock clock, uint64_t seed);

    // A request asked again with its idempotency key, by the same session, gets the same reply, and its operation is
    // not run again; a sign-in, by the same platform id with a secret that verifies. Any other request with a key that
    // has been answered is refused. `ran` tells whether the operation ran.
    HttpReply Answer(const Frame& frame, const std::string& key = {}, bool* ran = nullptr);

    // Runs the action as one transaction.
    void Transact(const std::function<void(Call&)>& action);
    // Runs the action as a look (Call::isLook) that is dropped afterwards, with a copy of the dice, so that it changes
    // nothing, not even the draws that come next.
    void Look(const std::function<void(Call&)>& action);

    static HttpReply Refuse(Result code);

    // The operation that was answered last, and its reply's message as text, for a test's report.
    std::string LastAnswer();
    // When the operation was last answered, or 0.
    Ticks LastAnswered(ProtocolType operation);

private:
    std::mutex m_Mutex;
    GameData m_Data;
    AccountStore m_Store;
    Clock m_Clock;
    Dice m_Dice;
    const Operation* m_LastOperation = nullptr;
    std::string m_LastReply;
    std::map<ProtocolType, Ticks> m_Answered;
};

}  // namespace Server
