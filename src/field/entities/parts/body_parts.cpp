#include "field/entities/parts/body_parts.h"

#include "field/entities/parts/effect_part.h"
#include "framework/entity/entity_body_mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace Game {

void ActorColliderPart::ControllCollider(bool active) {
    if (const auto box = MyCollider()) box->SetEnabled(active);
}

void ActorShaderPart::Initialize() {
    ActorPart::Initialize();
    effectPart = owner->GetPart<EntityEffectPart>();
    _UpdateResource();
}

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
        if (shaderRendererList[i]) shaderRendererList[i]->SetSharedMaterial(materialList[i]);
    }
}

void ActorSkinPart::PostInitialize() {
    ActorPart::PostInitialize();
    _SetupCurrentSkin();
}

void ActorSkinPart::_SetupCurrentSkin() {
    const auto body = owner->GetPart<EntityBodyMeshPart>();
    const auto model = owner->GetModel();
    if (body && model && model->skinModelMgr) body->CreateBodyMesh(model->skinModelMgr->BaseModelResourceFullPath());
}

}  // namespace Game
