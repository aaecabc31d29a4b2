// The packets of buildings and of the storage. Building units are thousandths of a world unit, rounded up.
#pragma once

#include "framework/core/map_container.h"
#include "framework/entity/entity_uid.h"
#include "packets/packet_pair.h"
#include "protocol/messages/Building2.pb.h"

namespace Game {

class StructureEntity;
namespace Define_UI {
enum class eMenu : int;
}

struct BuildingListRecvpacket : RecvPacket<eProtocolID::PROTOCOL_REQ_BUILDINGLIST, Protocol::Building_List_Response> {};
struct BuildingListReqSendpacket : SendPacket<BuildingListRecvpacket, kNumbered> {
    void preSetData();
};

struct BuildingCreateRecvpacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_BUILDINGCREATE, Protocol::Building_Create_Response> {
    int buildingUID = 0;
    int buildingTID = 0;
    int life = 0;
    int nerovaCash = 0;
    int AO = 0;
    int Coral = 0;
    int Seaweed = 0;
    int Building_Air = 0;
    int Building_Tep = 0;  // No reply carries it.
    int Building_Clean = 0;
    int exp = 0;
    int userLevel = 0;
    int decoPoint = 0;
    std::vector<Protocol::Item2> items;
    std::vector<Protocol::BuffInfo> buffInfos;
    int skinID = 0;
    EntityUID entityUID;
    Vector3 pos;       // In world units.
    Vector3 localPos;  // In building units, from the field's entity root: what the server keeps.
    float rotY = 0;
    Define_UI::eMenu menu{};
};
struct BuildingCreateReqSendPacket : SendPacket<BuildingCreateRecvpacket, kNumbered | kLogsFail> {
    void Initialize() override;
    void preSetData(Define_UI::eMenu menu, EntityUID entityUID, int buildingTID, const Vector3& pos, float rotY,
                    int16_t skinID);

    EntityUID entityUID;
    int buildingTID = 0;
    int skinID = 0;
    int life = 0;  // Nothing sets these two.
    int nerovaCash = 0;
    Vector3 pos;       // In building units.
    Vector3 localPos;  // In building units, from the field's entity root.
    float rotY = 0;
    Define_UI::eMenu menu{};
};

struct BuildingMoveRecvpacket : RecvPacket<eProtocolID::PROTOCOL_REQ_BUILDINGMOVE, Protocol::Building_Move_Response> {
    int buildingNetUID = 0;
    EntityUID buildingUID;
    Vector3 localPos;  // In building units.
};
struct BuildingMoveReqSendpacket : SendPacket<BuildingMoveRecvpacket, kNumbered | kLogsFail> {
    void Initialize() override;
    void preSetData(int buildingNetUID, EntityUID entityUID, const Vector3& pos, float rotY);

    int buildingNetUID = 0;
    EntityUID buildingUID;
    Vector3 pos;       // In building units.
    Vector3 localPos;  // In building units, from the field's entity root.
    float rotY = 0;
};

struct BuildingUpgradeRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_BUILDINGUPGRADE, Protocol::Building_Upgrade_Response> {
    int Building_uid = 0;
    int Building_Level = 0;
    int Life = 0;
    int NerovaCash = 0;
    int AO = 0;
    int Coral = 0;
    int Seaweed = 0;
    int Building_Air = 0;
    int Building_Clean = 0;
    int userLevel = 0;
    int userExp = 0;
    int recipeID = 0;
    int skinID = 0;
    int decoPoint = 0;
    EntityUID entityUID;
    // The spent materials as new totals, which the upgrade applies as the creation does.
    std::vector<Protocol::Item2> InputRemains;
};
struct BuildingUpgradeReqSendPacket : SendPacket<BuildingUpgradeRecvPacket> {
    void preSetData(EntityUID entityUID, int buildingUID, int skinID);

    int skinID = 0;
    EntityUID entityUID;
    int _upgradeBuildinguID = 0;
};

struct BuildingSetSkinRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_BUILDINGSETSKIN, Protocol::Building_Set_Skin_Response> {
    EntityUID entityUID;
    int skinID = 0;
};
struct BuildingSetSkinSendPacket : SendPacket<BuildingSetSkinRecvPacket> {
    void preSetData(EntityUID entityUID, int buildingUID, int16_t skinID);

    EntityUID entityUID;
    int16_t skinID = 0;
    int buildingUID = 0;
};

struct BuildingMultiMoveRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_BUILDINGMULTIMOVE, Protocol::Building_Multi_Move_Response> {
    std::vector<Handle<StructureEntity>> structureEntitys;
};
struct BuildingMultiMoveSendPacket : SendPacket<BuildingMultiMoveRecvPacket> {
    void preSetData(const std::vector<Handle<StructureEntity>>& structures,
                    const std::vector<Protocol::MultiMoveBuilding>& buildings);

    std::vector<Handle<StructureEntity>> structureEntitys;
    std::vector<Protocol::MultiMoveBuilding> buildings;
    int buildingUID = 0;  // Nothing uses it.
};

struct BuildingDeployRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_BUILDINGDEPLOY, Protocol::Building_Depoly_Response> {
    bool isOutWorld = false;  // At least one building went into the world.
    int fishBotID = 0;
};
struct BuildingDeployReqSendPacket : SendPacket<BuildingDeployRecvPacket, kLogsFail> {
    void preSetData(const std::vector<Protocol::MultiMoveBuilding>& toWorld, const std::vector<int>& toStorage,
                    int fishBotID);

    std::vector<Protocol::MultiMoveBuilding> toWorldBuildingData;
    std::vector<int> toStorageBuildingData;
    bool isOutWorld = false;
    int fishBotID = 0;
};

struct UpgradeEtcRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_UPGRADE_ETC, Protocol::Upgrade_ETC_Response> {};
struct UpgradeEtcSendPacket : SendPacket<UpgradeEtcRecvPacket> {
    void preSetData(int buildingUID, int16_t buildingID);

    int buildingUID = 0;
    int16_t buildingID = 0;
};

struct StorageExpandReqRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_STORAGE_UPGRADE, Protocol::Building_Storage_Upgrade_Reponse> {
    int storageLevel = 0;
    int nerovaCash = 0;
    MapContainer<int, int> updatedItemDic;  // Nothing fills it.
    Action<> onCallback;                    // Nothing sets it.
};
struct StorageExpandReqSendPacket : SendPacket<StorageExpandReqRecvPacket, kNumbered | kLogsFail> {
    void preSetData();
};

// A request that names one building, by the server's number and the field's entity, and sends nothing else.
template <typename Recv>
struct BuildingNamedReqSendPacket : SendPacket<Recv, kNumbered> {
    void preSetData(int netUid, EntityUID entityUID) {
        buildingNetUID = netUid;
        buildingUID = entityUID;
        this->Start({});
    }

    int buildingNetUID = 0;
    EntityUID buildingUID;
};

// The server has no operation for these two: the request leaves the queue at once and no listener hears of it.
struct BuildingCompleteRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_BUILDINGCOMPLETE> {};
struct BuildingCompleteReqSendPacket : BuildingNamedReqSendPacket<BuildingCompleteRecvPacket> {};

struct BuildingOpenRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_BUILDINGOPEN> {
    int buildingNetUID = 0;
    EntityUID buildingUID;
    int lv = 0;
    int exp = 0;
    std::vector<Protocol::Item2> items;
    int buildingClean = 0;
    int buildingAir = 0;
    int buildingTemperature = 0;
};
struct BuildingOpenReqSendPacket : BuildingNamedReqSendPacket<BuildingOpenRecvPacket> {};

}  // namespace Game
