// The trouble that a test has ordered, and the record of what was asked. Shared by the test's thread and the server's.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "protocol/protocol_type.h"
#include "server/http_reply.h"

namespace Server {

class Interference {
public:
    using ProtocolType = CommonLib::Protocol::ProtocolType;

    void ReplaceNext(ProtocolType operation, HttpReply reply);
    void ReplaceContent(const std::string& path, HttpReply reply);
    void Stall(ProtocolType operation);
    void CutNext(ProtocolType operation);
    void LoseNext(ProtocolType operation);
    void Release();
    std::vector<ProtocolType> Requests() const;
    std::vector<ProtocolType> Runs() const;

    // Waits while the operation is stalled. Gives the reply to send in place of the real one, if there is any.
    std::optional<HttpReply> OnOperation(ProtocolType operation);
    std::optional<HttpReply> OnContent(const std::string& path) const;
    // Whether the reply to this request is to break off, once it has been run.
    bool TakeCut(ProtocolType operation);
    // Whether the reply to this request is to be lost whole, once it has been run.
    bool TakeLoss(ProtocolType operation);
    void OnRun(ProtocolType operation);

private:
    mutable std::mutex m_Mutex;
    std::condition_variable m_Released;
    std::multimap<ProtocolType, HttpReply> m_Replies;
    std::map<std::string, HttpReply> m_Content;
    std::set<ProtocolType> m_Stalled;
    std::multiset<ProtocolType> m_Cut;
    std::multiset<ProtocolType> m_Lost;
    std::deque<ProtocolType> m_Requests;
    std::deque<ProtocolType> m_Runs;
};

}  // namespace Server
