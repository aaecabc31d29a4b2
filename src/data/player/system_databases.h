// The three game databases beside the user's. Only GameSystemDatabase is in use.
#pragma once

#include <string>

#include "framework/core/data_model.h"
#include "framework/core/map_container.h"
#include "framework/core/system_base.h"

namespace CommonLib::Protocol {
class Building2;
}

namespace Game {

class GameModeModel;

// Hands the model of a world to the code that builds its field.
class GameSystemDatabase : public GameDatabaseBase {
public:
    void Reset() override { gameModeModel = nullptr; }

    Ref<GameModeModel> gameModeModel;
    Ref<GameModeModel> prevGameModeModel;
    Ref<GameModeModel> friendGameModeModel;
};

class Net_UserDataModel : public IDataModel {
public:
    void Initialize() override { userNetBuildingDic.Clear(); }
    void Reset() override {}

    MapContainer<int, Ref<CommonLib::Protocol::Building2>> userNetBuildingDic;
};

class NetworkDatabase : public GameDatabaseBase {
public:
    std::string authorizationKey;
    std::string worldServerTicket;
    std::string dungeonServerTicket;
    std::string dungeonServerIP;
    // Made without Initialize. Its map is held by value, so it is empty rather than missing until then; nothing
    // reads it.
    Ref<Net_UserDataModel> userNetBuildingModel = MakeRef<Net_UserDataModel>();
};

class ContentsDatabase : public GameDatabaseBase {};

// Makes and initialises all four, the user's first.
void MakeGameDatabases();

}  // namespace Game
