#include "platform/scene/node.h"

namespace Platform {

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

Quaternion Node::Rotation() const {
    LocalToWorld();
    return m_WorldRotation;
}

void Node::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(m_Parent ? glm::inverse(m_Parent->Rotation()) * rotation : rotation);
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
    Vector3 local = glm::conjugate(m_Rotation) * (inParent - m_Position);
    for (int axis = 0; axis < 3; ++axis) local[axis] = m_Scale[axis] == 0 ? 0 : local[axis] / m_Scale[axis];
    return local;
}

}  // namespace Platform
