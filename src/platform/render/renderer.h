// The components that show something in 3D: a model, a picture, a trail. Particles are in particle_system.h.
#pragma once

#include <deque>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Platform {

class RenderQueue;

class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);
    // In the order in which they were enabled.
    static const std::vector<Renderer*>& AllEnabled();

    // Never empty: a renderer that was given no material gets a plain one of its own.
    const Ref<Material>& SharedMaterial();
    void SetSharedMaterial(Ref<Material> material);
    // The renderer's own material. The first call copies the shared one.
    const Ref<Material>& GetMaterial();

    const MaterialPropertyBlock& PropertyBlock() const { return m_Block; }
    // An empty block gives every property back to the material.
    void SetPropertyBlock(MaterialPropertyBlock block) { m_Block = std::move(block); }

    // Adds what the renderer shows to the queue. Only drawing calls it.
    virtual void Submit(RenderQueue& queue) = 0;

    // Lower layers, then lower orders, are drawn first. Solid models hide each other by depth alone.
    int sortingLayerID = 0;
    int sortingOrder = 0;
    Color color;

protected:
    void OnEnable() override;
    void OnDisable() override;

    float FloatProperty(std::string_view name, float fallback) const;
    // `color`, multiplied by the colours and the opacity that the properties give.
    Color Tint() const;

private:
    Ref<Material> m_Material;
    bool m_OwnsMaterial = false;
    MaterialPropertyBlock m_Block;
};

// Shows a model. Its tail, wings and leaves move by themselves; there are no bones.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    Bounds WorldBounds() const;
    void Submit(RenderQueue& queue) override;

    Ref<Mesh> mesh;
    // How fast the model swims, where 1 is its own pace.
    float motionSpeed = 1;

private:
    float AdvanceBeat();

    std::optional<double> m_BeatTime;
    double m_Beat = 0;
};

// Shows a picture in its node's x-y plane, a hundred pixels to the unit.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    void Submit(RenderQueue& queue) override;

    Ref<Sprite> sprite;
    bool facesCamera = false;
};

// Leaves a fading streak of light behind its node.
class TrailRenderer : public Renderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    void Clear() { m_Points.clear(); }
    void Submit(RenderQueue& queue) override;

    float time = 0.3f;  // seconds until a point has faded
    float width = 1;    // in the node's units

private:
    struct Point {
        Vector3 position;
        float time;
    };

    void OnDisable() override;

    std::deque<Point> m_Points;
};

}  // namespace Platform
