#include "net/gateway/request_steps.h"
#include "protocol/messages/Expedition.pb.h"
#include "protocol/messages/Landmark.pb.h"

namespace NetworkLayer {

using namespace Protocol;

void NetworkManager::RequestExpeditionList(ResultCallback done) {
    Execute("Get", "Expedition/List/", Expedition_List_Request(), Parse<Expedition_List_Response>(done));
}

void NetworkManager::RequestExpeditionStart(int fishUID, int16_t expeditionID, int16_t useItem, bool isTutorial,
                                            ResultCallback done) {
    Expedition_Start_Request request;
    request.set_fishuid(fishUID);
    request.set_expeditionid(expeditionID);
    request.set_useitemid(useItem);
    request.set_istutorial(isTutorial);
    Execute("Post", "Expedition/Start/", request, Parse<Expedition_Start_Response>(done));
}

void NetworkManager::RequestExpeditionSubTime(int16_t expeditionID, int isTicket, ResultCallback done) {
    Expedition_Sub_Time_Request request;
    request.set_expeditionid(expeditionID);
    request.set_isticket(isTicket);
    Execute("Post", "Expedition/SubTime/", request, Parse<Expedition_Sub_Time_Response>(done));
}

void NetworkManager::RequestExpeditionComplete(int16_t expeditionID, ResultCallback done) {
    Expedition_Complete_Request request;
    request.set_expeditionid(expeditionID);
    Execute("POST", "Expedition/Complete/", request, Parse<Expedition_Complete_Response>(done));
}

void NetworkManager::RequestExpeditionReward(int16_t expeditionID, ResultCallback done) {
    Expedition_Reward_Request request;
    request.set_expeditionid(expeditionID);
    Execute("POST", "Expedition/Reward/", request, Parse<Expedition_Reward_Response>(done));
}

void NetworkManager::RequestMakeExpeditionFish(int16_t expeditionID, ResultCallback done) {
    Make_Expedition_Fish_Request request;
    request.set_expeditionid(expeditionID);
    Execute("POST", "Expedition/MakeFish/", request, Parse<Make_Expedition_Fish_Response>(done));
}

void NetworkManager::RequestExpeditionSellItem(int16_t expeditionID, int itemCount, ResultCallback done) {
    Expedition_Sell_Item_Request request;
    request.set_expeditionid(expeditionID);
    request.set_itemcount(itemCount);
    Execute("POST", "Expedition/SellItem/", request, Parse<Expedition_Sell_Item_Response>(done));
}

void NetworkManager::RequestExpeditionSellFish(int16_t expeditionID, const std::vector<int>& deleteFisheUIDs,
                                               ResultCallback done) {
    Expedition_Sell_Fish_Request request;
    request.set_expeditionid(expeditionID);
    Append(request.mutable_deletefisheuids(), deleteFisheUIDs);
    Execute("POST", "Expedition/SellFish/", request, Parse<Expedition_Sell_Fish_Response>(done));
}

void NetworkManager::RequestMakeExpeditionSellFish(int16_t expeditionID, ResultCallback done) {
    Expedition_Make_Sell_Fish_Request request;
    request.set_expeditionid(expeditionID);
    Execute("POST", "Expedition/MakeSellFish/", request, Parse<Expedition_Make_Sell_Fish_Response>(done));
}

void NetworkManager::RequestExpeditionOpenMap(uint8_t openLevel, ResultCallback done) {
    Expedition_Open_Map_Request request;
    request.set_openlevel(openLevel);
    Execute("POST", "Expedition/OpenMap/", request, Parse<Expedition_Open_Map_Response>(done));
}

void NetworkManager::RequestLandmarkInfo(ResultCallback done) {
    Execute("GET", "Landmark/", Landmark_Info_Request(), Parse<Landmark_Info_Response>(done));
}

void NetworkManager::RequestLandmarkRewardCoralTree(int buildingUID, ResultCallback done) {
    Landmark_Reward_CoralTree_Request request;
    request.set_buildinguid(buildingUID);
    Execute("POST", "Landmark/CoralTree/", request, Parse<Landmark_Reward_CoralTree_Response>(done));
}

void NetworkManager::RequestLandmarkRewardLightHouse(int buildingUID, ResultCallback done) {
    Landmark_Reward_LightHouse_Request request;
    request.set_buildinguid(buildingUID);
    Execute("POST", "Landmark/LightHouse/", request, Parse<Landmark_Reward_LightHouse_Response>(done));
}

void NetworkManager::RequestLandmarkRewardVolcano(int buildingUID, int count, ResultCallback done) {
    Landmark_Reward_Volcano_Request request;
    request.set_buildinguid(buildingUID);
    request.set_count(count);
    Execute("POST", "Landmark/Volcano/", request, Parse<Landmark_Reward_Volcano_Response>(done));
}

void NetworkManager::RequestLandmarkRewardIcecrystal(int buildingUID, ResultCallback done) {
    Landmark_Reward_Icecrystal_Request request;
    request.set_buildinguid(buildingUID);
    Execute("POST", "Landmark/Icecrystal/", request, Parse<Landmark_Reward_Icecrystal_Response>(done));
}

void NetworkManager::RequestLandmarkInputIcecrystal(int buildingUID, uint8_t nextStep, ResultCallback done) {
    Landmark_Input_Icecrystal_Request request;
    request.set_buildinguid(buildingUID);
    request.set_step(nextStep);
    Execute("POST", "Landmark/Icecrystal/Input/", request, Parse<Landmark_Input_Icecrystal_Response>(done));
}

void NetworkManager::RequestLandmarkSubTimeIcecrystal(int buildingUID, int isTicket, ResultCallback done) {
    Landmark_Sub_Time_Icecrystal_Request request;
    request.set_buildinguid(buildingUID);
    request.set_isticket(isTicket);
    Execute("POST", "Landmark/Icecrystal/SubTime/", request, Parse<Landmark_Sub_Time_Icecrystal_Response>(done));
}

void NetworkManager::RequestLandmarkCompleteIcecrystal(int buildingUID, ResultCallback done) {
    Landmark_Complete_Icecrystal_Request request;
    request.set_buildinguid(buildingUID);
    Execute("POST", "Landmark/Icecrystal/Complete/", request, Parse<Landmark_Complete_Icecrystal_Response>(done));
}

void NetworkManager::RequestLandmarkGachaGiantClam(int buildingUID, int itemCount, int cashCount, ResultCallback done) {
    Landmark_Gacha_GiantClam_Request request;
    request.set_buildinguid(buildingUID);
    request.set_itemcount(itemCount);
    request.set_cashcount(cashCount);
    Execute("POST", "Landmark/GiantClam/", request, Parse<Landmark_Gacha_GiantClam_Response>(done));
}

void NetworkManager::RequestLandmarkRewardLightHouseRetry(int buildingUID, int isTicket, ResultCallback done) {
    Landmark_Reward_LightHouse_Retry_Request request;
    request.set_buildinguid(buildingUID);
    request.set_isticket(isTicket);
    Execute("POST", "Landmark/LightHouse/ReTry/", request, Parse<Landmark_Reward_LightHouse_Retry_Response>(done));
}

}  // namespace NetworkLayer
