// Applies the server's answer to an upgrade, when it names this actor: the new record and body, and the player's
// totals.
#pragma once

#include "field/entities/actor/actor_part.h"
#include "net/reply_listener.h"

namespace Game {

struct BuildingUpgradeRecvPacket;
class ActorStatsModel;
class GameNetworkSystem;

class ActorUpgradeEvent : public ActorEvent {
public:
    struct UpgradeEvent : EventData {
        int mapindex = 0;
    };

    void Send_UpgradeEvent(int mapIndex);

    Handlers<Ref<UpgradeEvent>> Event_Upgrade;
};

class ActorUpgradePart : public ActorPart {
public:
    void Initialize() override;

    // Never set: an actor's upgrade changes its record, not its stats.
    Ref<ActorStatsModel> statusModel;
    Handle<GameNetworkSystem> gameNetworkSystem;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void RecvUpgradeData(const Ref<BuildingUpgradeRecvPacket>& reply);
    void UpgradeNature(int level);
    void UpgradeFarmland(int level);
    void UpgradeStone(int level);

    ReplyListener m_Replies;
};

}  // namespace Game
