// Keeps the player's running count of every quest held, so that the windows, the field's quest menu and the red dots
// show progress at once. The server's own counts replace these with every quest list; nothing is reported back.
#pragma once

#include "data/rows/enums.h"
#include "features/quests/models/quest_data_model.h"
#include "framework/core/system_mono_base.h"
#include "net/net_packet.h"

namespace Game {

struct Quest_Data;

class QuestSystem : public GameSystemMonoBase {
public:
    void Initialize() override;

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

private:
    QuestInfos AllEntries() const;
    void CountReply(const NN::NetRecvPacket& packet, QuestInfo& info, const Quest_Data& row) const;
};

}  // namespace Game
