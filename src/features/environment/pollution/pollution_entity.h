// A pollutant on the field, and the gift box that the cleaning leaves. Both start on a pollutant's record.
#pragma once

#include "field/entities/actor/actor_builder.h"

namespace Game {

// TODO(environment): the rest of the pollutant's model (its node, its cleaning and reward).
class PollutionModel : public ActorModel {
public:
    void Initialize() override;
    // The field's one gift box has a pollutant's model too, but its own kind.
    void MakeGiftBox() { SetKind(eEntityType::GiftBox); }

    std::string BundleName() const override { return "structure"; }

protected:
    std::string _MakeResourceRootPath() const override { return "Entity/Structure/"; }
};

// TODO(environment): the pollutant's states, HUD and cleaning parts.
class PollutionEntity : public ActorEntity {
public:
    Ref<PollutionModel> pollutionModel() const { return GetModel<PollutionModel>(); }
};

// TODO(environment): the gift box's states and its GiftBoxTimerPart.
class GiftBoxEntity : public ActorEntity {};

class PollutionIngameBuilder : public ActorBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;
};

class GiftBoxIngameBuilder : public ActorBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;
};

}  // namespace Game
