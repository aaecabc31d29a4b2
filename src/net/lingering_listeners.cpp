/*
 * Puts off the removal of a window's listeners until the requests they listen for have left the
 * queue. Each hold has a set of awaited requests, which Keep and OnFollowUp fill and OnLeftQueue
 * empties; a hold with an empty set is released. OnFollowUp must come before OnLeftQueue for the
 * same request, or nothing ties the follow-up to the hold.
 */
#include "net/lingering_listeners.h"

namespace Game {
namespace {

const void* IdentityOf(const Object& object) {
    return object.GetLifetime().Identity();
}

}  // namespace

void LingeringListeners::Hold::AwaitIfListenedFor(const GameNetSendPacket& request) {
    const auto listens = [&](const auto& listener) { return listener.packetID == request.protocolID; };
    if (std::ranges::any_of(listeners, listens)) awaited.insert(IdentityOf(request));
}

void LingeringListeners::Keep(const Object& window, Listeners listeners,
                              const std::deque<Ref<GameNetSendPacket>>& queue) {
    m_Holds.push_back({window.GetLifetime(), std::move(listeners)});
    for (const auto& request : queue) m_Holds.back().AwaitIfListenedFor(*request);
    ReleaseAnswered();
}

void LingeringListeners::Cancel(const Object& window) {
    // Only the holds go: the listeners are not removed from the dispatcher, so they stay
    // registered.
    std::erase_if(m_Holds, [&](const Hold& hold) { return hold.window.Identity() == IdentityOf(window); });
}

void LingeringListeners::OnFollowUp(const GameNetSendPacket& request, const Ref<GameNetSendPacket>& followUp) {
    for (Hold& hold : m_Holds) {
        if (hold.awaited.contains(IdentityOf(request))) hold.AwaitIfListenedFor(*followUp);
    }
}

void LingeringListeners::OnLeftQueue(const GameNetSendPacket& request) {
    for (Hold& hold : m_Holds) hold.awaited.erase(IdentityOf(request));
    ReleaseAnswered();
}

void LingeringListeners::ReleaseAnswered() {
    for (const Hold& hold : m_Holds) {
        if (!hold.awaited.empty()) continue;
        for (const auto& [packetID, handle] : hold.listeners) m_Dispatcher->RemoveEventListener(packetID, handle);
    }
    std::erase_if(m_Holds, [](const Hold& hold) { return hold.awaited.empty(); });
}

}  // namespace Game
