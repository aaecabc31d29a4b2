// Counts the player's achievements between the server's lists, so that the window and its red dot show progress at
// once, and asks for a reached level's reward. The server's list replaces every count; nothing is reported back.
#pragma once

#include "data/rows/enums.h"
#include "framework/core/system_mono_base.h"
#include "net/net_packet.h"
#include "net/reply_listener.h"

namespace CommonLib::Protocol {
class Achievement_List_Response;
}

namespace Game {

class GameNetworkSystem;
class UserAccountSystem;
struct AchievementListRecvPacket;
struct AchievementRewardRecvPacket;
struct QuestSharePictureRecvPacket;

class AchievementSystem : public GameSystemMonoBase {
public:
    static Handle<AchievementSystem> Get();
    // Replaces the account's records: one for each counted kind, also those that the list leaves out.
    static void FillAchievementList(const CommonLib::Protocol::Achievement_List_Response& reply);

    void Startup() {}
    void Initialize() override;

    // After the listeners of every handled reply: the replies of adverts count as watched ones.
    void AchievementCheck(const Ref<NN::NetRecvPacket>& packet);
    void CheckNormal(eAchievementType type, int addCnt);

    void NetSend_AchievementList();
    void NetSend_AchievementReward(int16_t type, int16_t targetID, Action<> rewardCallback = {});

    // The queue of both requests, and the setter of a reward's totals.
    Handle<GameNetworkSystem> gameNetSystem;
    Handle<UserAccountSystem> userAccountSystem;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    // The replies that it hears, all of them successes.
    void OnAchievementList(const Ref<AchievementListRecvPacket>& reply);
    void OnAchievementReward(const Ref<AchievementRewardRecvPacket>& reply);
    void OnQuestSharePicture(const Ref<QuestSharePictureRecvPacket>& reply);
    ReplyListener m_Replies;
};

}  // namespace Game
