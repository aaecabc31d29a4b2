/*
 * Splits a game mode between a system, which picks and holds the core, and the core, which does
 * the building. Build adds the core as a component and waits for its _DoBuild; RunGameMode later
 * starts _OnStartPipeLine. The system holds one core at a time, until _ClearCurrentCore removes
 * it.
 */
#include "field/entities/world/game_mode_system.h"

#include "data/player/system_databases.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "framework/core/framework.h"

namespace Game {

// ---- The core ----------------------------------------------------------------------------------------------------

void GameModeCore::Initialize() {
    dataBase = Framework::GetGameDatabase<GameSystemDatabase>();
    responseRst = MakeRef<ResponseResult>();
}

Routine GameModeCore::Build(Ref<GameModeModel> model, Handle_BuildProgress onProgress, Ref<ResponseResult> result) {
    handle_Progress = std::move(onProgress);
    co_await StartRoutine(_DoBuild(std::move(model), std::move(result)));
}

void GameModeCore::_NotifyLoadingProgress(const std::string& loadingStep, int maxCount, int curCount) {
    // Converting before dividing keeps the fraction: step 3 of 4 reports 0.75, where whole numbers
    // would give 0. maxCount must not be 0.
    if (handle_Progress) handle_Progress(static_cast<float>(curCount) / static_cast<float>(maxCount), loadingStep);
}

void GameModeCore::_NotifyEvent(const Ref<EventData>& event) {
    if (!owner) return;
    if (const auto events = owner->myEvent) events->Send_GameModeCore(event);
}

// ---- The system --------------------------------------------------------------------------------------------------

void GameModeSystem::Startup() {
    myEvent = Framework::MakeEvent<Event>(true);
}

Routine GameModeSystem::Build(Ref<GameModeModel> model, Handle_BuildProgress onProgress, Ref<ResponseResult> result) {
    if (!Checker::Assert(!currentCore)) co_return;
    Framework::GetGameDatabase<GameSystemDatabase>()->gameModeModel = model;
    if (!model.As<DEZGameModeModel>()) {
        const GameModeModel& given = *model;
        Logger::Error("{0} 게임 모드를 지원하지 않습니다.", TypeName(typeid(given)));
        co_return;
    }
    const Handle<NerovaGameModeCore> core = GetNode()->AddComponent<NerovaGameModeCore>();
    // Set before the build starts, so even a build that fails keeps its core and blocks the next
    // Build until Reset or PreClear.
    currentCore = core;
    core->Initialize();
    co_await StartRoutine(core->Build(std::move(model), std::move(onProgress), std::move(result)));
}

void GameModeSystem::RunGameMode() {
    if (Checker::Assert(currentCore)) currentCore->RunGameMode();
}

// Nulling the handle lets Build pass its assertion again and makes a second call return at once.
void GameModeSystem::_ClearCurrentCore() {
    if (!currentCore) return;
    currentCore->Clear();
    currentCore->Destroy();
    currentCore = nullptr;
}

}  // namespace Game
