// The only place that talks to the server about quests: it asks for the lists, rewards and chapters, installs the
// replies in the quest model, starts the lessons that some rewards lead to and watches the daily set's renewal. It
// also keeps the player's running count of every quest held, so that the windows, the field's quest menu and the red
// dots show progress at once; the server's own counts replace these with every list, and nothing is reported back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/rows/enums.h"
#include "features/quests/models/quest_data_model.h"
#include "framework/core/event.h"
#include "framework/core/event_data.h"
#include "framework/core/system_mono_base.h"
#include "net/net_packet.h"
#include "net/reply_listener.h"
#include "platform/core/routine.h"

namespace CommonLib::Protocol {
class QuestDaily;
}
namespace NN {
class ObjectEntity;
}

namespace Game {

struct EventpassInfoRecvPacket;
class HeldTotals;
class ParticleController;
struct Quest_Data;
struct QuestListRecvPacket;
struct QuestOpenMainRecvPacket;
struct QuestRewardRecvPacket;
struct QuestRewardTotalRecvPacket;
struct QuestUpdateRecvPacket;
class PopupUI;

// The data of the quest events, which carry none.
struct QuestSystemEventData : EventData {};

class QuestSystem : public GameSystemMonoBase {
public:
    struct Event : EventElement {
        void Send_QuestListResult() { Event_QuestList(); }
        void Send_OpenMainQuest() { Event_OpenMainQuest(); }
        void Send_DailyQuestListUpdate() { Event_DailyQuestListUpdate(); }
        void Send_QuestRewardTotal() { Event_QuestRewardTotal(); }
        void Send_ExpeditionOpen() { Event_ExpeditionOpen(); }
        void Send_QuestReward(int questID) { Event_QuestReward(questID); }

        Handle_Default Event_QuestList;
        Handle_Default Event_OpenMainQuest;
        Handle_Default Event_DailyQuestListUpdate;
        Handle_Default Event_QuestRewardTotal;
        Handle_Default Event_ExpeditionOpen;
        Handle_Int Event_QuestReward;
    };

    static Handle<QuestSystem> Get();
    static Ref<Event> Events();

    void Initialize() override;

    // Requests. Only one reward request is expected at a time: its reply is applied to the kind last asked for.
    void ReqQuestList();
    // Without a running event pass this sends nothing and hides the pass's icon.
    void ReqEventPassInfo(Action<> afterAction = {});
    void ReqQuestOpenMain();
    void ReqQuestUpdate();
    void ReqQuestReward(eReqQuestType type, int index);
    void ReqQuestRewardTotal(eReqQuestType type);

    // Ticks of 100 ns until the daily set is due; below 1 once it is.
    int64_t GetDailyQuestUpdateRemainTime() const;
    int64_t RefreshRemainTime() const { return m_lRefreshRemainTime; }
    void Event_RefreshDailyQuest();
    void CheckQuestHighlight() {}

    // The arguments of a quest's title and description: the target's name, when it has one, then the count.
    static std::vector<std::string> GetQuestDescByQuestObjectType(eQuestType kind, int targetID, int count,
                                                                  bool isMainScreen);
    static std::string GetNameByObjectType(const std::string& nameKey, bool isMainScreen);
    // The localised text of the key, formatted with the arguments when there are any and they fit.
    static std::string QuestText(const std::string& key, const std::vector<std::string>& arguments);

    // Leads the player to where a quest is done: a window, or the camera onto a field object and its menu.
    void GoToNavi(const Ref<Quest_Data>& row);
    void SelectObject(const Handle<NN::ObjectEntity>& entity);

    // After the listeners of every handled reply; without a reply only the recount and the reward hint run.
    void QuestCheck(const Ref<NN::NetRecvPacket>& packet = {});
    void CheckHaveCount(const Ref<QuestInfo>& info, const Ref<Quest_Data>& row) const;
    static int CheckBuildingInstall(eBuildingType type);
    void CheckFishLevel3Up(int fishLevel, int fishUID);

    // Every held main, daily and challenge entry of the kind, in list order.
    QuestInfos GetCurQuestInfos(eQuestType kind) const;
    void GainQuest(eQuestType kind, int amount);

    void QuestCheck_HarvestLifeFromStone(int amount) { GainQuest(eQuestType::Harvest_Life, amount); }
    void QuestCheck_HarvestAOFromFish(int amount) { GainQuest(eQuestType::Harvest_AO, amount); }
    void QuestCheck_HarvestCoralFromCoralFactory(int amount) { GainQuest(eQuestType::Harvest_Coral, amount); }
    void QuestCheck_HarvestCoralFromSeaweedFactory(int amount) { GainQuest(eQuestType::Harvest_Seaweed, amount); }
    void QuestCheck_LifeAdd(int amount) { GainQuest(eQuestType::Product_Life, amount); }
    void QuestCheck_AOAdd(int amount) { GainQuest(eQuestType::Product_AO, amount); }
    void QuestCheck_CoralAdd(int amount) { GainQuest(eQuestType::Product_Coral, amount); }
    void QuestCheck_SeaweedAdd(int amount) { GainQuest(eQuestType::Product_Seaweed, amount); }
    // A signed change of a stored item; the challenges of the event pass do not count items.
    void QuestCheck_ItemAdd(int itemID, int change);
    void CheckUseRecipe();
    void CheckExpedition(int expeditionID);
    void CheckExpeditionComplete(int expeditionID);
    void QuestCheckExpeditionSellFish(int familyID);

    // The quests whose reward starts a trigger lesson.
    int m_nFactoryOpenTutoTargetQuestID = 0;
    int m_nSecondAreaTutoTargetQuestID = 0;
    int m_nEtcGachaTutoTargetQuestID = 0;
    int m_nDecoCreateTutoTargetQuestID = 0;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void OnQuestList(const QuestListRecvPacket& reply);
    void OnOpenMain(const QuestOpenMainRecvPacket& reply);
    void OnDailyUpdate(const QuestUpdateRecvPacket& reply);
    void OnReward(const QuestRewardRecvPacket& reply);
    void OnRewardTotal(const QuestRewardTotalRecvPacket& reply);
    void OnEventPassInfo(const EventpassInfoRecvPacket& reply);
    bool InstallDaily(const CommonLib::Protocol::QuestDaily& daily);
    template <class Reply>
    void SetRewardInfo(const Reply& reply, bool isTotal);
    void CompleteReward(bool isTotal, int rewardedQuestID, HeldTotals levelAndExp);
    void RestartRefreshTimer();
    Routine RefreshDailyQuestTimer();

    QuestInfos AllEntries() const;
    void CountReply(const NN::NetRecvPacket& packet, QuestInfo& info, const Quest_Data& row) const;

    eReqQuestType m_eSendRewardPacketQuestType{};
    Ref<Event> m_cQuestSystemEvent;
    int64_t m_lRefreshRemainTime = 0;
    // The effect that would mark a quest's target on the field, and the effects placed so far; no quest places one.
    int m_nQuestHighlightResID = 10160;
    std::map<int, Handle<ParticleController>> m_dicHighlightEffect;
    RoutineHandle m_RefreshRoutine;
    ReplyListener m_Replies;
};

}  // namespace Game
