/*
 * Turns what the renderers submit for one view into sorted, drawable data. A collection first
 * fixes the view and its frustum, then calls each chosen renderer, which calls back to add meshes
 * and billboards, and last sorts the meshes into batches. The adding methods cull, fog and fade by
 * the stored view, so they need it set beforehand. Shadows and billboards stay in the order in
 * which they arrive; only meshes are sorted again.
 */
#include "platform/render/render_queue.h"

#include <algorithm>
#include <unordered_set>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/node.h"

namespace Platform {
namespace {

// A mesh's radius on screen, as a share of the screen's height.
constexpr float kFineSwimmerFromShare = 0.13f;
// A mesh with a shadow radius counts as a building and needs a larger share than a swimmer before
// it gets the fine model.
constexpr float kFineBuildingFromShare = 0.25f;
constexpr float kHiddenBelowShare = 0.002f;
// Widens the culling sphere by 15 percent, because a model's moving parts may swing outside its
// resting bounds.
constexpr float kRoomToMove = 1.15f;
// A swimmer the fading camera would draw larger than this fades out, however far it is from the lens: a large fish
// that rises towards the camera is otherwise drawn as a giant at the edge of the view.
constexpr float kSwimmerFadesFromShare = 0.1f;
constexpr float kSwimmerGoneAtShare = 0.125f;

// glm indexes a matrix by column first, so a row has to be picked out of the four columns.
Vector4 Row(const Matrix4& matrix, int row) {
    return {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]};
}

// Under uneven scaling a sphere stays large enough only if its radius grows by the longest axis.
float LargestScale(const Matrix4& placement) {
    return std::max(
        {glm::length(Vector3(placement[0])), glm::length(Vector3(placement[1])), glm::length(Vector3(placement[2]))});
}

}  // namespace

// Each default is passed as the fallback, so a missing material or property leaves it in place.
Water Water::Current() {
    Water water;
    if (const Ref<Material> sea = Material::Find("Sea")) {
        water.level = sea->GetColor("_FogColor", water.level);
        water.below = sea->GetColor("_FogDistanceColor", water.below);
        water.fogStart = sea->GetFloat("_FogStart", water.fogStart);
        // The end stays at least 1 beyond the start, since smoothstep would divide by zero if the
        // two were equal.
        water.fogEnd = std::max(sea->GetFloat("_FogEnd", water.fogEnd), water.fogStart + 1);
    }
    if (const Ref<Material> sky = Material::Find("Sky")) water.above = sky->GetColor("_Tint", water.above);
    return water;
}

// The first three rows of the view matrix are the camera's axes in world space. An orthographic
// camera takes the default water, whose fog begins only a million units away.
View View::Of(const Camera& camera) {
    const Matrix4 worldToView = camera.ViewMatrix();
    return {.worldToClip = camera.ProjectionMatrix() * worldToView,
            .eye = camera.GetNode()->Position(),
            .right = Vector3(Row(worldToView, 0)),
            .up = Vector3(Row(worldToView, 1)),
            .forward = Vector3(Row(worldToView, 2)),
            .water = camera.orthographic ? Water{} : Water::Current(),
            .swimmerFade = camera.swimmerFade};
}

View View::InWindow(const Matrix4& worldToScreen, Vector2 pixels) {
    constexpr float kDepthInPixels = 50000;
    const Matrix4 screenToClip = glm::orthoLH_NO(0.0f, pixels.x, 0.0f, pixels.y, -kDepthInPixels, kDepthInPixels);
    // The eye is the middle of the window on the near plane, taken back into the world, so that
    // distances to it still order things by depth.
    const Vector4 eye = glm::inverse(worldToScreen) * Vector4(pixels / 2.0f, -kDepthInPixels, 1);
    return {.worldToClip = screenToClip * worldToScreen, .eye = Vector3(eye)};
}

void RenderQueue::Begin(const View& view) {
    m_View = view;
    for (int side = 0; side < 6; ++side) {
        // Gives w - x, w + x, w - y and so on, each of which is at least 0 for a point inside.
        // Dividing by the normal's length turns the result into a distance in world units, which
        // can be compared with a radius.
        const Vector4 plane = Row(view.worldToClip, 3) + Row(view.worldToClip, side / 2) * (side % 2 ? 1.0f : -1.0f);
        m_Frustum[side] = plane / glm::length(Vector3(plane));
    }
    m_Entries.clear();
    for (DrawList* list : {&m_Shadows, &m_Billboards}) {
        list->Clear();
        list->SetTransform(view.worldToClip);
    }
}

void RenderQueue::Collect(const View& view, int mask, const DrawList& overlay) {
    std::unordered_set<const Renderer*> inWindows;
    for (const DrawList::Batch& batch : overlay.Batches()) inWindows.insert(batch.renderer);

    std::vector<std::pair<std::tuple<int, int, float>, Renderer*>> ordered;
    for (Renderer* renderer : Renderer::AllEnabled()) {
        const Node& node = *renderer->GetNode();
        if ((mask >> node.Layer() & 1) == 0 || inWindows.contains(renderer)) continue;
        // Negated in the key, this puts far renderers first: at distances 5 and 20 the keys are -5
        // and -20, so the one at 20 is submitted first. Billboards rely on this order for
        // blending.
        const float distance = glm::distance(node.Position(), view.eye);
        ordered.push_back({{renderer->sortingLayerID, renderer->sortingOrder, -distance}, renderer});
    }
    std::ranges::stable_sort(ordered, {}, [](const auto& entry) { return entry.first; });

    Begin(view);
    // The list holds plain pointers, so no Submit may destroy a renderer.
    for (const auto& [order, renderer] : ordered) renderer->Submit(*this);
    MakeBatches();
}

void RenderQueue::Collect(const View& view, Renderer& renderer) {
    Begin(view);
    renderer.Submit(*this);
    MakeBatches();
}

// Tests a sphere: it is hidden once its nearest point lies past the end of the fog, or once it is
// wholly behind one plane. A sphere near a corner of the frustum may pass although it is outside.
bool RenderQueue::IsVisible(const Vector3& center, float radius) const {
    if (glm::distance(center, m_View.eye) - radius > m_View.water.fogEnd) return false;
    return std::ranges::all_of(m_Frustum,
                               [&](const Vector4& plane) { return glm::dot(plane, Vector4(center, 1)) >= -radius; });
}

void RenderQueue::AddMesh(Mesh& mesh, const MeshInstance& instance) {
    const Bounds& bounds = mesh.LocalBounds();
    const Vector3 center(instance.placement * Vector4(bounds.center, 1));
    const float radius = glm::length(bounds.size) / 2 * LargestScale(instance.placement);
    if (instance.tint.a <= 0 || !IsVisible(center, radius * kRoomToMove)) return;

    // This is the clip-space w, the depth under perspective and 1 without it. The centre may lie
    // behind the eye while the sphere still reaches into view, hence the lower limit.
    const float depth = std::max(glm::dot(Row(m_View.worldToClip, 3), Vector4(center, 1)), 1e-3f);
    // Clip space is 2 high, hence the half. With radius 1, a vertical scale of 2 and depth 10 the
    // share is 1 * 2 / 10 / 2 = 0.1, which leaves a swimmer coarse.
    const float share = radius * glm::length(Vector3(Row(m_View.worldToClip, 1))) / depth / 2;
    if (share < kHiddenBelowShare) return;

    const float fineFrom = mesh.shadowRadius > 0 ? kFineBuildingFromShare : kFineSwimmerFromShare;
    const Mesh::Detail detail = share > fineFrom && !mesh.isGround ? Mesh::Detail::Fine : Mesh::Detail::Coarse;
    const float alpha = instance.tint.a * mesh.opacity * m_View.alpha * NearFade(mesh, center, radius, share);
    if (alpha <= 0) return;
    // Transparency is asked first, so even ground that is partly faded moves to the translucent
    // pass and is sorted by distance.
    const Pass pass = alpha < 1 ? Pass::Translucent : mesh.isGround ? Pass::Ground : Pass::Solid;
    const float distance = glm::distance(center, m_View.eye);
    m_Entries.push_back({&mesh, detail, pass, distance, instance});
    m_Entries.back().instance.tint.a = alpha;
    if (mesh.shadowRadius > 0) AddShadow(mesh, instance.placement, alpha * (1 - m_View.water.FogAt(distance)));
}

// Takes the stronger of two fades. With a reach of 10 and a radius of 1, the first leaves nothing
// up to a gap of 6 and everything from 11. The second starts at a share of 0.1 and is complete at
// 0.125. Buildings and ground are exempt.
float RenderQueue::NearFade(const Mesh& mesh, const Vector3& center, float radius, float share) const {
    const float reach = m_View.swimmerFade;
    if (reach <= 0 || mesh.shadowRadius > 0 || mesh.isGround) return 1;
    const float gap = glm::distance(center, m_View.eye) - radius;
    const float byGap = glm::smoothstep(reach / 2 + radius, reach + radius, gap);
    return std::min(byGap, 1 - glm::smoothstep(kSwimmerFadesFromShare, kSwimmerGoneAtShare, share));
}

void RenderQueue::AddShadow(const Mesh& mesh, const Matrix4& placement, float strength) {
    constexpr float kDarkness = 0.6f;
    constexpr float kSpread = 1.5f;
    constexpr float kLiftPerRadius = 0.3f;  // towards the eye, so that an uneven floor does not cut the shadow
    const Ref<Sprite> spot = Sprite::Find("Fx_Dot");
    if (!spot) return;
    // The axes come from the placement, so the shadow turns and scales with the model. A shadow
    // radius of 2 without scaling reaches 3 to each side and is lifted by 0.9.
    const Vector3 across = Vector3(placement[0]) * mesh.shadowRadius * kSpread;
    const Vector3 along = Vector3(placement[2]) * mesh.shadowRadius * kSpread;
    const Vector3 foot(placement[3]);
    const Vector3 center = foot + glm::normalize(m_View.eye - foot) * glm::length(across) * kLiftPerRadius;
    m_Shadows.AddBillboard(
        {center - across - along, center - across + along, center + across + along, center + across - along},
        spot->GetTexture(), {0.02f, 0.12f, 0.26f, kDarkness * strength});
}

void RenderQueue::AddBillboard(const Vector3& center, const Vector3& right, const Vector3& up,
                               const Ref<Texture>& texture, Color color, float glow) {
    // The two lengths together are at least the distance to a corner, so the sphere encloses the
    // picture.
    if (!IsVisible(center, glm::length(right) + glm::length(up))) return;
    color.a *= m_View.alpha * (1 - m_View.water.FogAt(glm::distance(center, m_View.eye)));
    m_Billboards.AddBillboard({center - right - up, center - right + up, center + right + up, center + right - up},
                              texture, color, glow);
}

void RenderQueue::MakeBatches() {
    std::ranges::stable_sort(m_Entries, {}, [](const Entry& entry) {
        // Only translucent meshes are sorted by distance, as blending needs. The others get 0
        // here, which brings equal meshes together for fewer batches.
        const float nearness = entry.pass == Pass::Translucent ? -entry.distance : 0;
        return std::tuple(entry.pass, nearness, std::string_view(entry.mesh->Name()), entry.detail);
    });
    m_Batches.clear();
    m_Instances.clear();
    for (const Entry& entry : m_Entries) {
        // Compares the mesh itself and not its name, so two meshes of one name get separate
        // batches.
        const bool continues = !m_Batches.empty() && m_Batches.back().mesh == entry.mesh &&
                               m_Batches.back().detail == entry.detail && m_Batches.back().pass == entry.pass;
        if (!continues)
            m_Batches.push_back({entry.mesh, entry.detail, entry.pass, static_cast<int>(m_Instances.size()), 0});
        ++m_Batches.back().instanceCount;
        // Instances follow the sorted order, so each batch is one unbroken range: two of mesh A
        // and then one of B give the ranges 0 to 1 and 2 to 2.
        m_Instances.push_back(entry.instance);
    }
}

// Counts three indices to a triangle in the draw lists, and each mesh once for every instance at
// its batch's detail.
int RenderQueue::TriangleCount() const {
    int count = static_cast<int>(m_Shadows.Indices().size() + m_Billboards.Indices().size()) / 3;
    for (const MeshBatch& batch : m_Batches) {
        count += batch.mesh->GetGeometry(batch.detail).TriangleCount() * batch.instanceCount;
    }
    return count;
}

}  // namespace Platform
