// Where the models of actors lie and what they collide with. The game does not register this table.
#pragma once

#include <string>

#include "data/tables/keyed_table.h"

namespace Game {

enum class eColliderType { None, Sphere, Capsule, Box, Cross, MaxCount };

struct ColliderData {
    int id = 0;
    eColliderType colliderType = eColliderType::None;
    float colliderParam1 = 0;
    float colliderParam2 = 0;
    float fowardOffset = 0;
};

struct ActorBaseModelHeadData {
    std::string fishResourcePath = "Entity/Fish/";
    std::string structureResourcePath = "Entity/Structure/";
};

struct ActorBaseModelData {};

class ActorBaseModelTable : public TableDataBase {
public:
    void Build() override { headData = MakeRef<ActorBaseModelHeadData>(); }

    Ref<ActorBaseModelHeadData> headData;
    RecordMap<ActorBaseModelData> fieldDataContainer;
};

}  // namespace Game
