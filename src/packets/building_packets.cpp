/*
 * Starts the building and storage requests and turns their replies into the packets that listeners
 * get. A preSetData stores its arguments in the send packet, starts the network call through
 * Start, Call or CallWith, and mostly adds an OnSuccess step that fills the receive packet. That
 * step joins the reply's fields with values stored from the request, such as the entity, so the
 * stored fields must stay unchanged until the reply is in. Positions come in as world units and
 * leave as whole building units relative to the field's root.
 */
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
    // The root's transform works in world units, so it is applied before the conversion. With an
    // unturned, unscaled root at x = 10, a building at x = 12.5 is at 2.5 locally and is kept as
    // 2500. Without a field or a root, the world position counts as the local one.
    const auto field = FieldScene::Get();
    const Vector3 local = field && field->entityRoot ? field->entityRoot->InverseTransformPoint(worldPos) : worldPos;
    return Util_GameMath::ConvertBuildingPosToInt(local);
}

}  // namespace

void BuildingListReqSendpacket::preSetData() {
    // No OnSuccess step is needed, as the receive packet has no fields of its own to fill.
    Call(&NetworkManager::RequestBuildingList);
}

void BuildingCreateReqSendPacket::Initialize() {
    // The base resets its own state first. Here just the two positions are cleared; preSetData
    // overwrites them and the other arguments on each use.
    SendPacket::Initialize();
    pos = Vector3(0);
    localPos = Vector3(0);
}

void BuildingCreateReqSendPacket::preSetData(Define_UI::eMenu menu, EntityUID entityUID, int buildingTID,
                                             const Vector3& pos, float rotY, int16_t skinID) {
    // The parameters hide the fields of the same name, so this-> is needed here. It is needed in
    // the lambdas below too, which capture the packet and not the parameters.
    this->menu = menu;
    this->entityUID = entityUID;
    this->buildingTID = buildingTID;
    this->pos = Util_GameMath::ConvertBuildingPosToInt(pos);
    // Takes the parameter, which is still in world units, and not the field converted just above.
    // Passing the field would scale twice: 2.5 would become 2500 and then 2500000.
    localPos = LocalBuildingPos(pos);
    this->rotY = rotY;
    this->skinID = skinID;
    // The server keeps the local position and the angle as whole numbers, and the sequence number as the key that
    // its reply echoes.
    Start([this](NetworkManager& network, ResultCallback done) {
        // The cast to integers drops fractions, but localPos has been rounded to whole units
        // already, so nothing is lost.
        const glm::ivec3 local(localPos);
        // The building and skin numbers must fit in 16 bits. The angle loses its fraction towards
        // zero, so 90.7 is sent as 90.
        network.RequestCreateBuilding(static_cast<int16_t>(this->buildingTID), local.x, local.y, local.z,
                                      static_cast<int>(this->rotY), static_cast<int16_t>(packetid),
                                      static_cast<int16_t>(this->skinID), done);
    });
    OnSuccess([this](Recv& packet, const Response& reply) {
        LogSuccess("Buildingcreate ====>", reply.buildinguid());
        packet.buildingUID = reply.buildinguid();
        // The template, skin, entity, angle and menu are taken from the request, not from the
        // reply.
        packet.buildingTID = this->buildingTID;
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
        // What is left of the spent materials, as new totals to store and not amounts to subtract.
        packet.items = ToVector(reply.inputremains());
        packet.buffInfos = ToVector(reply.buffinfos());
        packet.skinID = this->skinID;
        packet.entityUID = this->entityUID;
        // Back to world units, with the rounding kept: a coordinate of 1.2345 was stored as 1235
        // and comes out as 1.235. localPos stays in building units.
        packet.pos = Util_GameMath::ConvertBuildingPosToFloat(this->pos);
        packet.localPos = localPos;
        packet.rotY = this->rotY;
        packet.menu = this->menu;
        // The echoed key ties this reply to the request that sent it.
        packet.packetID = reply.randkey();
        const auto db = UserDB();
        const auto tutorial = db ? db->m_cTutorialDataModel : nullptr;
        // Placing a decoration leads on to the effect tutorial, as long as the lookup succeeds for
        // the placing trigger and fails for the effect trigger. With no user database or tutorial
        // model the step is skipped.
        if (tutorial && tutorial->m_dicTriggerTutoInfos.Get(eTutoTriggerType::TutoDecoPlace) &&
            !tutorial->m_dicTriggerTutoInfos.Get(eTutoTriggerType::TutoDecoEffect)) {
            // Done before the tutorial system is looked up, so the last tutorial is reset even
            // when there is no system to play the next one.
            tutorial->SetLastTutorialID(0);
            if (const auto tutorials = TutorialSystem::Get()) {
                tutorials->Play(static_cast<int>(eTutoTriggerType::TutoDecoEffect));
            }
        }
    });
}

void BuildingMoveReqSendpacket::Initialize() {
    SendPacket::Initialize();
    pos = Vector3(0);
    localPos = Vector3(0);
}

void BuildingMoveReqSendpacket::preSetData(int buildingNetUID, EntityUID entityUID, const Vector3& pos, float rotY) {
    this->buildingNetUID = buildingNetUID;
    // Despite the similar names, buildingUID is the field's entity and buildingNetUID the server's
    // number.
    buildingUID = entityUID;
    this->pos = Util_GameMath::ConvertBuildingPosToInt(pos);
    localPos = LocalBuildingPos(pos);
    this->rotY = rotY;
    Start([this](NetworkManager& network, ResultCallback done) {
        const glm::ivec3 local(localPos);
        // Just the local position is sent; pos stays in the packet. The angle is cut to a whole
        // number, so 270.9 goes out as 270, and it is not handed on to the listeners.
        network.RequestMoveBuilding(this->buildingNetUID, local.x, local.y, local.z, static_cast<int16_t>(this->rotY),
                                    std::move(done));
    });
    OnSuccess([this](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_BUILDINGMOVE ====>", reply.buildinguid());
        packet.buildingNetUID = reply.buildinguid();
        packet.buildingUID = buildingUID;
        packet.localPos = localPos;
    });
}

void BuildingUpgradeReqSendPacket::preSetData(EntityUID entityUID, int buildingUID, int skinID) {
    this->entityUID = entityUID;
    _upgradeBuildinguID = buildingUID;
    // The skin and the entity are not sent. They wait here for the reply, so that the listeners
    // learn which building to change and how it looks.
    this->skinID = skinID;
    // CallWith is given pointers to fields, not values, so the fields must be filled before this
    // call.
    CallWith(&NetworkManager::RequestUpgradeBuilding, &BuildingUpgradeReqSendPacket::_upgradeBuildinguID);
    OnSuccess([this](Recv& packet, const Response& reply) {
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
        packet.skinID = this->skinID;
        packet.entityUID = this->entityUID;
    });
}

void BuildingSetSkinSendPacket::preSetData(EntityUID entityUID, int buildingUID, int16_t skinID) {
    this->entityUID = entityUID;
    this->skinID = skinID;
    this->buildingUID = buildingUID;
    // The order of the field pointers is the order of the network call's arguments: the building,
    // then the skin.
    CallWith(&NetworkManager::RequestSetBuildingSkin, &BuildingSetSkinSendPacket::buildingUID,
             &BuildingSetSkinSendPacket::skinID);
    OnSuccess([this](Recv& packet, const Response& reply) {
        packet.entityUID = this->entityUID;
        packet.skinID = this->skinID;
    });
}

void BuildingMultiMoveSendPacket::preSetData(const std::vector<Handle<StructureEntity>>& structures,
                                             const std::vector<Protocol::MultiMoveBuilding>& buildings) {
    // The structures are kept for the listeners alone; what the server gets is the list of
    // buildings. Both are copies, so the caller may change its own lists afterwards.
    structureEntitys = structures;
    this->buildings = buildings;
    CallWith(&NetworkManager::RequesMultiMoveBuilding, &BuildingMultiMoveSendPacket::buildings);
    OnSuccess([this](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_BUILDINGMULTIMOVE ====>", Protocol::DiagnosticText(reply));
        packet.structureEntitys = structureEntitys;
    });
}

void BuildingDeployReqSendPacket::preSetData(const std::vector<Protocol::MultiMoveBuilding>& toWorld,
                                             const std::vector<int>& toStorage, int fishBotID) {
    toWorldBuildingData = toWorld;
    toStorageBuildingData = toStorage;
    // One building for the world is enough: one out and five into storage gives true, none out and
    // two into storage gives false.
    isOutWorld = !toWorld.empty();
    this->fishBotID = fishBotID;
    // The storage list goes first here, although preSetData takes the world list first.
    CallWith(&NetworkManager::RequestDepolyBuilding, &BuildingDeployReqSendPacket::toStorageBuildingData,
             &BuildingDeployReqSendPacket::toWorldBuildingData);
    OnSuccess([this](Recv& packet, const Response& reply) {
        packet.isOutWorld = isOutWorld;
        packet.fishBotID = this->fishBotID;
    });
}

void UpgradeEtcSendPacket::preSetData(int buildingUID, int16_t buildingID) {
    this->buildingUID = buildingUID;
    this->buildingID = buildingID;
    CallWith(&NetworkManager::RequestUpgradeETC, &UpgradeEtcSendPacket::buildingUID, &UpgradeEtcSendPacket::buildingID);
    // Captures nothing, since the receive packet has no fields to fill from the request; the step
    // just logs.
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
        // Logged inside the success step, so a refused expansion leaves no record of spent cash.
        LogCollectSystem::UseCash(LogCollectSystem::Cash_StorageUpgrade);
    });
}

// A new packet type of this file has to be added here too. The complete and open requests have no
// code above, as they take preSetData from the BuildingNamedReqSendPacket template.
static const RegisterPackets<BuildingListReqSendpacket, BuildingCreateReqSendPacket, BuildingMoveReqSendpacket,
                             BuildingUpgradeReqSendPacket, BuildingSetSkinSendPacket, BuildingMultiMoveSendPacket,
                             BuildingDeployReqSendPacket, UpgradeEtcSendPacket, StorageExpandReqSendPacket,
                             BuildingCompleteReqSendPacket, BuildingOpenReqSendPacket>
    kPackets;

}  // namespace Game
