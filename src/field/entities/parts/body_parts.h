// The small parts that look after an actor's body: its collider, its materials and its skin.
#pragma once

#include <vector>

#include "field/entities/actor/actor_part.h"
#include "framework/entity/entity_animator.h"
#include "framework/entity/entity_physics.h"

namespace Platform {
class Material;
class Renderer;
}  // namespace Platform

namespace Game {

class ActorColliderPart : public EntityColliderPart {
public:
    void Initialize() override;

    // Both are looked up each time, because a change of skin replaces them.
    Handle<SphereCollider> MainCollider() const { return EntityPart::owner->GetComponent<SphereCollider>(); }
    Handle<BoxCollider> MyCollider() const { return EntityPart::owner->GetComponent<BoxCollider>(); }

    // Switches the box, if there is one.
    void ControllCollider(bool active);
    // The colliders keep the sizes of their bodies; these change nothing.
    void SetMainColliderSize(float radius, float height, const Vector3& center) {}
    void RestoreMainColliderSize() {}

    float defaultRadius = 0;
    float defaultHeight = 0;
    Vector3 defaultCenter{0};
    Handle<ActorEntity> owner;

protected:
    void _InitMainColliderSize() {}
};

// Remembers the materials of the body, so that a subclass can swap them and put them back.
class ActorShaderPart : public ActorPart, public IBodyResourcePart {
public:
    void Initialize() override;
    void UpdateResource() final { _UpdateResource(); }
    void RevertMaterial();

    std::vector<Handle<Renderer>> shaderRendererList;
    std::vector<Ref<Material>> materialList;

protected:
    virtual void _UpdateResource();

    Handle<EntityEffectPart> effectPart;
};

// Makes the body for an actor whose body part was told not to.
class ActorSkinPart : public ActorPart {
public:
    void Initialize() override;
    void PostInitialize() override;

    Ref<ActorSkinModelMgr> skinModelMgr;
    Handle<EntityBodyMeshPart> bodyMeshPart;

private:
    void _SetupCurrentSkin();
};

class ActorAnimatorPart : public EntityUnitedAnimatorPart {
public:
    void Startup(const Handle<ObjectEntity>& entity, const Ref<ActorModel>& model) { EntityPart::Startup(entity); }
    void PostInitialize() override;

    Ref<ActorModel> actorModel;
    Handle<ActorEntity> actor;
};

class ActorMovePart : public ActorPart {
public:
    void Initialize() override;
    void Move(bool active) {}

    Handle<ActorEntity> actor;
};

}  // namespace Game
