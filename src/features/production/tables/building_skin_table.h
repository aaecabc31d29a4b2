// The looks that buildings can take, and whether the player has or can afford them.
#pragma once

#include <string>

#include "data/tables/keyed_table.h"

namespace Game {

class Items_Table;
class UserAccountSystem;

enum class eSkinStatus { None, Lock, NotOpend, Opened };

struct Building_Skin_Data {
    eSkinStatus GetStatus() const;
    bool IsEnoughMoney() const;

    int ID = 0;
    int Skin_Theme_ID = 0;
    int Permit_Building_ID = 0;
    std::string Skin_Name;
    int DecoPoint = 0;
    std::vector<int> Input_Item_IDs;
    std::vector<int> Input_Item_Counts;
    // Looked up at the first price check, then kept.
    mutable Handle<UserAccountSystem> userAccountSystem;
    mutable Ref<Items_Table> itemTable;
};

class Building_Skin_Table : public KeyedTable<Building_Skin_Data> {
public:
    void Build() override;

    Ref<Building_Skin_Data> GetDataByPermitBuilding(int buildingID) const;
    // The skins of any building, not only of a nature object.
    std::vector<Ref<Building_Skin_Data>> GetNatureSkinList(int buildingID) const;
    // The first skin outside every theme, else the first skin, else 0.
    int GetDefaultSkin(int buildingID) const;
};

}  // namespace Game
