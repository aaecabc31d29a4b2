// The models of the fish, the stone and the school zones on the field.
#pragma once

#include "features/fish/tables/fish_table.h"
#include "features/fish/tables/school_tables.h"
#include "features/production/models/building_model.h"

namespace Game {

// TODO(fish): the rest of the fish model (growth, resource times, friend fields).
class FishModel : public ActorModel {
public:
    void Initialize() override;

    Ref<Fish_Data> fishData() const { return GetData<Fish_Data>(); }
    int tId() const { return actorData ? actorData->id : 0; }
    // A fish that has reached its last growth level goes exploring.
    void checkExploration();

    std::string BundleName() const override { return "fish"; }

    // The server's id; 0 for a configured fish.
    int fishuID = 0;
    // The size in percent above the species' own.
    int modelScale = 0;
    int GrowthExp = 0;
    int GrowthLevel = 0;
    int64_t GrowthTime = 0;
    bool IsExpl = false;

protected:
    std::string _MakeResourceRootPath() const override { return "Entity/Fish/"; }
};

// TODO(fish): the stone's life production and levels.
class StoneModel : public BuildingModel {
public:
    void Initialize() override;

    std::string BundleName() const override { return {}; }

protected:
    std::string _MakeResourceRootPath() const override { return "Entity/Stone/"; }
};

// TODO(fish): the school zone's own behaviour.
class FishSchoolZoneModel01 : public ActorModel {
public:
    void Initialize() override;

    Ref<SchoolZoneData> schoolZoneData() const { return GetData<SchoolZoneData>(); }

protected:
    std::string _MakeResourceRootPath() const override { return {}; }
};

}  // namespace Game
