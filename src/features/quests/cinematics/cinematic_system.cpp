/*
 * Reaches the cut-scene system and its signals through the framework; Initialize registers the
 * Event object that Events() looks up.
 */
#include "features/quests/cinematics/cinematic_system.h"

#include "framework/core/framework.h"

namespace Game {

Handle<CinematicSystem> CinematicSystem::Get() {
    return Framework::GetGameSystem<CinematicSystem>();
}

Ref<CinematicSystem::Event> CinematicSystem::Events() {
    return Framework::GetEvent<Event>();
}

void CinematicSystem::Initialize() {
    GameSystemMonoBase::Initialize();
    Framework::MakeEvent<Event>(true);
}

}  // namespace Game
