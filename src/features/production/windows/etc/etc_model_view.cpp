#include "features/production/windows/etc/etc_model_view.h"

#include "framework/util/go.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/layers.h"
#include "platform/scene/node.h"

namespace Game {
namespace {

// The height of the middle of the model's collider, the last of a box, a sphere and a capsule that it has.
float CentreHeight(const Handle<Node>& model) {
    float centre = 0;
    if (const auto box = model->GetComponentInChildren<BoxCollider>(true)) centre = box->Center().y;
    if (const auto sphere = model->GetComponentInChildren<SphereCollider>(true)) centre = sphere->Center().y;
    if (const auto capsule = model->GetComponentInChildren<CapsuleCollider>(true)) centre = capsule->Center().y;
    return centre;
}

}  // namespace

Handle<Node> ShowEtcModel(const ETCData& etc, const Handle<Node>& modelRoot, const std::vector<float>& angles,
                          const Handle<Animator>& windowAnimator) {
    const bool isBot = etc.etcType == eEtcType::Bot;
    Handle<Node> model = GO::MakeSceneNodeFromAssetBundle(isBot ? "fish" : "structure", etc.resName, true);
    // Where the bundles are built into the game, the bodies are found by their paths.
    if (!model)
        model = GO::MakeSceneNodeFromTemplate((isBot ? "Entity/Fish/" : "Entity/Structure/") + etc.resName, true);
    if (!model) return nullptr;
    const float centre = CentreHeight(model);
    model->SetParent(modelRoot, false);
    model->SetLocalScale(Vector3(1));
    model->SetActive(true);
    model->SetLocalPosition({0, -centre, 0});
    model->SetLocalEulerAngles(
        {angles.size() > 0 ? angles[0] : 0, angles.size() > 1 ? angles[1] : 0, angles.size() > 2 ? angles[2] : 0});
    // This engine's animators drive nodes by name and carry no avatar, so the controller is all that moves across.
    if (const auto own = model->GetComponentInChildren<Animator>(true); own && windowAnimator) {
        windowAnimator->SetController(own->Controller());
        own->Destroy();
        windowAnimator->Rebind();
        windowAnimator->SetEnabled(true);
    }
    GO::SetLayer(model, Layers::NameToLayer("UI"), true);
    return model;
}

}  // namespace Game
