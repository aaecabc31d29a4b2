// The rules and slots of breeding. The game data has no breeding tables, so both stay empty.
#pragma once

#include "data/tables/keyed_table.h"

namespace Game {

struct BreedingRuleData {
    int breedingRuleID = 0;
    int fishAID = 0;  // the player's fish
    int fishBID = 0;  // the visiting fish
    int resultFishID = 0;
    int breedingInfoID = 0;
};

struct BreedingInfoData {
    int breedingID = 0;
    float breedTime = 0;
    int breedCost = 0;
    eItemType costType = eItemType::None;
};

// The game does not register this table.
class BreedingTable : public TableDataBase {
public:
    Ref<BreedingRuleData> GetBreedingRuleData(int id) const { return BreedingRule_DataContainer.Get(id); }
    Ref<BreedingInfoData> GetBreedingInfoData(int id) const { return BreedingInfo_DataContainer.Get(id); }
    const auto& GetBreedRuleContainer() const { return BreedingRule_DataContainer; }
    const auto& GetBreedInfoContainer() const { return BreedingInfo_DataContainer; }
    // The fish that the pair yields, or 0.
    int GetBreedingRuleFromFishIds(int ownFishID, int visitingFishID) const;

    RecordMap<BreedingInfoData> BreedingInfo_DataContainer;
    RecordMap<BreedingRuleData> BreedingRule_DataContainer;
};

struct BreedSlotData {
    int slotID = 0;
    int purchasable = 0;
    int inputCashCount = 0;
};

struct SocialBreedSlotData : BreedSlotData {};

class BreedTable : public TableDataBase {
public:
    Ref<BreedSlotData> GetBreedSlotDataByID(int id) const { return BreedSlot_DataContainer.Get(id); }
    Ref<BreedSlotData> GetBreedSlotDataByIndex(int index) const { return RecordAt(BreedSlot_DataContainer, index); }
    const auto& GetBreedSlotContainer() const { return BreedSlot_DataContainer; }

    Ref<SocialBreedSlotData> GetSocialBreedSlotDataByID(int id) const { return SocialBreedSlot_DataContainer.Get(id); }
    Ref<SocialBreedSlotData> GetSocialBreedSlotDataByIndex(int index) const {
        return RecordAt(SocialBreedSlot_DataContainer, index);
    }
    const auto& GetSocialBreedSlotContainer() const { return SocialBreedSlot_DataContainer; }

    RecordMap<BreedSlotData> BreedSlot_DataContainer;
    RecordMap<SocialBreedSlotData> SocialBreedSlot_DataContainer;

    // No data file holds breeding slots yet, so both stay empty.
    void BuildBreedSlotData() {}
    void BuildSocialBreedSlotData() {}
};

}  // namespace Game
