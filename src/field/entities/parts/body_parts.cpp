/*
 * Each part fetches what it needs from its owner while it is being initialized. The skin part asks
 * for its body mesh only in PostInitialize, from what Initialize found.
 */
#include "field/entities/parts/body_parts.h"

#include "field/entities/parts/effect_part.h"
#include "framework/entity/entity_body_mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace Game {

void ActorColliderPart::Initialize() {
    EntityColliderPart::Initialize();
    owner = EntityPart::owner.As<ActorEntity>();
}

void ActorColliderPart::ControllCollider(bool active) {
    if (const auto box = MyCollider()) box->SetEnabled(active);
}

void ActorShaderPart::Initialize() {
    ActorPart::Initialize();
    effectPart = owner->GetPart<EntityEffectPart>();
    _UpdateResource();
}

// The two lists run in parallel, so an index means the same renderer in both. Run this after a
// change of body, but not while materials are swapped, or the swapped ones would be remembered as
// the originals.
void ActorShaderPart::_UpdateResource() {
    shaderRendererList.clear();
    materialList.clear();
    for (const auto& renderer : owner->GetComponentsInChildren<Renderer>()) {
        shaderRendererList.push_back(renderer);
        materialList.push_back(renderer->SharedMaterial());
    }
}

void ActorShaderPart::RevertMaterial() {
    for (size_t i = 0; i < shaderRendererList.size() && i < materialList.size(); ++i) {
        // A renderer may have gone with an old body since the list was made.
        if (shaderRendererList[i]) shaderRendererList[i]->SetSharedMaterial(materialList[i]);
    }
}

void ActorSkinPart::Initialize() {
    ActorPart::Initialize();
    const auto model = owner->GetModel();
    skinModelMgr = model ? model->skinModelMgr : nullptr;
    bodyMeshPart = owner->GetPart<EntityBodyMeshPart>();
}

void ActorSkinPart::PostInitialize() {
    ActorPart::PostInitialize();
    _SetupCurrentSkin();
}

void ActorSkinPart::_SetupCurrentSkin() {
    // An actor without a model has no skin manager, so no body is made for it.
    if (bodyMeshPart && skinModelMgr) bodyMeshPart->CreateBodyMesh(skinModelMgr->baseModelResourceFullPath());
}

void ActorAnimatorPart::PostInitialize() {
    EntityUnitedAnimatorPart::PostInitialize();
    actor = EntityPart::owner.As<ActorEntity>();
    // A building's clips would move it by root motion; the engine's animator has none, so a building stands still
    // as it is.
}

void ActorMovePart::Initialize() {
    ActorPart::Initialize();
    actor = owner;
}

}  // namespace Game
