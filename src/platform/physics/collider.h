// The shapes that casts hit and triggers notice. Nothing here moves anything.
#pragma once

#include <optional>
#include <variant>

#include "platform/physics/intersections.h"
#include "platform/scene/component.h"

namespace Platform {

class Mesh;

class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Bounds WorldBounds();

    Vector3 center;
    // A trigger reports the colliders that enter and leave it. Casts hit it like any other.
    bool isTrigger = false;

protected:
    using Shape = std::variant<OrientedBox, Capsule, TriangleTree>;

    void OnEnable() override;
    void OnDisable() override;

    // Differs whenever one of the subclass's measures does.
    virtual Vector3 Measures() const = 0;
    virtual Shape MakeShape() const = 0;
    void ForgetShape() { m_Shape.reset(); }

private:
    friend class PhysicsWorld;

    // In the world; made again only after a change.
    const Shape& CurrentShape();

    std::optional<Shape> m_Shape;
    std::tuple<uint32_t, Vector3, Vector3> m_ShapeMadeFrom;
    Vector3 m_Low;
    Vector3 m_High;
    bool m_NeedsTriggerTest = true;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vector3 size{1};

private:
    Vector3 Measures() const override { return size; }
    Shape MakeShape() const override;
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float radius = 0.5f;

private:
    Vector3 Measures() const override { return Vector3(radius); }
    Shape MakeShape() const override;
};

class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float radius = 0.5f;
    float height = 2;   // from tip to tip
    int direction = 1;  // the axis: 0 is x, 1 is y, 2 is z

private:
    Vector3 Measures() const override { return {radius, height, direction}; }
    Shape MakeShape() const override;
};

// The triangles of a model that seldom moves, such as the terrain. It stops casts and takes no part in triggers.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    // Without one, the model that the node shows is used.
    const Ref<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(Ref<Mesh> mesh);

private:
    Vector3 Measures() const override { return {}; }
    Shape MakeShape() const override;

    Ref<Mesh> m_Mesh;
};

// A component that implements this hears when a collider on its node starts or stops touching another one, where
// at least one of the two is a trigger. A collider that is disabled or destroyed leaves without a word.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(const Handle<Collider>& other) {}
    virtual void OnTriggerExit(const Handle<Collider>& other) {}

protected:
    ~ITriggerListener() = default;
};

// Keeps the settings of a body for the code that reads them back; there are no forces.
class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    int constraints = 0;
};

}  // namespace Platform
