// Emits little pictures that drift, grow and fade: bubbles, sparks, shafts of light. It is its own renderer.
// Only births and deaths are worked out in every frame; where a particle is follows from its age when it is drawn.
#pragma once

#include <vector>

#include "platform/render/noise.h"
#include "platform/render/renderer.h"

namespace Platform {

class ParticleSystem : public Renderer {
public:
    // Where particles are born, within `area` around the node, and which way `startSpeed` sends them.
    NEROVA_NESTED_ENUM(Shape, Sphere, Box, Ring, SkinnedMesh);

    static void Describe(Type<ParticleSystem>& type);

    // These reach the systems below the node too.
    void Play(bool withChildren = true);
    // Ends the emission; living particles stay.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Freezes the particles until the next Play or Stop.
    void Pause(bool withChildren = true);
    bool IsPaused() const { return m_IsPaused; }

    // While it emits or has particles.
    bool IsPlaying() const { return m_IsEmitting || !m_Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    // Seconds into the current run of `duration`.
    float PlayTime() const { return std::max(m_PlayTime, 0.0f); }

    void Submit(RenderQueue& queue) override;

    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool prewarm = false;  // starts as if it had been running for a lifetime
    float startDelay = 0;
    float startLifetime = 1;

    float rate = 0;  // per second
    int burst = 0;   // at the start of each run
    Shape shape = Shape::Sphere;
    Vector3 area{0};
    // The body that the shape SkinnedMesh emits from.
    Handle<MeshRenderer> skinnedMeshRenderer;
    bool worldSpace = false;  // particles stay behind when the node moves

    float startSpeed = 0;  // dies away by `drag`
    float drag = 2;
    Vector3 velocity{0};
    Vector3 acceleration{0};
    float wobble = 0;
    float spin = 0;  // degrees per second, either way

    Ref<Sprite> sprite;
    float startSize = 1;
    float growth = 1;   // the size at death over the size at birth
    float vary = 0.3f;  // the share by which size and speed may be less
    float stretch = 1;  // above 1 the picture is that much taller, and stands along the node's y axis
    std::optional<Color> endColor;
    float glow = 0;
    Vector2 fade{0.1f, 0.4f};  // the shares of the lifetime spent fading in and out

private:
    struct Particle {
        float age;
        std::uint32_t seed;
        Vector3 origin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::vector<Handle<ParticleSystem>> Reached(bool withChildren);
    void Start();
    void Advance(float seconds);
    void Emit(int count, float overSeconds);
    Vector3 BirthOffset(Scatter& scatter, Vector3& direction) const;

    std::vector<Particle> m_Particles;
    bool m_IsEmitting = false;
    bool m_IsPaused = false;
    bool m_IsBurstDue = false;
    float m_PlayTime = 0;  // negative during the delay
    float m_Owed = 0;
};

}  // namespace Platform
