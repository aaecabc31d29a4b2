// Lets a looping effect run out of particles, and then switches it off.
#pragma once

#include <vector>

#include "framework/core/object.h"
#include "platform/scene/component.h"

namespace Platform {
class ParticleSystem;
}

namespace Game {

class ParticleControllerWaitToDestroy : public Component {
public:
    static void Describe(Type<ParticleControllerWaitToDestroy>& type);

    // A handler runs in place of the switching off.
    void WaitParticleCountZero(Action<> handler = nullptr);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    std::vector<Handle<ParticleSystem>> particles;
    // The engine keeps each system's main settings on the system itself.
    std::vector<Handle<ParticleSystem>> mainmodules;
    // The loop flags as they were found.
    std::vector<bool> loops;
    bool isInitEnable = false;
    bool isCheckParticleCount = false;
    Action<> CheckEndCallback;
};

}  // namespace Game
