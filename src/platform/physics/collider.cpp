/*
 * Gives each kind of collider a shape in world space and keeps the physics world informed of
 * changes. A setter or a move of the node only marks the collider as out of place. The shape
 * itself is made when CurrentShape is next asked for it, by the subclass's MakeShape, and is kept
 * until the node's transform, the centre or the measures differ. The box around it, m_Low to
 * m_High, is renewed in the same step.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

// Each axis of the box adds its absolute share to the size. A box with half sizes 2, 1, 1, turned
// 90 degrees about y, gets the size 2, 2, 4.
Bounds BoundsOf(const OrientedBox& box) {
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    Vector3 size{0};
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(axes[axis]) * box.halfSize[axis] * 2.0f;
    return {box.center, size};
}

// The radius is added on both sides of the segment, so a sphere, whose ends coincide, gets its
// diameter along each axis.
Bounds BoundsOf(const Capsule& capsule) {
    return {(capsule.start + capsule.end) / 2.0f, glm::abs(capsule.end - capsule.start) + capsule.radius * 2};
}

Bounds BoundsOf(const TriangleTree& tree) {
    return tree.Extent();
}

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Property("center", &Collider::Center, &Collider::SetCenter)
        .Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger);
}
NEROVA_COMPONENT(Collider);

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
    // The new value is stored before the world is told. Outside the world, or when nothing
    // changes, only the field is written.
    if (std::exchange(m_IsTrigger, isTrigger) != isTrigger && m_IsInWorld) {
        PhysicsWorld::Current().TriggerChanged(*this);
    }
}

void Collider::OnNodeChanged() {
    if (m_IsInWorld) PhysicsWorld::Current().MarkOutOfPlace(*this);
}

// For changes that the comparison in CurrentShape cannot notice, such as another mesh, since the
// measures of a MeshCollider are always the same.
void Collider::ForgetShape() {
    m_Shape.reset();
    OnNodeChanged();
}

const Collider::Shape& Collider::CurrentShape() {
    const std::tuple madeFrom{GetNode()->TransformVersion(), m_Center, Measures()};
    if (m_Shape && madeFrom == m_ShapeMadeFrom) return *m_Shape;
    m_ShapeMadeFrom = madeFrom;
    m_Shape = MakeShape();
    const Bounds bounds = std::visit([](const auto& shape) { return BoundsOf(shape); }, *m_Shape);
    m_Low = bounds.Min();
    m_High = bounds.Max();
    // A new shape may touch other things than the old one did, so the triggers have to be tested
    // again.
    if (m_IsInWorld) PhysicsWorld::Current().NeedsTriggerTest(*this);
    return *m_Shape;
}

Bounds Collider::WorldBounds() {
    // Called for its side effect: it brings m_Low and m_High up to date.
    CurrentShape();
    return Bounds::FromCorners(m_Low, m_High);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}
NEROVA_COMPONENT(BoxCollider);

Collider::Shape BoxCollider::MakeShape() const {
    const Node& node = *GetNode();
    // A mirrored node has a negative scale, and glm::abs keeps the half sizes from going negative
    // with it.
    return OrientedBox{node.TransformPoint(Center()), glm::abs(m_Size * node.LossyScale()) / 2.0f, node.Rotation()};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}
NEROVA_COMPONENT(SphereCollider);

Collider::Shape SphereCollider::MakeShape() const {
    const Vector3 middle = GetNode()->TransformPoint(Center());
    const Vector3 scale = glm::abs(GetNode()->LossyScale());
    // A sphere is a capsule of no length. It stays round under uneven scale by taking the largest
    // one: radius 0.5 at scale 1, 3, 2 becomes 1.5.
    return Capsule{middle, middle, m_Radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}
NEROVA_COMPONENT(CapsuleCollider);

Collider::Shape CapsuleCollider::MakeShape() const {
    const int along = Clamp(m_Direction, 0, 2);
    const Vector3 scale = glm::abs(GetNode()->LossyScale());
    // The remainders pick the two axes across the capsule: for direction 1 they are 2 and 0, so z
    // and x.
    const float worldRadius = m_Radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vector3 reach{0};
    // The height includes the round ends, so the radius comes off: height 2 and radius 0.5 at
    // scale 1, 3, 1 reach 3 - 0.5 = 2.5 from the middle. A capsule shorter than its own width
    // becomes a sphere.
    reach[along] = std::max(m_Height * scale[along] / 2 - worldRadius, 0.0f);
    reach = GetNode()->TransformDirection(reach);
    const Vector3 middle = GetNode()->TransformPoint(Center());
    return Capsule{middle - reach, middle + reach, worldRadius};
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Field("sharedMesh", &MeshCollider::m_Mesh);
}
NEROVA_COMPONENT(MeshCollider);

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    ForgetShape();
}

Collider::Shape MeshCollider::MakeShape() const {
    const Handle<MeshRenderer> shown = GetComponent<MeshRenderer>();
    // The collider's own mesh wins over the one that the renderer shows. With neither, the shape
    // is a tree without triangles.
    const Ref<Mesh> mesh = m_Mesh || !shown ? m_Mesh : shown->mesh;
    if (!mesh) return TriangleTree({});
    const Geometry& geometry = mesh->GetGeometry();
    std::vector<Triangle> triangles(geometry.TriangleCount());
    for (std::size_t i = 0; i < geometry.indices.size(); ++i) {
        // Three indices in a row make a triangle: index 7 is corner 1 of triangle 2. The centre is
        // added before the transform, so it turns and scales with the node.
        triangles[i / 3][i % 3] = GetNode()->TransformPoint(geometry.vertices[geometry.indices[i]].position + Center());
    }
    return TriangleTree(std::move(triangles));
}

NEROVA_DESCRIBE(Rigidbody, FIELDS(useGravity, isKinematic));
NEROVA_COMPONENT(Rigidbody);

}  // namespace Platform
