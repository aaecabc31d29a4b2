// The data of an entity. A recycled entity keeps its parts and gets another model.
#pragma once

#include <string>

#include "framework/core/data_model.h"
#include "framework/entity/entity_uid.h"

namespace NN {

namespace Entity {

enum class eNetRole { None, Local, Authority, Simulated };

}  // namespace Entity

class EntityModel : public DataModelBase {
public:
    void Startup(EntityUID entityUID) { uid = entityUID; }
    void Initialize() override { isAlive = true; }

    bool isAlive = false;
    EntityUID uid;
    // The object's id on the server; 0 when the server does not know it.
    int net_Uid = 0;
    float rotY = 0;
    std::string name;
    // The game numbers the kinds.
    int entityType = 0;
    int defaultLayer = 0;
};

}  // namespace NN
