// What building and upgrading cost and require.
#pragma once

#include "data/tables/keyed_table.h"

namespace Game {

class Items_Table;
class UserAccountSystem;

struct Building_Price_Data {
    int id = 0;
    int buildingID = 0;
    int building_level = 0;
    int level = 0;
    int stone_level = 0;
    int area_level = 0;
    std::vector<int> input_ItemIDs;
    std::vector<int> input_Counts;
    int acquire_XP = 0;
    int DecoPoint = 0;
    // How the price grows with each copy owned, and with the area, from area 1.
    float product_Weight = 0;
    float price_Weight = 0;
    std::vector<float> local_Weight;

    // No column fills these.
    int have_Count = 0;
    int population = 0;
    int build_Time = 0;
};

class Building_Price_Table : public KeyedTable<Building_Price_Data> {
public:
    static bool CheckHousePurchase(const Building_Price_Data& price, int level, int countOwned);
    static bool CheckNaturePurchase(const Building_Price_Data& price, int level, int countOwned);
    static bool CheckFactoryPurchase(const Building_Price_Data& price, int level, int countOwned, int population);

    void Build() override;

    // An id without a row falls back to the id without its last three digits.
    Ref<Building_Price_Data> GetData(int tid) const;
    Ref<Building_Price_Data> GetPricedataWithLevel(int buildingID, int level) const;
    // The decoration points of all levels up to this one.
    int GetAddSumDecopoint(int buildingID, int level) const;
};

// Whether the player holds every input of a price, checked in order until one falls short: a stored item by its
// count, anything else as an asset of its item type. A count missing from a shorter list is 0.
bool CanPayInputs(const std::vector<int>& itemIDs, const std::vector<int>& counts);
bool CanPayInputs(const std::vector<int>& itemIDs, const std::vector<int>& counts, UserAccountSystem& accounts,
                  const Items_Table& items);

}  // namespace Game
