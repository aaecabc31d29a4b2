/*
 * Builds an entity from its startup data and readies it again for a new model or on being shown.
 * Initialize sets the model and partMgr before the builder runs, since the builder makes parts
 * through partMgr.
 */
#include "framework/entity/object_entity.h"

#include "framework/entity/entity_command.h"

namespace NN {

void ObjectEntity::Initialize() {
    entityModel = startupData.entityModel;
    partMgr = _CreatePartManager();
    _BuildEntityPart(partMgr);
    _PreCachePart();
    partMgr->InitializePartAll();
    _OnPostInitialize();
}

Handle<EntityPartManager> ObjectEntity::_CreatePartManager() {
    const auto manager = GO::MakeSceneNode<EntityPartManager>(GetNode());
    manager->Startup(this);
    return manager;
}

void ObjectEntity::_BuildEntityPart(const Handle<EntityPartManager>& manager) {
    startupData.builder->BuildEntityPart(this, manager);
}

// The model is replaced before the parts recycle, because they read it through their owner.
void ObjectEntity::InitializeRecycle(const Ref<EntityModel>& model) {
    entityModel = startupData.entityModel = model;
    _DoRecycle();
    _DoRecyclePart();
}

// A call that changes nothing returns early, so showing a visible entity does not recycle its
// parts again.
void ObjectEntity::SetActiveChange(bool state) {
    if (GetNode()->IsActiveSelf() == state) return;
    GetNode()->SetActive(state);
    if (!state) return _RemoveEventListener();
    _DoRecycle();
    _DoRecyclePart();
}

void ObjectEntity::DispatchCommand(const Ref<EntityCmd>& cmd) {
    if (cmdDispatcher) cmdDispatcher->Dispatch(cmd);
}

}  // namespace NN
