// The fish, the stone and the school zones on the field, and the builders that give them their parts.
#pragma once

#include <algorithm>

#include "features/fish/models/fish_model.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/entities/structure_ingame_builder.h"
#include "field/entities/actor/actor_behaviour.h"

namespace Game {

class NRVW_SchoolChild;
class NRVW_SchoolController;
class SchoolZoneChangeSystem;

class FishEntity : public ActorEntity {
public:
    Ref<FishModel> GetFishModel() const { return GetModel<FishModel>(); }
    Ref<FishModel> characterModel() const { return GetFishModel(); }

    // Set by the school child part while the entity is built.
    Handle<NRVW_SchoolChild> schoolchild;

protected:
    // The fish leaves its species' record and its school.
    void _OnDestroy() override;
    // Out of its zone and out of the zone system that holds it, when it still exists.
    void LeaveSchool(const Handle<SchoolZoneChangeSystem>& zones);
};

class StoneEntity : public StructureEntity {
public:
    Ref<StoneModel> GetStoneModel() const { return GetModel<StoneModel>(); }
    Ref<StoneModel> stoneModel() const { return GetStoneModel(); }
    // Starts the timers of the stone's life from the last harvest: one to the first life, one to full storage.
    void WaitUpdateLife();
};

class FishSchoolZoneEntity : public ActorEntity {
public:
    Ref<FishSchoolZoneModel01> schoolModel() const { return GetModel<FishSchoolZoneModel01>(); }
    // Gives the entity its controller, with the zone's row, and moves it to the zone's place.
    void LoadSchoolController();

    Handle<NRVW_SchoolController> fishSchoolZone;

protected:
    void _OnPostInitialize() override;
};

// The states of a school zone: it only idles. The zone builder gives its entities neither part.
class FishSchoolZoneBehaviourStatePart : public ActorBehaviourStatePart {
public:
    int currentActiveState() const { return std::max(GetActiveState(), 0); }

protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override;
};

class IngameFishSchoolZoneBehaviourStatePart : public FishSchoolZoneBehaviourStatePart {};

// A fish that only idles; the fish of the player's own field add their other states to it.
class FishBehaviourStatePart : public ActorBehaviourStatePart {
public:
    int currentActiveState() const { return std::max(GetActiveState(), 0); }

protected:
    void _BuildFSMState(const Handle<EntityNodeState>& root) override;
};

// Adds only the standard parts; the other fish builders start from it.
class FishBuilder : public ActorBuilder {};

class FishIngameBuilder : public FishBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;

protected:
    void SetTimerPart(const Handle<ObjectEntity>& entity) override;
};

class StoneBuilder : public ActorBuilder {};

class StoneIngameBuilder : public StoneBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;
};

// A zone has no body and no parts.
class FishSchoolIngameBuilder : public ActorBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override {}
};

}  // namespace Game
