// Small components of effect and scenery templates: a billboard, a texture scroller, a fog setter for materials, a
// sorting-order setter and a particle scaler that does nothing.
#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "framework/core/event_data.h"
#include "framework/core/object.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace Platform {
class Animator;
class Camera;
class Material;
class Renderer;
}  // namespace Platform

namespace Game {

// Turns an object towards the camera, whole or about one axis. It starts switched off.
class BillboardObject : public Component {
public:
    NEROVA_NESTED_ENUM(BillboardState, None, LookX, LookY, LookZ);

    static void Describe(Type<BillboardObject>& type);

    // Follows the camera of a normal or free view.
    void OnChangeCamera(const Ref<EventData>& data);

    Handle<Camera> Camera;
    bool Active = true;
    bool AutoInitCamera = true;
    bool isPerspective = false;
    BillboardState state = BillboardState::None;
    Handle<Node> t;
    Handle<Node> camT;
    Handle<Node> contT;

protected:
    void OnCreate() override;
    void Update() override;
};

// Moves the texture of its renderer; x wraps, y does not.
class UVScroll : public Component {
public:
    static void Describe(Type<UVScroll>& type);

    Vector2 speed{0.1f, 0};
    Ref<Material> mainmaterial;

protected:
    void OnCreate() override;
    void Update() override;
};

// Gives the fog of the water to materials that have its properties.
class MaterialPropertyChanger : public Component {
public:
    static void Describe(Type<MaterialPropertyChanger>& type);

    std::vector<Ref<Material>> materials;
    float fogStart = 0;
    float fogEnd = 0;
    float fogDensity = 0;
    float fogYStartPos = 0;
    float fogHeight = 0;
    Color fogColor{1, 1, 1, 1};

    static constexpr const char* FogStart = "_FogStart";
    static constexpr const char* FogEnd = "_FogEnd";
    static constexpr const char* FogDensity = "_FogDensity";
    static constexpr const char* FogColor = "_FogColor";
    static constexpr const char* FogYStartPos = "_FogYStartPos";
    static constexpr const char* FogHeight = "_FogHeight";

protected:
    void Update() override;
};

class SortingOrderChanger : public Component {
public:
    static void Describe(Type<SortingOrderChanger>& type);

    // Nothing without a target.
    void SetOrder(int order);

    Handle<Renderer> target;
    int sortingOrder = 0;
};

// Plays its animator at a random speed.
class RandomAniCycleSpeed : public Component {
public:
    static void Describe(Type<RandomAniCycleSpeed>& type);

    Handle<Animator> anim;
    float cycleoffset = 0;
    float randomspeed = 1;

protected:
    void OnCreate() override;
    void OnStart() override;
};

// Fades the rim light of its renderer away between 3.5 and 4.5 seconds after the game started.
class anim : public Component {
public:
    static void Describe(Type<anim>& type);

    float DEFAULT_POWER = 0.8f;
    float MIN_TIME = 3.5f;
    float MAX_TIME = 4.5f;
    MaterialPropertyBlock prop_;
    float default_ = 0;
    float a_ = 0;

protected:
    void OnStart() override;
    void Update() override;
};

// Marks an object for gravity; it does nothing itself.
class GravityController : public Component {
public:
    static void Describe(Type<GravityController>&) {}
};

class particleScaler : public Component {
public:
    static void Describe(Type<particleScaler>&) {}
};

}  // namespace Game
