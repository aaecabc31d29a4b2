// The families of the fish book, by family id, with the reward for completing each.
#pragma once

#include <string>

#include "data/tables/keyed_table.h"

namespace Game {

struct FishCollection_Data {
    short Family_ID = 0;
    std::string Local_String;  // text key
    short Item_ID = 0;
    int Item_Count = 0;
    int Family_Fish_Count = 0;
    // Normal and event families are ordered apart.
    short Family_Order = 0;
};

class FishCollection_Table : public KeyedTable<FishCollection_Data> {
public:
    // Event families start here, and have a family order of their own.
    static constexpr int kFirstEventFamily = 1000;

    void Build() override;

    Ref<FishCollection_Data> GetDataByFamilyOrder(int order) const;
    Ref<FishCollection_Data> GetDataByFamilyOrder_Event(int order) const;
    bool IsExistFamilyOrder(int order) const { return GetDataByFamilyOrder(order) != nullptr; }
};

}  // namespace Game
