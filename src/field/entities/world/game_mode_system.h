// Gives a game mode's model to the core that can build it, and keeps that core for the rest of the scene.
#pragma once

#include <string>

#include "field/entities/models/game_mode_model.h"
#include "framework/core/event.h"
#include "framework/core/response.h"
#include "framework/core/system_mono_base.h"

namespace Game {

class GameModeSystem;
class GameSystemDatabase;

// The share that is done, and the name of the step.
using Handle_BuildProgress = Action<float, std::string>;

class GameModeCore : public MonoBase {
public:
    void Startup(const Handle<GameModeSystem>& system) { owner = system; }
    virtual void Initialize();
    virtual void PreClear() {}
    virtual void Clear() { dataBase = nullptr; }

    Routine Build(Ref<GameModeModel> model, Handle_BuildProgress onProgress, Ref<ResponseResult> result);
    void RunGameMode() { StartRoutine(_OnStartPipeLine()); }

protected:
    virtual Routine _OnStartPipeLine() { co_return; }
    virtual Routine _DoBuild(Ref<GameModeModel> model, Ref<ResponseResult> result) { co_return; }
    void _NotifyLoadingProgress(const std::string& loadingStep, int maxCount, int curCount);
    void _NotifyEvent(const Ref<EventData>& event);

    Ref<GameSystemDatabase> dataBase;
    Ref<ResponseResult> responseRst;

private:
    Handle<GameModeSystem> owner;
    Handle_BuildProgress handle_Progress;
};

class TRPGGameModeCore : public GameModeCore {
public:
    struct Event : EventElement {};
};

class GameModeSystem : public GameSystemMonoBase {
public:
    struct Event : EventElement {
        void Send_GameModeCore(const Ref<EventData>& event) { Event_GameModeCore(event); }

        Handle_EventData Event_GameModeCore;
    };

    void Startup();
    void Reset() override { _ClearCurrentCore(); }
    void PreClear() override { _ClearCurrentCore(); }

    // A refused build leaves the result empty.
    Routine Build(Ref<GameModeModel> model, Handle_BuildProgress onProgress, Ref<ResponseResult> result);
    void RunGameMode();

    template <class T>
    Handle<T> GetCore() const {
        return currentCore.As<T>();
    }

    Handle<GameModeCore> currentCore;
    Ref<Event> myEvent;

private:
    void _ClearCurrentCore();
};

}  // namespace Game
