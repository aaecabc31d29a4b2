/*
 * Decides whether a profile picture or frame is still locked, from the player's stock, fish and
 * achievements.
 */
#include "features/social/tables/thumbnail_tables.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "features/quests/models/achievement_inst_data.h"

namespace Game {
namespace {

constexpr int kDefaultPictureID = 1;

// Fetches the account system on first use and keeps it in the caller's handle.
UserAccountSystem& Accounts(Handle<UserAccountSystem>& held) {
    if (!held) held = UserAccountSys();
    return *held;
}

int AchievementCount(eAchievementType type) {
    const auto progress = UserAccount()->AchievementDic.Get(type);
    return progress ? progress->count() : 0;
}

}  // namespace

bool ThumbNailData::IsLock() const {
    if (tableData.ID == kDefaultPictureID) return false;
    UserAccountSystem& accounts = Accounts(userAccountSystem);
    // An item condition takes precedence; the fish is looked at only when the item ID is 0.
    if (tableData.Open_Condition_ItemID != 0) return !accounts.CheckStockCount(tableData.Open_Condition_ItemID, 1);
    return accounts.GetFishTotalCount(tableData.Open_Condition_FishID) == 0;
}

bool ThumbNailFrameData::IsLock() const {
    if (tableData.Object_Type == eAchievementType::None) return false;
    if (tableData.Object_Type == eAchievementType::Get_Item_Check) {
        return !Accounts(userAccountSystem).CheckStockCount(tableData.Object_Type_ID, 1);
    }
    // Reaching the count unlocks the frame: with 10 required, 9 is locked and 10 is open. An
    // achievement without progress counts as 0.
    return AchievementCount(tableData.Object_Type) < tableData.Open_Condition_Count;
}

}  // namespace Game
