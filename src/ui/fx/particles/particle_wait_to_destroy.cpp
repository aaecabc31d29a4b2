/*
 * Turns off looping on the particle systems below the node, waits until none has a particle left,
 * then calls a handler or deactivates the node. The systems are collected on enabling, the count
 * is checked in LateUpdate, and disabling restores the loop flags for the next use.
 */
#include "ui/fx/particles/particle_wait_to_destroy.h"

#include <algorithm>

#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(ParticleControllerWaitToDestroy, FIELDS(isInitEnable));
NEROVA_COMPONENT(ParticleControllerWaitToDestroy);

void ParticleControllerWaitToDestroy::OnEnable() {
    // Collected once: a second pass would append to loops again, and its entries would no longer
    // match mainmodules index by index.
    if (isInitEnable || !particles.empty()) return;
    particles = GetComponentsInChildren<ParticleSystem>();
    mainmodules = particles;
    for (const auto& module : mainmodules) loops.push_back(module->loop);
}

void ParticleControllerWaitToDestroy::OnDisable() {
    for (size_t i = 0; i < mainmodules.size(); ++i) {
        if (mainmodules[i]) mainmodules[i]->loop = loops[i];
    }
    // A pooled effect starts its next use without particles, and would end at once if the check went on.
    isCheckParticleCount = false;
}

void ParticleControllerWaitToDestroy::WaitParticleCountZero(Action<> handler) {
    isCheckParticleCount = true;
    CheckEndCallback = std::move(handler);
    for (const auto& module : mainmodules) module->loop = false;
}

void ParticleControllerWaitToDestroy::LateUpdate() {
    if (!isCheckParticleCount) return;
    if (std::ranges::any_of(particles, [](const auto& system) { return system && system->ParticleCount() > 0; }))
        return;
    // Cleared before the handler runs, so one wait reports its end once.
    isCheckParticleCount = false;
    if (CheckEndCallback) {
        CheckEndCallback();
    } else {
        GetNode()->SetActive(false);
    }
}

}  // namespace Game
