// The parts that give an entity its visible body. The entity's model must be an IBodyModel.
#pragma once

#include <string>
#include <vector>

#include "framework/entity/body_contracts.h"
#include "framework/entity/entity_animator.h"
#include "framework/entity/object_entity.h"

namespace Platform {
class Animator;
}

namespace NN {

class MeshModel : public DataModelBase {
public:
    void Startup(std::string path = "") { resourceFullPath = std::move(path); }

    std::string resourceFullPath;
};

class BodyMeshModel : public MeshModel {};

// On the root of a body whose animator sits further down.
class EntityAnimator : public Component {
public:
    static void Describe(Type<EntityAnimator>& type);

    Handle<Animator> animator;
};

class EntityBodyMeshPart : public EntityPart {
public:
    // With `loadBodyMesh` Initialize makes the body that the model names; without, CreateBodyMesh does so later.
    void Startup(const Handle<ObjectEntity>& entity, Ref<BodyMeshModel> model, bool loadBodyMesh);
    void Initialize() override;
    void CreateBodyMesh(const std::string& resourceFullPath);

    virtual void ResetActorSkin(const std::string& resourceName) {}
    virtual void ResetActorSkin(const std::string& bundleName, const std::string& fileName) {}

    // For every renderer of the entity.
    void SetRendererSortLayer(int layerID, int order);
    void SetRendererSortLayer(const std::string& layerName, int order);

    Ref<BodyMeshModel> meshModel;
    bool isLoadBodyMesh = false;

protected:
    virtual void _CreateBodyMesh(const std::string& path) = 0;
    virtual void _CreateBodyMesh(const std::string& bundleName, const std::string& fileName) = 0;

    Ref<IBodyModel> BodyModel() const { return owner->entityModel.As<IBodyModel>(); }
};

// Hangs the body under the entity and moves its animator, colliders and markers to the entity's own node, where they
// outlast a change of skin. A track of such an animator must therefore name the node that it moves.
class EntitySkinnedBodyMeshPart : public EntityBodyMeshPart {
public:
    // A body from a path is left alone when it is the one asked for; one from a bundle is always made anew.
    void ResetActorSkin(const std::string& resourceName) override;
    void ResetActorSkin(const std::string& bundleName, const std::string& fileName) override;

    // The first node of that name anywhere in the entity.
    Handle<Node> FindBone(const std::string& boneName);
    // Sets the body's rotation in the world.
    void RotateBodyMesh(const Vector3& eulerAngles) { bodyGO->SetEulerAngles(eulerAngles); }
    // Turns the body further, and gives its new rotation.
    Quaternion RotateBodyMesh(const Quaternion& rotation);
    void Show_Mesh(bool show) { bodyGO->SetActive(show); }

    // The path of the body made from a path.
    std::string resourcePath;
    // Empty when the template was missing. A landmark's is this part's own node.
    Handle<Node> bodyGO;
    // Kept for skinned meshes that bring their own bones; nothing fills it yet.
    std::vector<Handle<Node>> includeBoneSkinnedMesh;
    // Bones found by FindBone, by name.
    MapContainer<std::string, Handle<Node>> cachedBones;
    // The body of a cinematic entity.
    Handle<Node> cinematicChildTemplate;
    // The entity's animation event receiver, found on first use.
    Handle<AnimationEventReceiver> receiver;

protected:
    void _CreateBodyMesh(const std::string& path) override;
    void _CreateBodyMesh(const std::string& bundleName, const std::string& fileName) override;

private:
    bool IsLandmark() const;
    void FitBody(const Handle<Node>& body, bool keepsAnimator);
    void PlaceAnimator(bool staysOnBody);
    void MoveStructureObject();
    void MoveColliders();
    template <class T>
    void MoveToEntity();
    void RemoveBody();
    Handle<AnimationEventReceiver> Receiver();
    void AnnounceSkin();
};

// Only makes the body and hangs it under the entity.
class EntityStaticBodyMeshPart : public EntityBodyMeshPart {
public:
    Handle<Node> bodyMesh;

protected:
    // Reads the path from the mesh model.
    void _CreateBodyMesh(const std::string& path) override;
    void _CreateBodyMesh(const std::string& bundleName, const std::string& fileName) override;

private:
    void Attach(const Handle<Node>& body);
};

}  // namespace NN
