// The packets of the crop fields. Their records are shared, because the player state keeps and edits them.
#pragma once

#include "packets/packet_pair.h"
#include "protocol/messages/Production.pb.h"

namespace Game {

class ActorEntity;
class StructureEntity;

struct ReqProductionListRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_PRODUCTION_LIST, Protocol::Production_List_Response> {
    std::vector<Ref<Protocol::Farmland>> FarmlandList;
};
// It takes no arguments, so its callers queue it right after Initialize.
struct ReqProductionListSendPacket : SendPacket<ReqProductionListRecvPacket, kNoFailedPacket> {
    void Initialize() override;
};

struct ReqCreateFarmlandProductionRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_CREATE_FARMLAND_PRODUCTION, Protocol::Production_Farmland_Create_Response> {
    int buildingUID = 0;
    Ref<Protocol::Farmland> addedProduct;  // Empty when the reply has none.
};
struct ReqCreateFarmlandProductionSendPacket : SendPacket<ReqCreateFarmlandProductionRecvPacket> {
    void preSetData(int buildingUID, int16_t itemID);

    int buildingNetUID = 0;
    int16_t itemID = 0;
    Handle<StructureEntity> entity;  // Nothing uses it.
};

struct ReqCompleteFarmlandProductionRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_COMPLETE_FARMLAND_PRODUCTION,
                                                            Protocol::Production_Farmland_Complete_Response> {
    int buildingUID = 0;
    int cash = 0;
    Handle<ActorEntity> hudEntity;
};
struct ReqCompleteFarmlandProductionSendPacket : SendPacket<ReqCompleteFarmlandProductionRecvPacket> {
    void preSetData(int buildingUID, Handle<ActorEntity> hudEntity);

    Handle<ActorEntity> hudEntity;
    int buildingNetUID = 0;
};

struct ReqAcquireFarmlandProductionRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_ACQUIRE_FARMLAND_PRODUCTION,
                                                           Protocol::Production_Farmland_Acquire_Response> {
    std::vector<int> buildingUID;
    int level = 0;
    int exp = 0;
    int life = 0;
    int Coral = 0;
    int SeaWeed = 0;
    Vector2 pos;
    std::vector<Protocol::Item2> rewards;
    bool isCoral = false;
};
struct ReqAcquireFarmlandProductionSendPacket : SendPacket<ReqAcquireFarmlandProductionRecvPacket> {
    void Initialize() override;
    void preSetData(const std::vector<int>& buildingUIDs, const Vector3& effectPos, bool isCoral);

    Vector2 effectPos;
    bool isCoral = false;
    std::vector<int> buildingUIDList;
};

struct ReqProductionFarmlandSubTimeRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_SUBTIME_FARMLAND_PRODUCTION,
                                                           Protocol::Production_Farmland_Sub_Time_Response> {
    int BuildingUID = 0;
    // Empty when the reply has none, so that a reply without the record changes no crop.
    Ref<Protocol::Farmland> UpdatedProduct;
    int AdCount = 0;
    int64_t AdLastUpdateTime = 0;
};
struct ReqProductionFarmlandSubTimeSendPacket
    : SendPacket<ReqProductionFarmlandSubTimeRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData(int buildingUID, bool isTicket);

    int BuildingUID = 0;
    int isTicket = 0;
};

// Factories and farms run on the client alone, so no request leads to these two.
struct ReqCompleteFactoryProductionRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_COMPLETE_FACTORY_PRODUCTION> {
    int buildingUID = 0;
    int productID = 0;
    int cash = 0;
    int64_t remainTicks = 0;
    std::vector<Protocol::Item2> rewards;
    int updatedProductID = 0;
    int64_t updatedEndTimeTicks = 0;
};

struct ReqCompleteFarmProductionRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_COMPLETE_FARM_PRODUCTION> {
    int buildingUID = 0;
    int productID = 0;
    int cash = 0;
};

}  // namespace Game
