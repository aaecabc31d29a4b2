// The grades, costumes and profiles of the stone. The game data has no such tables, so this one stays empty; the
// levels of the stone are in Building_Table.
#pragma once

#include <string>

#include "data/tables/account_profile_data.h"
#include "data/tables/keyed_table.h"

namespace Game {

struct Stone_UpgradeData {
    int gradeID = 0;
    std::string resname;
    int unlockLv = 0;
};

struct Stone_CostumeData {
    int id = 0;
};

class Stone_Table : public TableDataBase {
public:
    Ref<AccountProfile_Data> Find_Stone_Profile(int id) const { return profile_dataContainer.Get(id); }
    Ref<AccountProfile_Data> Find_Stone_Profile_byFishTID(int fishID) const;
    Ref<Stone_CostumeData> Find_Stone_Costume(int id) const { return costume_dataContainer.Get(id); }
    // The highest grade that the player level unlocks, at least the lowest one; 0 without grades.
    int GetStoneLevel(int userLevel) const;

    RecordMap<Stone_UpgradeData> upgrade_dataContainer;
    RecordMap<Stone_CostumeData> costume_dataContainer;
    RecordMap<AccountProfile_Data> profile_dataContainer;
};

}  // namespace Game
