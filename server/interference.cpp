#include "server/interference.h"

namespace Server {
namespace {

// Far more than any test asks for; a server that runs for weeks forgets the oldest.
constexpr size_t kRememberedRequests = 100'000;

}  // namespace

void Interference::ReplaceNext(ProtocolType operation, HttpReply reply) {
    const std::lock_guard lock(m_Mutex);
    m_Replies.emplace(operation, std::move(reply));
}

void Interference::ReplaceContent(const std::string& path, HttpReply reply) {
    const std::lock_guard lock(m_Mutex);
    m_Content[path] = std::move(reply);
}

void Interference::Stall(ProtocolType operation) {
    const std::lock_guard lock(m_Mutex);
    m_Stalled.insert(operation);
}

void Interference::CutNext(ProtocolType operation) {
    const std::lock_guard lock(m_Mutex);
    m_Cut.insert(operation);
}

void Interference::Release() {
    const std::lock_guard lock(m_Mutex);
    m_Stalled.clear();
    m_Released.notify_all();
}

std::vector<Interference::ProtocolType> Interference::Requests() const {
    const std::lock_guard lock(m_Mutex);
    return {m_Requests.begin(), m_Requests.end()};
}

std::optional<HttpReply> Interference::OnOperation(ProtocolType operation) {
    std::unique_lock lock(m_Mutex);
    m_Requests.push_back(operation);
    if (m_Requests.size() > kRememberedRequests) m_Requests.pop_front();
    m_Released.wait(lock, [&] { return !m_Stalled.contains(operation); });
    if (!m_Replies.contains(operation)) return std::nullopt;
    return m_Replies.extract(m_Replies.lower_bound(operation)).mapped();
}

std::optional<HttpReply> Interference::OnContent(const std::string& path) const {
    const std::lock_guard lock(m_Mutex);
    const auto found = m_Content.find(path);
    return found == m_Content.end() ? std::nullopt : std::optional(found->second);
}

bool Interference::TakeCut(ProtocolType operation) {
    const std::lock_guard lock(m_Mutex);
    const auto found = m_Cut.find(operation);
    if (found == m_Cut.end()) return false;
    m_Cut.erase(found);
    return true;
}

}  // namespace Server
