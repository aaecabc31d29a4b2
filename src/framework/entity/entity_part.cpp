/*
 * Drives parts through initialisation, recycling, reset and clearing in the order they were added.
 * Each walk uses a copy of the list, so adding a part meanwhile does not upset the loop.
 */
#include "framework/entity/entity_part.h"

namespace NN {

// Startup must come first, because the event takes its owner from the part here.
void EntityPart::Initialize() {
    isDoneInitialize = true;
    basePartEvent = _CreateEvent();
    if (basePartEvent) basePartEvent->Startup(owner);
}

void EntityPart::PostInitialize() {
    isDonePostInitialize = true;
    _AddEventListener();
}

// The hooks run before the switch, so IsEnabled() still gives the old state inside them.
void EntityPart::SetEnablePart(bool enable, const Handle<EntityPart>& accessor) {
    if (IsEnabled() == enable) return;
    if (enable) {
        _OnPreEnable();
    } else {
        _OnPreDisable();
    }
    SetEnabled(enable);
}

// Files the part under its runtime class, even when the handle names a base.
void EntityPartManager::AddPart(const Handle<EntityPart>& part) {
    const EntityPart& object = *part;
    AddPart(part, typeid(object));
}

void EntityPartManager::AddPart(const Handle<EntityPart>& part, std::type_index type) {
    partContainer.Add(type, part);
    oderPartContainer.push_back(part);
}

void EntityPartManager::InitializePartAll() {
    for (const auto& part : Parts()) part->Initialize();
    for (const auto& part : Parts()) part->PostInitialize();
}

void EntityPartManager::InitializeRecycle() {
    for (const auto& part : Parts()) part->InitializeRecycle();
}

void EntityPartManager::Reset() {
    for (const auto& part : Parts()) part->Reset();
}

void EntityPartManager::Clear(bool isRecycle) {
    for (const auto& part : Parts()) part->Clear(isRecycle);
}

}  // namespace NN
