/*
 * Answers rule questions from the database and the world file: constants, building types, timer
 * prices and game days. The world file is parsed at construction, while tables are read at their
 * first lookup, so a missing row shows only when it is asked for.
 */
#include "server/model/game_data.h"

#include <fmt/format.h>
#include <google/protobuf/text_format.h>

#include <cmath>
#include <cstring>
#include <fstream>

namespace Server {
namespace {

constexpr int kTimerBracketMinutes = 30;

}  // namespace

GameData::GameData(const std::filesystem::path& folder) : m_Database(folder / "GameData.db") {
    std::ifstream file(folder / "world.txtpb");
    const std::string text(std::istreambuf_iterator<char>(file), {});
    if (!file || !google::protobuf::TextFormat::ParseFromString(text, &m_World)) {
        throw std::runtime_error("cannot read " + (folder / "world.txtpb").string());
    }
}

int GameData::Constant(eConstantType constant) const {
    const auto* row = Find<Rows::Constant>(ToInt(constant));
    return row ? row->Value : 0;
}

eBuildingType GameData::BuildingType(int building) const {
    const auto* row = Find<Rows::Building_Base>(building);
    return row ? row->Building_Type : eBuildingType::None;
}

int GameData::SkipPrice(Ticks remaining, int totalSeconds) const {
    if (remaining < kSecond) return 0;
    // The bracket follows the timer's full length, not what remains, so the weight stays the same
    // as the timer runs down.
    const Rows::CashValue& values = TimerValues(totalSeconds);
    if (remaining / kSecond <= int64_t{values.BonusSkipTime} * 60) return 0;
    // A started minute counts whole: 61 seconds are priced as 2 minutes.
    const Ticks minutes = (remaining + kMinute - 1) / kMinute;
    return static_cast<int>(std::lround(static_cast<float>(minutes) * values.PearlWeight));
}

const Rows::CashValue& GameData::TimerValues(int totalSeconds) const {
    constexpr int kBracketSeconds = kTimerBracketMinutes * 60;
    // Rounds up to a multiple of 30 minutes, the key of the row: 1800 seconds give 30 and 1801
    // give 60. A bracket without a row throws.
    return Get<Rows::CashValue>((totalSeconds + kBracketSeconds - 1) / kBracketSeconds * kTimerBracketMinutes);
}

int GameData::DayOf(Ticks time) const {
    // Measured from day 0's refresh hour, so a time before that hour still belongs to the day
    // before.
    return static_cast<int>((time - StartOfDay(0)) / kDay);
}

Ticks GameData::StartOfDay(int day) const {
    return day * kDay + Constant(eConstantType::Contents_Refresh_Time) * kHour;
}

int GameData::KeyOf(const Rows::TableDescription& table, void* row) {
    const void* field = table.Key().field(row);
    // Read by its own type, as copying an int's bytes from a short would take in the memory beside
    // it.
    if (table.Key().type == Rows::ColumnType::Short) return *static_cast<const short*>(field);
    int key = 0;  // An int or an enumeration; the server reads no table with another key.
    std::memcpy(&key, field, sizeof key);
    return key;
}

void GameData::ThrowMissing(const Rows::TableDescription& table, int key) {
    throw std::runtime_error(fmt::format("the table {} has no row {}", table.name, key));
}

}  // namespace Server
