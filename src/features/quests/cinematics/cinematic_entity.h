// A cut-scene object of the field. The factory makes none, so the field never shows one.
#pragma once

#include "data/tables/cinematic_table.h"
#include "field/entities/actor/actor_entity.h"

namespace Game {

// TODO(quests): the cut-scene's own data and behaviour.
class CinematicModel : public ActorModel {
public:
    void Initialize() override {
        ActorModel::Initialize();
        SetKind(eEntityType::Cinematic);
    }

protected:
    std::string _MakeResourceRootPath() const override { return "Entity/Cinematic/"; }
};

class CinematicEntity : public ActorEntity {};

}  // namespace Game
