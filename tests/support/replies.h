// Hands a response packet to its listeners, as the queue does once a reply has arrived. The listening systems find
// the network system when they start to listen, so a test makes it before them:
//
//     Handle<GameNetworkSystem> network = AddSystem<GameNetworkSystem, NetworkSystem>();
//     Handle<TideSystem> tides = AddGameSystem<TideSystem>();
//     Deliver(MakeRef<TideCollectRecvPacket>());
#pragma once

#include "net/game_network_system.h"
#include "net/net_event_dispatcher.h"

namespace Game {

inline void Deliver(const Ref<NetRecvPacket>& packet) {
    Ref(GameNetworkSystem::Get()->eventDispatcher)->Dispatch(packet);
}

}  // namespace Game
