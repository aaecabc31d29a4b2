/*
 * Turns expedition and landmark calls into protobuf messages and hands each one to Execute
 * together with the caller's callback. The ProtocolType template argument picks the protocol entry
 * at compile time, while the message object carries the values. These methods return nothing and
 * never invoke done themselves, so a caller has to put its follow-up work in the callback. No
 * state is kept here between calls and arguments are passed on without range checks, so starting,
 * completing and rewarding an expedition in a sensible order is up to the caller.
 */
#include "net/gateway/request_steps.h"
#include "protocol/messages/Expedition.pb.h"
#include "protocol/messages/Landmark.pb.h"

namespace NetworkLayer {

using namespace Protocol;

void NetworkManager::RequestExpeditionList(ResultCallback done) {
    // There is nothing to fill in, so a default-constructed message is passed as a temporary,
    // which lives until the end of this statement.
    Execute<ProtocolType::Expedition_List>(Expedition_List_Request(), done);
}

// expeditionID and useItem are adjacent and both int16_t, so swapping them at a call site compiles
// silently. useItem ends up in the useitemid field, which makes it an item id and not a yes/no
// flag.
void NetworkManager::RequestExpeditionStart(int fishUID, int16_t expeditionID, int16_t useItem, bool isTutorial,
                                            ResultCallback done) {
    Expedition_Start_Request request;
    request.set_fishuid(fishUID);
    request.set_expeditionid(expeditionID);
    request.set_useitemid(useItem);
    request.set_istutorial(isTutorial);
    Execute<ProtocolType::Expedition_Start>(request, done);
}

void NetworkManager::RequestExpeditionSubTime(int16_t expeditionID, int isTicket, ResultCallback done) {
    Expedition_Sub_Time_Request request;
    request.set_expeditionid(expeditionID);
    request.set_isticket(isTicket);
    Execute<ProtocolType::Expedition_Sub_Time>(request, done);
}

// Completion and reward are separate messages that carry the same single id. Completing an
// expedition here does not also ask for its reward; that takes a second call to
// RequestExpeditionReward.
void NetworkManager::RequestExpeditionComplete(int16_t expeditionID, ResultCallback done) {
    Expedition_Complete_Request request;
    request.set_expeditionid(expeditionID);
    Execute<ProtocolType::Expedition_Complete>(request, done);
}

void NetworkManager::RequestExpeditionReward(int16_t expeditionID, ResultCallback done) {
    Expedition_Reward_Request request;
    request.set_expeditionid(expeditionID);
    Execute<ProtocolType::Expedition_Reward>(request, done);
}

void NetworkManager::RequestMakeExpeditionFish(int16_t expeditionID, ResultCallback done) {
    Make_Expedition_Fish_Request request;
    request.set_expeditionid(expeditionID);
    // The protocol entry and the message order their words differently, so neither name can be
    // derived from the other.
    Execute<ProtocolType::Expedition_Make_Fish>(request, done);
}

void NetworkManager::RequestExpeditionSellItem(int16_t expeditionID, int itemCount, ResultCallback done) {
    Expedition_Sell_Item_Request request;
    request.set_expeditionid(expeditionID);
    request.set_itemcount(itemCount);
    Execute<ProtocolType::Expedition_Sell_Item>(request, done);
}

void NetworkManager::RequestExpeditionSellFish(int16_t expeditionID, const std::vector<int>& deleteFisheUIDs,
                                               ResultCallback done) {
    Expedition_Sell_Fish_Request request;
    request.set_expeditionid(expeditionID);
    // mutable_deletefisheuids returns a pointer to the repeated field inside request, so Append
    // fills the message in place and has to run before Execute. With UIDs 11 and 12 the message
    // carries the expedition id plus two list entries.
    Append(request.mutable_deletefisheuids(), deleteFisheUIDs);
    Execute<ProtocolType::Expedition_Sell_Fish>(request, done);
}

void NetworkManager::RequestMakeExpeditionSellFish(int16_t expeditionID, ResultCallback done) {
    Expedition_Make_Sell_Fish_Request request;
    request.set_expeditionid(expeditionID);
    Execute<ProtocolType::Expedition_Make_Sell_Fish>(request, done);
}

// openLevel is limited to 0 to 255 by its type, so a caller's int of 256 has already wrapped to 0
// on arrival. Protobuf has no 8-bit integer field, so the setter widens the value and 3 is stored
// as the number 3, not as a character.
void NetworkManager::RequestExpeditionOpenMap(uint8_t openLevel, ResultCallback done) {
    Expedition_Open_Map_Request request;
    request.set_openlevel(openLevel);
    Execute<ProtocolType::Expedition_Open_Map>(request, done);
}

void NetworkManager::RequestLandmarkInfo(ResultCallback done) {
    Execute<ProtocolType::Landmark_Info>(Landmark_Info_Request(), done);
}

void NetworkManager::RequestLandmarkRewardCoralTree(int buildingUID, ResultCallback done) {
    Landmark_Reward_CoralTree_Request request;
    request.set_buildinguid(buildingUID);
    Execute<ProtocolType::Landmark_Reward_CoralTree>(request, done);
}

void NetworkManager::RequestLandmarkRewardLightHouse(int buildingUID, ResultCallback done) {
    Landmark_Reward_LightHouse_Request request;
    request.set_buildinguid(buildingUID);
    Execute<ProtocolType::Landmark_Reward_LightHouse>(request, done);
}

// Of the landmark rewards here, this is the one that also carries a count; the others identify
// just the building, plus isTicket for the lighthouse retry.
void NetworkManager::RequestLandmarkRewardVolcano(int buildingUID, int count, ResultCallback done) {
    Landmark_Reward_Volcano_Request request;
    request.set_buildinguid(buildingUID);
    request.set_count(count);
    Execute<ProtocolType::Landmark_Reward_Volcano>(request, done);
}

void NetworkManager::RequestLandmarkRewardIcecrystal(int buildingUID, ResultCallback done) {
    Landmark_Reward_Icecrystal_Request request;
    request.set_buildinguid(buildingUID);
    Execute<ProtocolType::Landmark_Reward_Icecrystal>(request, done);
}

void NetworkManager::RequestLandmarkInputIcecrystal(int buildingUID, uint8_t nextStep, ResultCallback done) {
    Landmark_Input_Icecrystal_Request request;
    request.set_buildinguid(buildingUID);
    // The step is sent exactly as given, with no increment: passing 3 stores 3, so the caller
    // works out the next step beforehand.
    request.set_step(nextStep);
    Execute<ProtocolType::Landmark_Input_Icecrystal>(request, done);
}

void NetworkManager::RequestLandmarkSubTimeIcecrystal(int buildingUID, int isTicket, ResultCallback done) {
    Landmark_Sub_Time_Icecrystal_Request request;
    request.set_buildinguid(buildingUID);
    request.set_isticket(isTicket);
    Execute<ProtocolType::Landmark_SubTime_Icecrystal>(request, done);
}

void NetworkManager::RequestLandmarkCompleteIcecrystal(int buildingUID, ResultCallback done) {
    Landmark_Complete_Icecrystal_Request request;
    request.set_buildinguid(buildingUID);
    Execute<ProtocolType::Landmark_Complete_Icecrystal>(request, done);
}

// Both counts are sent independently, and nothing here adds them up or requires one to be zero.
// All three leading parameters are int, so their order at the call site is not protected by the
// compiler.
void NetworkManager::RequestLandmarkGachaGiantClam(int buildingUID, int itemCount, int CashCount, ResultCallback done) {
    Landmark_Gacha_GiantClam_Request request;
    request.set_buildinguid(buildingUID);
    request.set_itemcount(itemCount);
    request.set_cashcount(CashCount);
    Execute<ProtocolType::Landmark_GiantClam_Gacha>(request, done);
}

// The retry has its own message and protocol entry, so it is not a repeat of
// RequestLandmarkRewardLightHouse with another argument.
void NetworkManager::RequestLandmarkRewardLightHouseRetry(int buildingUID, int isTicket, ResultCallback done) {
    Landmark_Reward_LightHouse_Retry_Request request;
    request.set_buildinguid(buildingUID);
    request.set_isticket(isTicket);
    Execute<ProtocolType::Landmark_Reward_LightHouse_Retry>(request, done);
}

}  // namespace NetworkLayer
