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

}  // namespace

Gateway::Gateway(const std::filesystem::path& dataFolder, const std::filesystem::path& saveFile, Clock clock,
                 uint64_t seed)
    : m_Data(dataFolder), m_Store(saveFile), m_Clock(std::move(clock)), m_Dice(seed) {
    Transact(SettleNeighbours);
}

HttpReply Gateway::Answer(const Frame& frame) try {
    const Operation& operation = Found(Operation::Find(frame.operation), Result::NOT_SUPPORT_API);
    HttpReply reply;
    Transact([&](Call& call) {
        if (NeedsToken(frame.operation)) {
            call.caller = call.store.FindSession(frame.token);
            Require(call.caller != 0, Result::TOKEN_INCORRECT);
        }
        reply.body = operation.run(call, frame.payload);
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

HttpReply Gateway::Refuse(Result code) {
    if (code == Result::NO_CONTENTS) return {StatusOf(code)};
    return {StatusOf(code), fmt::format(R"({{"resultCode":{}}})", ToInt(code))};
}

}  // namespace Server
