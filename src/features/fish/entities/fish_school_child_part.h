// Makes an owned fish a member of its species' school as soon as its parts are initialised.
#pragma once

#include "field/entities/actor/actor_part.h"

namespace Game {

class FishEntity;
class SchoolZoneChangeSystem;

class FishSchoolChildPart : public ActorPart {
public:
    void Initialize() override;

    // Gives the fish its schooling component and binds it to its species' zone in the given zone system.
    static void JoinSchool(const Handle<FishEntity>& fish, const Handle<SchoolZoneChangeSystem>& zones);

    // Every node below the fish goes on the layer of its size, so that cameras and casts can tell sizes apart.
    static void SetLayerRecursively(const Handle<Node>& node, int layer);
};

}  // namespace Game
