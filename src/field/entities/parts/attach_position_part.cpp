/*
 * Turns a position, by way of its table row, or a bone name into a node of the body.
 */
#include "field/entities/parts/attach_position_part.h"

#include "data/tables/position_define_table.h"
#include "framework/core/framework.h"

namespace Game {

void EntityAttachPositionPart::Startup(const Handle<ObjectEntity>& entity, int positionDefineID) {
    EntityPart::Startup(entity);
    positionDefineData = Framework::GetTable<PositionDefineTable>()->GetData(positionDefineID);
}

void EntityAttachPositionPart::Initialize() {
    bodyMeshPart = owner->GetPart<EntitySkinnedBodyMeshPart, EntityBodyMeshPart>();
}

Handle<Node> EntityAttachPositionPart::Get(ePosition position) {
    // A missing row, or a position for which it names no bone, gives null without a warning.
    const auto boneName = positionDefineData ? positionDefineData->Get(position) : std::nullopt;
    return boneName ? Get(*boneName) : nullptr;
}

Handle<Node> EntityAttachPositionPart::Get(const std::string& boneName) {
    // The body part may not have been there yet in Initialize, so the search is repeated until it
    // succeeds.
    if (!bodyMeshPart) bodyMeshPart = owner->GetPart<EntitySkinnedBodyMeshPart, EntityBodyMeshPart>();
    if (!bodyMeshPart) return nullptr;
    const Handle<Node> bone = bodyMeshPart->FindBone(boneName);
    if (!bone) Logger::Warning("{0} has no bone \"{1}\"", owner->Name(), boneName);
    return bone;
}

}  // namespace Game
