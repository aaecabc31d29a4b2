#include "net/gateway/request_steps.h"
#include "protocol/messages/Building2.pb.h"
#include "protocol/messages/Clean.pb.h"
#include "protocol/messages/Production.pb.h"

namespace NetworkLayer {

using namespace Protocol;

void NetworkManager::RequestBuildingList(ResultCallback done) {
    Execute("Post", "Buildings/", Building_List_Request(), Parse<Building_List_Response>(done));
}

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
    Execute("Put", "Building/", request, Parse<Building_Create_Response>(done));
}

void NetworkManager::RequestMoveBuilding(int buildingUID, int posX, int posY, int posZ, int16_t rot,
                                         ResultCallback done) {
    Building_Move_Request request;
    request.set_buildinguid(buildingUID);
    request.set_posx(posX);
    request.set_posy(posY);
    request.set_posz(posZ);
    request.set_rot(rot);
    Execute("POST", "Building/Move/", request, Parse<Building_Move_Response>(done));
}

void NetworkManager::RequestUpgradeStorage(ResultCallback done) {
    Execute("POST", "Building/Storage/", Building_Storage_Upgrade_Request(),
            Parse<Building_Storage_Upgrade_Reponse>(done));
}

void NetworkManager::RequestUpgradeBuilding(int buildingUID, ResultCallback done) {
    Building_Upgrade_Request request;
    request.set_buildinguid(buildingUID);
    Execute("POST", "Building/Upgrade/", request, Parse<Building_Upgrade_Response>(done));
}

void NetworkManager::RequestDepolyBuilding(const std::vector<int>& buildingsToStorage,
                                           const std::vector<Protocol::MultiMoveBuilding>& buildingsToWorld,
                                           ResultCallback done) {
    Building_Depoly_Request request;
    Append(request.mutable_buildinguidstostorage(), buildingsToStorage);
    Append(request.mutable_buildingstoworld(), buildingsToWorld);
    Execute("POST", "Building/Depoly/", request, Parse<Building_Depoly_Response>(done));
}

void NetworkManager::RequestSetBuildingSkin(int buildingUID, int16_t skinID, ResultCallback done) {
    Building_Set_Skin_Request request;
    request.set_buildinguid(buildingUID);
    request.set_skinid(skinID);
    Execute("POST", "Building/SetSkin/", request, Parse<Building_Set_Skin_Response>(done));
}

void NetworkManager::RequesMultiMoveBuilding(const std::vector<Protocol::MultiMoveBuilding>& buildings,
                                             ResultCallback done) {
    Building_Multi_Move_Request request;
    Append(request.mutable_buildings(), buildings);
    Execute("POST", "Building/MultiMove/", request, Parse<Building_Multi_Move_Response>(done));
}

void NetworkManager::RequesBuildingAllToStorage(ResultCallback done) {
    Execute("POST", "Building/AllToStorage/", Building_All_To_Storage_Request(),
            Parse<Building_All_To_Storage_Response>(done));
}

void NetworkManager::RequestUpgradeETC(int buildingUID, int16_t buildingID, ResultCallback done) {
    Upgrade_ETC_Request request;
    request.set_buildinguid(buildingUID);
    request.set_buildingid(buildingID);
    Execute("POST", "Building/UpgradeETC/", request, Parse<Upgrade_ETC_Response>(done));
}

void NetworkManager::RequestProductionList(ResultCallback done) {
    Execute("Get", "Production/", Production_List_Request(), Parse<Production_List_Response>(done));
}

void NetworkManager::RequestCreateFarmlandProduction(int buildingUID, int16_t itemID, ResultCallback done) {
    Production_Farmland_Create_Request request;
    request.set_buildinguid(buildingUID);
    request.set_itemid(itemID);
    Execute("PUT", "Production/Farmland/", request, Parse<Production_Farmland_Create_Response>(done));
}

void NetworkManager::RequestCompleteFarmlandProduction(int buildingUID, ResultCallback done) {
    Production_Farmland_Complete_Request request;
    request.set_buildinguid(buildingUID);
    Execute("POST", "Production/Farmland/Complete/", request, Parse<Production_Farmland_Complete_Response>(done));
}

void NetworkManager::RequestAcquireFarmlandProduction(const std::vector<int>& buildingUIDs, ResultCallback done) {
    Production_Farmland_Acquire_Request request;
    Append(request.mutable_buildinguids(), buildingUIDs);
    Execute("POST", "Production/Farmland/Acquire/", request, Parse<Production_Farmland_Acquire_Response>(done));
}

void NetworkManager::RequestSubTimeFarmlandProduction(int buildingUID, int isTicket, ResultCallback done) {
    Production_Farmland_Sub_Time_Request request;
    request.set_buildinguid(buildingUID);
    request.set_isticket(isTicket);
    Execute("POST", "Production/Farmland/SubTime/", request, Parse<Production_Farmland_Sub_Time_Response>(done));
}

void NetworkManager::RequestCleanInfo(ResultCallback done) {
    Execute("Post", "Clean/Info/", Clean_Info_Request(), Parse<Clean_Info_Response>(done));
}

void NetworkManager::RequestCleanFixReward(int isTicket, ResultCallback done) {
    Clean_Fix_Reward_Request request;
    request.set_isticket(isTicket);
    Execute("Post", "Clean/Fix/", request, Parse<Clean_Fix_Reward_Response>(done));
}

void NetworkManager::RequestCleanAreaStart(int16_t nodeID, ResultCallback done) {
    Clean_Area_Start_Request request;
    request.set_nodeid(nodeID);
    Execute("POST", "Clean/AreaStart/", request, Parse<Clean_Area_Start_Response>(done));
}

void NetworkManager::RequestCleanAreaReward(int16_t nodeID, ResultCallback done) {
    Clean_Area_Reward_Request request;
    request.set_nodeid(nodeID);
    Execute("POST", "Clean/Area/", request, Parse<Clean_Area_Reward_Response>(done));
}

void NetworkManager::RequestCleanRandomStart(int16_t nodeID, int16_t pollutantID, ResultCallback done) {
    Clean_Random_Start_Request request;
    request.set_nodeid(nodeID);
    request.set_pollutantid(pollutantID);
    Execute("POST", "Clean/RandomStart/", request, Parse<Clean_Random_Start_Response>(done));
}

void NetworkManager::RequestCleanRandomReward(int16_t nodeID, int16_t pollutantID, ResultCallback done) {
    Clean_Random_Reward_Request request;
    request.set_nodeid(nodeID);
    request.set_pollutantid(pollutantID);
    Execute("POST", "Clean/Random/", request, Parse<Clean_Random_Reward_Response>(done));
}

void NetworkManager::RequestCleanRandomCreate(const std::vector<int16_t>& emptyNodeIDs, ResultCallback done) {
    Clean_Random_Create_Request request;
    Append(request.mutable_emptynode(), emptyNodeIDs);
    Execute("Post", "Clean/RandomCreate/", request, Parse<Clean_Random_Create_Response>(done));
}

void NetworkManager::RequestCleanSubTime(int16_t nodeID, int16_t pollutantID, int isTicket, ResultCallback done) {
    Clean_SubTime_Request request;
    request.set_nodeid(nodeID);
    request.set_pollutantid(pollutantID);
    request.set_isticket(isTicket);
    Execute("POST", "Clean/SubTime/", request, Parse<Clean_SubTime_Response>(done));
}

void NetworkManager::RequestCleanAddHelpCountWithCash(ResultCallback done) {
    Execute("POST", "Clean/HelpCount1/", Clean_HelpCount_Add_With_Cash_Request(),
            Parse<Clean_HelpCount_Add_With_Cash_Response>(done));
}

void NetworkManager::RequestCleanAddHelpCountWithAD(int isTicket, ResultCallback done) {
    Clean_HelpCount_Add_With_AD_Request request;
    request.set_isticket(isTicket);
    Execute("POST", "Clean/HelpCount2/", request, Parse<Clean_HelpCount_Add_With_AD_Response>(done));
}

}  // namespace NetworkLayer
