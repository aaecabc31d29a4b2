// The lens effects of a camera: a blur away from the focus, and coloured fringes towards the corners.
#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace Platform {

class Camera;

struct DepthOfFieldSettings {
    bool active = false;
    float focusDistance = 10;
};

struct ChromaticAberrationSettings {
    bool active = false;
    float intensity = 0.5f;
};

// While enabled, gives its effects to every camera that has an enabled PostProcessLayer.
class PostProcessVolume : public Component {
public:
    const Ref<DepthOfFieldSettings> depthOfField = MakeRef<DepthOfFieldSettings>();
    const Ref<ChromaticAberrationSettings> chromaticAberration = MakeRef<ChromaticAberrationSettings>();

private:
    void OnEnable() override;
    void OnDisable() override;
};

class PostProcessLayer : public Component {};

// While enabled on a camera, keeps one node in focus.
class DepthOfField : public Component {
public:
    static void Describe(Type<DepthOfField>& type);

    Handle<Node> focalTransform;
};

// What all of the above come to for one camera.
struct Lens {
    // Empty when the camera has no effect.
    static std::optional<Lens> Of(const Camera& camera);

    float focusDistance = 0;  // 0 keeps everything sharp
    float fringe = 0;
};

}  // namespace Platform
