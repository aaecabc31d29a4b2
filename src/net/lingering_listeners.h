// Keeps the packet listeners of hidden windows for as long as requests that they listen for are in the queue. The
// server acts on a request whether or not its window is still open, so the reply must not be lost.
#pragma once

#include <deque>
#include <set>

#include "net/game_net_send_packet.h"
#include "net/net_event_dispatcher.h"

namespace Game {

class LingeringListeners {
public:
    using Listeners = std::vector<NetEventDispatcher::Listener>;

    explicit LingeringListeners(Handle<NetEventDispatcher> dispatcher = nullptr) : m_Dispatcher(dispatcher) {}

    // Removes the listeners once the queued requests with their ids have left the queue; at once if there are none.
    void Keep(const Object& window, Listeners listeners, const std::deque<Ref<GameNetSendPacket>>& queue);
    void Cancel(const Object& window);

    // `followUp` was queued while the reply to `request` was dispatched.
    void OnFollowUp(const GameNetSendPacket& request, const Ref<GameNetSendPacket>& followUp);
    void OnLeftQueue(const GameNetSendPacket& request);

private:
    struct Hold {
        void AwaitIfListenedFor(const GameNetSendPacket& request);

        Lifetime window;
        Listeners listeners;
        std::set<const void*> awaited;  // The identities of the requests.
    };

    void ReleaseAnswered();

    Handle<NetEventDispatcher> m_Dispatcher;
    std::vector<Hold> m_Holds;
};

}  // namespace Game
