/*
 * Emits particles over time and draws them as billboards. A particle stores just its age, a seed
 * and its birthplace: Update ages, removes and adds particles, while Submit works out place, size
 * and colour afresh from age and seed. Nothing is integrated from frame to frame, so a changed
 * setting acts at once on living particles too. Play, Stop, Pause and Clear reach the child
 * systems on request.
 */
#include "platform/render/particle_system.h"

#include "platform/assets/markup.h"
#include "platform/core/per_run.h"
#include "platform/core/time.h"
#include "platform/render/render_queue.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

constexpr int kMostParticles = 1000;

// One count for all systems, so that particles of two systems born together still get different
// seeds.
PerRun<std::uint32_t> particlesBorn;

const Markup::Shorthand kParticlesElement("particles", {"ParticleSystem"});

}  // namespace

NEROVA_DESCRIBE(ParticleSystem, FIELDS(duration, loop, playOnAwake, prewarm, startDelay, startLifetime, rate, burst,
                                       shape, area, worldSpace, startSpeed, drag, velocity, acceleration, wobble, spin,
                                       sprite, startSize, growth, vary, stretch, endColor, glow, fade));
NEROVA_COMPONENT(ParticleSystem);

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Start();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(false);
    Clear(false);
}

std::vector<Handle<ParticleSystem>> ParticleSystem::Reached(bool withChildren) {
    if (withChildren) return GetComponentsInChildren<ParticleSystem>();
    return {this};
}

void ParticleSystem::Play(bool withChildren) {
    for (const Handle<ParticleSystem>& system : Reached(withChildren)) system->Start();
}

void ParticleSystem::Stop(bool withChildren) {
    for (const Handle<ParticleSystem>& system : Reached(withChildren))
        system->m_IsEmitting = system->m_IsPaused = false;
}

void ParticleSystem::Pause(bool withChildren) {
    for (const Handle<ParticleSystem>& system : Reached(withChildren)) system->m_IsPaused = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (const Handle<ParticleSystem>& system : Reached(withChildren)) system->m_Particles.clear();
}

void ParticleSystem::Start() {
    m_IsPaused = false;
    // A system that is already emitting is merely released from its pause and does not begin
    // again.
    if (std::exchange(m_IsEmitting, true)) return;
    m_PlayTime = -startDelay;
    m_IsBurstDue = true;
    m_Owed = 0;
    // Fills in one lifetime's worth of particles with ages spread over it. A rate of 10 and a
    // lifetime of 2 give 20 particles, aged from 1.9 down to 0.
    if (prewarm && m_Particles.empty()) Emit(static_cast<int>(rate * startLifetime), startLifetime);
}

void ParticleSystem::Update() {
    if (IsPlaying() && !m_IsPaused) Advance(Time::DeltaTime());
}

void ParticleSystem::Advance(float seconds) {
    // Ageing comes before emission, since Emit already gives newcomers their age within this
    // frame.
    for (Particle& particle : m_Particles) particle.age += seconds;
    std::erase_if(m_Particles, [this](const Particle& particle) { return particle.age >= startLifetime; });
    if (!m_IsEmitting) return;

    m_PlayTime += seconds;
    if (m_PlayTime < 0) return;
    if (std::exchange(m_IsBurstDue, false)) Emit(burst, 0);
    // Carries the fraction over to the next frame. A rate of 50 over 0.03 seconds owes 1.5: one
    // particle is born now and 0.5 stays owed.
    m_Owed += rate * seconds;
    const int due = FloorToInt(m_Owed);
    m_Owed -= static_cast<float>(due);
    Emit(due, seconds);

    if (m_PlayTime < duration) return;
    m_IsEmitting = m_IsBurstDue = loop;
    // The remainder carries into the next round, so loops do not drift with the frame rate. The
    // check for a positive duration avoids a remainder by 0.
    m_PlayTime = loop && duration > 0 ? std::fmod(m_PlayTime, duration) : duration;
}

void ParticleSystem::Emit(int count, float overSeconds) {
    // Goes from the oldest to the newest, so the limit cuts off the newest. Four over 0.1 seconds
    // get ages of 0.075, 0.05, 0.025 and 0.
    for (int i = count - 1; i >= 0 && ParticleCount() < kMostParticles; --i) {
        const float age = overSeconds * static_cast<float>(i) / static_cast<float>(count);
        m_Particles.push_back({age, ++*particlesBorn * 7919, GetNode()->Position()});
    }
}

Vector3 ParticleSystem::BirthOffset(Scatter& scatter, Vector3& direction) const {
    direction = scatter.OnSphere();
    if (shape == Shape::Box) return scatter.InCube() * area / 2.0f;
    if (shape == Shape::Ring) {
        direction = Normalized(direction * Vector3(1, 0, 1));
        return direction * area / 2.0f;
    }
    if (shape == Shape::SkinnedMesh && skinnedMeshRenderer && skinnedMeshRenderer->mesh) {
        const std::vector<MeshVertex>& vertices = skinnedMeshRenderer->mesh->GetGeometry().vertices;
        const Vector3 onBody = vertices.at(static_cast<std::size_t>(scatter.Next() * vertices.size())).position;
        // Goes back into this node's space, because Submit applies the node's matrix to every
        // offset.
        return GetNode()->InverseTransformPoint(skinnedMeshRenderer->GetNode()->TransformPoint(onBody));
    }
    // The cube root fills the ball evenly; a plain share would crowd the particles at the centre.
    return direction * area / 2.0f * std::cbrt(scatter.Next());
}

void ParticleSystem::Submit(RenderQueue& queue) {
    constexpr float kWobblesPerSecond = 0.4f;
    if (m_Particles.empty()) return;
    const Ref<Sprite> picture = sprite ? sprite : Sprite::Find("Fx_Dot");
    const View& view = queue.GetView();
    const Matrix4& toWorld = GetNode()->LocalToWorld();
    const float scale = Magnitude(Vector3(toWorld[0]));
    const Color startTint = Tint();

    for (const Particle& particle : m_Particles) {
        // Starts from the same seed each frame, so the draws below must keep their number and
        // order, or a particle would jump between frames.
        Scatter scatter(particle.seed);
        const float age = particle.age;
        const float life = age / startLifetime;
        const float vigour = 1 - vary * scatter.Next();
        const float sway = (scatter.Next() + age * kWobblesPerSecond) * kFullTurn;
        const float angle = spin == 0 ? 0 : (scatter.Between(-1, 1) * spin * (age + 1)) * kDeg2Rad;

        Vector3 direction;
        Vector3 offset = BirthOffset(scatter, direction);
        // With drag the speed dies away and the distance levels off at speed / drag: a speed of 4
        // and a drag of 2 never carry it beyond 2 units.
        offset += direction * startSpeed * vigour * (drag > 0 ? (1 - std::exp(-drag * age)) / drag : age);
        offset += velocity * vigour * age + acceleration * age * age / 2.0f;
        offset += Vector3(std::sin(sway), 0, std::cos(sway * 0.7f)) * wobble * std::min(age, 1.0f);
        const Vector3 center = (worldSpace ? particle.origin : Vector3(toWorld[3])) + glm::mat3(toWorld) * offset;

        Vector3 right = view.right * std::cos(angle) + view.up * std::sin(angle);
        Vector3 up = view.up * std::cos(angle) - view.right * std::sin(angle);
        if (stretch > 1) {
            // A stretched picture stands along the node's y axis and turns about it to face the
            // eye, so `spin` has no effect on it.
            up = Normalized(Vector3(toWorld[1])) * stretch;
            right = Normalized(glm::cross(up, center - view.eye));
        }

        Color tint = endColor ? Lerp(startTint, *endColor, life) : startTint;
        // Both fades are shares of the lifetime: a fade.x of 0.2 reaches full strength after a
        // fifth of it. The lower bound lets a fade of 0 mean none.
        tint.a *= Clamp01(life / std::max(fade.x, 1e-4f)) * Clamp01((1 - life) / std::max(fade.y, 1e-4f));
        // Growth is quick at first and then eases off: three quarters of it is done at half the
        // lifetime.
        const float half = startSize * Lerp(1, growth, life * (2 - life)) * vigour * scale / 2;
        // A picture is flat; a little nearer to the eye, it does not cut into the floor that it stands on.
        const Vector3 nearer = Normalized(view.eye - center) * half;
        queue.AddBillboard(center + nearer, right * half, up * half, picture->GetTexture(), tint, glow);
    }
}

}  // namespace Platform
