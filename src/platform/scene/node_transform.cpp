#include "platform/scene/node.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Platform {
namespace {

bool IsNegativeZero(float value) {
    return value == 0 && std::signbit(value);
}

// Turning by a rotation of w 1 and zero axis adds only zeros to each part, so a finite part keeps its bits unless it is
// a zero of negative sign, which the sum may make positive. Where it keeps them, the turn can be left out.
bool KeepsTheBits(const Quaternion& rotation, const Vector3& parts) {
    if (rotation.w != 1 || rotation.x != 0 || rotation.y != 0 || rotation.z != 0) return false;
    return std::ranges::none_of(std::array{parts.x, parts.y, parts.z},
                                [](float part) { return !std::isfinite(part) || IsNegativeZero(part); });
}

bool KeepsTheBits(const Quaternion& rotation, const Quaternion& turned) {
    return KeepsTheBits(rotation, Vector3(turned.x, turned.y, turned.z)) && std::isfinite(turned.w) &&
           !IsNegativeZero(turned.w);
}

}  // namespace

void Node::SetLocalPosition(const Vector3& position) {
    if (std::exchange(m_Position, position) != m_Position) MarkMoved();
}

void Node::SetLocalRotation(const Quaternion& rotation) {
    if (std::exchange(m_Rotation, glm::normalize(rotation)) != m_Rotation) MarkMoved();
}

void Node::SetLocalScale(const Vector3& scale) {
    if (std::exchange(m_Scale, scale) != m_Scale) MarkMoved();
}

// Everything below a moved node is marked too, so a marked node ends the walk.
void Node::MarkMoved() {
    if (std::exchange(m_HasMoved, true)) return;
    for (INodeWatcher* watcher : m_Watchers) watcher->OnNodeChanged();
    for (const auto& child : m_Children) child->MarkMoved();
}

const Matrix4& Node::LocalToWorld() const {
    if (m_HasMoved) {
        Matrix4 local = glm::mat4_cast(m_Rotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= m_Scale[axis];
        local[3] = Vector4(m_Position, 1);
        m_LocalToWorld = local;
        m_WorldRotation = m_Rotation;
        m_LossyScale = m_Scale;
        if (m_Parent) {
            m_LocalToWorld = m_Parent->LocalToWorld() * local;
            m_WorldRotation = m_Parent->m_WorldRotation * m_Rotation;
            m_LossyScale = m_Parent->m_LossyScale * m_Scale;
        }
        m_HasMoved = false;
        ++m_TransformVersion;
    }
    return m_LocalToWorld;
}

uint32_t Node::TransformVersion() const {
    LocalToWorld();
    return m_TransformVersion;
}

void Node::SetPosition(const Vector3& position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

// A node that has moved is often read for its rotation alone, before anything needs its matrix, so the rotation is
// worked out without the matrix and not kept: the same product as LocalToWorld's.
Quaternion Node::Rotation() const {
    if (!m_HasMoved) return m_WorldRotation;
    return m_Parent ? m_Parent->Rotation() * m_Rotation : m_Rotation;
}

void Node::SetRotation(const Quaternion& rotation) {
    if (!m_Parent) return SetLocalRotation(rotation);
    const Quaternion parent = m_Parent->Rotation();
    SetLocalRotation(KeepsTheBits(parent, rotation) ? rotation : glm::inverse(parent) * rotation);
}

Vector3 Node::LossyScale() const {
    LocalToWorld();
    return m_LossyScale;
}

void Node::LookAt(const Vector3& target, const Vector3& up) {
    if (target != Position()) SetRotation(LookRotation(target - Position(), up));
}

void Node::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion turn = AngleAxis(angle, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

// Undone level by level rather than through the inverse matrix, which a scale of zero would fill with NaN.
Vector3 Node::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    const Vector3 offset = inParent - m_Position;
    Vector3 local = KeepsTheBits(m_Rotation, offset) ? offset : glm::conjugate(m_Rotation) * offset;
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by 1 keeps the bits.
        if (m_Scale[axis] != 1) local[axis] = m_Scale[axis] == 0 ? 0 : local[axis] / m_Scale[axis];
    }
    return local;
}

}  // namespace Platform
