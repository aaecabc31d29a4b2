/*
 * Turns the game mode rows into shared records under their GameModeID. Build fills
 * gameModeDataContainer, and both GetData overloads read that map, one by key and one by search.
 */
#include "data/tables/game_mode_table.h"

#include "data/rows/world_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

GameModeData MakeGameModeData(const GameMode& row) {
    GameModeData data;
    data.id = row.GameModeID;
    data.gameMode = row.GameModeType;
    data.gameModeRule = row.GameModeRuleType;
    data.mapID = row.MapID;
    return data;
}

}  // namespace

void GameModeTable::Build() {
    _Build_GameMode();
}

void GameModeTable::_Build_GameMode() {
    gameModeDataContainer = BuildRecords(DataManager::GetGameModes(), &GameMode::GameModeID, MakeGameModeData);
}

Ref<GameModeData> GameModeTable::GetData(eGameMode mode) const {
    // Scans in row order, so if several rows share a mode, the first of them answers.
    return FirstRecord(gameModeDataContainer, [&](const auto& data) { return data.gameMode == mode; });
}

}  // namespace Game
