/*
 * Drives the game frame by frame. Step first begins the time of the frame, runs scene operations
 * and starts new components, then goes through fixed steps, updates, routines and late updates,
 * and last destroys the nodes doomed along the way. Modules put their work in a table of hooks
 * keyed by phase, which Step runs at set points between these stages.
 */
#include "platform/scene/engine.h"

#include <map>

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/core/routine_run.h"
#include "platform/core/time.h"
#include "platform/scene/world.h"

namespace Platform {
namespace {

using Phase = Engine::Phase;

std::multimap<int, void (*)()>& HooksOf(Phase phase) {
    // Built on first use, so a Hook that is a global in another source file can register before
    // main, whatever the order of initialisation. Hooks of equal order run in the order they were
    // added.
    static std::map<Phase, std::multimap<int, void (*)()>> hooks;
    return hooks[phase];
}

void RunHooks(Phase phase) {
    for (const auto& [order, work] : HooksOf(phase)) Guarded("an engine phase", work);
}

}  // namespace

Engine::Hook::Hook(Phase phase, void (*work)(), int order) {
    HooksOf(phase).emplace(order, work);
}

Engine::Engine() = default;

Engine::~Engine() {
    World::Get().NotifyQuit();
    Scenes::RemoveAll();
    World::Get().DestroyDoomed();
    PerRunBase::ResetAll();
}

void Engine::Step(float seconds) {
    World& world = World::Get();
    Time::BeginFrame(seconds);
    Scenes::RunOperations();
    world.StartNewComponents();
    RunHooks(Phase::Input);

    while (Time::BeginFixedStep()) {
        world.FixedUpdate();
        RunHooks(Phase::Physics);
        RoutineRun::ResumeFixedStep();
    }

    world.Update();
    RoutineRun::ResumeFrame();
    world.StartNewComponents();
    RunHooks(Phase::Animation);
    world.LateUpdate();
    RunHooks(Phase::Layout);
    RunHooks(Phase::Draw);

    RoutineRun::ResumeEndOfFrame();
    world.DestroyDoomed();
}

void Engine::SetFocused(bool hasFocus) {
    World::Get().NotifyFocus(hasFocus);
}

void Engine::SetPaused(bool isPaused) {
    World::Get().NotifyPause(isPaused);
}

void Engine::Quit() {
    World::Get().wantsToQuit = true;
}

bool Engine::WantsToQuit() {
    return World::Get().wantsToQuit;
}

}  // namespace Platform
