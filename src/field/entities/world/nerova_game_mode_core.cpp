/*
 * Builds the player's field as one long coroutine, with waits between stages so that frames can
 * pass. Old entities and effects are cleared first, then the model goes to the entity registry,
 * the map loads, and structures, crops, school zones, fish and bots are created in turn before the
 * camera takes the model. The player's own model and that of a visited field are held apart:
 * GetCurrModeModel chooses between them, while HomeWorld gives the player's own even during a
 * visit. The smaller rebuilds reuse the zone and fish steps and need their model set beforehand.
 */
#include "field/entities/world/nerova_game_mode_core.h"

#include "features/social/community/community_system.h"
#include "features/social/friend_field/friend_entity_system.h"

#include "bootstrap/account/game_platform_system.h"
#include "bootstrap/account/social_handler.h"
#include "features/fish/entities/fish_bot_entity.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/school/school_bots.h"
#include "features/fish/school/school_zone.h"
#include "features/fish/school/school_zone_change_system.h"
#include "features/quests/cinematics/cinematic_entity.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/models/game_mode_map_info_model.h"
#include "field/map/scene/field_map_system.h"
#include "framework/core/framework.h"
#include "platform/core/random.h"
#include "ui/fx/particles/effect_system.h"

namespace Game {
namespace {

// The first build lets a frame pass after every eleventh fish.
constexpr int kFishPerFrame = 10;
constexpr int kZoneGroup = 0;
constexpr int kLoadingSteps = 3;
// Cut-scene objects wait here until their scene moves them.
const Vector3 kCinematicPlace(1, 1, 1);

// Only the listed types are turned away, so a type newly added to the enum is created as a
// structure unless it is named here. Deco passes, for example, and Farmland does not.
bool StandsOnItsOwn(const BuildingModel& model) {
    switch (model.BuildingType()) {
        case eBuildingType::Farmland:
        case eBuildingType::Storage:
        case eBuildingType::Nature:
        case eBuildingType::Landmark:
            return false;
        default:
            return true;
    }
}

// A point in the roaming box of the zone that the fish's species swims in now, or the origin without one.
Vector3 StartInHomeZone(const FishModel& fish) {
    const auto zones = Framework::GetGameSystem<SchoolZoneChangeSystem>();
    const auto zone = zones ? zones->GetSchoolZone(fish.tId()) : nullptr;
    return zone ? zone->GetRandomStartPosition() : Vector3(0);
}

}  // namespace

Routine NerovaGameModeCore::_DoBuild(Ref<GameModeModel> model, Ref<ResponseResult> result) {
    modeModel = model.As<DEZGameModeModel>();
    if (!Checker::Assert(modeModel)) {
        result->InitFail();
        co_return;
    }
    co_await _Build_Standards(result);
    // The steps report success only at their very end, so a build that stopped early goes no
    // further.
    if (!result->isSuccess()) co_return;
    _NotifyLoadingProgress(eInstanceLoadingStep::UILoading);
    co_await NextFrame();
    // The engine keeps no unreferenced assets and collects no garbage, so the build ends here.
    result->InitSuccess();
}

// The GameModeCore:: in the call is needed: this one-argument method hides the base's method of
// the same name.
void NerovaGameModeCore::_NotifyLoadingProgress(eInstanceLoadingStep step) {
    GameModeCore::_NotifyLoadingProgress(EnumName(step), kLoadingSteps, static_cast<int>(step));
}

// The result is taken by value, so the routine holds its own reference across every wait.
Routine NerovaGameModeCore::_Build_Standards(Ref<ResponseResult> result) {
    const Handle<GameEntitySystem> entities = FieldEntities();

    _NotifyLoadingProgress(eInstanceLoadingStep::SystemRestore);
    entities->Reset();
    // This takes the appreciation mode's decoy effect away too, which is why BeginMode there may
    // have to fetch it again.
    if (const auto effects = Effects()) effects->Reset();
    co_await NextFrame();

    entities->SetupGameMode(modeModel);
    _NotifyLoadingProgress(eInstanceLoadingStep::MapLoading);
    if (const Handle<FieldMapSystem> map = Framework::GetGameSystem<FieldMapSystem>()) {
        // The map runs the loading as its own routine while the build waits, so no entity is
        // created before the load has ended.
        co_await map->StartRoutine(map->LoadField());
    }
    // The map scene's components come up.
    co_await NextFrame();

    if (const Handle<MapExpandManager> map = MapExpandManager::Get()) co_await map->InitMap();

    _NotifyLoadingProgress(eInstanceLoadingStep::CharacterLoading);
    _BuildMapStructures(*modeModel);
    _BuilCrops(*modeModel);
    _BuildFishSchools(*modeModel);
    // Awaited here, unlike in the rebuilds, so the bots and the camera come after the last fish.
    co_await _BuildFishes(modeModel, true);
    _BuildFishBots(*modeModel);
    co_await NextFrame();

    if (const auto camera = Framework::GetGameSystem<FieldCameraSystem>()) camera->SetMode(modeModel);
    result->InitSuccess();
}

// Works in two passes: the first creates the structures, the second arranges decorations once all
// of them exist, so the order of the model's list does not matter to OrganizeParent.
void NerovaGameModeCore::_BuildMapStructures(const DEZGameModeModel& model) {
    const Handle<GameEntitySystem> entities = FieldEntities();
    for (const auto& structure : model.structureModelList) {
        // The data is tested first because the entity's name is read from it below.
        if (!structure->BuildingData() || !StandsOnItsOwn(*structure) || !structure->isWorld) continue;
        const auto entity = entities->CreateStructure(structure, structure->pos, structure->rotY, true);
        if (entity) entity->GetNode()->SetName(structure->BuildingData()->nameCode);
    }
    for (const auto& structure : entities->EntitiesOf<StructureEntity>(eEntityType::Building)) {
        const eBuildingType type = structure->GetBuildingModel()->BuildingType();
        if (type == eBuildingType::Deco || type == eBuildingType::ETC) structure->OrganizeParent();
    }
}

// Farmland, which StandsOnItsOwn keeps out of the structures, is handled here by its uid.
void NerovaGameModeCore::_BuilCrops(const DEZGameModeModel& model) {
    for (const auto& field : model.GetStructureModelByType(eBuildingType::Farmland)) {
        FieldEntities()->Set_SelctedCropObject_NotBuilding(field->uid, false);
    }
}

void NerovaGameModeCore::_BuildFishSchools(const DEZGameModeModel& model) {
    for (const auto& zone : model.fishSchoolZoneModelList01) {
        const Vector3 pos = model.mapInfoModel->GetGroupPos(kZoneGroup, zone->mapSlotID);
        const float rotation = model.mapInfoModel->GetGroupRotation(kZoneGroup, zone->mapSlotID);
        // The place is written back into the model, and stays there even if no entity can be made
        // for the zone.
        zone->startPos = pos;
        const auto entity = FieldEntities()->CreateFishSchoolZone(zone, pos);
        if (!entity) continue;
        entity->GetNode()->SetName(zone->name);
        entity->GetNode()->Rotate(Vector3(0, rotation, 0));
    }
}

Routine NerovaGameModeCore::_BuildFishes(Ref<DEZGameModeModel> model, bool init) {
    int counter = 0;
    // The loop runs over a copy of the list: the routine may sleep between two fish, and a change
    // to the model's list meanwhile would break the iteration.
    for (const auto& fish : std::vector(model->fishModelList)) {
        // The species is announced before StartInHomeZone asks for its zone on the next line.
        if (const auto zones = Framework::GetGameSystem<SchoolZoneChangeSystem>()) zones->AddSchoolZone(fish->tId());
        const Vector3 pos = StartInHomeZone(*fish);
        const float rotation = model->mapInfoModel->GetGroupRotation(kZoneGroup, fish->mapSlotID);
        fish->startPos = pos;
        const auto entity = FieldEntities()->CreateFish(fish, pos);
        if (entity) {
            entity->GetNode()->SetName(fish->name);
            entity->GetNode()->Rotate(Vector3(0, rotation, 0));
            entity->GetNode()->GetOrAddComponent<Actor_TouchPickablePart>()->StartUp(entity);
        }
        // With 25 fish the count passes 10 at the 11th and the 22nd, so the first build waits
        // twice. Without init the count is not even raised, and all the fish are made in one go.
        if (init && ++counter > kFishPerFrame) {
            counter = 0;
            co_await EndOfFrame();
        }
    }
}

void NerovaGameModeCore::_BuildFishBots(const DEZGameModeModel& model) {
    const auto entities = FieldEntities();
    if (!entities) return;
    // One zone serves all the bots, and each draws its own starting point from it.
    const auto zone = MakeBotZone(entities->fishSchoolZoneEntityAttachNode);
    for (const auto& bot : model.fishBotModelList) entities->CreateFishBot(bot, zone->GetRandomStartPosition());
}

void NerovaGameModeCore::SetTargetMode(const Ref<DEZGameModeModel>& model) {
    targetModeModel = model;
    FieldEntities()->SetupGameMode(model);
}

void NerovaGameModeCore::SetFriendMode(const Ref<DEZGameModeModel>& model) {
    // The target is set even when there is no friend registry, since GetCurrModeModel returns it
    // as soon as the community system reports another field.
    targetModeModel = model;
    if (const auto friends = FriendEntitySystem::Get()) friends->SetupGameMode(model);
}

Ref<DEZGameModeModel> NerovaGameModeCore::GetCurrModeModel() const {
    // An empty handle is looked up again at each call, so a system that comes up later is still
    // found. Until then the player's own model is the answer.
    if (!communitySystem) communitySystem = CommunitySystem::Get();
    if (communitySystem && !communitySystem->IsMyField()) return targetModeModel;
    return modeModel;
}

// Needs a target model by the time the two waits are over, as it is read only then. Zones and fish
// go to FieldEntities(), the registry that SetTargetMode prepares.
Routine NerovaGameModeCore::TargetBuild_Standards() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    _BuildFishSchools(*targetModeModel);
    StartRoutine(_BuildFishes(targetModeModel, false));
    co_await NextFrame();
}

Routine NerovaGameModeCore::Rebuild_Standards() {
    // The core has no fade-in of its own to restart.
    modeModel->ResetAreaLoadFlag();
    // Only the fish are made again, not their zones. They run in a routine of their own, so with
    // 25 fish this method ends before the last of them exists.
    StartRoutine(_BuildFishes(modeModel, true));
    co_await NextFrame();
}

void NerovaGameModeCore::BuildFishes() {
    _BuildFishSchools(*modeModel);
    StartRoutine(_BuildFishes(modeModel, true));
}

void NerovaGameModeCore::_BuildStone(const DEZGameModeModel& model) {
    // Just the first stone of the list is built; an empty list builds none.
    if (model.stoneModelList.empty()) return;
    const auto& stone = model.stoneModelList.front();
    const auto entity = FieldEntities()->CreateStone(stone, stone->pos);
    if (!entity) return;
    // The pick keeps the stone's whole id: cut to 32 bits, an id counted up from the smallest 64-bit value would name
    // no entity.
    entity->GetNode()->GetOrAddComponent<Actor_TouchPickablePart>()->StartUp(entity);
    entity->GetNode()->SetName(stone->BuildingData()->nameCode + std::to_string(static_cast<int64_t>(stone->uid)));
}

void NerovaGameModeCore::_BuildCinematic(const DEZGameModeModel& model) {
    const auto entities = FieldEntities();
    if (!entities) return;
    for (const auto& cinematic : model.cinematicModelList) {
        const auto entity = entities->CreateCinematic(cinematic, kCinematicPlace);
        // Without cinematic data the entity is still made, but keeps its node's name.
        if (entity && cinematic->cinematicData) entity->GetNode()->SetName(cinematic->cinematicData->resName);
    }
}

void NerovaGameModeCore::CheckLocalDatabase() {
    const auto handler = SocialHandler::Instance();
    if (!handler) return;
    const uint32_t saved = handler->GetSavedGameUID();
    // Cut to the width of the saved id, so that the two compare like for like.
    const auto current = static_cast<uint32_t>(handler->gameUID);
    // Zero on either side means there is nothing to compare. With 5 saved and 9 current, the
    // summary of account 5 is requested; with 5 and 5, nothing is.
    if (saved == 0 || current == 0 || saved == current) return;
    if (const auto platform = Framework::GetGameSystem<GamePlatformSystem>()) platform->ReqAccountSummaryInfo(saved);
}

Handle<NerovaGameModeCore> FieldCore() {
    const auto modes = Framework::GetGameSystem<GameModeSystem>();
    return modes ? modes->GetCore<NerovaGameModeCore>() : nullptr;
}

// Gives the player's own model, whoever's field is on screen; GetCurrModeModel is the one that
// follows a visit.
Ref<DEZGameModeModel> HomeWorld() {
    const auto core = FieldCore();
    return core ? core->modeModel : nullptr;
}

}  // namespace Game
