#include "features/social/friend_field/friend_entity_system.h"

#include "data/util/building_layer.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/fish/entities/fish_entity.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_table.h"
#include "features/social/community/community_system.h"
#include "features/social/friend_field/friend_fish_entity.h"
#include "field/entities/actor/actor_idle_state.h"
#include "field/entities/world/field_scene.h"
#include "field/map/edit/snapping_target.h"
#include "framework/core/framework.h"
#include "platform/scene/layers.h"

namespace Game {

// ---- The factory core ------------------------------------------------------------------------------------------

Handle<ObjectEntity> FriendFactoryCore::_CreateFish(const Ref<ActorModel>& model) {
    return _CreateActor<FriendFishEntity, FishFriendBuilder>(model);
}

Handle<ObjectEntity> FriendFactoryCore::_CreatePollution(const Ref<ActorModel>& model) {
    return _CreateActor<PollutionEntity, FriendPollutionIngameBuilder>(model);
}

// ---- The registry ----------------------------------------------------------------------------------------------

PerRun<EntityUID> FriendEntitySystem::FriendEntityUUID;

Handle<FriendEntitySystem> FriendEntitySystem::Get() {
    return Framework::GetGameSystem<FriendEntitySystem>();
}

void FriendEntitySystem::Startup(const Handle<Node>& actorAttachNode, const Handle<Node>& fishActorAttachNode,
                                 const Handle<Node>& schoolZoneActorAttachNode, const Handle<Node>& mapActorAttachNode,
                                 const Handle<Node>& buildingAttachNode, const Handle<Node>& fishBotAttachNode) {
    // As at home, but without an event object: that would take the place of the home field's.
    entityAttachNode = actorAttachNode;
    fishEntityAttachNode = fishActorAttachNode;
    fishSchoolZoneEntityAttachNode = schoolZoneActorAttachNode;
    mapEntityAttachNode = mapActorAttachNode;
    buildingEntityAttachNode = buildingAttachNode;
    fishBotEntityAttachNode = fishBotAttachNode;
    entityGroupList = EntityGroupList();
    landMarkList = {};
    fieldEntityFactory = MakeRef<FieldEntityFactory>();
    fieldEntityFactory->Startup(Handle<GameEntitySystem>(this));
    fieldEntityFactory->Initialize();
}

void FriendEntitySystem::Reset() {
    GameSystemMonoBase::Reset();
    RemoveEntityAll();
}

void FriendEntitySystem::PreClear() {
    GameSystemMonoBase::PreClear();
    RemoveEntityAll();
}

EntityUID FriendEntitySystem::MakeUID() {
    *FriendEntityUUID = EntityUID(static_cast<int64_t>(*FriendEntityUUID) + 1);
    return *FriendEntityUUID;
}

void FriendEntitySystem::Enlist(eEntityType kind, const Handle<ObjectEntity>& entity) {
    entityGroupList.AddEntity(kind, entity);
}

Handle<FishEntity> FriendEntitySystem::CreateFish(const Ref<FishModel>& model, const Vector3& pos) {
    const Handle<FishEntity> fish = fieldEntityFactory->CreateEntity(model).As<FishEntity>();
    if (!fish) return nullptr;
    fish->GetNode()->SetPosition(pos);
    fish->SetActiveBehaviourState(Actor::eState::Idle);
    Enlist(eEntityType::Fish, fish);
    currentEntityUID = fish->Uid();
    if (const auto data = model->fishData()) {
        const float scale = data->Ingame_Scale + data->Ingame_Scale * (static_cast<float>(model->modelScale) / 100.f);
        fish->GetNode()->SetLocalScale(fish->GetNode()->LocalScale() * scale);
    }
    return fish;
}

Handle<FishSchoolZoneEntity> FriendEntitySystem::CreateFishSchoolZone(const Ref<FishSchoolZoneModel01>& model,
                                                                      const Vector3&) {
    // The zone places itself from its model's start.
    const Handle<FishSchoolZoneEntity> zone = fieldEntityFactory->CreateEntity(model).As<FishSchoolZoneEntity>();
    if (!zone) return nullptr;
    Enlist(eEntityType::FishSchoolZone, zone);
    currentEntityUID = zone->Uid();
    return zone;
}

Handle<StoneEntity> FriendEntitySystem::CreateStone(const Ref<StoneModel>& model, const Vector3& pos) {
    const Handle<StoneEntity> stone = fieldEntityFactory->CreateEntity(model).As<StoneEntity>();
    if (!stone) return nullptr;
    stone->SetPositionForce(pos);
    stone->SetActiveBehaviourState(Actor::eState::Idle);
    Enlist(eEntityType::Stone, stone);
    GO::SetLayer(stone->GetNode(), GO::GetBuildingLayer(), true);
    return stone;
}

Handle<PollutionEntity> FriendEntitySystem::CreatePollution(const Ref<PollutionModel>& model, const Vector3& pos,
                                                            Actor::eState state) {
    const Handle<PollutionEntity> pollutant = fieldEntityFactory->CreateEntity(model).As<PollutionEntity>();
    if (!pollutant) return nullptr;
    pollutant->SetPositionForce(pos);
    Enlist(eEntityType::Pollution, pollutant);
    currentEntityUID = pollutant->Uid();
    GO::SetLayer(pollutant->GetNode(), Layers::NameToLayer("FieldObj"), true);
    pollutant->GetNode()->GetOrAddComponent<Actor_TouchPickablePart>()->StartUp(pollutant);
    pollutant->SetActiveBehaviourState(state);
    return pollutant;
}

Handle<StructureEntity> FriendEntitySystem::CreateLandMark(const Handle<Node>& node, const Ref<BuildingModel>& model,
                                                           bool isReconnect) {
    const int tableID = model->BuildingData()->id;
    if (const auto present = landMarkList.Get(tableID)) return present;
    const Handle<StructureEntity> landmark = fieldEntityFactory->CreateLandmark(node, model).As<StructureEntity>();
    if (!landmark) return nullptr;
    landmark->SetActiveBehaviourState(Actor::eState::Idle, ActorIdleState::MakeStateData(isReconnect));
    if (model->BuildingData()) landmark->GetNode()->GetOrAddComponent<Actor_TouchPickablePart>()->StartUp(landmark);
    landMarkList.Set(tableID, landmark);
    currentEntityUID = landmark->Uid();
    GO::SetBuildingLayer(landmark->GetNode(), model->BuildingData());
    return landmark;
}

Handle<StructureEntity> FriendEntitySystem::CreateStructure(const Ref<BuildingModel>& model, const Vector3& pos, float,
                                                            bool isReconnect) {
    const Handle<StructureEntity> structure = fieldEntityFactory->CreateEntity(model).As<StructureEntity>();
    if (!structure) return nullptr;
    Vector3 place = pos;
    // Decorations and ETC objects are stored relative to the floor of the field, which lies at the root's height.
    const eBuildingType type = model->BuildingType();
    if (type == eBuildingType::ETC || type == eBuildingType::Deco) {
        if (const auto field = FieldScene::Get(); field && field->entityRoot)
            place.y += field->entityRoot->Position().y;
    }
    structure->SetPositionForce(place);
    structure->SetActiveBehaviourState(Actor::eState::Idle, ActorIdleState::MakeStateData(isReconnect));
    if (const auto deco = model->GetData<DecoData>()) {
        if (deco->DecoType == eDecoType::Special) structure->SetActiveBehaviourState(Actor::eState::DecoSpecial_Sleep);
        structure->GetNode()->SetLocalScale(Vector3(deco->Ingame_Scale));
    }
    if (model->BuildingData()) structure->GetNode()->GetOrAddComponent<Actor_TouchPickablePart>()->StartUp(structure);
    Enlist(eEntityType::Building, structure);
    currentEntityUID = structure->Uid();
    GO::SetBuildingLayer(structure->GetNode(), model->BuildingData());
    return structure;
}

// ---- Schooling ------------------------------------------------------------------------------------------------

void FriendSchoolZoneChangeSystem::Initialize() {
    SchoolZoneChangeSystem::Initialize();
    currentEntitySystem = FriendEntitySystem::Get();
}

int FriendSchoolZoneChangeSystem::OpenAreaOfField() const {
    const auto community = CommunitySystem::Get();
    return community && community->netFriendVisitResponse ? community->netFriendVisitResponse->account().openarea() : 0;
}

}  // namespace Game
