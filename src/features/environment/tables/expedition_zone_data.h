// A zone of the world map, and how it stands for the player. The status is never stored but worked out when asked.
#pragma once

#include <utility>
#include <vector>

#include "data/rows/expedition_rows.h"
#include "framework/core/object.h"
#include "mainscreen/info_popup_category.h"

namespace Game {

struct ExpeditionData;
struct Quest_Data;

enum class eExpeditionZoneStatus { Lock, HalfLock, Opened, Sendable, Reward, Tour };

struct ExpeditionZoneData {
    // The ticket that stands in for that of any zone.
    static constexpr int mapItemID = 100;

    eExpeditionZoneStatus GetStatus() const;
    Ref<ExpeditionData> GetExpeditionData() const;
    int GetAvailableFishCount() const;
    std::string GetAreaName() const;

    bool IsEnoughTicket(bool includePerpectTicket) const;
    // The ticket to spend: the zone's own, unless only the map-wide one suffices.
    int GetUseItem() const;

    // The three star missions are numbered from 0.
    int GetStarCount() const;
    Ref<Quest_Data> GetQuestData(int index) const;
    int GetQuestProgress(int index) const;
    std::string QuestDesc(int index, int progress) const;

    int GetSellFishCount() const;
    int GetSellRewardCount(int fishLevel) const;

    std::vector<std::pair<int, InfoPopupCategory>> GetRewardList() const;
    std::vector<int> GetRewardIconList() const;

    // Fills the id lists from the reward rows and the list columns; the table runs it once per zone.
    void InitTable(const std::vector<SQLite::Data::Expedition_Reward_Item>& items,
                   const std::vector<SQLite::Data::Expedition_Reward_Map>& maps,
                   const std::vector<SQLite::Data::Expedition_Reward_Recipe>& recipes);

    SQLite::Data::Expedition_Zone tableData;
    std::vector<int> rewardRecipeIDList;
    std::vector<int> rewardItemIDList;
    std::vector<int> rewardMapIDList;
    std::vector<int> expeditionQuestIDs;
    std::vector<int> sellRewardCounts;
};

}  // namespace Game
