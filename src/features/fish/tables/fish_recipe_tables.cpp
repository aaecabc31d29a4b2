/*
 * Builds two tables from the data rows: recipes by recipe id, and group members by fish id. The
 * group id joins them, so going from a fish to its recipe takes two lookups: GetRecipeGroupID for
 * the group, then GetDataByRecipeGroupID for the recipe.
 */
#include "features/fish/tables/fish_recipe_tables.h"

#include "data/rows/fish_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

FishRecipeData MakeFishRecipeData(const Fish_Recipe& row) {
    FishRecipeData data;
    data.Recipe_ID = row.Recipe_ID;
    data.Local_String = row.Local_String;
    data.Recipe_Desc = row.Recipe_Desc;
    data.Recipe_Group_ID = row.Recipe_Group_ID;
    data.Time_Remaining = row.Time_Remaining;
    // The row holds its ingredients as text, which is parsed once here so that readers of the
    // record get plain numbers.
    data.ItemIdList = IntList(row.Item_IDs);
    data.ItemCountList = IntList(row.Item_Counts);
    data.IconID = row.Icon_ID;
    data.pieceCount = row.Piece_Count;
    data.recipe_type = row.Recipe_Type;
    data.buyItemID = row.Buy_Item_ID;
    data.buyItemCount = row.Buy_Item_Count;
    data.getExpandArea = row.Get_Expand_Area;
    data.dropDesc = row.Drop_Desc;
    return data;
}

FishRecipeGroupData MakeFishRecipeGroupData(const Fish_Recipe_Group& row) {
    FishRecipeGroupData data;
    data.RecipeGroupID = row.Recipe_Group_ID;
    data.FishID = row.Fish_ID;
    data.RecipeFishRate = row.Recipe_Fish_Rate;
    return data;
}

}  // namespace

void FishRecipeTable::Build() {
    dataContainer = BuildRecords(DataManager::GetFish_Recipes(), &Fish_Recipe::Recipe_ID, MakeFishRecipeData);
}

// The table is keyed by recipe id, so this has to scan. It gives a single recipe even if several
// share the group.
Ref<FishRecipeData> FishRecipeTable::GetDataByRecipeGroupID(int groupID) const {
    return FirstRecord(dataContainer, [&](const auto& recipe) { return recipe.Recipe_Group_ID == groupID; });
}

void FishRecipeGroupTable::Build() {
    dataContainer =
        BuildRecords(DataManager::GetFish_Recipe_Groups(), &Fish_Recipe_Group::Fish_ID, MakeFishRecipeGroupData);
}

// The key is the fish, so the members of a group are gathered by a scan of the whole table.
std::vector<Ref<FishRecipeGroupData>> FishRecipeGroupTable::getDataToList(int groupID) const {
    return AllRecords(dataContainer, [&](const auto& member) { return member.RecipeGroupID == groupID; });
}

// The list has one entry at most, because the lookup by fish finds a single record.
std::vector<int> FishRecipeGroupTable::getRecipeGroupIDsByFishID(int fishID) const {
    if (const auto member = GetData(fishID)) return {member->RecipeGroupID};
    return {};
}

int FishRecipeGroupTable::GetRecipeGroupID(int fishID) const {
    const auto member = GetData(fishID);
    return member ? member->RecipeGroupID : 0;
}

}  // namespace Game
