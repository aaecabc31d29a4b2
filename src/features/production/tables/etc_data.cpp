/*
 * Works out how far the player has come with an ETC object or bot and writes its stats as text.
 * Level and pieces are read from the player's data at each question, so they are not stored in the
 * record. GetStatStringAt chooses the level to show, takes the numbers from the object's own lists
 * or from its FishBotTable record, and passes them to a text helper.
 */
#include "features/production/tables/etc_data.h"

#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "features/production/tables/fish_bot_table.h"
#include "framework/core/framework.h"
#include "framework/core/hooks.h"
#include "framework/core/object.h"
#include "framework/util/std.h"
#include "platform/text/format.h"

namespace Game {
namespace {

constexpr float kShownSpeedPerFactor = 0.1f;

// The level whose value is shown, and whether the step to the next level is shown beside it.
struct StatLevel {
    int level;
    // When set, the lists are also read at level + 1, so that entry has to exist.
    bool withIncrease;
};

// Calls valueAt for the shown level and, if asked, for the one above. With 10 at level 2 and 14 at
// level 3 the text reads 10 + 4.
template <class ValueAt>
std::string NumberText(StatLevel shown, const char* pattern, ValueAt valueAt) {
    const auto value = valueAt(shown.level);
    if (!shown.withIncrease) return ToString(value, pattern);
    return Format("<#FFFFFF>{0}</color><#00FCFF> + {1}</color>", ToString(value, pattern),
                  ToString(valueAt(shown.level + 1) - value, pattern));
}

std::string BonusText(StatLevel shown, const FishBot_Data& bot) {
    const float least = bot.AO_Bonuses_Min.at(shown.level);
    const float most = bot.AO_Bonuses_Max.at(shown.level);
    if (!shown.withIncrease) return Format("{0:0.#}% ~ {1:0.#}%", least, most);
    const auto text = [](float value) { return ToString(value, "F1"); };
    return STD::Format(Hooks::LocalText("UICommonUpgrade02"), text(least),
                       text(bot.AO_Bonuses_Min.at(shown.level + 1) - least), text(most),
                       text(bot.AO_Bonuses_Max.at(shown.level + 1) - most));
}

std::string OfflineTimeText(StatLevel shown, const FishBot_Data& bot) {
    const float time = bot.Logout_Havest_Times.at(shown.level);
    if (!shown.withIncrease) return STD::Format(Hooks::LocalText("UiCommonRemainingTimeMS"), time);
    return Format("{0}{1} + {2}{3}{4}", time, "<#00fcff>", bot.Logout_Havest_Times.at(shown.level + 1) - time,
                  "</color>", Hooks::LocalText("UiCommonRemainingTimeMS2"));
}

}  // namespace

const UserDatabase& ETCData::Player() const {
    if (!userDB) userDB = UserDB();
    return *userDB;
}

int ETCData::GetCurrLevel() const {
    return Player().user_MapDataModel->GetBuildingLevelByTID(typeID);
}

bool ETCData::IsObtainable() const {
    return Player().userHouseModel->Get_Storage_Item_TIDCount(typeID) >= GetPieceCount();
}

eEtcStatus ETCData::GetStatus() const {
    // Must come first: GetPieceCount is then not asked at the last level, whose entry Piece_Counts
    // need not have.
    if (IsMaxLevel()) return eEtcStatus::MaxLevel;
    if (GetCurrLevel() == 0) return IsObtainable() ? eEtcStatus::Obtainable : eEtcStatus::UnObtain;
    return IsObtainable() ? eEtcStatus::LevelupAble : eEtcStatus::LevelupDisable;
}

std::string ETCData::GetStatString(eEtcStatType type, bool includeNextLevel) const {
    return GetStatStringAt(GetCurrLevel(), type, includeNextLevel);
}

std::string ETCData::GetStatStringAt(int level, eEtcStatType type, bool includeNextLevel) const {
    const bool looksAhead = includeNextLevel && level < MaxLevel;
    // With MaxLevel 5, level 3 shows 3 and the step to 4, level 5 shows itself alone, and level 0
    // shows the plain values of level 1.
    const StatLevel shown = looksAhead && level == 0 ? StatLevel{1, false} : StatLevel{level, looksAhead};
    // Looked up inside the cases that need it, since value() throws for an object without a bot
    // row.
    const auto bot = [this] { return Framework::GetTable<FishBotTable>()->GetData(etcBot.value().Fish_ID); };
    switch (type) {
        case eEtcStatType::Clean:
            return NumberText(shown, "", [&](int at) { return Environment_Clean_List.at(at); });
        case eEtcStatType::Air:
            return NumberText(shown, "", [&](int at) { return Environment_Air_List.at(at); });
        case eEtcStatType::CheckInterval:
            // A shorter interval gives a larger number, so an improvement reads as a plus: 1.5
            // shows as 2, 1 as 3.
            return NumberText(shown, "0.#",
                              [&](int at) { return MaxCheckInterval / bot()->TargetCheckInterval.at(at); });
        case eEtcStatType::ChaseSpeed:
            return NumberText(shown, "0.#",
                              [&](int at) { return bot()->TargetChaseSpeedFactor.at(at) * kShownSpeedPerFactor; });
        case eEtcStatType::AOBonus:
            return BonusText(shown, *bot());
        case eEtcStatType::OfflineHarverstTime:
            return OfflineTimeText(shown, *bot());
    }
    return "";
}

}  // namespace Game
