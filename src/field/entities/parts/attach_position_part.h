// Finds the nodes of a body that effects, HUDs and the camera aim at.
#pragma once

#include <string>

#include "data/rows/enums.h"
#include "framework/entity/entity_body_mesh.h"

namespace Game {

struct PositionDefineData;

class EntityAttachPositionPart : public EntityPart {
public:
    void Startup(const Handle<ObjectEntity>& entity, int positionDefineID);
    void Initialize() override;

    // A bone that the body lacks is logged, and gives nothing.
    Handle<Node> Get(ePosition position);
    Handle<Node> Get(const std::string& boneName);

    Ref<PositionDefineData> positionDefineData;

private:
    Handle<EntitySkinnedBodyMeshPart> bodyMeshPart;
};

}  // namespace Game
