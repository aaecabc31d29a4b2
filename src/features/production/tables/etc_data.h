// An ETC object or bot, and how far the player has levelled it. Its pieces are the stored item with the same id.
#pragma once

#include <optional>

#include "data/rows/production_rows.h"
#include "features/production/tables/building_data.h"
#include "framework/core/object.h"

namespace Game {

class UserDatabase;

enum class eEtcStatus { MaxLevel, UnObtain, Obtainable, LevelupDisable, LevelupAble };
enum class eEtcStatType { Clean, Air, CheckInterval, ChaseSpeed, AOBonus, OfflineHarverstTime };

struct ETC_Info_Data : Building_BaseData {};

struct ETCData : ETC_Info_Data {
    static constexpr float MaxCheckInterval = 3.0f;

    // 0 while the player does not own the object.
    int GetCurrLevel() const;
    // The pieces needed to leave the current level.
    int GetPieceCount() const { return Piece_Counts.at(GetCurrLevel()); }
    bool IsMaxLevel() const { return MaxLevel == GetCurrLevel(); }
    bool IsObtainable() const;
    eEtcStatus GetStatus() const;

    // With includeNextLevel the text also shows what the next level adds; at level 0 it shows level 1 instead.
    std::string GetStatString(eEtcStatType type, bool includeNextLevel) const;
    std::string GetStatStringAt(int level, eEtcStatType type, bool includeNextLevel) const;

    int ID = 0;
    std::string Name;
    std::string ETC_Desc;
    eEtcType etcType = eEtcType::None;
    int MaxLevel = 0;
    // These three are indexed by level, from 0.
    std::vector<int> Environment_Clean_List;
    std::vector<int> Environment_Air_List;
    std::vector<int> Piece_Counts;
    int Replace_Item_ID = 0;
    int Replace_Item_Count = 0;
    float Ingame_Scale = 0;
    int UI_Scale = 0;
    std::vector<float> UI_Rotate;
    float UI_Offset = 0;
    int Shop_UI_Scale = 0;
    std::vector<float> Shop_UI_Rotate;
    float Shop_UI_Offset = 0;
    std::vector<int> AnimWeight;
    int IdleAnimPlayCountMin = 0;
    int IdleAnimPlayCountMax = 0;
    int Priority = 0;
    float Version_Check = 0;
    int EtcBox = 0;
    bool IsOnStorage = false;  // set by the windows that list the objects
    std::optional<SQLite::Data::ETC_Bot> etcBot;
    // The player's state, looked up at the first question about it and kept.
    mutable Ref<UserDatabase> userDB;

private:
    const UserDatabase& Player() const;
};

}  // namespace Game
