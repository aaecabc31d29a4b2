// The fish, the stone and the school zones on the field, and the builders that give them their parts.
#pragma once

#include "features/fish/models/fish_model.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/entities/structure_ingame_builder.h"

namespace Game {

// TODO(fish): the fish's school child, growth and resource parts.
class FishEntity : public ActorEntity {
public:
    Ref<FishModel> GetFishModel() const { return GetModel<FishModel>(); }
};

// TODO(fish): WaitUpdateLife and the stone's life production.
class StoneEntity : public StructureEntity {
public:
    Ref<StoneModel> GetStoneModel() const { return GetModel<StoneModel>(); }
};

// TODO(fish): the zone's NRVW_SchoolZone, which its fish roam in.
class FishSchoolZoneEntity : public ActorEntity {
public:
    Ref<FishSchoolZoneModel01> schoolModel() const { return GetModel<FishSchoolZoneModel01>(); }
};

class FishIngameBuilder : public ActorBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;

protected:
    // TODO(fish): FishTimerPart, registered as ActorTimerPart, in place of the base one.
};

class StoneIngameBuilder : public ActorBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;
};

// A zone has no body and no parts.
class FishSchoolIngameBuilder : public EntityBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override {}
};

}  // namespace Game
