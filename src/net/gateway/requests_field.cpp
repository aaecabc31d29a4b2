/*
 * Builds the requests for buildings, farmland production and cleaning, and passes each to Execute
 * with the caller's callback. Single values go through protobuf setters, while lists are copied
 * into repeated fields by Append, so one call can cover many buildings or nodes in a single
 * message. Building calls distinguish buildingID from buildingUID, and the cleaning calls address
 * a spot by nodeID, adding pollutantID for the random kind. The methods share no state and do not
 * check that a start came before its reward, so the calling code has to keep that order.
 */
#include "net/gateway/request_steps.h"
#include "protocol/messages/Building2.pb.h"
#include "protocol/messages/Clean.pb.h"
#include "protocol/messages/Production.pb.h"

namespace NetworkLayer {

using namespace Protocol;

void NetworkManager::RequestBuildingList(ResultCallback done) {
    Execute<ProtocolType::Building_List>(Building_List_Request(), done);
}

// A new building has no UID to send yet, so it is described by buildingID, position, rotation, key
// and skin. randKey is supplied by the caller; no random number is drawn here. The integer
// parameters convert into one another without an error, so keep the argument order when editing a
// call.
void NetworkManager::RequestCreateBuilding(int16_t buildingID, int posX, int posY, int posZ, int rot, int16_t randKey,
                                           int16_t skinID, ResultCallback done) {
    Building_Create_Request request;
    request.set_buildingid(buildingID);
    request.set_posx(posX);
    request.set_posy(posY);
    request.set_posz(posZ);
    request.set_rot(rot);
    request.set_randkey(randKey);
    request.set_skinid(skinID);
    Execute<ProtocolType::Building_Create>(request, done);
}

// Addresses a placed building by UID, unlike creation, which uses buildingID. rot is int16_t here
// but int in RequestCreateBuilding, so a rotation outside -32768 to 32767 can be passed there and
// would be narrowed here.
void NetworkManager::RequestMoveBuilding(int buildingUID, int posX, int posY, int posZ, int16_t rot,
                                         ResultCallback done) {
    Building_Move_Request request;
    request.set_buildinguid(buildingUID);
    request.set_posx(posX);
    request.set_posy(posY);
    request.set_posz(posZ);
    request.set_rot(rot);
    Execute<ProtocolType::Building_Move>(request, done);
}

void NetworkManager::RequestUpgradeStorage(ResultCallback done) {
    Execute<ProtocolType::Storage_Upgrade>(Building_Storage_Upgrade_Request(), done);
}

void NetworkManager::RequestUpgradeBuilding(int buildingUID, ResultCallback done) {
    Building_Upgrade_Request request;
    request.set_buildinguid(buildingUID);
    Execute<ProtocolType::Building_Upgrade>(request, done);
}

// Carries both directions in one message: plain UIDs for buildings going into storage, and full
// MultiMoveBuilding records for those going into the world. The two lists are not compared, so a
// building named in both is sent in both.
void NetworkManager::RequestDepolyBuilding(const std::vector<int>& buildingsToStorage,
                                           const std::vector<Protocol::MultiMoveBuilding>& buildingsToWorld,
                                           ResultCallback done) {
    Building_Depoly_Request request;
    Append(request.mutable_buildinguidstostorage(), buildingsToStorage);
    Append(request.mutable_buildingstoworld(), buildingsToWorld);
    Execute<ProtocolType::Building_Depoly>(request, done);
}

void NetworkManager::RequestSetBuildingSkin(int buildingUID, int16_t skinID, ResultCallback done) {
    Building_Set_Skin_Request request;
    request.set_buildinguid(buildingUID);
    request.set_skinid(skinID);
    Execute<ProtocolType::Building_Set_Skin>(request, done);
}

// Sends several moves as one request, so done is handed to a single Execute call for the whole
// batch and not once per building. RequestMoveBuilding covers the one-building case with separate
// fields.
void NetworkManager::RequesMultiMoveBuilding(const std::vector<Protocol::MultiMoveBuilding>& buildings,
                                             ResultCallback done) {
    Building_Multi_Move_Request request;
    Append(request.mutable_buildings(), buildings);
    Execute<ProtocolType::Building_Multi_Move>(request, done);
}

void NetworkManager::RequesBuildingAllToStorage(ResultCallback done) {
    Execute<ProtocolType::Building_All_To_Storage>(Building_All_To_Storage_Request(), done);
}

// Sends the UID and the building ID side by side. Swapping them still compiles, because int
// converts to int16_t implicitly, and a UID such as 40000 would then turn into -25536.
void NetworkManager::RequestUpgradeETC(int buildingUID, int16_t buildingID, ResultCallback done) {
    Upgrade_ETC_Request request;
    request.set_buildinguid(buildingUID);
    request.set_buildingid(buildingID);
    Execute<ProtocolType::Upgrade_ETC>(request, done);
}

void NetworkManager::RequestProductionList(ResultCallback done) {
    Execute<ProtocolType::Production_List>(Production_List_Request(), done);
}

void NetworkManager::RequestCreateFarmlandProduction(int buildingUID, int16_t itemID, ResultCallback done) {
    Production_Farmland_Create_Request request;
    request.set_buildinguid(buildingUID);
    request.set_itemid(itemID);
    Execute<ProtocolType::Production_Farmland_Create>(request, done);
}

void NetworkManager::RequestCompleteFarmlandProduction(int buildingUID, ResultCallback done) {
    Production_Farmland_Complete_Request request;
    request.set_buildinguid(buildingUID);
    Execute<ProtocolType::Production_Farmland_Complete>(request, done);
}

// Takes a list, whereas the create, complete and sub-time calls for farmland work on one building
// each. Acquiring three plots therefore needs one request with three UIDs, not three requests.
void NetworkManager::RequestAcquireFarmlandProduction(const std::vector<int>& buildingUIDs, ResultCallback done) {
    Production_Farmland_Acquire_Request request;
    Append(request.mutable_buildinguids(), buildingUIDs);
    Execute<ProtocolType::Production_Farmland_Acquire>(request, done);
}

// isTicket is an int, not a bool, and is handed to the setter without being reduced to 0 or 1.
void NetworkManager::RequestSubTimeFarmlandProduction(int buildingUID, int isTicket, ResultCallback done) {
    Production_Farmland_Sub_Time_Request request;
    request.set_buildinguid(buildingUID);
    request.set_isticket(isTicket);
    Execute<ProtocolType::Production_Farmland_SubTime>(request, done);
}

void NetworkManager::RequestCleanInfo(ResultCallback done) {
    Execute<ProtocolType::Clean_Info>(Clean_Info_Request(), done);
}

void NetworkManager::RequestCleanFixReward(int isTicket, ResultCallback done) {
    Clean_Fix_Reward_Request request;
    request.set_isticket(isTicket);
    Execute<ProtocolType::Clean_Fix_Reward>(request, done);
}

// Area cleaning is keyed by nodeID alone. The matching reward request uses the same key, so keep
// the node id until the reward is asked for.
void NetworkManager::RequestCleanAreaStart(int16_t nodeID, ResultCallback done) {
    Clean_Area_Start_Request request;
    request.set_nodeid(nodeID);
    Execute<ProtocolType::Clean_Area_Start>(request, done);
}

void NetworkManager::RequestCleanAreaReward(int16_t nodeID, ResultCallback done) {
    Clean_Area_Reward_Request request;
    request.set_nodeid(nodeID);
    Execute<ProtocolType::Clean_Area_Reward>(request, done);
}

// Random cleaning needs the node and the pollutant together. RequestCleanRandomReward takes the
// same pair in the same order, and since both are int16_t a swap would go unnoticed by the
// compiler.
void NetworkManager::RequestCleanRandomStart(int16_t nodeID, int16_t pollutantID, ResultCallback done) {
    Clean_Random_Start_Request request;
    request.set_nodeid(nodeID);
    request.set_pollutantid(pollutantID);
    Execute<ProtocolType::Clean_Random_Start>(request, done);
}

void NetworkManager::RequestCleanRandomReward(int16_t nodeID, int16_t pollutantID, ResultCallback done) {
    Clean_Random_Reward_Request request;
    request.set_nodeid(nodeID);
    request.set_pollutantid(pollutantID);
    Execute<ProtocolType::Clean_Random_Reward>(request, done);
}

// The caller determines which nodes are empty; this method does not look at any map state.
// Protobuf has no 16-bit integer field, so the ids are widened on their way into the message.
void NetworkManager::RequestCleanRandomCreate(const std::vector<int16_t>& emptyNodeIDs, ResultCallback done) {
    Clean_Random_Create_Request request;
    Append(request.mutable_emptynode(), emptyNodeIDs);
    Execute<ProtocolType::Clean_Random_Create>(request, done);
}

// One request shape covers sub-time for cleaning, and both ids are always filled in. There is no
// branch here for a node without a pollutant, so whatever value the caller uses for that case is
// sent as it stands.
void NetworkManager::RequestCleanSubTime(int16_t nodeID, int16_t pollutantID, int isTicket, ResultCallback done) {
    Clean_SubTime_Request request;
    request.set_nodeid(nodeID);
    request.set_pollutantid(pollutantID);
    request.set_isticket(isTicket);
    Execute<ProtocolType::Clean_SubTime>(request, done);
}

void NetworkManager::RequestCleanAddHelpCountWithCash(ResultCallback done) {
    // The protocol entries for adding help count differ by just a number: 1 goes with the cash
    // message and 2 with the AD message. Mixing them up would pair a message with the other entry.
    Execute<ProtocolType::Clean_HelpCount1>(Clean_HelpCount_Add_With_Cash_Request(), done);
}

// Unlike the cash variant, which sends an empty message, this one has to carry isTicket.
void NetworkManager::RequestCleanAddHelpCountWithAD(int isTicket, ResultCallback done) {
    Clean_HelpCount_Add_With_AD_Request request;
    request.set_isticket(isTicket);
    Execute<ProtocolType::Clean_HelpCount2>(request, done);
}

}  // namespace NetworkLayer
