// The game's scene loader: scene-bound systems hear that their scene ends, and go once it has gone.
#pragma once

#include "ui/scene/scene_loader.h"

namespace Game {

class GameMainSceneLoader : public MainSceneLoader {
public:
    void Initialize() override { MainSceneLoader::Initialize(); }

protected:
    void _OnUnloadPrevScene(const std::string& prevSceneName) override;
    void _OnUnloadedPrevScene(const std::string& prevSceneName) override;
    // The engine frees what no scene holds by itself, so there is nothing to wait for before the next load.
    Routine _OnPreprocess_LoadScene() override { co_return; }
};

}  // namespace Game
