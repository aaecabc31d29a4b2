// Two small touch helpers that scenes may hold: a burst of particles wherever a finger lifts, and the touch axes that
// a steered camera shot reads.
#pragma once

#include <string>

#include "framework/core/mono_base.h"
#include "platform/core/routine.h"
#include "platform/scene/type.h"

namespace Platform {
class Camera;
class ParticleSystem;
}  // namespace Platform

namespace Game {

class TouchEffectScript : public MonoBase {
public:
    static void Describe(Type<TouchEffectScript>& type);

    void Update() override;

    // The template of the burst.
    std::string effectTemplate;
    Handle<Camera> uiCamera;

private:
    Handle<ParticleSystem> TakeEffect();
    Routine PlayOnce(Handle<ParticleSystem> effect);
};

class NRVWGetInputTouchAxis : public MonoBase {
public:
    static void Describe(Type<NRVWGetInputTouchAxis>& type);

    void Update() override;
    // Nothing while no finger drags; else the engine's axis of that name, reversed and slowed.
    float GetInputAxis(const std::string& axisName) const;

    float speed = 0.5f;
    float TouchSensitivity_x = 10;
    float TouchSensitivity_y = 10;
    bool freeLookActive = false;
    float currentDistance = 0;

protected:
    void _OnStart() override;
};

}  // namespace Game
