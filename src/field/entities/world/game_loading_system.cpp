/*
 * Runs the load of the home field as one pipeline: signal the start, assemble a model from the
 * game tables and the user database, let GameModeSystem build it, then signal the finish and start
 * the mode. The model is assembled without waiting; only the build is awaited, and its outcome
 * comes back through a shared ResponseResult.
 */
#include "field/entities/world/game_loading_system.h"

#include "bootstrap/game_framework.h"
#include "data/account/user_account_system.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/fish/models/fish_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/game_mode_system.h"
#include "field/map/models/game_mode_map_info_model.h"
#include "framework/core/framework.h"
#include "protocol/messages/Fish2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

// Where the first team starts: in front of the stone.
const Vector3 kFirstTeamStart(0, 0, 0.5f);

void SetFinishLoading(bool finished) {
    if (const auto framework = GameFramework::Get()) framework->m_FinishLoading = finished;
}

}  // namespace

// The flag changes before the event fires, so a listener that reads it already sees the new value.
// Send_FinishLoading keeps the same order.
void GameLoadingSystem::Event::Send_StartLoading() {
    if (!Event_StartLoading) return;
    SetFinishLoading(false);
    Event_StartLoading();
}

void GameLoadingSystem::Event::Send_FinishLoading() {
    if (!Event_FinishLoading) return;
    SetFinishLoading(true);
    Event_FinishLoading();
}

void GameLoadingSystem::Startup() {
    myEvent = Framework::MakeEvent<Event>(true);
}

Routine GameLoadingSystem::Load(int gameModeID) {
    co_await _Pipeline_Loading(gameModeID);
}

Ref<DEZGameModeModel> GameLoadingSystem::MakeWorldModel(int gameModeID) {
    const auto world = MakeRef<DEZGameModeModel>();
    world->Startup(gameModeID);
    world->Initialize();

    for (const auto& [id, row] : Framework::GetTable<SchoolZoneTable>()->GetContainer()) {
        const auto zone = MakeRef<FishSchoolZoneModel01>();
        zone->Startup(GameEntitySystem::MakeUID(), row);
        zone->Initialize();
        zone->name = row->Name;
        zone->mapSlotID = row->id;
        world->AddFishSchoolZone(zone);
    }

    const auto house = UserDB()->userHouseModel;
    const auto fishTable = Framework::GetTable<FishTable>();
    // A fish's slot is its place in the whole list, those outside the world included.
    for (int i = 0; i < std::ssize(house->user_FishDataList); ++i) {
        const auto& entry = house->user_FishDataList[i];
        // In a list of three whose second fish is not in the world, the other two get slots 0 and
        // 2. A fish missing from the table leaves a gap in the same way.
        if (entry->eStatus != Protocol::Fish_eStatus_WORLD) continue;
        const auto row = fishTable->GetData(entry->TID);
        if (!row) {
            Logger::Error("cant find data in Fish TABLE : ID - {0}", entry->TID);
            continue;
        }
        const auto fish = MakeFish(row, i);
        // MakeFish has already run Initialize, so these saved values override whatever it set.
        fish->fishuID = entry->fishUID;
        fish->modelScale = entry->modelScale;
        fish->GrowthExp = entry->GrowthExp;
        fish->GrowthLevel = entry->GrowthLevel;
        fish->GrowthTime = entry->GrowthTime;
        fish->checkExploration();
        world->AddFish(fish);
    }
    // Configured fish are bare table IDs with no saved scale or growth. Their slots count from 0
    // again, so one can share a slot number with a fish from the list above.
    for (int j = 0; j < std::ssize(house->user_configFishList); ++j) {
        const int tableID = house->user_configFishList[j];
        if (const auto row = fishTable->GetData(tableID)) {
            world->AddFish(MakeFish(row, j));
        } else {
            Logger::Error("cant find data in Fish TABLE : ID - {0}", tableID);
        }
    }

    world->mapInfoModel->SetStartPos(0, 0, kFirstTeamStart, 0);
    return world;
}

// The row must not be null; both callers check it first.
Ref<FishModel> GameLoadingSystem::MakeFish(const Ref<Fish_Data>& row, int slot) {
    const auto fish = MakeRef<FishModel>();
    fish->Startup(GameEntitySystem::MakeUID(), row);
    fish->Initialize();
    fish->name = row->nameCode;
    fish->mapSlotID = slot;
    return fish;
}

Routine GameLoadingSystem::_Pipeline_Loading(int gameModeID) {
    const auto result = MakeRef<ResponseResult>();
    myEvent->Send_StartLoading();
    const auto world = MakeWorldModel(gameModeID);

    const Handle<GameModeSystem> modes = Framework::GetGameSystem<GameModeSystem>();
    // A refused Build returns without writing to the result, so the success check then sees the
    // state that Reset leaves.
    result->Reset();
    co_await modes->StartRoutine(modes->Build(world, {this, &GameLoadingSystem::_OnGameMode_BuildProgress}, result));

    if (!result->isSuccess()) {
        Framework::Get()->Rebooting(true);
        co_return;
    }
    myEvent->Send_FinishLoading();
    // Starts the core's routine without waiting for it, so the two updates below do not wait for
    // its end.
    modes->RunGameMode();
    if (const auto accounts = UserAccountSys()) accounts->UpdatePopulation();
    if (const auto bus = UIBus()) bus->Send_UpdateUIEvent(Define_UI::eMenu::UpdateUserData);
}

}  // namespace Game
