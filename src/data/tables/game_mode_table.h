// The game modes, with the rule and the field map of each.
#pragma once

#include "data/tables/keyed_table.h"

namespace Game {

struct GameModeData {
    int id = 0;
    eGameMode gameMode = eGameMode::None;
    eGameModeRule gameModeRule = eGameModeRule::None;
    int mapID = 0;
};

class GameModeTable : public TableDataBase {
public:
    void Build() override;

    Ref<GameModeData> GetData(int id) const { return gameModeDataContainer.Get(id); }
    Ref<GameModeData> GetData(eGameMode mode) const;

    RecordMap<GameModeData> gameModeDataContainer;

private:
    void _Build_GameMode();
};

}  // namespace Game
