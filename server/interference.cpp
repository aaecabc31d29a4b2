/*
 * Holds, under one mutex, the trouble ordered for coming requests and two records of operations.
 * One side only files orders; the other uses them up as requests pass: OnOperation takes a reply,
 * TakeCut and TakeLoss a mark, so equal orders serve one request each. Stalls last until Release,
 * and replaced content until it is replaced again.
 */
#include "server/interference.h"

namespace Server {
namespace {

// Far more than any test asks for; a server that runs for weeks forgets the oldest.
constexpr size_t kRememberedRequests = 100'000;

// Erases through the iterator, so that only one of several equal orders goes: after two CutNext
// calls, two replies are cut. Erasing by value would drop both.
bool Take(std::multiset<Interference::ProtocolType>& orders, Interference::ProtocolType operation) {
    const auto found = orders.find(operation);
    if (found == orders.end()) return false;
    orders.erase(found);
    return true;
}

void Remember(std::deque<Interference::ProtocolType>& record, Interference::ProtocolType operation) {
    record.push_back(operation);
    if (record.size() > kRememberedRequests) record.pop_front();
}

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

void Interference::LoseNext(ProtocolType operation) {
    const std::lock_guard lock(m_Mutex);
    m_Lost.insert(operation);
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

std::vector<Interference::ProtocolType> Interference::Runs() const {
    const std::lock_guard lock(m_Mutex);
    return {m_Runs.begin(), m_Runs.end()};
}

std::optional<HttpReply> Interference::OnOperation(ProtocolType operation) {
    std::unique_lock lock(m_Mutex);
    // Recorded before the wait, so that Requests already shows a request that is still stalled.
    Remember(m_Requests, operation);
    // The wait gives up the mutex, so other calls go on meanwhile, and a reply ordered during the
    // stall is still found below.
    m_Released.wait(lock, [&] { return !m_Stalled.contains(operation); });
    if (!m_Replies.contains(operation)) return std::nullopt;
    // Equal keys keep their order of insertion, so lower_bound finds the oldest: with A and then B
    // ordered, the first request gets A.
    return m_Replies.extract(m_Replies.lower_bound(operation)).mapped();
}

std::optional<HttpReply> Interference::OnContent(const std::string& path) const {
    const std::lock_guard lock(m_Mutex);
    const auto found = m_Content.find(path);
    return found == m_Content.end() ? std::nullopt : std::optional(found->second);
}

bool Interference::TakeCut(ProtocolType operation) {
    const std::lock_guard lock(m_Mutex);
    return Take(m_Cut, operation);
}

bool Interference::TakeLoss(ProtocolType operation) {
    const std::lock_guard lock(m_Mutex);
    return Take(m_Lost, operation);
}

void Interference::OnRun(ProtocolType operation) {
    const std::lock_guard lock(m_Mutex);
    Remember(m_Runs, operation);
}

}  // namespace Server
