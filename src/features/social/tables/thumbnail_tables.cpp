#include "features/social/tables/thumbnail_tables.h"

#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "features/quests/models/achievement_inst_data.h"

namespace Game {
namespace {

constexpr int kDefaultPictureID = 1;

bool OwnsItem(int itemID) {
    return UserHouse()->CheckStockCount(itemID, 1);
}

bool OwnsFish(int fishID) {
    return UserHouse()->GetFishDicTotalCount(fishID) > 0;
}

int AchievementCount(eAchievementType type) {
    const auto progress = UserAccount()->AchievementDic.Get(type);
    return progress ? progress->count() : 0;
}

}  // namespace

bool ThumbNailData::IsLock() const {
    if (tableData.ID == kDefaultPictureID) return false;
    if (tableData.Open_Condition_ItemID != 0) return !OwnsItem(tableData.Open_Condition_ItemID);
    return !OwnsFish(tableData.Open_Condition_FishID);
}

bool ThumbNailFrameData::IsLock() const {
    if (tableData.Object_Type == eAchievementType::None) return false;
    if (tableData.Object_Type == eAchievementType::Get_Item_Check) return !OwnsItem(tableData.Object_Type_ID);
    return AchievementCount(tableData.Object_Type) < tableData.Open_Condition_Count;
}

}  // namespace Game
