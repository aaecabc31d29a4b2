// Rankings, profile pictures and forbidden words.
#pragma once

#include "data/rows/enums.h"
#include "data/rows/row.h"

namespace SQLite::Data {

// clang-format off

// A ranking season; its reward can be collected for Rank_Get_Reward_Period days after its end.
NEROVA_ROW(Rank,
    (int, ID)
    (std::string, Desc)
    (eRankType, RankType)
    (int, RankRewardGroupID, RowOf("Rank_Reward", "RankGroup"))
    (std::string, RankCheck_Date_Start, kDate)
    (std::string, RankCheck_Date_End, kDate)
    (int, Rank_Get_Reward_Period)
    (int, SeasonNum))

// The reward of a band of ranks.
NEROVA_ROW(Rank_Reward,
    (int, ID)
    (short, RankGroup)
    (std::string, Desc)
    (eRankCountCheckType, RankCountCheckType)
    (int, RankCountCheck)
    (eRankRewardType, RankRewardType)
    (int, RankRewardID)
    (int, RankRewardCount))

// A profile picture and what unlocks it.
NEROVA_ROW(Thumbnail,
    (short, ID)
    (std::string, Name)
    (int, Icon, kIcon)
    (int, Open_Condition_FishID, RowOf("Fish"))
    (short, Open_Condition_ItemID, RowOf("Item"))
    (short, Buyable_Bool)
    (short, Buy_Item_ID, RowOf("Item"))
    (short, Buy_Item_Count)
    (short, Reward_Item_ID, RowOf("Item"))
    (short, SortOrder))

// A profile frame and what unlocks it.
NEROVA_ROW(Thumbnail_frame,
    (short, ID)
    (int, Icon, kIcon)
    (eAchievementType, Object_Type)
    (int, Object_Type_ID)
    (int, Open_Condition_Count)
    (std::string, info_Message, kTextKey)
    (short, Buyable_Bool)
    (short, Buy_Item_ID, RowOf("Item"))
    (short, Buy_Item_Count)
    (short, Reward_Item_ID, RowOf("Item"))
    (short, SortOrder))

// Patterns that names must not contain, at most one per language.
NEROVA_ROW(BadWord,
    (short, ID)
    (std::string, ko)
    (std::string, en)
    (std::string, ja)
    (std::string, cn)
    (std::string, tw)
    (std::string, de)
    (std::string, fr)
    (std::string, pt)
    (std::string, es)
    (std::string, ind)
    (std::string, ru))

// Patterns that free texts must not contain, at most one per language.
NEROVA_ROW(BadWord_Chatting,
    (short, ID)
    (std::string, ko)
    (std::string, en)
    (std::string, ja)
    (std::string, cn)
    (std::string, tw)
    (std::string, de)
    (std::string, fr)
    (std::string, pt)
    (std::string, es)
    (std::string, ind)
    (std::string, ru))

// clang-format on

}  // namespace SQLite::Data
