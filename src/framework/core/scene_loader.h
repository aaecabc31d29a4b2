// What the framework asks of the game's scene loader.
#pragma once

#include <string>

#include "framework/core/mono_base.h"

namespace NN {

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    virtual void LoadScene(const std::string& sceneName) = 0;
    virtual void LoadSceneAndFadeOut(const std::string& sceneName) = 0;
    // The root component of the scene that is shown.
    virtual Handle<MonoBase> CurrentSceneComponent() const = 0;
};

}  // namespace NN
