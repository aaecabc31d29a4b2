// The shapes that casts hit and triggers notice. Nothing here moves anything.
#pragma once

#include <optional>
#include <variant>

#include "platform/physics/intersections.h"
#include "platform/scene/component.h"

namespace Platform {

class Mesh;

class Collider : public Component, private INodeWatcher {
public:
    static void Describe(Type<Collider>& type);

    Bounds WorldBounds();

    // The shape's fields have setters, so that the physics world hears of every change.
    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center) { ChangeShape(m_Center, center); }

    // A trigger reports the colliders that enter and leave it. Casts hit it like any other.
    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool isTrigger);

protected:
    using Shape = std::variant<OrientedBox, Capsule, TriangleTree>;

    void OnEnable() override;
    void OnDisable() override;

    // Differs whenever one of the subclass's measures does.
    virtual Vector3 Measures() const = 0;
    virtual Shape MakeShape() const = 0;
    void ForgetShape();
    template <class V>
    void ChangeShape(V& field, const V& value) {
        if (field == value) return;
        field = value;
        OnNodeChanged();
    }

private:
    friend class PhysicsWorld;

    // Where the physics world's index keeps the collider: in a range of squares of a layer, among the layer's wide
    // ones, or apart from the layers.
    struct Place {
        enum Kind : uint8_t { kNowhere, kCells, kWide, kApart };

        bool operator==(const Place&) const = default;

        Kind kind = kNowhere;
        int layer = 0;
        int lowX = 0;
        int lowZ = 0;
        int highX = -1;
        int highZ = -1;
    };

    void OnNodeChanged() override;
    // In the world; made again only after a change.
    const Shape& CurrentShape();

    Vector3 m_Center{0};
    bool m_IsTrigger = false;
    std::optional<Shape> m_Shape;
    std::tuple<uint32_t, Vector3, Vector3> m_ShapeMadeFrom;
    Vector3 m_Low;
    Vector3 m_High;
    bool m_NeedsTriggerTest = false;
    // The physics world's own bookkeeping.
    bool m_IsInWorld = false;
    // The physics world's list of those out of place that holds it, if any.
    int m_OutOfPlaceIn = -1;
    Place m_Place;
    // Where the layer's index keeps the collider's box, while it is filed in squares.
    uint32_t m_Entry = 0;
    uint64_t m_AddedAs = 0;
    uint32_t m_SeenInCast = 0;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    const Vector3& Size() const { return m_Size; }
    void SetSize(const Vector3& size) { ChangeShape(m_Size, size); }

private:
    Vector3 Measures() const override { return m_Size; }
    Shape MakeShape() const override;

    Vector3 m_Size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { ChangeShape(m_Radius, radius); }

private:
    Vector3 Measures() const override { return Vector3(m_Radius); }
    Shape MakeShape() const override;

    float m_Radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { ChangeShape(m_Radius, radius); }
    // From tip to tip.
    float Height() const { return m_Height; }
    void SetHeight(float height) { ChangeShape(m_Height, height); }
    // The axis: 0 is x, 1 is y, 2 is z.
    int Direction() const { return m_Direction; }
    void SetDirection(int direction) { ChangeShape(m_Direction, direction); }

private:
    Vector3 Measures() const override { return {m_Radius, m_Height, m_Direction}; }
    Shape MakeShape() const override;

    float m_Radius = 0.5f;
    float m_Height = 2;
    int m_Direction = 1;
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
