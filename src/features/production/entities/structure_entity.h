// The entity of every building placed on the field and of every crop that grows on a crop field.
#pragma once

#include "features/production/models/building_model.h"
#include "field/entities/actor/actor_entity.h"
#include "platform/physics/collider.h"

namespace Game {

class StructureEntity : public ActorEntity, public ITriggerListener {
public:
    // Nothing when the model is of another class.
    Ref<BuildingModel> buildingModel() const { return GetModel<BuildingModel>(); }
    Ref<BuildingModel> GetBuildingModel() const { return buildingModel(); }
    // Shows the body of that level, and lets the stone's animator know whether it is a high one.
    void ShowLevelObject(int level);
    bool IsDeco() const override;
    // A decoration dropped on another is put on it and takes its area; any structure takes the area under it.
    // True when the structure went onto another decoration.
    bool OrganizeParent();

    // The structure touches a map node that must stay clear.
    bool overlapFieldObj = false;

protected:
    void _OnPostInitialize() override;
    void OnTriggerEnter(const Handle<Collider>& other) override;
    void OnTriggerExit(const Handle<Collider>& other) override;
};

}  // namespace Game
