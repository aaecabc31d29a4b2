/*
 * Keeps the player's fish, collection and recipes in plain lists that are searched from the front.
 * Adding a fish or a recipe stores it first and then tells the notification systems, so that
 * listeners find the new state. Fish are held by reference, so a lookup hands out the very object
 * in the list and a change to it is seen everywhere. The collection is kept apart from the fish
 * themselves and outlives them.
 */
#include "data/player/user_house_model.h"

#include <algorithm>
#include "features/events/noti/noti_point_system.h"

#include "data/player/user_database.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "framework/core/framework.h"
#include "protocol/messages/Fish2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

bool Lists(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

void AddOnce(std::vector<int>& ids, int id) {
    if (!Lists(ids, id)) ids.push_back(id);
}

// Does nothing while there is no notification system. The caller lists the species before this, so
// the family check runs with it already in the collection.
void AnnounceNewSpecies() {
    if (const auto marks = NotiPointSystem::Get()) {
        marks->NotiPointSystemEvent()->Send_NotiFishNewPoint();
        marks->CheckFamilyReward();
    }
}

void AnnounceRecipe() {
    if (const auto marks = NotiPointSystem::Get()) marks->NotiPointSystemEvent()->Send_NotiRecipeNewPoint();
}

}  // namespace

// Clears the fish and three production lists only. Recipes, the collection and stored items stay,
// and the ripe crop fields have their own ClearCropStructure.
void User_HouseModel::Reset() {
    user_FishDataList.clear();
    user_Harvest_Production_List.clear();
    user_Second_Production_List.clear();
    user_Construction_Production_List.clear();
}

// Appends without looking for the same fishUID, so loading a full list again needs a Reset first.
// The position is not a parameter and stays at zero.
void User_HouseModel::AddFish(int fishID, int fishUID, Protocol::Fish_eStatus status, int64_t lastAcqTime,
                              int growthLevel, int growthExp, int64_t growthTime, bool isLock, int size,
                              bool enableNewCheck) {
    const auto fish = MakeRef<NetFishData>(NetFishData{.fishUID = fishUID,
                                                       .eStatus = status,
                                                       .TID = fishID,
                                                       .isLock = isLock,
                                                       .LastAcquireTime = lastAcqTime,
                                                       .modelScale = size,
                                                       .GrowthLevel = growthLevel,
                                                       .GrowthExp = growthExp,
                                                       .GrowthTime = growthTime});
    user_FishDataList.push_back(fish);
    CheckGlobalPanelNoti();
    // Without the check the species is not added to the collection either; SetPossessedFishIDs
    // does that separately.
    if (!enableNewCheck || Lists(user_FishIDs, fishID)) return;
    // The list holds this same object, so the mark shows there although the fish was added above.
    fish->isNew = true;
    user_FishIDs.push_back(fishID);
    AnnounceNewSpecies();
}

void User_HouseModel::AddFish(const Protocol::Fish& fish, bool enableNewCheck) {
    AddFish(fish.fishid(), fish.fishuid(), fish.status(), fish.acquiretime(), fish.growthlevel(), fish.growthexp(),
            fish.growthtime(), fish.islock() == 1, fish.size(), enableNewCheck);
}

// An included fish joins the owned list with nothing but its TID, so its fishUID is 0 and it
// counts in GetFishDicTotalCount. Otherwise only the id is noted. Neither way announces anything.
void User_HouseModel::AddConfigFish(int fishID, bool isInclude) {
    if (isInclude) {
        user_FishDataList.push_back(MakeRef<NetFishData>(NetFishData{.TID = fishID}));
    } else {
        user_configFishList.push_back(fishID);
    }
}

// An unknown fishUID changes nothing. The species stays in user_FishIDs, so getting it again later
// does not mark it as new.
void User_HouseModel::RemoveFishData(int fishUID) {
    std::erase_if(user_FishDataList, [fishUID](const auto& fish) { return fish->fishUID == fishUID; });
}

// Null when no fish has this fishUID.
Ref<NetFishData> User_HouseModel::GetFishData(int fishUID) const {
    const auto found = std::ranges::find(user_FishDataList, fishUID, &NetFishData::fishUID);
    return found == user_FishDataList.end() ? nullptr : *found;
}

// Counts fish of any status, including the entries of AddConfigFish, whose status was never set.
int User_HouseModel::GetFishDicTotalCount(int fishID) const {
    return static_cast<int>(std::ranges::count(user_FishDataList, fishID, &NetFishData::TID));
}

int User_HouseModel::GetFishDicWorldCount(int fishID) const {
    return CountFish(fishID, Protocol::Fish::WORLD);
}

int User_HouseModel::GetFishDicStorageCount(int fishID) const {
    return CountFish(fishID, Protocol::Fish::SHELTER);
}

int User_HouseModel::GetFishDicExpeditionCount(int fishID) const {
    return CountFish(fishID, Protocol::Fish::EXPEDITION);
}

int User_HouseModel::CountFish(int fishID, Protocol::Fish_eStatus status) const {
    return static_cast<int>(std::ranges::count_if(
        user_FishDataList, [&](const auto& fish) { return fish->TID == fishID && fish->eStatus == status; }));
}

int User_HouseModel::GetFishCountBySameRecipe(int recipeID) const {
    const int groupID = Framework::GetTable<FishRecipeTable>()->GetData(recipeID)->Recipe_Group_ID;
    // Group 0 stands for no group. Without this exit, the count would take in each fish whose own
    // group lookup gives 0.
    if (groupID == 0) return 0;
    const auto groups = Framework::GetTable<FishRecipeGroupTable>();
    return static_cast<int>(std::ranges::count_if(
        user_FishDataList, [&](const auto& fish) { return groups->GetRecipeGroupID(fish->TID) == groupID; }));
}

void User_HouseModel::SetPossessedFishIDs(int fishID) {
    AddOnce(user_FishIDs, fishID);
}

void User_HouseModel::SetPossessedRewardFamilyIDs(int familyID) {
    AddOnce(user_RewardFamilyIDs, familyID);
}

int User_HouseModel::GetPossessedFishID(int fishID) const {
    return Lists(user_FishIDs, fishID) ? fishID : 0;
}

int User_HouseModel::GetPossessedRewardFamilyID(int familyID) const {
    return Lists(user_RewardFamilyIDs, familyID) ? familyID : 0;
}

// The two lists are filled independently, so an id can end up in both; isHavedFish accepts either.
void User_HouseModel::Add_FishToFishbook(int fishID, bool rewardFish) {
    AddOnce(rewardFish ? user_fishbookdataInfo->rewardFishIds : user_fishbookdataInfo->notRewardFishIds, fishID);
}

bool User_HouseModel::isHavedFish(int fishID) const {
    return Lists(user_fishbookdataInfo->rewardFishIds, fishID) ||
           Lists(user_fishbookdataInfo->notRewardFishIds, fishID);
}

// Takes the new total, not a gain. Say a recipe needs 10 pieces: a first call with 4 stores it
// closed and announces it, 10 opens it and, with enableNewCheck, marks it new and announces it
// again, and 12 finds it already open and takes the mark away.
void User_HouseModel::Add_Recipe(int recipeID, int count, bool enableNewCheck) {
    const auto row = Framework::GetTable<FishRecipeTable>()->GetData(recipeID);
    // Without its row a recipe cannot tell whether it is open; it is left out rather than stored half made.
    if (!Checker::Assert(row, "cant find data in FishRecipe TABLE : ID - {0}", recipeID)) return;

    Ref<RecipeDataClass> recipe = GetRecipe(recipeID);
    const bool isFirstPiece = !recipe;
    if (isFirstPiece) {
        recipe = MakeRef<RecipeDataClass>(RecipeDataClass{.recipeID = recipeID});
        // Inserting at the upper bound keeps the list in order of recipe id without sorting it
        // again.
        const auto place = std::ranges::upper_bound(user_FishRecipeList, recipeID, {}, &RecipeDataClass::recipeID);
        user_FishRecipeList.insert(place, recipe);
    }
    // Must be read before isOpen is overwritten, or the moment of opening could not be told from a
    // recipe that was open already.
    const bool wasOpen = recipe->isOpen;
    recipe->recipeCount = count;
    recipe->isOpen = count >= row->pieceCount;
    // Worked out anew on each call, so any later update of an open recipe clears the mark.
    recipe->isNew = enableNewCheck && recipe->isOpen && !wasOpen;
    // The first piece is announced even when enableNewCheck is false.
    if (isFirstPiece || recipe->isNew) AnnounceRecipe();
}

Ref<RecipeDataClass> User_HouseModel::GetRecipe(int recipeID) const {
    const auto found = std::ranges::find(user_FishRecipeList, recipeID, &RecipeDataClass::recipeID);
    return found == user_FishRecipeList.end() ? nullptr : *found;
}

int User_HouseModel::getRecipeCount(int recipeID) const {
    const auto recipe = GetRecipe(recipeID);
    return recipe ? recipe->recipeCount : 0;
}

// Does not check whether the field is already listed; the list is emptied by ClearCropStructure.
void User_HouseModel::AddCropStructure(const Ref<BuildingModel>& field) {
    user_Crop_Production_List.push_back(field);
    CheckGlobalPanelNoti();
}

// A landmark without a stored tick gives kNoLandmarkTime, which is -1, so that 0 remains usable as
// a tick.
int64_t User_HouseModel::GetLandMarkTime(eLandmarkContentsType kind) const {
    return landMarkActiveTime.ContainsKey(kind) ? landMarkActiveTime.At(kind) : kNoLandmarkTime;
}

// Changes the existing object in place, so whoever holds a reference to it sees the new profile.
void User_HouseModel::Set_ProfileCachingData(int profileFishID, const std::string& worldName, bool profileIconUse) {
    user_ProfileDataInfo->profileFishID = profileFishID;
    user_ProfileDataInfo->worldName = worldName;
    user_ProfileDataInfo->profileIconUse = profileIconUse;
}

// Without a UI bus the request is dropped, so the model can be filled before there is any UI.
void User_HouseModel::CheckGlobalPanelNoti() const {
    if (const auto bus = UIBus()) bus->Send_CheckGlobalPanelNoti();
}

Ref<User_HouseModel> UserHouse() {
    return UserDB()->userHouseModel;
}

}  // namespace Game
