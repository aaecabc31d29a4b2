// Turns the player's saved state into the model of the home field and has it built. A failed build reboots the game.
#pragma once

#include "framework/core/event.h"
#include "framework/core/system_mono_base.h"

namespace Game {

class DEZGameModeModel;
class FishModel;
struct Fish_Data;

class GameLoadingSystem : public GameSystemMonoBase {
public:
    struct Event : EventElement {
        // Both also set the framework's isFinishLoading, provided that somebody listens.
        void Send_StartLoading();
        void Send_FinishLoading();

        Handle_Default Event_StartLoading;
        Handle_Default Event_FinishLoading;
    };

    void Startup();
    Routine Load(int gameModeID);
    // The home field as the user database has it: its school zones, its fish in the world and its configured fish.
    static Ref<DEZGameModeModel> MakeWorldModel(int gameModeID);

    Ref<Event> myEvent;

private:
    Routine _Pipeline_Loading(int gameModeID);
    void _OnGameMode_BuildProgress(float progress, std::string buildStep) {}
    static Ref<FishModel> MakeFish(const Ref<Fish_Data>& row, int slot);
};

class NerovaLandSystem : public GameSystemMonoBase {
public:
    void InitNerovaLandMake() {}
};

}  // namespace Game
