// The event passes: which one runs now, and what its points are worth in levels.
#pragma once

#include <cstdint>

#include "data/tables/actor_data.h"
#include "data/tables/keyed_table.h"
#include "platform/text/date_time.h"

namespace Game {

struct EventPassPointRewardData : ActorData {
    int eventPassID = 0;
    int level = 0;
    // The total at which the level is reached, not the points of this level alone.
    int eventPassPoint = 0;
    eEventPassRewardType normalRewardType = eEventPassRewardType::None;
    int normalRewardID = 0;
    int normalRewardCount = 0;
    eEventPassRewardType premiumRewardType = eEventPassRewardType::None;
    int premiumRewardID = 0;
    int premiumRewardCount = 0;
};

struct EventPassData : ActorData {
    DateTime eventpass_DayStart;
    DateTime eventpass_DayEnd;
    // The player's points are the stored count of this item.
    int eventPassItemID = 0;
    std::string preminum_ShopID;
    std::vector<eEventPassRewardType> eventBounusTypes;
    std::vector<int> eventBounusIDs;
    std::vector<int> eventBounusCounts;
    std::vector<Ref<EventPassPointRewardData>> eventPointRewards;
    MapContainer<eQuestDayType, std::vector<int>> eventpassQuests;
};

class EventPassTable : public TableDataBase {
public:
    using Levels = std::vector<Ref<EventPassPointRewardData>>;

    // What the questions about levels and points answer while no pass runs, and for a level that does not exist.
    static constexpr int kNoPass = -99;
    static constexpr int kNoLevel = -1;

    static Ref<EventPassPointRewardData> GetPointRewardData_ByLevel(const Levels& rewards, int level);

    void Build() override;

    Ref<EventPassData> GetEventPassData(int passID) const { return mapContainer.Get(passID); }
    Ref<EventPassData> GetData(int passID) const { return GetEventPassData(passID); }

    // A pass runs from just after its start up to and including its end.
    Ref<EventPassData> GetCurrEventPassData() const;
    // -1 while no pass runs.
    int GetCurrEventPassID() const;

    int GetCurrentProcessLevel(int points) const;
    int GetNeedExpForNextLevel(int level) const;
    int CaculateExpThisLevel(int level, int points) const;
    int GetPoint_ByLevel(int level) const;

    // These three throw while no pass runs.
    std::vector<int> GetEventQuestIDs(eQuestDayType type) const;
    // The end of the pass, not the span until then.
    int64_t GetRemainTimeTick() const;
    int GetMaxPoint() const;

    RecordMap<EventPassData> mapContainer;
};

}  // namespace Game
