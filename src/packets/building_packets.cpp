#include "packets/building_packets.h"

#include "bootstrap/services/log_collect_system.h"
#include "data/player/user_database.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/tutorial_system.h"
#include "field/entities/world/field_scene.h"
#include "framework/util/game_math.h"
#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"
#include "protocol/message_util.h"

namespace Game {
namespace {

// The server keeps positions relative to the field's entity root.
Vector3 LocalBuildingPos(const Vector3& worldPos) {
    const auto field = FieldScene::Get();
    const Vector3 local = field && field->entityRoot ? field->entityRoot->InverseTransformPoint(worldPos) : worldPos;
    return Util_GameMath::ConvertBuildingPosToInt(local);
}

}  // namespace

void BuildingListReqSendpacket::preSetData() {
    Call(&NetworkManager::RequestBuildingList);
}

void BuildingCreateReqSendPacket::preSetData(Define_UI::eMenu menu, EntityUID entityUID, int buildingTID,
                                             const Vector3& pos, float rotY, int16_t skinID) {
    const glm::ivec3 local(LocalBuildingPos(pos));
    Start([=, this](NetworkManager& network, ResultCallback done) {
        network.RequestCreateBuilding(static_cast<int16_t>(buildingTID), local.x, local.y, local.z,
                                      static_cast<int>(rotY), static_cast<int16_t>(packetid), skinID, done);
    });
    OnSuccess([menu, entityUID, buildingTID, pos, rotY, skinID](Recv& packet, const Response& reply) {
        LogSuccess("Buildingcreate ====>", reply.buildinguid());
        packet.buildingUID = reply.buildinguid();
        packet.buildingTID = buildingTID;
        packet.life = reply.life();
        packet.nerovaCash = reply.nerovacash();
        packet.AO = reply.ao();
        packet.Coral = reply.coral();
        packet.Seaweed = reply.seaweed();
        packet.Building_Air = reply.buildingair();
        packet.Building_Clean = reply.buildingclean();
        packet.exp = reply.exp();
        packet.userLevel = reply.level();
        packet.decoPoint = reply.decopoint();
        packet.items = ToVector(reply.inputremains());
        packet.buffInfos = ToVector(reply.buffinfos());
        packet.skinID = skinID;
        packet.entityUID = entityUID;
        packet.rotY = rotY;
        packet.menu = menu;
        packet.pos = Util_GameMath::ConvertBuildingPosToFloat(Util_GameMath::ConvertBuildingPosToInt(pos));
        packet.packetID = reply.randkey();
        const auto db = UserDB();
        const auto tutorial = db ? db->m_cTutorialDataModel : nullptr;
        if (tutorial && tutorial->m_dicTriggerTutoInfos.Get(eTutoTriggerType::TutoDecoPlace) &&
            !tutorial->m_dicTriggerTutoInfos.Get(eTutoTriggerType::TutoDecoEffect)) {
            tutorial->SetLastTutorialID(0);
            if (const auto tutorials = TutorialSystem::Get()) {
                tutorials->Play(static_cast<int>(eTutoTriggerType::TutoDecoEffect));
            }
        }
    });
}

void BuildingMoveReqSendpacket::preSetData(int buildingNetUID, EntityUID entityUID, const Vector3& pos, float rotY) {
    const glm::ivec3 local(LocalBuildingPos(pos));
    Call(&NetworkManager::RequestMoveBuilding, buildingNetUID, local.x, local.y, local.z, static_cast<int16_t>(rotY));
    OnSuccess([entityUID, local](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_BUILDINGMOVE ====>", reply.buildinguid());
        packet.buildingNetUID = reply.buildinguid();
        packet.buildingUID = entityUID;
        packet.localPos = local;
    });
}

void BuildingUpgradeReqSendPacket::preSetData(EntityUID entityUID, int buildingUID, int skinID) {
    Call(&NetworkManager::RequestUpgradeBuilding, buildingUID);
    OnSuccess([entityUID, skinID](Recv& packet, const Response& reply) {
        packet.Building_uid = reply.buildinguid();
        packet.Building_Level = reply.buildinglevel();
        TakeCurrencies(packet, reply);
        packet.Building_Air = reply.buildingair();
        packet.Building_Clean = reply.buildingclean();
        packet.userLevel = reply.level();
        packet.userExp = reply.exp();
        packet.recipeID = reply.fishrecipeid();
        packet.decoPoint = reply.decopoint();
        packet.InputRemains = ToVector(reply.inputremains());
        packet.skinID = skinID;
        packet.entityUID = entityUID;
    });
}

void BuildingSetSkinSendPacket::preSetData(EntityUID entityUID, int buildingUID, int16_t skinID) {
    Call(&NetworkManager::RequestSetBuildingSkin, buildingUID, skinID);
    OnSuccess([entityUID, skinID](Recv& packet, const Response& reply) {
        packet.entityUID = entityUID;
        packet.skinID = skinID;
    });
}

void BuildingMultiMoveSendPacket::preSetData(const std::vector<Handle<StructureEntity>>& structures,
                                             const std::vector<Protocol::MultiMoveBuilding>& buildings) {
    Call(&NetworkManager::RequesMultiMoveBuilding, buildings);
    OnSuccess([structures](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_BUILDINGMULTIMOVE ====>", Protocol::DiagnosticText(reply));
        packet.structureEntitys = structures;
    });
}

void BuildingDeployReqSendPacket::preSetData(const std::vector<Protocol::MultiMoveBuilding>& toWorld,
                                             const std::vector<int>& toStorage, int fishBotID) {
    Call(&NetworkManager::RequestDepolyBuilding, toStorage, toWorld);
    OnSuccess([toWorld, fishBotID](Recv& packet, const Response& reply) {
        packet.fishBotID = fishBotID;
        packet.isOutWorld = !toWorld.empty();
    });
}

void UpgradeEtcSendPacket::preSetData(int buildingUID, int16_t buildingID) {
    Call(&NetworkManager::RequestUpgradeETC, buildingUID, buildingID);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_UPGRADE_ETC ====>", Protocol::DiagnosticText(reply));
    });
}

void StorageExpandReqSendPacket::preSetData() {
    Call(&NetworkManager::RequestUpgradeStorage);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("StorageExpandReqSendPacket REQ ====", reply.updatedlevel());
        packet.storageLevel = reply.updatedlevel();
        packet.nerovaCash = reply.nerovacash();
        LogCollectSystem::UseCash(LogCollectSystem::Cash_StorageUpgrade);
    });
}

static const RegisterPackets<BuildingListReqSendpacket, BuildingCreateReqSendPacket, BuildingMoveReqSendpacket,
                             BuildingUpgradeReqSendPacket, BuildingSetSkinSendPacket, BuildingMultiMoveSendPacket,
                             BuildingDeployReqSendPacket, UpgradeEtcSendPacket, StorageExpandReqSendPacket,
                             BuildingCompleteReqSendPacket, BuildingOpenReqSendPacket>
    kPackets;

}  // namespace Game
