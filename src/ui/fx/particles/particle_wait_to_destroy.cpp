#include "ui/fx/particles/particle_wait_to_destroy.h"

#include <algorithm>

#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(ParticleControllerWaitToDestroy, FIELDS(isInitEnable));
NEROVA_COMPONENT(ParticleControllerWaitToDestroy);

void ParticleControllerWaitToDestroy::OnEnable() {
    if (isInitEnable || !particles.empty()) return;
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) particles.push_back({system, system->loop});
}

void ParticleControllerWaitToDestroy::OnDisable() {
    for (const Watched& watched : particles) {
        if (watched.system) watched.system->loop = watched.loops;
    }
    // A pooled effect starts its next use without particles, and would end at once if the check went on.
    isCheckParticleCount = false;
}

void ParticleControllerWaitToDestroy::WaitParticleCountZero(Action<> handler) {
    isCheckParticleCount = true;
    CheckEndCallback = std::move(handler);
    for (const Watched& watched : particles) watched.system->loop = false;
}

void ParticleControllerWaitToDestroy::LateUpdate() {
    if (!isCheckParticleCount) return;
    if (std::ranges::any_of(particles, [](const Watched& watched) { return watched.system->ParticleCount() > 0; }))
        return;
    isCheckParticleCount = false;
    if (CheckEndCallback) {
        CheckEndCallback();
    } else {
        GetNode()->SetActive(false);
    }
}

}  // namespace Game
