#include "framework/entity/entity_body_mesh.h"

#include "framework/entity/entity_animator.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace NN {
namespace {

constexpr int kDefaultSortingLayer = 0;

Handle<Animator> AnimatorOf(const Node& body) {
    const auto pointer = body.GetComponent<EntityAnimator>();
    return pointer && pointer->animator ? pointer->animator : body.GetComponent<Animator>();
}

// At once, so that the same call does not find it again.
template <class T>
void DestroyNow(const Handle<T>& component) {
    if (component) component.template As<Component>()->DestroyImmediate();
}

}  // namespace

NEROVA_DESCRIBE(EntityAnimator, FIELDS(animator));
NEROVA_COMPONENT(EntityAnimator);

void EntityBodyMeshPart::Startup(const Handle<ObjectEntity>& entity, Ref<BodyMeshModel> model, bool loadBodyMesh) {
    EntityPart::Startup(entity);
    meshModel = std::move(model);
    isLoadBodyMesh = loadBodyMesh;
}

// The framework cannot name the game's skin manager, so the entity's model gives the bundle, root path and name that
// the manager would.
void EntityBodyMeshPart::Initialize() {
    EntityPart::Initialize();
    if (!isLoadBodyMesh) return;
    const Ref<IBodyModel> model = BodyModel();
    if (model->bundleName().empty()) {
        _CreateBodyMesh(model->ResourceRootPath() + model->ResName());
    } else {
        _CreateBodyMesh(model->bundleName(), model->ResName());
    }
}

void EntityBodyMeshPart::CreateBodyMesh(const std::string& resourceFullPath) {
    meshModel->resourceFullPath = resourceFullPath;
    _CreateBodyMesh(resourceFullPath);
}

void EntityBodyMeshPart::SetRendererSortLayer(int layerID, int order) {
    for (const auto& renderer : owner->GetComponentsInChildren<Renderer>()) {
        renderer->sortingLayerID = layerID;
        renderer->sortingOrder = order;
    }
}

void EntityBodyMeshPart::SetRendererSortLayer(const std::string& layerName, int order) {
    // The engine names no sorting layer but the default one, which is also what an unknown name stands for.
    SetRendererSortLayer(kDefaultSortingLayer, order);
}

bool EntitySkinnedBodyMeshPart::IsLandmark() const {
    return owner->entityType() == EntityKind::kBuilding && BodyModel()->IsLandmark();
}

void EntitySkinnedBodyMeshPart::_CreateBodyMesh(const std::string& path) {
    resourcePath = path;
    if (IsLandmark()) return FitBody(GetNode(), true);
    FitBody(GO::MakeSceneNodeFromTemplate(path, true), false);
}

void EntitySkinnedBodyMeshPart::_CreateBodyMesh(const std::string& bundleName, const std::string& fileName) {
    if (IsLandmark()) return FitBody(GetNode(), true);
    const bool keepsAnimator = EntityKind::AnimatesOnItsBody(owner->entityType());
    FitBody(GO::MakeSceneNodeFromAssetBundle(bundleName, fileName, true), keepsAnimator);
}

void EntitySkinnedBodyMeshPart::FitBody(const Handle<Node>& body, bool keepsAnimator) {
    bodyGO = body;
    if (!body) return;
    if (body != GetNode()) GO::SetParent(body, owner->GetNode());

    const int entityType = owner->entityType();
    if (entityType == EntityKind::kCinematic) {
        cinematicChildTemplate = body;
    } else {
        if (entityType == EntityKind::kBuilding && BodyModel()->IsCrop()) body->SetName("Crop");
        PlaceAnimator(keepsAnimator);
    }
    if (const auto animatorPart = owner->GetPart<EntityAnimatorPart>()) {
        animatorPart->coralFactoryEffectController = body->GetComponent<ICoralFactoryEffectController>();
    }
    MoveStructureObject();
    MoveColliders();
    if (entityType == EntityKind::kFishSchoolZone) MoveToEntity<ISchoolController>();
    RotateBodyMesh(Vector3(0, owner->entityModel->rotY, 0));
}

void EntitySkinnedBodyMeshPart::PlaceAnimator(bool staysOnBody) {
    Handle<Animator> animator = AnimatorOf(*bodyGO);
    if (!animator) return;
    if (!staysOnBody) {
        const Handle<Animator> bodyAnimator = std::exchange(animator, owner->GetNode()->GetOrAddComponent<Animator>());
        // The engine's animators have no avatar and no root motion, so the controller is all there is to move.
        animator->SetController(bodyAnimator->Controller());
        DestroyNow(bodyAnimator);
        if (const auto found = Receiver()) found->SearchProcessTarget();
    }
    if (const auto animatorPart = owner->GetPart<EntityAnimatorPart>()) animatorPart->animator = animator;
    animator->Rebind();
}

void EntitySkinnedBodyMeshPart::MoveStructureObject() {
    // A body that is the entity's own node already has its marker where it belongs; taking the entity's markers away
    // first would take that one too.
    if (!bodyGO->GetComponent<IStructureObject>()) return;
    for (const auto& old : owner->GetNode()->GetComponents<IStructureObject>()) DestroyNow(old);
    MoveToEntity<IStructureObject>();
}

void EntitySkinnedBodyMeshPart::MoveColliders() {
    // A body that is the entity's own node keeps its colliders where they are. So does a landmark: its entity's node is
    // the model that stands on its map node, whose box collider is what a tap finds, and the part's node that serves
    // as its body brings none.
    if (bodyGO == owner->GetNode() || IsLandmark()) return;
    DestroyNow(owner->GetComponent<BoxCollider>());
    if (const auto bodyBox = bodyGO->GetComponent<BoxCollider>()) {
        const auto box = owner->GetNode()->AddComponent<BoxCollider>();
        box->SetSize(bodyBox->Size());
        box->SetCenter(bodyBox->Center());
        DestroyNow(bodyBox);
    }
    const int type = owner->entityType();
    if (type != EntityKind::kFish && type != EntityKind::kStone && type != EntityKind::kBuilding) return;
    MoveToEntity<CapsuleCollider>();
    MoveToEntity<SphereCollider>();
}

template <class T>
void EntitySkinnedBodyMeshPart::MoveToEntity() {
    for (const Handle<T>& component : bodyGO->GetComponents<T>()) {
        GO::CopyComponent(owner->GetNode(), component);
        DestroyNow(component);
    }
}

void EntitySkinnedBodyMeshPart::ResetActorSkin(const std::string& resourceName) {
    const Ref<IBodyModel> model = BodyModel();
    if (!model->bundleName().empty()) return ResetActorSkin(model->bundleName(), resourceName);
    const std::string path = model->ResourceRootPath() + resourceName;
    // The receiver's targets are cleared only when the body goes: only a new body searches them again, so a skin that
    // stays would be left with none.
    if (path == resourcePath) return;
    RemoveBody();
    _CreateBodyMesh(path);
    AnnounceSkin();
}

void EntitySkinnedBodyMeshPart::ResetActorSkin(const std::string& bundleName, const std::string& fileName) {
    RemoveBody();
    _CreateBodyMesh(bundleName, fileName);
    AnnounceSkin();
}

void EntitySkinnedBodyMeshPart::RemoveBody() {
    if (const auto found = Receiver()) found->ClearProcessTarget();
    // A landmark's body is the node that carries all the entity's parts.
    if (bodyGO && bodyGO != GetNode()) bodyGO->DestroyImmediate();
}

Handle<AnimationEventReceiver> EntitySkinnedBodyMeshPart::Receiver() {
    if (!receiver) receiver = owner->GetComponent<AnimationEventReceiver>();
    return receiver;
}

void EntitySkinnedBodyMeshPart::AnnounceSkin() {
    if (const auto part = owner->partMgr->SearchPart<IBodyResourcePart>()) part->UpdateResource();
}

Handle<Node> EntitySkinnedBodyMeshPart::FindBone(const std::string& boneName) {
    if (Handle<Node> cached = cachedBones.Find(boneName)) return cached;
    Handle<Node> bone = GO::FindSceneNodeByName(owner->GetNode(), boneName);
    if (bone) cachedBones.Set(boneName, bone);
    return bone;
}

Quaternion EntitySkinnedBodyMeshPart::RotateBodyMesh(const Quaternion& rotation) {
    bodyGO->SetRotation(bodyGO->Rotation() * rotation);
    return bodyGO->Rotation();
}

void EntityStaticBodyMeshPart::_CreateBodyMesh(const std::string& path) {
    Attach(GO::MakeSceneNodeFromTemplate(meshModel->resourceFullPath, false));
}

void EntityStaticBodyMeshPart::_CreateBodyMesh(const std::string& bundleName, const std::string& fileName) {
    Attach(GO::MakeSceneNodeFromAssetBundle(bundleName, fileName, false));
}

void EntityStaticBodyMeshPart::Attach(const Handle<Node>& body) {
    bodyMesh = body;
    if (!body) return;
    GO::SetParent(body, owner->GetNode());
    body->SetActive(true);
}

}  // namespace NN
