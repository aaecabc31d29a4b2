/*
 * Loads the building skins and combines each with the player's data to tell whether it is locked,
 * owned or affordable. The table part only filters records by the building that a skin is
 * permitted for. The status is worked out anew from the account's themes and the map's skin list
 * at each call, while the price check keeps the systems it has looked up in the record itself.
 */
#include "features/production/tables/building_skin_table.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_map_data_model.h"
#include "data/rows/building_rows.h"
#include "data/tables/items_table.h"
#include "data/tables/table_building.h"
#include "features/production/tables/building_price_table.h"
#include "framework/core/framework.h"

namespace Game {
namespace {

using namespace SQLite::Data;

Building_Skin_Data MakeBuildingSkinData(const Building_Skin& row) {
    Building_Skin_Data data;
    data.ID = row.ID;
    data.Skin_Theme_ID = row.Skin_Theme_ID;
    data.Permit_Building_ID = row.Permit_Building_ID;
    data.Skin_Name = row.Skin_Name;
    data.DecoPoint = row.DecoPoint;
    data.Input_Item_IDs = IntList(row.Input_Item_IDs);
    data.Input_Item_Counts = IntList(row.Input_Item_Counts);
    return data;
}

}  // namespace

// The account and the map model must exist before this is called. A missing theme outranks
// ownership: a skin of theme 4 is Lock without that theme, even if the skin itself is in the list.
// Theme 0 means no theme and never locks.
eSkinStatus Building_Skin_Data::GetStatus() const {
    const bool ownsTheme = std::ranges::count(UserAccount()->themes, Skin_Theme_ID) > 0;
    const bool ownsSkin = std::ranges::count(UserMap()->skinList, ID) > 0;
    if (Skin_Theme_ID != 0 && !ownsTheme) return eSkinStatus::Lock;
    return ownsSkin ? eSkinStatus::Opened : eSkinStatus::NotOpend;
}

bool Building_Skin_Data::IsEnoughMoney() const {
    // An absent account system is looked up again at the next call; until one is found the answer
    // is false.
    if (!userAccountSystem) userAccountSystem = UserAccountSys();
    if (!itemTable) itemTable = Framework::RequireTable<Items_Table>();
    return userAccountSystem && CanPayInputs(Input_Item_IDs, Input_Item_Counts, *userAccountSystem, *itemTable);
}

void Building_Skin_Table::Build() {
    dataContainer = BuildRecords(DataManager::GetBuilding_Skins(), &Building_Skin::ID, MakeBuildingSkinData);
}

Ref<Building_Skin_Data> Building_Skin_Table::GetDataByPermitBuilding(int buildingID) const {
    return FirstRecord(dataContainer, [&](const auto& skin) { return skin.Permit_Building_ID == buildingID; });
}

std::vector<Ref<Building_Skin_Data>> Building_Skin_Table::GetNatureSkinList(int buildingID) const {
    return AllRecords(dataContainer, [&](const auto& skin) { return skin.Permit_Building_ID == buildingID; });
}

// For skins with themes 3, 0 and 0 the second one's id is returned; for themes 3 and 5 it is the
// first one's.
int Building_Skin_Table::GetDefaultSkin(int buildingID) const {
    const auto skins = GetNatureSkinList(buildingID);
    for (const auto& skin : skins) {
        if (skin->Skin_Theme_ID == 0) return skin->ID;
    }
    return skins.empty() ? 0 : skins.front()->ID;
}

}  // namespace Game
