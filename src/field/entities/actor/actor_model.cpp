/*
 * Prepares an actor's model in two steps: Startup stores the data, and Initialize then builds the
 * skin and body mesh models from it.
 */
#include "field/entities/actor/actor_model.h"

namespace Game {

void ActorSkinModelMgr::Startup(const std::string& resourceName, const std::string& rootPath) {
    resName = resourceName;
    resourceRootPath = rootPath;
    skinQulity = Actor::eSkinQuality::Normal;
}

void ActorModel::Startup(EntityUID entityUID, Ref<ActorData> data) {
    EntityModel::Startup(entityUID);
    actorData = std::move(data);
    // A caller that wants a friend's field must set this after Startup, which clears it.
    isFriendField = false;
}

void ActorModel::Initialize() {
    EntityModel::Initialize();
    // The path has to be made first, because the skin model takes a copy of it.
    resourceRootPath = _MakeResourceRootPath();
    _InitializeSkinModel();
    _InitializeBodyMeshModel();
}

void ActorModel::_InitializeSkinModel() {
    skinModelMgr = MakeSubModel<ActorSkinModelMgr>();
    skinModelMgr->Startup(actorData->resName, resourceRootPath);
    skinModelMgr->Initialize();
}

void ActorModel::_InitializeBodyMeshModel() {
    bodyMesh = MakeSubModel<BodyMeshModel>();
    bodyMesh->Startup();
    bodyMesh->Initialize();
}

}  // namespace Game
