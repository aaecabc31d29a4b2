// The recipe, decoration and expedition events, each under its Event_ID, and the rewards of the expedition events.
#pragma once

#include <string>

#include "data/tables/keyed_table.h"
#include "platform/text/date_time.h"

namespace Game {

struct EventBaseData {
    // At that moment of the server's clock; both ends belong to the event.
    bool IsRunning(int64_t now) const;

    int ID = 0;
    std::string Name;
    eEventType Event_Type = eEventType::None;
    int Event_ID = 0;
    DateTime Evnet_Day_Start;
    DateTime Evnet_Day_End;
    int Resource_Icon_ID = 0;
};

struct EventRecipeData : EventBaseData {
    std::vector<int> RecipeIDs;
};

struct EventDecoData : EventBaseData {
    std::vector<int> DecorationIDs;
    std::vector<int> EventGoodsIDs;  // the items that pay for them
};

struct EventExpeditionData : EventBaseData {
    std::vector<int> ExpenditionRewardIDs;
};

// The id of a reward group is the grade of the zones that it applies to.
struct EventExpeditionRewardData {
    int RewardGroupID = 0;
    std::vector<int> RewardItemIDs;
    std::vector<int> RewardItemRatios;
    std::vector<int> RewardItemCount_Min;
    std::vector<int> RewardItemCount_Max;
    std::vector<int> SellFamilyIDs;
    std::vector<int> SellRewardIDs;
    std::vector<int> SellRewardCounts_Lv1;
    std::vector<int> SellRewardCounts_Lv2;
    std::vector<int> SellRewardCounts_Lv3;
};

class EventTable : public TableDataBase {
public:
    void Initialize() override;
    void Build() override;

    Ref<EventRecipeData> GetRecipeEvent(int eventID) const { return eventRecipeContainer.Get(eventID); }
    Ref<EventDecoData> GetDecoEvent(int eventID) const { return eventDecoContainer.Get(eventID); }
    Ref<EventExpeditionData> GetExpeditionEvent(int eventID) const { return eventExpeditionContainer.Get(eventID); }
    const auto& GetEventRecipeData() const { return eventRecipeContainer; }

    // What runs now. Each query reads the clock once, so that all the events it looks at are seen at one moment.
    Ref<EventDecoData> GetCurrDecoEvent() const;
    Ref<EventExpeditionData> GetCurrExpeditionEvent() const;
    bool isRecipeEvent() const;
    bool isDecoEvent() const { return GetCurrDecoEvent() != nullptr; }
    bool isExpeditionEvent() const { return GetCurrExpeditionEvent() != nullptr; }
    bool isEvent() const { return isRecipeEvent() || isDecoEvent() || isExpeditionEvent(); }
    // Asks only the first event that has the recipe.
    bool DoingRecipeEvent(int recipeID) const;

    // These three hold whether or not the event runs.
    Ref<EventRecipeData> GetRecipeEvent_ByRecipeID(int recipeID) const;
    bool isEventRecipe(int recipeID) const { return GetRecipeEvent_ByRecipeID(recipeID) != nullptr; }
    bool IsEventFish(int fishID) const;

    Ref<EventExpeditionRewardData> GetExpeditionRewardData(int groupID) const {
        return eventExpRewardContainer.Get(groupID);
    }
    Ref<EventExpeditionRewardData> GetExpeditionRewardData_ItemID(int itemID) const;
    int GetSellItemCount(int groupID, int itemIndex, int growthLevel) const;

    RecordMap<EventRecipeData> eventRecipeContainer;
    RecordMap<EventDecoData> eventDecoContainer;
    RecordMap<EventExpeditionData> eventExpeditionContainer;
    RecordMap<EventExpeditionRewardData> eventExpRewardContainer;
};

}  // namespace Game
