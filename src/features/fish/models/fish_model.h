// The models of the fish, the stone and the school zones on the field.
#pragma once

#include "features/fish/tables/fish_table.h"
#include "features/fish/tables/school_tables.h"
#include "features/production/models/building_model.h"

namespace Game {

// An owned fish. Its growth values are copies of those in the player's fish record, and every reply writes both.
class FishModel : public ActorModel {
public:
    void Initialize() override;

    Ref<Fish_Data> fishData() const { return GetData<Fish_Data>(); }
    int tId() const { return actorData ? actorData->id : 0; }
    // A fish that has reached its last growth level goes exploring.
    void checkExploration();

    std::string bundleName() const override { return "fish"; }

    // The server's id; 0 for a configured fish.
    int fishuID = 0;
    // The size in percent above the species' own.
    int modelScale = 0;
    int GrowthExp = 0;
    int GrowthLevel = 0;
    // From this tick the fish may be touched for growth again.
    int64_t GrowthTime = 0;
    float HappyGauge = 0;
    bool IsExpl = false;

protected:
    std::string _MakeResourceRootPath() const override { return "Entity/Fish/"; }
};

class StoneModel : public BuildingModel {
public:
    NEROVA_NESTED_ENUM(eStoneType, Normal, None);
    static constexpr int kNoNextLevel = -99;
    static constexpr int kAllMet = -1;
    // The layer of buildings, whatever record the stone started with.
    static constexpr int kStoneLayer = 2;

    void Initialize() override;
    // Keeps the record only when it is one of the stone's levels.
    void _Startup(EntityUID entityUID, Ref<Building_BaseData> building) override;
    // kNoNextLevel without a next level, 0 while the area is too small, the first item that the player lacks, or
    // kAllMet.
    int GetStoneUpgradeCondition() const;

    eStoneType stoneType = eStoneType::Normal;

    std::string bundleName() const override { return {}; }

protected:
    std::string _MakeResourceRootPath() const override { return "Entity/Stone/"; }
};

// A school zone of the field; its map slot is its zone id.
class FishSchoolZoneModel01 : public ActorModel {
public:
    void Initialize() override;

    Ref<SchoolZoneData> schoolZoneData() const { return GetData<SchoolZoneData>(); }

protected:
    std::string _MakeResourceRootPath() const override { return {}; }
};

// The school zone model of an older field layout, placed against a structure. Nothing makes it any more.
class FishSchoolZoneModel : public ActorModel {
public:
    void Initialize() override;

    Ref<FishSchoolZone_Data> fishSchoolData() const { return GetData<FishSchoolZone_Data>(); }
    int tid() const { return fishSchoolData() ? fishSchoolData()->id : 0; }

    Vector3 position{0};
    Handle<Node> ownerStructure;
    Vector3 offsetPos{0};

protected:
    std::string _MakeResourceRootPath() const override { return "Entity/FishSchoolZone/"; }
};

}  // namespace Game
