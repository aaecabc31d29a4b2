/*
 * Turns the components of the scene into meshes and billboards for a render queue. Renderers list
 * themselves while enabled, and on submission each one resolves its look from its property block
 * first, then its material, then a fallback. Submitting also moves state on: a model's swimming
 * beat and a trail's points advance there and not in an update.
 */
#include "platform/render/renderer.h"

#include "platform/assets/markup.h"
#include "platform/core/per_run.h"
#include "platform/core/time.h"
#include "platform/render/noise.h"
#include "platform/render/render_queue.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

// These are plain pointers, so an override of OnDisable has to call the base, or a dead renderer
// would stay listed.
PerRun<std::vector<Renderer*>> enabledRenderers;

const Markup::Shorthand kModelElement("model", {"MeshRenderer"});

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(sortingOrder, color));
    type.Field("material", &Renderer::m_Material);
}
NEROVA_COMPONENT(Renderer);

const std::vector<Renderer*>& Renderer::AllEnabled() {
    return *enabledRenderers;
}

void Renderer::OnEnable() {
    enabledRenderers->push_back(this);
}

void Renderer::OnDisable() {
    std::erase(*enabledRenderers, this);
}

const Ref<Material>& Renderer::SharedMaterial() {
    if (!m_Material) m_Material = MakeRef<Material>();
    return m_Material;
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    m_Material = std::move(material);
    // Clearing the flag makes the next GetMaterial copy the new material instead of changing the
    // shared one.
    m_OwnsMaterial = false;
}

const Ref<Material>& Renderer::GetMaterial() {
    // The exchange sets the flag and returns its old value, so the copy is made once for each
    // shared material.
    if (!std::exchange(m_OwnsMaterial, true)) m_Material = MakeRef<Material>(*SharedMaterial());
    return m_Material;
}

float Renderer::FloatProperty(std::string_view name, float fallback) const {
    return m_Block.GetFloat(name, m_Material ? m_Material->GetFloat(name, fallback) : fallback);
}

Color Renderer::Tint() const {
    Color tint = color;
    for (const std::string_view name : {"_Color", "_LightTint"}) {
        // White is neutral in the product, so without a material only the block can change the
        // colour.
        tint = tint * m_Block.GetColor(name, m_Material ? m_Material->GetColor(name) : Color::White());
    }
    return tint.WithAlpha(tint.a * Clamp01(FloatProperty("_Opacity", 1)));
}

NEROVA_DESCRIBE(MeshRenderer, FIELDS(mesh, motionSpeed));
NEROVA_COMPONENT(MeshRenderer);

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = mesh ? mesh->LocalBounds() : Bounds();
    const Matrix4& toWorld = GetNode()->LocalToWorld();
    Vector3 size{0};
    // Summing the absolute axes gives the upright box around the turned one: a size of (2, 1, 4)
    // after a quarter turn about y becomes (4, 1, 2).
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vector3(toWorld[axis])) * local.size[axis];
    return {GetNode()->TransformPoint(local.center), size};
}

// Needs a mesh, which Submit has checked. The beat is the fraction of a stroke: from 0.9, half a
// second at one beat per second gives 1.4, kept as 0.4. Time is counted from the last call, so
// being drawn in several views does not speed it up.
float MeshRenderer::AdvanceBeat() {
    // Each body starts at its own point of the stroke, so that a school does not swim in step.
    static PerRun<std::uint32_t> bodiesSeen;
    const double now = Time::PreciseNow();
    if (!m_BeatTime) m_Beat = Scatter(++*bodiesSeen).Next();
    m_Beat = std::fmod(m_Beat + (now - m_BeatTime.value_or(now)) * mesh->beatsPerSecond * motionSpeed, 1.0);
    m_BeatTime = now;
    return static_cast<float>(m_Beat);
}

void MeshRenderer::Submit(RenderQueue& queue) {
    constexpr float kFlashPerBoost = 0.25f;
    constexpr float kBelowAnyModel = -1000;
    if (!mesh) return;
    const Color tint = Tint();
    // Only the part above 1 counts: a boost of 1.4 adds 0.4 * 0.25 = 0.1 to the flash.
    const float boost = std::max(FloatProperty("_ColorBoost", 1) - 1, 0.0f);
    queue.AddMesh(
        *mesh,
        {.placement = GetNode()->LocalToWorld(),
         .tint = {tint.r, tint.g, tint.b, tint.a},
         .effects = {FloatProperty("_FlashAmount", 0) + boost * kFlashPerBoost, FloatProperty("Dissolve", 0),
                     FloatProperty("_Divide", kBelowAnyModel), FloatProperty("_EdgePower", 0)},
         .motion = {AdvanceBeat() * kFullTurn, kFullTurn / mesh->waveLength, FloatProperty("_GrayscaleAmount", 0), 0}});
}

NEROVA_DESCRIBE(SpriteRenderer, FIELDS(sprite, facesCamera));
NEROVA_COMPONENT(SpriteRenderer);

void SpriteRenderer::Submit(RenderQueue& queue) {
    constexpr float kPixelsPerUnit = 100;
    if (!sprite) return;
    const Node& node = *GetNode();
    // Half the size, as the queue expects: 200 pixels at scale 1.5 reach 1.5 units to each side.
    const Vector2 half = sprite->Size() * Vector2(node.LossyScale()) / kPixelsPerUnit / 2.0f;
    const Vector3 right = facesCamera ? queue.GetView().right : node.Right();
    const Vector3 up = facesCamera ? queue.GetView().up : node.Up();
    queue.AddBillboard(node.Position(), right * half.x, up * half.y, sprite->GetTexture(), Tint(), 0);
}

NEROVA_DESCRIBE(TrailRenderer, FIELDS(time, width));
NEROVA_COMPONENT(TrailRenderer);

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    // Without this, a trail enabled again elsewhere could draw a streak from its old place.
    Clear();
}

void TrailRenderer::Submit(RenderQueue& queue) {
    constexpr float kGlow = 0.5f;
    const float now = Time::Now();
    // The time check adds one point per moment, even when several views draw the trail.
    if (m_Points.empty() || m_Points.back().time < now) m_Points.push_back({GetNode()->Position(), now});
    while (m_Points.size() > 1 && m_Points.front().time < now - time) m_Points.pop_front();

    const Ref<Sprite> spot = Sprite::Find("Fx_Dot");
    const float halfWidth = width * GetNode()->LossyScale().x / 2;
    for (std::size_t i = 1; i < m_Points.size() && spot; ++i) {
        const Vector3 step = m_Points[i].position - m_Points[i - 1].position;
        // Falls from 1 for a new point to 0 at the end of its time, and narrows the streak as well
        // as fading it.
        const float strength = 1 - (now - m_Points[i].time) / time;
        const Vector3 across = Normalized(glm::cross(step, queue.GetView().forward)) * halfWidth * strength;
        // Reaches well past the half step that the segment needs, so that neighbouring pictures
        // overlap into one streak.
        const Vector3 along = step * 1.5f + Normalized(step) * halfWidth;
        queue.AddBillboard(m_Points[i].position - step / 2.0f, across, along, spot->GetTexture(),
                           Tint() * Color().WithAlpha(strength), kGlow);
    }
}

}  // namespace Platform
