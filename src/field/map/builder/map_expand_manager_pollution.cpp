// Pollutants on the pollution nodes of the map, as the server's clean information places them.
#include <algorithm>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/scene/node_object.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "framework/core/framework.h"

#include "features/environment/pollution/pollution_entity.h"
#include "features/environment/pollution/pollution_hud_part.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/social/community/community_system.h"
#include "features/social/friend_field/friend_entity_system.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
namespace Game {

bool MapExpandManager::IsFreeNode(const NodeObject& node, int openedArea) const {
    return node.type == NodeType::Pollution && !node.OverlapBuilding() && node.TerrainID() <= openedArea;
}

void MapExpandManager::PlacePollution(const Handle<Node>& pollution, const Handle<NodeObject>& node) const {
    pollution->SetPosition(node->GetNode()->Position());
    pollution->SetParent(node->GetNode());
    pollution->SetLocalPosition(Vector3(0));
    pollution->SetLocalRotation(Quaternion(1, 0, 0, 0));
}

void MapExpandManager::SendCleanInfo() {
    // The reply places the pollutants and the gift box.
    if (const auto pollution = PollutionSystem::Get()) pollution->NetSend_CleanInfo();
}

void MapExpandManager::InitFixedNode() {
    const Ref<World_Pollutant_NodeTable> nodes = Framework::RequireTable<World_Pollutant_NodeTable>();
    if (!nodes->FixedPollutionNodeData) return;
    const int openedArea = UserDB()->account->openArea;
    for (const Handle<NodeObject>& node : AllNodes()) {
        if (IsFreeNode(*node, openedArea) && node->structID == nodes->FixedPollutionNodeData->tableData.ID) {
            m_FixedPollutionNode = node;
        }
    }
}

namespace {

// A pollutant's model of that record on the node, listed in the pollutants of the field on screen.
Ref<PollutionModel> MakePollutionModel(EntityUID uid, const Ref<World_PollutantData>& data,
                                       const Handle<NodeObject>& node, bool isFriendField) {
    const auto model = MakeRef<PollutionModel>();
    model->_Startup(uid, data, node->structID);
    if (const auto core = FieldCore()) {
        if (const auto world = core->GetCurrModeModel()) world->AddPollution(model);
    }
    model->Initialize();
    model->isFriendField = isFriendField;
    // The record's own name code is left empty by the table; the pollutant's name key is what names it.
    model->name = data->tableData.Pollutant_Name;
    model->pos = node->GetNode()->LocalPosition();
    model->rotY = node->GetNode()->LocalRotation().y;
    return model;
}

Ref<World_PollutantData> FirstPollutantOf(int nodeID) {
    const auto nodes = Framework::RequireTable<World_Pollutant_NodeTable>();
    const auto row = nodes->GetData(nodeID);
    if (!row || row->pollutantIDList.empty()) return nullptr;
    return Framework::GetTable<World_PollutantTable>()->GetData(row->pollutantIDList.front());
}

}  // namespace

Ref<PollutionModel> MapExpandManager::CreatePollutionModel(const Ref<World_PollutantData>& data,
                                                           const Handle<NodeObject>& node) const {
    return MakePollutionModel(GameEntitySystem::MakeUID(), data, node, false);
}

Ref<PollutionModel> MapExpandManager::CreatePollutionModel(const Handle<FriendEntitySystem>&,
                                                           const Ref<World_PollutantData>& data,
                                                           const Handle<NodeObject>& node) const {
    return MakePollutionModel(FriendEntitySystem::MakeUUID(), data, node, false);
}

Handle<PollutionEntity> MapExpandManager::CreatePollutionOn(const Handle<NodeObject>& node, int pollutantID,
                                                            bool switchColliderOff) {
    const auto data = pollutantID != 0 ? Framework::GetTable<World_PollutantTable>()->GetData(pollutantID)
                                       : FirstPollutantOf(node->structID);
    const auto entities = Framework::RequireGameSystem<GameEntitySystem>();
    if (!data) return nullptr;
    const auto pollutant = entities->CreatePollution(CreatePollutionModel(data, node), node->GetNode()->Position(),
                                                     Actor::eState::Pollution_Spawn);
    if (!pollutant) return nullptr;
    PlacePollution(pollutant->GetNode(), node);
    if (switchColliderOff) node->EnableCollider(false);
    return pollutant;
}

namespace {

std::vector<Handle<PollutionEntity>> PollutionEntitiesOn(int nodeID) {
    std::vector<Handle<PollutionEntity>> found;
    const auto entities = Framework::RequireGameSystem<GameEntitySystem>();
    for (const auto& pollutant : entities->EntitiesOf<PollutionEntity>(eEntityType::Pollution)) {
        const auto model = pollutant ? pollutant->pollutionModel() : nullptr;
        if (model && model->NodeID() == nodeID) found.push_back(pollutant);
    }
    return found;
}

bool IsDisappearing(const Handle<PollutionEntity>& pollutant) {
    return pollutant->ActiveState() == Actor::eState::Pollution_Disappear;
}

}  // namespace

Handle<PollutionEntity> MapExpandManager::PollutionEntityOn(int nodeID) const {
    // A regrowth may put a new pollutant on the node while the cleaned one still disappears there.
    for (const auto& pollutant : PollutionEntitiesOn(nodeID)) {
        if (!IsDisappearing(pollutant)) return pollutant;
    }
    return nullptr;
}

bool MapExpandManager::IsPollutionDisappearingOn(int nodeID) const {
    return std::ranges::any_of(PollutionEntitiesOn(nodeID), IsDisappearing);
}

void MapExpandManager::GeneratePollution() {
    const auto pollution = PollutionSystem::Get();
    const auto entities = Framework::RequireGameSystem<GameEntitySystem>();
    if (!pollution || !pollution->NetCleanInfo()) return;
    for (const auto& pollutant : entities->EntitiesOf<PollutionEntity>(eEntityType::Pollution)) {
        if (!pollutant) continue;
        // Each placement lists its model in the world shown, so a removed pollutant leaves that list too; else every
        // reply would leave the old models there, and a look-up by node could find one whose entity is gone.
        if (const auto core = FieldCore()) {
            if (const auto world = core->GetCurrModeModel()) world->RemovePollutin(pollutant->pollutionModel());
        }
        entities->RemoveEntity(pollutant->uid());
    }
    const auto& info = *pollution->NetCleanInfo();
    // A node that the map lacks gets no pollutant, though the server lists it.
    for (const int nodeID : info.areanodes()) {
        if (const auto node = nodeObjDic.Get(nodeID)) CreatePollutionOn(node, 0, true);
    }
    for (const auto& random : info.randomnodes()) {
        if (const auto node = nodeObjDic.Get(random.nodeid())) CreatePollutionOn(node, random.pollutantid(), true);
    }
}

void MapExpandManager::GenerateFixedPollution(int state) {
    const auto pollutants = Framework::RequireTable<World_PollutantTable>();
    const auto entities = Framework::RequireGameSystem<GameEntitySystem>();
    if (!m_FixedPollutionNode) InitFixedNode();
    if (!pollutants->FixedPollutantData || !m_FixedPollutionNode) return;
    const auto model = MakeRef<PollutionModel>();
    model->_Startup(GameEntitySystem::MakeUID(), pollutants->FixedPollutantData, m_FixedPollutionNode->structID);
    model->Initialize();
    model->MakeGiftBox();
    model->isFriendField = false;
    model->name = pollutants->FixedPollutantData->tableData.Pollutant_Name;
    model->pos = m_FixedPollutionNode->GetNode()->LocalPosition();
    model->rotY = m_FixedPollutionNode->GetNode()->LocalRotation().y;
    // The gift box stays out of the world's pollutants: every clean-information reply puts it down again with the one
    // entity the field keeps, and the list would gain a model each time.
    const auto box =
        entities->CreateGiftBox(model, m_FixedPollutionNode->GetNode()->Position(), static_cast<Actor::eState>(state));
    if (box) PlacePollution(box->GetNode(), m_FixedPollutionNode);
}

void MapExpandManager::RefreshPollution(const std::vector<std::pair<int, int>>& added,
                                        const std::vector<int>& removed) {
    // Both lists are judged against the pollutants that stood before the reply; one disappearing counts as gone.
    const auto entities = Framework::RequireGameSystem<GameEntitySystem>();
    std::vector<Handle<PollutionEntity>> before;
    for (const auto& pollutant : entities->EntitiesOf<PollutionEntity>(eEntityType::Pollution)) {
        if (pollutant && !IsDisappearing(pollutant)) before.push_back(pollutant);
    }
    const auto standingOn = [&before](int nodeID) -> Handle<PollutionEntity> {
        for (const auto& pollutant : before) {
            const auto model = pollutant ? pollutant->pollutionModel() : nullptr;
            if (model && model->NodeID() == nodeID) return pollutant;
        }
        return nullptr;
    };
    for (const auto& [nodeID, pollutantID] : added) {
        const auto node = nodeObjDic.Get(nodeID);
        if (node && !standingOn(nodeID)) CreatePollutionOn(node, pollutantID, true);
    }
    std::vector<EntityUID> gone;
    for (const int nodeID : removed) {
        if (!nodeObjDic.Get(nodeID)) continue;
        const auto pollutant = standingOn(nodeID);
        if (!pollutant || std::ranges::find(gone, pollutant->uid()) != gone.end()) continue;
        gone.push_back(pollutant->uid());
        // As in a whole rebuild, the pollutant taken away leaves the shown world's list of models, so that no look-up
        // by node finds a model whose entity is gone.
        if (const auto core = FieldCore()) {
            if (const auto world = core->GetCurrModeModel()) world->RemovePollutin(pollutant->pollutionModel());
        }
        entities->RemoveEntity(pollutant->uid());
    }
}

void MapExpandManager::RefreshPollutionData() {
    const auto entities = Framework::RequireGameSystem<GameEntitySystem>();
    for (const auto& pollutant : entities->EntitiesOf<PollutionEntity>(eEntityType::Pollution)) {
        if (const auto hud = pollutant ? pollutant->pollutionHudPart() : nullptr) hud->UpdateHudData();
    }
}

void MapExpandManager::GenerateAreaPollutions(int terrainID) {
    const auto pollution = PollutionSystem::Get();
    if (!pollution || !pollution->NetCleanInfo()) return;
    for (const int nodeID : pollution->NetCleanInfo()->areanodes()) {
        const auto node = nodeObjDic.Get(nodeID);
        // A node whose pollutant a clean-information reply has already placed keeps that one.
        if (node && node->TerrainID() == terrainID && !PollutionEntityOn(nodeID)) CreatePollutionOn(node, 0, false);
    }
}

void MapExpandManager::SendCleanRandomCreate(const Action<>& callback) {
    std::vector<int16_t> free;
    const int openedArea = UserDB()->account->openArea;
    for (const Handle<NodeObject>& node : AllNodes()) {
        if (IsFreeNode(*node, openedArea)) free.push_back(static_cast<int16_t>(node->structID));
    }
    if (const auto pollution = PollutionSystem::Get()) pollution->NetSend_CleanRandomCreate(free, callback);
}

void MapExpandManager::SendFriendCleanInfo(unsigned friendUID, const Action<>& callback) {
    if (const auto community = CommunitySystem::Get()) community->NetSend_FriendCleanInfo(friendUID, callback);
}

void MapExpandManager::RequestCreateFriendClean(const Action<>& callback) {
    const auto community = CommunitySystem::Get();
    if (!community || community->IsMyField() || !community->netFriendVisitResponse) return;
    const int openedArea = community->netFriendVisitResponse->account().openarea();
    // Unlike the own field's offer, only the nodes that take part in the field.
    std::vector<int16_t> free;
    for (const auto& [structID, node] : nodeObjDic) {
        if (node && IsFreeNode(*node, openedArea)) free.push_back(static_cast<int16_t>(node->structID));
    }
    community->NetSend_FriendCleanCreate(static_cast<uint32_t>(community->currWorldGameUID), free, callback);
}

void MapExpandManager::GenerateFriendPollution() {
    const auto pollution = PollutionSystem::Get();
    const auto entities = FriendEntitySystem::Get();
    const auto community = CommunitySystem::Get();
    // Once home, a late reply has no field to go to.
    if (!pollution || !pollution->NetFriendCleanInfo() || !entities || !community || community->IsMyField()) return;
    const auto core = FieldCore();
    // As at home, the pollutants taken away leave the shown world's list of models.
    if (const auto world = core ? core->GetCurrModeModel() : nullptr) {
        for (const auto& old : entities->EntitiesOf<PollutionEntity>(eEntityType::Pollution)) {
            if (old) world->RemovePollutin(old->pollutionModel());
        }
    }
    entities->RemoveEntity(eEntityType::Pollution);
    const auto pollutants = Framework::RequireTable<World_PollutantTable>();
    for (const auto& random : pollution->NetFriendCleanInfo()->randomnodes()) {
        const auto node = nodeObjDic.Get(random.nodeid());
        const auto record = pollution->GetFriendCleanData(random.nodeid());
        const auto data = pollutants->GetData(random.pollutantid());
        if (!node || !record || record->ownerstatus() == 1 || !data) continue;
        // The object HUD finds the pollutant's model among the friend world's.
        const auto model = CreatePollutionModel(entities, data, node);
        const auto pollutant = entities->CreatePollution(model, node->GetNode()->Position(), Actor::eState::Idle);
        if (!pollutant) continue;
        PlacePollution(pollutant->GetNode(), node);
        node->EnableCollider(false);
    }
}

}  // namespace Game
