/*
 * Keeps the living entities of a field, grouped by kind and found by uid, and is where they are
 * made and removed. A Create method gets the entity from the factory, prepares it as its kind
 * needs, and passes it to Register, which files and announces it. Removal by uid takes it out of
 * its group, announces that, and hands it to the factory. StartupField has to run before this,
 * since it makes the groups and the factory, and SetupGameMode must then give the factory a core.
 * Landmarks have a list of their own, keyed by table id.
 */
#include "field/entities/registry/game_entity_system.h"

#include <limits>

#include "bootstrap/config/game_config.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/util/building_layer.h"
#include "features/fish/entities/fish_bot_entity.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/entities/fish_hud_part.h"
#include "features/fish/school/school_bots.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/tables/building_table.h"
#include "features/production/tables/etc_data.h"
#include "features/production/tables/fish_bot_table.h"
#include "field/entities/actor/actor_idle_state.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/registry/field_entity_factory.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/map/edit/snapping_target.h"
#include "framework/core/framework.h"
#include "net/game_network_system.h"
#include "platform/render/material.h"
#include "platform/scene/layers.h"
#include "protocol/messages/Building2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

constexpr const char* kStoneLevelUpMaterial = "Materials/eff_stoneLevelUP_Mask";

}  // namespace

// One counter serves the whole class, so two registries that are alive together do not hand out
// the same id.
PerRun<EntityUID> GameEntitySystem::CurUID;

GameEntitySystem::GameEntitySystem() = default;
GameEntitySystem::~GameEntitySystem() = default;

void GameEntitySystem::_OnAwake() {
    modeConfigSystem = Framework::GetConfiguration<ModeConfigurationSystem>();
    netSystem = GameNetworkSystem::Get();
    userDB = UserDB();
}

// StartupField does the part that a registry needs in order to hold entities; the event object is
// added only here. A registry set up through StartupField alone works, but silently.
void GameEntitySystem::Startup(const Handle<Node>& actorAttachNode, const Handle<Node>& fishActorAttachNode,
                               const Handle<Node>& schoolZoneActorAttachNode, const Handle<Node>& mapActorAttachNode,
                               const Handle<Node>& buildingAttachNode, const Handle<Node>& fishBotAttachNode) {
    StartupField(actorAttachNode, fishActorAttachNode, schoolZoneActorAttachNode, mapActorAttachNode,
                 buildingAttachNode, fishBotAttachNode);
    myEvent = Framework::MakeEvent<Event>(true);
    iniEvent();
}

void GameEntitySystem::iniEvent() {
    tempCreatedEntityEventData = MakeRef<Event::TempCreatedEntityEventData>();
}

void GameEntitySystem::StartupField(const Handle<Node>& actorAttachNode, const Handle<Node>& fishActorAttachNode,
                                    const Handle<Node>& schoolZoneActorAttachNode,
                                    const Handle<Node>& mapActorAttachNode, const Handle<Node>& buildingAttachNode,
                                    const Handle<Node>& fishBotAttachNode) {
    entityAttachNode = actorAttachNode;
    fishEntityAttachNode = fishActorAttachNode;
    fishSchoolZoneEntityAttachNode = schoolZoneActorAttachNode;
    mapEntityAttachNode = mapActorAttachNode;
    buildingEntityAttachNode = buildingAttachNode;
    fishBotEntityAttachNode = fishBotAttachNode;
    // The old lists are simply replaced, and the entities in them are not removed. RemoveEntityAll
    // has to come before a second startup if they are to leave the scene.
    entityGroupList = EntityGroupList();
    landMarkList = {};
    fieldEntityFactory = MakeRef<FieldEntityFactory>();
    // The cores read the attach nodes through this handle, so the nodes are stored above first.
    // After Initialize the factory still has no core.
    fieldEntityFactory->Startup(Handle<GameEntitySystem>(this));
    fieldEntityFactory->Initialize();
}

void GameEntitySystem::_OnStart() {
    uiEventInteractiveSystem = UIBus();
    stoneLevelUpMat = Material::Find(kStoneLevelUpMaterial);
}

// Needs the factory that StartupField makes.
void GameEntitySystem::SetupGameMode(const Ref<GameModeModel>& model) {
    fieldEntityFactory->SetupGameMode(model);
}

// Counts up before returning, so after id 7 the next is 8, and the default id itself is not given
// out until the counter is reset.
EntityUID GameEntitySystem::MakeUID() {
    *CurUID = EntityUID(static_cast<int64_t>(*CurUID) + 1);
    return *CurUID;
}

// The sequence starts over, so ids given out before can come again. Entities that still carry old
// ids should be gone by then, or two could share a key.
void GameEntitySystem::ResetUID() {
    *CurUID = EntityUID();
}

// ---- Groups ----------------------------------------------------------------------------------------------------

Handle<ObjectEntity> GameEntitySystem::EntityGroupList::RemoveEntity(EntityUID uid) {
    // The caller need not know the kind: the groups are searched in turn and the first hit ends
    // the search. An entry whose entity is already destroyed reads as empty, so it is passed over
    // and stays in its group.
    for (EntityGroup& group : entityGroupList) {
        if (Handle<ObjectEntity> found = group.Find(uid)) {
            group.Remove(uid);
            return found;
        }
    }
    return nullptr;
}

Handle<ObjectEntity> GameEntitySystem::EntityGroupList::FindEntity(EntityUID uid) const {
    for (const EntityGroup& group : entityGroupList) {
        if (Handle<ObjectEntity> found = group.Find(uid)) return found;
    }
    return nullptr;
}

// ---- Events ----------------------------------------------------------------------------------------------------

void GameEntitySystem::Event::Send_CreatedEntity(const Handle<ObjectEntity>& entity) {
    // Kind and uid are read here and travel as plain values. A receiver that wants the entity has
    // to look it up.
    Send_CreatedEntity(static_cast<eEntityType>(entity->entityType()), entity->uid());
}

void GameEntitySystem::Event::Send_CreatedEntity(eEntityType kind, EntityUID uid) {
    SendPooled<CreatedEntity>(Event_CreatedEntity, [&](CreatedEntity& data) {
        data.entityType = kind;
        data.entityID = uid;
    });
}

// The entity must still be alive for this call. Afterwards the event no longer depends on it, so
// its uid stays usable once the node is gone.
void GameEntitySystem::Event::Send_RemovedEntity(const Handle<ObjectEntity>& entity) {
    Send_RemovedEntity(static_cast<eEntityType>(entity->entityType()), entity->uid());
}

void GameEntitySystem::Event::Send_RemovedEntity(eEntityType kind, EntityUID uid) {
    // Removals carry the payload class of creations.
    SendPooled<CreatedEntity>(Event_RemovedEntity, [&](CreatedEntity& data) {
        data.entityType = kind;
        data.entityID = uid;
    });
}

// ---- Making ----------------------------------------------------------------------------------------------------

void GameEntitySystem::Register(eEntityType kind, const Handle<ObjectEntity>& entity) {
    // Filed before it is announced, so that a receiver can already find the entity by the uid in
    // the event.
    entityGroupList.AddEntity(kind, entity);
    // A registry without an event object (a friend's field) tells nobody of its entities.
    if (myEvent) myEvent->Send_CreatedEntity(entity);
}

Handle<FishEntity> GameEntitySystem::CreateFish(const Ref<FishModel>& model, const Vector3& pos) {
    // The cast turns an entity of another class into an empty handle, which ends the call like a
    // failed creation. The model must not be empty, since the factory reads its type.
    const Handle<FishEntity> fish = fieldEntityFactory->CreateEntity(model).As<FishEntity>();
    if (!fish) return nullptr;
    fish->GetNode()->SetPosition(pos);
    fish->SetActiveBehaviourState(Actor::eState::Idle);
    Register(eEntityType::Fish, fish);
    currentEntityUID = fish->uid();
    if (const auto data = model->fishData()) {
        // modelScale is a percentage added on top of the table's scale: a table scale of 2 with a
        // modelScale of 25 gives 2 + 2 * 0.25 = 2.5. The next line multiplies that into the scale
        // the node already has, so a node at 1 ends at 2.5.
        const float scale = data->Ingame_Scale + data->Ingame_Scale * (static_cast<float>(model->modelScale) / 100.f);
        fish->GetNode()->SetLocalScale(fish->GetNode()->LocalScale() * scale);
    }
    return fish;
}

Handle<StoneEntity> GameEntitySystem::CreateStone(const Ref<StoneModel>& model, const Vector3& pos) {
    const Handle<StoneEntity> stone = fieldEntityFactory->CreateEntity(model).As<StoneEntity>();
    if (!stone) return nullptr;
    // Position and state are set before Register, so the creation event tells of a stone that is
    // already in place.
    stone->SetPositionForce(pos);
    stone->SetActiveBehaviourState(Actor::eState::Idle);
    Register(eEntityType::Stone, stone);
    GO::SetLayer(stone->GetNode(), GO::GetBuildingLayer(), true);
    return stone;
}

Handle<StructureEntity> GameEntitySystem::CreateStructure(const Ref<BuildingModel>& model, const Vector3& pos,
                                                          float rotY, bool isReconnect) {
    const Handle<StructureEntity> structure = fieldEntityFactory->CreateEntity(model).As<StructureEntity>();
    if (!structure) return nullptr;
    // The lift depends on the building type and raises only the height, so the caller passes the
    // plain ground position.
    structure->SetPositionForce(pos + Vector3(0, PlacementLift(model->BuildingType()), 0));
    structure->SetActiveBehaviourState(Actor::eState::Idle, ActorIdleState::MakeStateData(isReconnect));
    if (const auto deco = model->GetData<DecoData>()) {
        // Idle has been entered just above, with the reconnect flag in its data. A special
        // decoration then goes on to its sleep state, so this order must stay, or it would end up
        // idle.
        if (deco->DecoType == eDecoType::Special) structure->SetActiveBehaviourState(Actor::eState::DecoSpecial_Sleep);
        structure->GetNode()->SetLocalScale(Vector3(deco->Ingame_Scale));
    }
    if (model->BuildingData()) {
        // The factory may return a pooled structure that has this part already, so the part is
        // looked for before one is added.
        structure->GetNode()->GetOrAddComponent<Actor_TouchPickablePart>()->StartUp(structure);
    }
    Register(eEntityType::Building, structure);
    currentEntityUID = structure->uid();
    GO::SetBuildingLayer(structure->GetNode(), model->BuildingData());
    return structure;
}

// Crops are filed under Building, so FindStructureEntity finds them too. They are placed exactly
// at the given position, without the lift that CreateStructure adds.
Handle<StructureEntity> GameEntitySystem::CreateCropObject(const Ref<BuildingModel>& model, const Vector3& pos,
                                                           float rotY) {
    const Handle<StructureEntity> crop = fieldEntityFactory->CreateEntity(model).As<StructureEntity>();
    if (!crop) return nullptr;
    crop->SetPositionForce(pos);
    crop->SetActiveBehaviourState(Actor::eState::Idle);
    Register(eEntityType::Building, crop);
    currentEntityUID = crop->uid();
    GO::SetLayer(crop->GetNode(), GO::GetBuildingLayer(), true);
    return crop;
}

Handle<FishSchoolZoneEntity> GameEntitySystem::CreateFishSchoolZone(const Ref<FishSchoolZoneModel01>& model,
                                                                    const Vector3& pos) {
    const Handle<FishSchoolZoneEntity> zone = fieldEntityFactory->CreateEntity(model).As<FishSchoolZoneEntity>();
    if (!zone) return nullptr;
    Register(eEntityType::FishSchoolZone, zone);
    currentEntityUID = zone->uid();
    return zone;
}

Handle<FishBotEntity> GameEntitySystem::CreateFishBot(const Ref<FishBotModel>& model, const Vector3& pos) {
    const Handle<FishBotEntity> bot = fieldEntityFactory->CreateEntity(model).As<FishBotEntity>();
    if (!bot) return nullptr;
    // Overrides where the factory left the node. The bot is placed before Register announces it,
    // as a fish is.
    bot->GetNode()->SetPosition(pos);
    Register(eEntityType::FishBot, bot);
    currentEntityUID = bot->uid();
    return bot;
}

Handle<FishBotEntity> GameEntitySystem::CreateFishBot(int etcID, int netUID) {
    const auto etc = Framework::GetTable<Building_Table>()->GetETCData(etcID);
    // The ETC record names a fish id, and that id leads to the bot's own row. If the record, its
    // bot part, the row or the zone is absent, the call ends before an id is used up or the
    // world's list is touched.
    const auto row = etc && etc->etcBot ? Framework::GetTable<FishBotTable>()->GetData(etc->etcBot->Fish_ID) : nullptr;
    const auto zone = NRVW_SchoolZoneBot::Instance();
    if (!row || !zone) return nullptr;
    const auto model = MakeRef<FishBotModel>();
    // The model gets its uid before it is handed on, because the pool looks entities up by that
    // uid.
    model->Startup(MakeUID(), row);
    model->Initialize();
    model->name = "FishBot";
    model->etcBuildingData = etc;
    model->net_Uid = netUID;
    // The world's list is where the object HUD and later builds find the bot; a build that meets it there reuses its
    // entity. The bot swims on its own node, so it stays where its zone lets it start.
    if (const auto world = HomeWorld()) world->AddFishBot(model);
    return CreateFishBot(model, zone->GetRandomStartPosition());
}

// net_Uid is a different number from the entity's uid, which is the key of the groups, so the bots
// have to be walked one by one.
Handle<FishBotEntity> GameEntitySystem::FindFishBotEntity(int netUID) {
    for (const auto& bot : EntitiesOf<FishBotEntity>(eEntityType::FishBot)) {
        if (const auto model = bot->botModel(); model && model->net_Uid == netUID) return bot;
    }
    return nullptr;
}

// Several bots may come from the same table record; the first one met is returned.
Handle<FishBotEntity> GameEntitySystem::FindFishBotEntityByTID(int tableID) {
    for (const auto& bot : EntitiesOf<FishBotEntity>(eEntityType::FishBot)) {
        const auto model = bot->botModel();
        if (model && model->etcBuildingData && model->etcBuildingData->ID == tableID) return bot;
    }
    return nullptr;
}

// ---- Removing --------------------------------------------------------------------------------------------------

void GameEntitySystem::RemoveEntity(EntityUID uid) {
    // Taken out of the group first, so a lookup made during the rest of the removal no longer
    // finds it. The factory comes last because it may destroy the node, while the steps before it
    // still use the entity. An unknown uid changes nothing.
    const Handle<ObjectEntity> entity = entityGroupList.RemoveEntity(uid);
    if (!entity) return;
    if (const auto structure = entity.As<StructureEntity>()) PutDownCarried(structure);
    if (myEvent) myEvent->Send_RemovedEntity(entity);
    fieldEntityFactory->RemoveEntity(entity);
}

void GameEntitySystem::RemoveEntity(eEntityType kind) {
    EntityGroup& group = FindEntityGroup(kind);
    std::vector<Handle<ObjectEntity>> entities;
    // The handles are copied first, so the loop below does not depend on the container staying
    // unchanged while the entities are torn down. Unlike removal by uid, this path sends no event.
    for (const auto& [uid, entity] : group.container) entities.push_back(entity);
    for (const auto& entity : entities) {
        if (entity) fieldEntityFactory->RemoveEntity(entity);
    }
    group.Reset();
}

void GameEntitySystem::RemoveEntityAll() {
    // Before StartupField there is no factory, and so nothing to remove.
    if (!fieldEntityFactory) return;
    // MaxCount is the bound, so a new kind declared before it is covered without a change here.
    for (int kind = 0; kind < static_cast<int>(eEntityType::MaxCount); ++kind) {
        RemoveEntity(static_cast<eEntityType>(kind));
    }
    // Landmarks are taken from their own list, since the loop over the kinds reads only the
    // groups. They too are copied before removal.
    std::vector<Handle<StructureEntity>> landmarks;
    for (const auto& [tableID, landmark] : landMarkList) landmarks.push_back(landmark);
    for (const auto& landmark : landmarks) {
        if (landmark) fieldEntityFactory->RemoveEntity(landmark);
    }
    landMarkList = {};
    // Comes last: by now the factory's pool holds mostly entries of removed entities, and Reset
    // drops these and destroys what is still alive there.
    fieldEntityFactory->Reset();
}

// ---- Finding ---------------------------------------------------------------------------------------------------

Handle<ActorEntity> GameEntitySystem::FindActor(EntityUID uid, eEntityType kind) {
    // Logs when nothing is found, so this suits callers that expect the actor to exist. FindEntity
    // is the quiet way to ask.
    const Handle<ActorEntity> actor = FindEntity<ActorEntity>(kind, uid);
    if (!actor) Logger::Error("No Entity  Exhist in groupList!!!!");
    return actor;
}

Handle<ObjectEntity> GameEntitySystem::FindEntityByType(eEntityType kind) {
    // Returns in its first round, so this gives whichever entry the container holds first. An
    // empty group gives an empty handle.
    for (const auto& [uid, entity] : FindEntityGroup(kind).container) return entity;
    return nullptr;
}

// Names need not be unique: bots made from an ETC id are all called "FishBot". The first match in
// the container's order is returned.
Handle<ObjectEntity> GameEntitySystem::FindEntityByName(eEntityType kind, const std::string& name) {
    for (const auto& [uid, entity] : FindEntityGroup(kind).container) {
        if (entity && entity->entityModel->name == name) return entity;
    }
    return nullptr;
}

// Looks for the model's fishuID, not for the entity's uid. A fish without a model is passed over.
Handle<FishEntity> GameEntitySystem::FindFishEntity(int netUID) {
    for (const auto& fish : EntitiesOf<FishEntity>(eEntityType::Fish)) {
        if (const auto model = fish->GetFishModel(); model && model->fishuID == netUID) return fish;
    }
    return nullptr;
}

Handle<FishSchoolZoneEntity> GameEntitySystem::FindSchoolEntity(int id) {
    for (const auto& zone : EntitiesOf<FishSchoolZoneEntity>(eEntityType::FishSchoolZone)) {
        const auto model = zone->schoolModel();
        // The id is that of the zone's table data, so a zone whose data is absent cannot match.
        if (model && model->schoolZoneData() && model->schoolZoneData()->id == id) return zone;
    }
    return nullptr;
}

Handle<StructureEntity> GameEntitySystem::FindStructureEntity(int netUID) {
    for (const auto& structure : EntitiesOf<StructureEntity>(eEntityType::Building)) {
        if (const auto model = structure->GetBuildingModel(); model && model->net_Uid == netUID) return structure;
    }
    return nullptr;
}

// Looks only in the landmark list, by table id and not by uid.
Handle<ObjectEntity> GameEntitySystem::GetLandMarkEntity(int tableID) const {
    return landMarkList.Get(tableID);
}

Handle<FishEntity> GameEntitySystem::FindAOFish(const Vector3& pos) {
    constexpr int kTopLevel = 3;
    // Read once, so that the fish are all judged against the same moment.
    const int64_t now = ServerNow();
    Handle<FishEntity> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& fish : EntitiesOf<FishEntity>(eEntityType::Fish)) {
        const auto model = fish->GetFishModel();
        const auto hud = fish->HudPart().As<FishHudPart>();
        const auto record = model ? UserHouse()->GetFishData(model->fishuID) : nullptr;
        // A fish needs a record in the player's house, with an acquire time that is set and not in
        // the future. A time of 0 counts as not set.
        if (!record || record->LastAcquireTime < 1 || record->LastAcquireTime > now) continue;
        // Level 1 is left out, and so is a fish whose HUD is absent or shows another state.
        if (!hud || hud->currState != FishHudPart::eFishHudState::AcquireAO || record->GrowthLevel == 1) continue;
        // A fish that may be touched again is left to the player.
        if (record->GrowthLevel != kTopLevel && record->GrowthTime <= now) continue;
        // Only a strictly smaller distance replaces the choice: with fish at 5, 3 and 3, the first
        // one at 3 is kept. If no fish passes the tests, the result is empty.
        const float distance = Distance(fish->GetNode()->Position(), pos);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = fish;
        }
    }
    return nearest;
}

void GameEntitySystem::EntityAllActiveChange(bool state) {
    // Walks the groups kind by kind; the landmark list is not part of this.
    for (int kind = 0; kind < static_cast<int>(eEntityType::MaxCount); ++kind) {
        for (const auto& entity : EntitiesOf<ObjectEntity>(static_cast<eEntityType>(kind)))
            entity->SetActiveChange(state);
    }
}

// Gives the registry that the framework holds as a game system.
Handle<GameEntitySystem> FieldEntities() {
    return Framework::GetGameSystem<GameEntitySystem>();
}

}  // namespace Game
