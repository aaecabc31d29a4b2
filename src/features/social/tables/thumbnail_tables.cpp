#include "features/social/tables/thumbnail_tables.h"

#include "data/tables/table_building.h"

namespace Game {
namespace {

constexpr int kDefaultPictureID = 1;

bool OwnsItem(int itemID) {
    // TODO(data): return UserAccountSystem's CheckStockCount(itemID, 1, false).
    return false;
}

bool OwnsFish(int fishID) {
    // TODO(data): return UserAccountSystem's GetFishTotalCount(fishID) > 0.
    return false;
}

int AchievementCount(eAchievementType type) {
    // TODO(data): return count() of the record of UserDB()->account->AchievementDic under type, 0 without one.
    return 0;
}

}  // namespace

bool ThumbNailData::IsLock() const {
    if (tableData.ID == kDefaultPictureID) return false;
    if (tableData.Open_Condition_ItemID != 0) return !OwnsItem(tableData.Open_Condition_ItemID);
    return !OwnsFish(tableData.Open_Condition_FishID);
}

void ThumbNailTable::Build() {
    dataContainer = WrapRows<ThumbNailData>(&SQLite::Data::Thumbnail::ID);
}

bool ThumbNailFrameData::IsLock() const {
    if (tableData.Object_Type == eAchievementType::None) return false;
    if (tableData.Object_Type == eAchievementType::Get_Item_Check) return !OwnsItem(tableData.Object_Type_ID);
    return AchievementCount(tableData.Object_Type) < tableData.Open_Condition_Count;
}

void ThumbNailFrameTable::Build() {
    dataContainer = WrapRows<ThumbNailFrameData>(&SQLite::Data::Thumbnail_frame::ID);
}

}  // namespace Game
