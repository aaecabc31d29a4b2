// The recipes, and the groups that tie a recipe to the fish it can yield.
#pragma once

#include <string>

#include "data/tables/keyed_table.h"
#include "features/fish/tables/enum_lists.h"

namespace Game {

struct FishRecipeData {
    int Recipe_ID = 0;
    std::string Local_String;
    std::string Recipe_Desc;
    int Recipe_Group_ID = 0;
    int Time_Remaining = 0;
    std::vector<int> ItemIdList;
    std::vector<int> ItemCountList;
    int IconID = 0;
    short pieceCount = 0;
    eRecipeType recipe_type = eRecipeType::None;
    short buyItemID = 0;
    short buyItemCount = 0;
    short getExpandArea = 0;
    std::string dropDesc;
};

class FishRecipeTable : public KeyedTable<FishRecipeData>, public EnumLists {
public:
    void Build() override;

    Ref<FishRecipeData> GetDataByRecipeGroupID(int groupID) const;
};

struct FishRecipeGroupData {
    short RecipeGroupID = 0;
    int FishID = 0;
    int RecipeFishRate = 0;
};

// Keyed by fish id, so a fish belongs to the group of its first row only.
class FishRecipeGroupTable : public KeyedTable<FishRecipeGroupData> {
public:
    void Build() override;

    const auto& getContainer() const { return dataContainer; }
    std::vector<Ref<FishRecipeGroupData>> getDataToList(int groupID) const;
    std::vector<int> getRecipeGroupIDsByFishID(int fishID) const;
    // 0 for a fish without a group.
    int GetRecipeGroupID(int fishID) const;
};

}  // namespace Game
