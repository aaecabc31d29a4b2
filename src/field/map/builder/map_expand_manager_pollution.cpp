// Pollutants on the pollution nodes of the map, as the server's clean information places them.
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/scene/node_object.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "framework/core/framework.h"

#include "features/environment/pollution/pollution_system.h"
#include "features/social/community/community_system.h"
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
    const Ref<World_Pollutant_NodeTable> nodes = Framework::GetTable<World_Pollutant_NodeTable>();
    if (!nodes || !nodes->FixedPollutionNodeData) return;
    const int openedArea = UserDB()->account->openArea;
    for (const Handle<NodeObject>& node : AllNodes()) {
        if (IsFreeNode(*node, openedArea) && node->structID == nodes->FixedPollutionNodeData->tableData.ID) {
            m_FixedPollutionNode = node;
        }
    }
}

void MapExpandManager::GeneratePollution() {
    // TODO(environment): remove every Pollution entity; for each AreaNodes id in the node cache, make a pollution
    // model of the first pollutant of its World_Pollutant_Node row, CreatePollution(model, node, Pollution_Spawn),
    // PlacePollution and switch the node's collider off; the same for each RandomNodes entry with its PollutantID.
}

void MapExpandManager::GenerateFixedPollution(int state) {
    // TODO(environment): a pollution model of World_PollutantTable::FixedPollutantData on the fixed node, of kind
    // GiftBox, made with CreateGiftBox(model, node position, state) and placed; the node's collider stays.
}

void MapExpandManager::RefreshPollution(const std::vector<std::pair<int, int>>& added,
                                        const std::vector<int>& removed) {
    // TODO(environment): the added (node, pollutant) pairs on cached nodes that carry no pollution entity yet get
    // one in Pollution_Spawn, and lose their collider; the first entity on each removed cached node is removed.
}

void MapExpandManager::RefreshPollutionData() {
    // TODO(environment): PollutionHudPart::UpdateHudData() of every pollution entity.
}

void MapExpandManager::GenerateAreaPollutions(int terrainID) {
    // TODO(environment): with the clean information, each AreaNodes id of a cached node of that terrain gets a
    // pollution entity of its node's first pollutant, in Pollution_Spawn; colliders stay on and nothing is removed.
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
    // TODO(social): collect the free cached nodes under the visited friend's Friend.OpenArea and send them with
    // CommunitySystem::NetSend_FriendCleanCreate(shown game uid, ids, an action that runs the callback).
}

void MapExpandManager::GenerateFriendPollution() {
    // TODO(social): remove the friend field's pollution entities; for each RandomNodes entry of the friend clean
    // information on a cached node whose friend-clean entry exists with OwnerStatus other than 1, make the friend's
    // pollution entity in Idle, place it and switch the node's collider off.
}

}  // namespace Game
