// The model of every building placed on the field and of every crop that grows on a crop field. A building starts on
// its record of the building table; a crop starts on its item row and points back to its field.
#pragma once

#include <cstdint>

#include "features/production/tables/building_data.h"
#include "field/entities/actor/actor_model.h"

namespace Platform {
class Animator;
}

namespace Game {

struct Building_Price_Data;
struct Items_Data;
struct StructureBaseData;
class ActorEntity;
class ParticleController;

class BuildingModel : public ActorModel {
public:
    virtual void _Startup(EntityUID entityUID, Ref<Building_BaseData> building);
    void _Startup(EntityUID entityUID, Ref<Items_Data> item);
    // Also takes the record or item row from a model that was started as a plain actor.
    void Initialize() override;

    Ref<Building_BaseData> BuildingData() const { return buildingData; }
    eBuildingType BuildingType() const { return buildingData ? buildingData->buildingType : eBuildingType::None; }
    int BuildingLevel() const { return buildingData ? buildingData->building_level : 0; }

    std::string bundleName() const override { return "structure"; }
    bool IsLandmark() const override;
    bool IsCrop() const override;
    // Whether the next level of a nature object or a crop field can be bought now.
    bool CheckUpgradeCondition() const;

    Ref<Building_BaseData> buildingData;
    Ref<StructureBaseData> structureData;
    Ref<Items_Data> items_Data;
    // Ticks: the build time while a construction runs.
    int64_t currentBuildtime = 0;
    Vector3 Pre_Pos{0};
    Vector3 Current_Pos{0};
    Handle<ParticleController> currentParticleController;
    Handle<Animator> fx_Animator;
    // A crop's field.
    Handle<ActorEntity> ownersOwner;
    // A crop field's crop: its item, whether it is ripe, and its entity.
    int currentCropID = 0;
    bool canHarvest = false;
    EntityUID cropUID;
    // Ticks until a crop is ripe; a landmark's time.
    int64_t crop_LeftTime = 0;
    int terrainID = 0;
    Ref<Building_Price_Data> priceData;
    bool isWorld = false;
    // The skin worn; 0 for the building's default.
    int skinID = 0;

protected:
    std::string _MakeResourceRootPath() const override { return "Entity/Structure/"; }
};

// A decoration. A special one wakes once the player owns one of its shop products.
class DecoModel : public BuildingModel {
public:
    void Initialize() override;
    void RefleshActiveState();
    Ref<DecoData> DecoRow() const { return buildingData.As<DecoData>(); }

    // The product is owned and its reward is due.
    bool isActive = false;
    int activeProductID = 0;
};

}  // namespace Game
