// The registry's side of buying, placing, storing and moving objects on the field, and the requests that go with it.
#include <fmt/format.h>

#include <cmath>

#include "data/player/system_databases.h"
#include "data/player/user_database.h"
#include "data/player/user_map_data_model.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_table.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/parts/actor_ui_interactive_part.h"
#include "field/entities/parts/effect_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/field_scene.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "framework/core/framework.h"
#include "framework/util/game_math.h"
#include "framework/util/std.h"
#include "net/game_network_system.h"
#include "packets/building_packets.h"
#include "packets/fish_packets.h"
#include "packets/shop_packets.h"
#include "protocol/messages/Building2.pb.h"

namespace Game {
namespace {

// Two records closer than this stand in the same place.
constexpr float kSamePlace = 0.002f;

// A world position in the entity root's space, in the server's units.
Vector3 ServerUnits(const Vector3& world) {
    const auto field = FieldScene::Get();
    const Vector3 local = field && field->entityRoot ? field->entityRoot->InverseTransformPoint(world) : world;
    return Util_GameMath::ConvertBuildingPosToInt(local);
}

Vector3 RootLocal(const Vector3& world) {
    const auto field = FieldScene::Get();
    return field && field->entityRoot ? field->entityRoot->InverseTransformPoint(world) : world;
}

Protocol::MultiMoveBuilding MoveRecord(int buildingUID, const Vector3& world, int rot) {
    const Vector3 units = ServerUnits(world);
    Protocol::MultiMoveBuilding record;
    record.set_buildinguid(buildingUID);
    record.set_posx(static_cast<int>(units.x));
    record.set_posy(static_cast<int>(units.y));
    record.set_posz(static_cast<int>(units.z));
    record.set_rot(rot);
    return record;
}

void CameraBackToNormal() {
    if (const auto camera = FieldCamera()) camera->ChangeCameraState(CustomCamera::CameraState::Normal);
}

}  // namespace

// ---- Requests ----------------------------------------------------------------------------------------------------

void GameEntitySystem::NetSend_CreateBuilding(Define_UI::eMenu menu, EntityUID entityUID, int TID, const Vector3& pos,
                                              float rotY, int16_t skinID) {
    QueuePacket<BuildingCreateReqSendPacket>(menu, entityUID, TID, pos, rotY, skinID);
}

void GameEntitySystem::NetSend_CompleteBuilding(int buildingUID, EntityUID entityUID) {
    QueuePacket<BuildingCompleteReqSendPacket>(buildingUID, entityUID);
}

void GameEntitySystem::NetSend_BuildingOpen(int netUID, EntityUID uid) {
    QueuePacket<BuildingOpenReqSendPacket>(netUID, uid);
}

void GameEntitySystem::NetSend_BuildingMove(int netUID, EntityUID uid, const Vector3& pos, float rotY) {
    QueuePacket<BuildingMoveReqSendpacket>(netUID, uid, pos, rotY);
}

void GameEntitySystem::NetSend_EtcBoxBuy(int shopID) {
    QueuePacket<EtcBuySendPacket>(shopID);
}

void GameEntitySystem::NetSend_AutoAcquireAO(const MapContainer<int, std::vector<int>>& fishes, bool acquireEffect,
                                             const Action<>& callback) {
    FishByBot byBot;
    for (const auto& [bot, list] : fishes) byBot.emplace_back(bot, list);
    QueuePacket<FishAutoAcquireSendPacket>(byBot, acquireEffect, callback);
}

void GameEntitySystem::NetSend_AutoAcquireAO_ADReward(bool isTicket) {
    QueuePacket<FishOfflineWithADSendPacket>(isTicket);
}

// ---- Storage and moves -------------------------------------------------------------------------------------------

void GameEntitySystem::NetSendDeploy(const std::vector<Protocol::MultiMoveBuilding>& toWorld,
                                     const std::vector<int>& toStorage, int fishBotID) {
    // An object that goes into storage is not also sent as moved.
    for (const int uid : toStorage) {
        const auto moved = std::ranges::find_if(parentsStructures, [uid](const auto& structure) {
            return structure && structure->GetBuildingModel()->net_Uid == uid;
        });
        if (moved != parentsStructures.end()) parentsStructures.erase(moved);
        // It must not be sent as moved in the same edit either.
        std::erase_if(worldOutBuildingList, [uid](const auto& record) { return record.buildinguid() == uid; });
    }
    QueuePacket<BuildingDeployReqSendPacket>(std::vector(toWorld), std::vector(toStorage), fishBotID);
}

void GameEntitySystem::SendDeployBuilding() {
    if (worldOutBuildingList.empty()) return;
    NetSendDeploy(worldOutBuildingList, {}, 0);
    worldOutBuildingList.clear();
}

void GameEntitySystem::BuildingMultiMove(const Handle<StructureEntity>& structure) {
    if (std::ranges::find(parentsStructures, structure) == parentsStructures.end()) {
        parentsStructures.push_back(structure);
    }
    const float movedRotY = structure->GetBuildingModel()->rotY;
    RecordMove(structure, movedRotY);
    for (const auto& below : structure->GetNode()->GetComponentsInChildren<StructureEntity>()) {
        if (below != structure) RecordMove(below, movedRotY);
    }
    CameraBackToNormal();
    SettleMoved(structure);
}

void GameEntitySystem::RecordMove(const Handle<StructureEntity>& structure, float movedRotY) {
    const auto model = structure->GetBuildingModel();
    const Vector3 local = RootLocal(structure->GetNode()->Position());
    const auto maps = UserDB()->user_MapDataModel;
    const auto record = maps->buildings_Dic.Get(model->net_Uid);
    const bool changed = !record || glm::distance(record->pos, local) >= kSamePlace || record->rot != movedRotY;
    if (!changed) return;
    const auto move = MoveRecord(model->net_Uid, structure->GetNode()->Position(), static_cast<int>(model->rotY));
    const auto same = std::ranges::find_if(worldOutBuildingList,
                                           [&](const auto& entry) { return entry.buildinguid() == model->net_Uid; });
    if (same != worldOutBuildingList.end()) {
        *same = move;
    } else {
        worldOutBuildingList.push_back(move);
    }
    maps->ChangeTransform(model->net_Uid, local, model->rotY);
}

void GameEntitySystem::SettleMoved(const Handle<StructureEntity>& structure) {
    if (!structure->OrganizeParent()) structure->GetNode()->SetParent(buildingEntityAttachNode);
    if (const auto interactive = structure->GetPart<ActorUIInteractivePart>()) interactive->Set_ConfirmedPos();
}

void GameEntitySystem::SendMultiMoveBuildingToServer() {
    if (parentsStructures.empty() || worldOutBuildingList.empty()) return;
    QueuePacket<BuildingMultiMoveSendPacket>(std::vector(parentsStructures), std::vector(worldOutBuildingList));
    parentsStructures.clear();
    worldOutBuildingList.clear();
}

// ---- Placed structures -------------------------------------------------------------------------------------------

Ref<BuildingModel> GameEntitySystem::makeObjectModel(Define_UI::eMenu menu, int tid, const Vector3& pos, float rotY,
                                                     bool isTemp, int level) {
    using eMenu = Define_UI::eMenu;
    const auto table = Framework::GetTable<Building_Table>();
    Ref<BuildingModel> model;
    Ref<Building_BaseData> row;
    switch (menu) {
        case eMenu::Shop_Sub_Deco:
        case eMenu::BuildDecoContinue:
            model = MakeRef<DecoModel>();
            row = table->GetDecoData(tid);
            break;
        case eMenu::Shop_Sub_ETC:
            model = MakeRef<BuildingModel>();
            row = table->GetETCData(tid);
            break;
        case eMenu::Shop_Sub_Farm:
            model = MakeRef<FarmModel>();
            row = table->GetFarmData(tid);
            break;
        case eMenu::Shop_Sub_Factory:
            model = MakeRef<FactoryModel>();
            row = table->GetFactoryData(tid);
            break;
        case eMenu::Shop_Sub_Nature:
            model = MakeRef<BuildingModel>();
            row = table->GetNatureData(tid, level, 1);
            break;
        case eMenu::Shop_Sub_House:
            model = MakeRef<BuildingModel>();
            row = table->GetHouseData(tid);
            break;
        case eMenu::Shop_Sub_Farmland:
            model = MakeRef<FarmlandModel>();
            row = table->GetFarmlandData(tid, level);
            if (!row) row = table->GetFarmlandData(tid);
            break;
        case eMenu::Crop_Seed: {
            // TODO(production): a BuildingModel started on the crop's Items_Data row, initialised, named by its
            // nameCode, placed at pos with rotY 0, and added to the mode model unless isTemp.
            return nullptr;
        }
        default:
            // A special object has no model, so nothing is made for it.
            return nullptr;
    }
    if (!row) return nullptr;
    model->_Startup(MakeUID(), row);
    model->Initialize();
    model->name = row->nameCode;
    model->pos = pos;
    model->rotY = rotY;
    if (!isTemp) {
        const auto modes = Framework::GetGameDatabase<GameSystemDatabase>();
        if (const auto world = modes ? modes->gameModeModel.As<DEZGameModeModel>() : nullptr)
            world->AddStructure(model);
    }
    return model;
}

void GameEntitySystem::Set_SelctedObject(Define_UI::eMenu menu, int TID, const Vector3& pos, float rotY, int netUID) {
    const auto base = Framework::GetTable<Building_Table>()->GetBaseBuildingData(TID);
    if (base && base->Upgrade_Type) TID = STD::ConvertTIDbyLevel(TID, 1);
    const auto model = makeObjectModel(menu, TID, pos, rotY, false, 1);
    if (!model) return;
    model->net_Uid = netUID;
    const auto structure = CreateStructure(model, pos, rotY, false);
    if (!structure) return;
    structure->GetNode()->SetName(fmt::format("{}-{}", pos.x, pos.z));
    structure->GetNode()->SetRotation(Quaternion(1, 0, 0, 0));
    const eBuildingType type = model->BuildingType();
    if (type == eBuildingType::Deco) structure->OrganizeParent();
    if (type == eBuildingType::ETC) {
        structure->OrganizeParent();
        structure->EffectPart()->Play(10052, true);
    }
}

}  // namespace Game
