/*
 * Adds one framework call to each of the base loader's two unload hooks, after the base's own
 * work: the pre-clear comes first, the removal once the scene is unloaded.
 */
#include "bootstrap/scene/game_main_scene_loader.h"

#include "framework/core/framework.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_COMPONENT(GameMainSceneLoader);

void GameMainSceneLoader::_OnUnloadPrevScene(const std::string& prevSceneName) {
    MainSceneLoader::_OnUnloadPrevScene(prevSceneName);
    Framework::Get()->CallPreClearBySceneDependencySystem();
}

void GameMainSceneLoader::_OnUnloadedPrevScene(const std::string& prevSceneName) {
    MainSceneLoader::_OnUnloadedPrevScene(prevSceneName);
    Framework::Get()->RemoveSceneDependencySystem();
}

}  // namespace Game
