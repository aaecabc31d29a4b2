/*
 * Turns models into entities on scene nodes and takes them down again. The facade hands each
 * request to its current core, so SetupGameMode must have chosen one before anything is made or
 * removed. The core picks a hook by entityType. In the core of the player's own field, that hook
 * first looks in a pool by uid; failing that, it has the entity built, puts it under the attach
 * node for its class and pools it. Removal leaves the pool entry behind, and the next Reset or
 * Clear drops it.
 */
#include "field/entities/registry/field_entity_factory.h"

#include "features/environment/landmarks/landmark_entity.h"
#include "features/social/friend_field/friend_entity_system.h"

#include "features/environment/pollution/pollution_entity.h"
#include "features/fish/entities/fish_bot_entity.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/school/school_bots.h"
#include "features/production/tables/etc_data.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/models/game_mode_model.h"
#include "field/map/area/area_entity.h"
#include "framework/core/framework.h"

namespace Game {
namespace {

constexpr const char* kNotSupported = "Not suport entity type";

}  // namespace

// Defined here because the header only forward-declares FishEntity, and adding it to a node as a
// component needs the full class.
Handle<FishEntity> GameEntityFactory::CreateFish(const Ref<ActorModel>& model, const Ref<EntityBuilder>& builder) {
    return _CreateActorGeneric<FishEntity>(model, builder);
}

// ---- The facade --------------------------------------------------------------------------------------------------

void FieldEntityFactory::Reset() {
    if (currentCore) currentCore->Reset();
}

// Before SetupGameMode there is no core, and so nothing to clear.
void FieldEntityFactory::Clear(bool isRecycle) {
    if (currentCore) currentCore->Clear(isRecycle);
}

// IDLE and FRIEND get a new core even when the same rule is set twice, and the new core knows none
// of the old one's entities. This method does not drain the old pool, so a Reset has to come first
// if those entities are to go. Another rule starts the present core up again and leaves its pool
// as it is.
void FieldEntityFactory::SetupGameMode(const Ref<GameModeModel>& model) {
    switch (model->gameModeRule()) {
        case eGameModeRule::IDLE:
            currentCore = MakeRef<EntityFactoryNerovaCore>();
            break;
        case eGameModeRule::FRIEND:
            currentCore = MakeRef<FriendFactoryCore>();
            break;
        default:
            break;
    }
    // A rule without a core of its own and no core yet: nothing can be made.
    if (!currentCore) return;
    // Both calls must come before the first creation: Startup supplies the registry whose attach
    // nodes Adopt reads, and Initialize fetches the factory that builds the actors.
    currentCore->Startup(entitySystem);
    currentCore->Initialize();
}

// Unlike Reset and Clear, this does not test for a core, so a game mode must be set up first.
Handle<ObjectEntity> FieldEntityFactory::CreateLandmark(const Handle<Node>& node, const Ref<EntityModel>& model) {
    return currentCore->_CreateLandmark(node, model.As<BuildingModel>());
}

// ---- The core ----------------------------------------------------------------------------------------------------

void FieldEntityFactoryCore::Initialize() {
    entityFactory = Framework::GetGameSystem<GameEntityFactory>();
}

// The model must not be empty, because its entityType is read at once. The type picks the hook,
// and the cast in each case then checks that the model's class agrees with it.
Handle<ObjectEntity> FieldEntityFactoryCore::CreateEntity(const Ref<EntityModel>& model) {
    const Ref<ActorModel> actor = model.As<ActorModel>();
    switch (static_cast<eEntityType>(model->entityType)) {
        case eEntityType::Fish:
            return _CreateFish(actor.As<FishModel>());
        case eEntityType::Stone:
            return _CreateStone(actor.As<StoneModel>());
        case eEntityType::Building: {
            const Entity entity = _CreateStructure(actor.As<BuildingModel>());
            const auto building = actor.As<BuildingModel>();
            if (!entity || !building) return entity;
            // Chosen by the record, not the building type: a bot's record is an ETC record too, so a bot shown as a
            // structure has the size that it swims at.
            if (const auto etc = building->GetData<ETCData>()) {
                // The scale is set and not multiplied, so a reused entity that comes through here
                // again keeps its size: a record of 1.5 gives 1.5 each time.
                entity->GetNode()->SetLocalScale(Vector3(etc->Ingame_Scale));
            } else if (const auto deco = building->GetData<DecoData>()) {
                entity->GetNode()->SetLocalScale(Vector3(deco->Ingame_Scale));
            }
            return entity;
        }
        case eEntityType::FishSchoolZone:
            return _CreateFishSchoolZone(actor.As<FishSchoolZoneModel01>());
        case eEntityType::Expand:
            return _CreateArea(actor.As<AreaModel>());
        case eEntityType::FishBot: {
            const auto botModel = actor.As<FishBotModel>();
            const Entity bot = _CreateFishBot(botModel);
            // The hook may give no bot, and a bot model may have no ETC record. Without the record
            // the bot keeps the scale it was built with.
            if (bot && botModel && botModel->etcBuildingData) {
                bot->GetNode()->SetLocalScale(Vector3(botModel->etcBuildingData->Ingame_Scale));
            }
            return bot;
        }
        case eEntityType::Pollution:
            return _CreatePollution(actor.As<PollutionModel>());
        case eEntityType::GiftBox:
            return _CreateGiftBox(actor.As<PollutionModel>());
        default:
            Logger::Error(kNotSupported);
            return nullptr;
    }
}

// The entity's own type picks the hook, so the entity must still be alive when it gets here.
void FieldEntityFactoryCore::RemoveEntity(const Entity& entity) {
    switch (static_cast<eEntityType>(entity->entityType())) {
        case eEntityType::Fish:
            return _RemoveFish(entity);
        case eEntityType::Stone:
            return _RemoveStone(entity);
        case eEntityType::Building:
            return _RemoveStructure(entity);
        case eEntityType::Production:
            return _RemoveProduction(entity);
        case eEntityType::FishSchoolZone:
            return _RemoveFishSchool(entity);
        case eEntityType::Cinematic:
            return _RemoveCinematic(entity);
        case eEntityType::Expand:
            return _RemoveArea(entity);
        case eEntityType::FishBot:
            return _RemoveFishBot(entity);
        case eEntityType::Pollution:
            return _RemovePollution(entity);
        default:
            Logger::Error(kNotSupported);
    }
}

// ---- The core of the player's own field --------------------------------------------------------------------------

Handle<ObjectEntity> EntityFactoryNerovaCore::Reuse(const Ref<ActorModel>& model) {
    // Adopt files an entity under the actor's uid, so this finds it only while that uid equals the
    // model's.
    const Entity pooled = entityPool.Find(model->uid);
    // A destroyed entity's entry stays until the next reset, and counts as absent.
    if (!pooled) return nullptr;
    // The node is switched on first, so that InitializeRecycle does not start on a node that was
    // left inactive.
    pooled->GetNode()->SetActive(true);
    pooled->InitializeRecycle(model);
    return pooled;
}

// The first matching class wins, so a class derived from one of these must be tested before its
// base. What matches no branch goes under the general attach node. The actor must not be empty.
Handle<ObjectEntity> EntityFactoryNerovaCore::Adopt(const Handle<ActorEntity>& actor) {
    if (const auto fish = actor.As<FishEntity>()) {
        actor->GetNode()->SetParent(fieldEntitySystem->fishEntityAttachNode);
    } else if (actor.As<StructureEntity>()) {
        actor->GetNode()->SetParent(fieldEntitySystem->buildingEntityAttachNode);
    } else if (actor.As<FishSchoolZoneEntity>()) {
        actor->GetNode()->SetParent(fieldEntitySystem->fishSchoolZoneEntityAttachNode);
    } else if (actor.As<FishBotEntity>()) {
        actor->GetNode()->SetParent(fieldEntitySystem->fishBotEntityAttachNode);
    } else if (actor.As<PollutionEntity>()) {
        // A pollutant stays where its node put it.
    } else if (actor.As<AreaEntity>()) {
        actor->GetNode()->SetParent(fieldEntitySystem->mapEntityAttachNode);
    } else {
        actor->GetNode()->SetParent(fieldEntitySystem->entityAttachNode);
    }
    // A landmark model can also come in through CreateEntity as a Building, so it is kept out of
    // the pool here too. For a model that is no building, only the gift box test counts.
    const auto building = actor->GetModel<BuildingModel>();
    const bool pooled =
        !(building && building->BuildingType() == eBuildingType::Landmark) && !actor.As<GiftBoxEntity>();
    if (pooled) entityPool.Add(actor->uid(), actor);
    return actor;
}

// The remove hooks destroy a node without touching the pool, so some entries may point at entities
// that are gone, and those are skipped. The map is emptied after the loop, not during it.
void EntityFactoryNerovaCore::_RemovePoolEntitys() {
    for (const auto& [uid, entity] : entityPool) {
        if (!entity) continue;
        entity->Clear(false);
        entity->GetNode()->Destroy();
    }
    entityPool = {};
}

// This hook and the similar ones below only name the entity class and its builder; _CreateActor
// does the null test, the reuse and the adoption. A new kind needs such a hook, a case in
// CreateEntity and in RemoveEntity, and a branch in Adopt if it has its own attach node.
Handle<ObjectEntity> EntityFactoryNerovaCore::_CreateFish(const Ref<ActorModel>& model) {
    return _CreateActor<FishEntity, FishIngameBuilder>(model);
}

Handle<ObjectEntity> EntityFactoryNerovaCore::_CreateStone(const Ref<ActorModel>& model) {
    return _CreateActor<StoneEntity, StoneIngameBuilder>(model);
}

Handle<ObjectEntity> EntityFactoryNerovaCore::_CreateStructure(const Ref<ActorModel>& model) {
    return _CreateActor<StructureEntity, StructureIngameBuilder>(model);
}

Handle<ObjectEntity> EntityFactoryNerovaCore::_CreateFishSchoolZone(const Ref<ActorModel>& model) {
    return _CreateActor<FishSchoolZoneEntity, FishSchoolIngameBuilder>(model);
}

Handle<ObjectEntity> EntityFactoryNerovaCore::_CreatePollution(const Ref<ActorModel>& model) {
    return _CreateActor<PollutionEntity, PollutionIngameBuilder>(model);
}

Handle<ObjectEntity> EntityFactoryNerovaCore::_CreateGiftBox(const Ref<ActorModel>& model) {
    return _CreateActor<GiftBoxEntity, GiftBoxIngameBuilder>(model);
}

Handle<ObjectEntity> EntityFactoryNerovaCore::_CreateArea(const Ref<ActorModel>& model) {
    return _CreateActor<AreaEntity, AreaBuilder>(model);
}

Handle<ObjectEntity> EntityFactoryNerovaCore::_CreateFishBot(const Ref<ActorModel>& model) {
    return _CreateActor<FishBotEntity, FishBotIngameBuilder>(model);
}

Handle<ObjectEntity> EntityFactoryNerovaCore::_CreateLandmark(const Handle<Node>& node, const Ref<ActorModel>& model) {
    // A landmark lives on its map node and is never pooled.
    if (!model) return nullptr;
    // A map node that already carries the component gets the new model and a new builder on it.
    // Adding the component again would leave two landmarks on one node.
    if (const Handle<LandMarkEntity> present = node->GetComponent<LandMarkEntity>()) {
        present->Startup({model, MakeRef<LandMarkInGameBuilder>()});
        present->InitializeRecycle(model);
        return present;
    }
    return entityFactory->CreateLandMarkActor<LandMarkEntity>(node, model, MakeRef<LandMarkInGameBuilder>());
}

void EntityFactoryNerovaCore::ClearAndDestroy(const Entity& entity) {
    entity->Clear(false);
    entity->GetNode()->Destroy();
}

// The bot component sits on the entity's node, so it is fetched and taken out of the bot system
// before that node is destroyed. Either may be absent, and the entity still goes.
void EntityFactoryNerovaCore::_RemoveFishBot(const Entity& entity) {
    const auto bot = entity->GetNode()->GetComponent<NRVW_SchoolChildBot>();
    if (const auto bots = Framework::GetGameSystem<SchoolBotSystem>(); bots && bot) bots->RemoveBot(bot);
    ClearAndDestroy(entity);
}

void EntityFactoryNerovaCore::_RemoveStructure(const Entity& entity) {
    // The building type is read after Clear, so Clear must leave entityModel in place. Without the
    // model a landmark would be taken for an ordinary structure, and its map node destroyed.
    entity->Clear(false);
    const auto model = entity->entityModel.As<BuildingModel>();
    if (!model || model->BuildingType() != eBuildingType::Landmark) return entity->GetNode()->Destroy();
    // A landmark lives on its node of the map, which stays.
    if (const auto hud = entity->GetPart<ActorHudPart>()) {
        // As the node is not destroyed, the HUDs would not go with it, so they are freed one by
        // one.
        hud->_FreeHud(0);
        hud->_FreeHud(1);
    }
}

}  // namespace Game
