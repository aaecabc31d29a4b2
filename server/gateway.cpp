#include "server/gateway.h"

#include <fmt/format.h>

#include <iostream>

#include "server/model/neighbours.h"
#include "server/operation.h"

namespace Server {
namespace {

// After a reboot these two carry a stale token.
bool NeedsToken(ProtocolType type) {
    return type != ProtocolType::Auth_Login && type != ProtocolType::Auth_Check_Platform;
}

// Longer ones are taken for none: a key is a client's random number, not a store for whatever it sends.
constexpr size_t kLongestKey = 128;

int StatusOf(Result code) {
    switch (code) {
        case Result::NO_CONTENTS:
            return 204;
        // From 400 on the client shows a popup. These codes are for the request's own packet to handle.
        case Result::AUTH_FAIL_TO_VERIFY_EXPIRED:
        case Result::SUMMARY_NO_USER_DATA:
        case Result::FRIEND_CLEAN_ALREADY_CLEANING:
        case Result::ACHIEVEMENT_REWARD_NOT_COMPLETED:
        case Result::CLEAN_RANDOM_START_ALREADY_HELPED:
            return 202;
        case Result::TOKEN_INCORRECT:
            return 401;
        case Result::INTERNAL_ERROR:
            return 500;
        default:
            return 400;
    }
}

// Saves that were written before a login made its account's save in its own transaction can lack one. An account that
// somebody signs in to waits for its creation again; one that nobody can reach goes.
void RepairAccounts(Call& call) {
    for (const Uid uid : call.store.UnsavedUids()) {
        if (call.store.HasAnyLogin(uid)) {
            std::cerr << fmt::format("server: account {} had no save, and waits for its player to create it\n", uid);
            call.AwaitCreation(uid);
        } else {
            std::cerr << fmt::format("server: account {} had no save and no login, and is removed\n", uid);
            call.store.RemoveAccount(uid);
        }
    }
}

}  // namespace

Gateway::Gateway(const std::filesystem::path& dataFolder, const std::filesystem::path& saveFile, Clock clock,
                 uint64_t seed)
    : m_Data(dataFolder), m_Store(saveFile), m_Clock(std::move(clock)), m_Dice(seed) {
    Transact(RepairAccounts);
    Transact(SettleNeighbours);
}

HttpReply Gateway::Answer(const Frame& frame, const std::string& key, bool* ran) try {
    const Operation& operation = Found(Operation::Find(frame.operation), Result::NOT_SUPPORT_API);
    const bool isKeyed = !key.empty() && key.size() <= kLongestKey;
    const int type = ToInt(frame.operation);
    HttpReply reply;
    Transact([&](Call& call) {
        if (NeedsToken(frame.operation)) {
            call.caller = call.store.FindSession(frame.token);
            Require(call.caller != 0, Result::TOKEN_INCORRECT);
        }
        if (const auto kept = isKeyed ? call.store.FindKeptReply(key, frame.payload, call.now) : std::nullopt) {
            // A key stands for one request: only the same request of the same account gets the reply kept for it,
            // and any other that comes with the key is refused and runs nothing. A sign-in has no session; it is the
            // account of its platform id once its secret verifies.
            const Uid sender = NeedsToken(frame.operation) ? call.caller
                               : operation.sender          ? operation.sender(call, frame.payload)
                                                           : 0;
            Require(kept->uid == sender && kept->operation == type && kept->isSameRequest, Result::DUPLICATE_SEQ);
            reply.body = kept->reply;
            return;
        }
        if (ran) *ran = true;
        reply.body = operation.run(call, frame.payload);
        // In the operation's own transaction: whenever its changes are saved, so is the answer to an attempt again.
        if (isKeyed && call.caller != 0)
            call.store.KeepReply(call.caller, type, key, frame.payload, call.now, reply.body);
        m_LastOperation = &operation;
        m_LastReply = reply.body;
        m_Answered[frame.operation] = call.now;
    });
    return reply;
} catch (const Refusal& refusal) {
    return Refuse(refusal.code);
} catch (const std::exception& error) {
    std::cerr << fmt::format("server: operation {} failed: {}\n", ToInt(frame.operation), error.what());
    return Refuse(Result::INTERNAL_ERROR);
}

void Gateway::Transact(const std::function<void(Call&)>& action) {
    const std::lock_guard lock(m_Mutex);
    Call call(m_Data, m_Store, m_Dice, m_Clock());
    action(call);
    call.Commit();
}

std::string Gateway::LastAnswer() {
    const std::lock_guard lock(m_Mutex);
    return m_LastOperation ? m_LastOperation->readReply(m_LastReply) : "nothing yet";
}

Ticks Gateway::LastAnswered(ProtocolType operation) {
    const std::lock_guard lock(m_Mutex);
    const auto found = m_Answered.find(operation);
    return found == m_Answered.end() ? 0 : found->second;
}

void Gateway::Look(const std::function<void(Call&)>& action) {
    const std::lock_guard lock(m_Mutex);
    Dice dice = m_Dice;
    Call call(m_Data, m_Store, dice, m_Clock());
    call.isLook = true;
    action(call);
}

HttpReply Gateway::Refuse(Result code) {
    if (code == Result::NO_CONTENTS) return {StatusOf(code)};
    return {StatusOf(code), fmt::format(R"({{"resultCode":{}}})", ToInt(code))};
}

}  // namespace Server
