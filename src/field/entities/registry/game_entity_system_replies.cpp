// How the field follows the server's replies about placed objects, crops, bots and boxes.
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/player/user_production_model.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_table.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/game_loading_system.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/util/game_math.h"
#include "net/game_network_system.h"
#include "net/protocol_id.h"
#include "packets/building_packets.h"
#include "packets/fish_packets.h"
#include "packets/production_packets.h"
#include "protocol/messages/Building2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"

namespace Game {
namespace {

constexpr int kPlantSound = 10013;
constexpr int kPlaceSound = 10015;

// Every id that the field listens for. The dispatcher's quest, red-dot and achievement checks run only for replies
// that have a listener, so the ids without a branch here count too.
constexpr eProtocolID kListenedReplies[] = {
    eProtocolID::PROTOCOL_REQ_BUILDINGCREATE,
    eProtocolID::PROTOCOL_REQ_BUILDINGSETSKIN,
    eProtocolID::PROTOCOL_REQ_BUILDINGMULTIMOVE,
    eProtocolID::PROTOCOL_REQ_BUILDINGCOMPLETE,
    eProtocolID::PROTOCOL_REQ_BUILDINGOPEN,
    eProtocolID::PROTOCOL_REQ_BUILDINGMOVE,
    eProtocolID::PROTOCOL_REQ_PRODUCTCREATE,
    eProtocolID::PROTOCOL_REQ_PRODUCTCOMPLETE,
    eProtocolID::PROTOCOL_REQ_ACQUIRE,
    eProtocolID::PROTOCOL_REQ_CREATE_FACTORY_PRODUCTION,
    eProtocolID::PROTOCOL_REQ_ACQUIRE_FACTORY_PRODUCTION,
    eProtocolID::PROTOCOL_REQ_ADD_QUEUE_SLOT_FACTORY,
    eProtocolID::PROTOCOL_REQ_COMPLETE_FACTORY_PRODUCTION,
    eProtocolID::PROTOCOL_REQ_FISHAUTO_ACQUIRE,
    eProtocolID::PROTOCOL_REQ_FISHAUTO_ACQUIRE_REWARDAD,
    eProtocolID::PROTOCOL_REQ_CREATE_FARMLAND_PRODUCTION,
    eProtocolID::PROTOCOL_REQ_ACQUIRE_FARMLAND_PRODUCTION,
    eProtocolID::PROTOCOL_REQ_COMPLETE_FARMLAND_PRODUCTION,
    eProtocolID::PROTOCOL_REQ_CREATE_FARM_PRODUCTION,
    eProtocolID::PROTOCOL_REQ_ACQUIRE_FARM_PRODUCTION,
    eProtocolID::PROTOCOL_REQ_ADD_SLOT_FARM,
    eProtocolID::PROTOCOL_REQ_COMPLETE_FARM_PRODUCTION,
    eProtocolID::PROTOCOL_REQ_ETC_BUY,
    eProtocolID::PROTOCOL_REQ_MAPEXPAND_CREATE,
    eProtocolID::PROTOCOL_REQ_MAPEXPAND_COMPLETE,
    eProtocolID::PROTOCOL_REQ_MAPEXPAND_OPEN,
    eProtocolID::PROTOCOL_REQ_MAPEXPAND_UPDATE,
};

}  // namespace

void GameEntitySystem::_OnAddEventListener() {
    if (const auto loading = Framework::GetEvent<GameLoadingSystem::Event>()) {
        loading->Event_FinishLoading.Add(this, &GameEntitySystem::OnSystemSetUpFinished);
    }
    if (const auto input = Framework::GetEvent<GameUserInputSystem::Event>()) {
        input->Event_UIObjEvent.Add(this, &GameEntitySystem::OnUIEvent);
    }
    for (const eProtocolID id : kListenedReplies) AddPacketListener(id, {this, &GameEntitySystem::OnEventNet_Result});
}

void GameEntitySystem::_OnRemoveEventListener() {
    if (const auto input = Framework::GetEvent<GameUserInputSystem::Event>()) {
        input->Event_UIObjEvent.Remove(this, &GameEntitySystem::OnUIEvent);
    }
    // TODO(map): remove the two handlers that OnSystemSetUpFinished puts on SnappingTarget.
    for (const eProtocolID id : kListenedReplies)
        RemovePacketListener(id, {this, &GameEntitySystem::OnEventNet_Result});
}

void GameEntitySystem::OnSystemSetUpFinished() {
    // TODO(map): cache SnappingTarget, and register OnTouchCreateObjectEvent on its touch-position event and
    // OnCroppingEvent on its cropping event.
}

void GameEntitySystem::OnEventNet_Result(const Ref<NetRecvPacket>& packet) {
    if (!packet) return;
    if (const auto planted = packet.As<ReqCreateFarmlandProductionRecvPacket>())
        return Replies::Planted(*this, *planted);
    if (const auto done = packet.As<ReqCompleteFarmlandProductionRecvPacket>()) return Replies::Finished(*done);
    if (const auto harvested = packet.As<ReqAcquireFarmlandProductionRecvPacket>()) {
        return Replies::Harvested(*this, *harvested);
    }
    if (const auto multiMoved = packet.As<BuildingMultiMoveRecvPacket>()) {
        for (const auto& structure : multiMoved->structureEntitys) {
            if (structure) SettleMoved(structure);
        }
        return;
    }
    if (const auto moved = packet.As<BuildingMoveRecvpacket>()) return Replies::Moved(*this, *moved);
    if (const auto opened = packet.As<BuildingOpenRecvPacket>()) return Replies::Opened(*this, *opened);
    if (const auto skinned = packet.As<BuildingSetSkinRecvPacket>()) return Replies::Skinned(*this, *skinned);
    if (const auto offline = packet.As<FishOfflineWithADRecvPacket>()) return Replies::OfflineReward(*offline);
    // TODO(production): the branches of BuildingCreateRecvpacket (an unlocked object becomes the player's, a bought
    // decoration or ETC object is made and the preview put down beside it), FishAutoAcquireRecvPacket (the bots' AO
    // flies from each bot, their fish get their new times), EtcBuyRecvPacket (the count list, the box's free time and
    // its cut-scene before UIETCSummonWindow) and ReqCompleteFarmProductionRecvPacket.
}

void GameEntitySystem::Replies::Moved(GameEntitySystem& self, const BuildingMoveRecvpacket& reply) {
    const auto structure = self.FindEntity<StructureEntity>(eEntityType::Building, reply.buildingUID);
    if (!structure) return;
    const auto model = structure->GetBuildingModel();
    UserDB()->user_MapDataModel->ChangeTransform(model->net_Uid,
                                                 Util_GameMath::ConvertBuildingPosToFloat(reply.localPos), model->rotY);
    self.SettleMoved(structure);
    if (const auto camera = FieldCamera()) camera->ChangeCameraState(CustomCamera::CameraState::Normal);
    PlaySound(kPlaceSound);
}

void GameEntitySystem::Replies::Opened(GameEntitySystem& self, const BuildingOpenRecvPacket& reply) {
    if (const auto structure = self.FindEntity<ActorEntity>(eEntityType::Building, reply.buildingUID)) {
        structure->SetActiveBehaviourState(Actor::eState::Structure_Open);
    }
    // TODO(data): UserAccountSystem SetEnvironmentData for UpdateBuildingAir, UpdateBuildingTmp and UpdateBuildingClean
    // (animated), CheckLevelupPacket(lv) and SetExp(true, true, screen centre, exp).
    const auto house = UserDB()->userHouseModel;
    for (const auto& item : reply.items) house->Set_Storage_Item_Count(item.itemid(), item.stack());
    if (const auto bus = UIBus()) {
        bus->Send_UpdateUIEvent(Define_UI::eMenu::UpdateFishData);
        bus->Send_UpdateUIEvent(Define_UI::eMenu::UpdateUserData);
    }
}

void GameEntitySystem::Replies::Skinned(GameEntitySystem& self, const BuildingSetSkinRecvPacket& reply) {
    const auto structure = self.FindEntity<StructureEntity>(eEntityType::Building, reply.entityUID);
    if (structure) {
        const auto model = structure->GetBuildingModel();
        const int level = model->BuildingLevel();
        const auto table = Framework::GetTable<Building_Table>();
        Ref<Building_BaseData> row = model->BuildingData();
        if (model->BuildingType() == eBuildingType::Farmland) {
            row = table->GetFarmlandData(row->typeID, level);
        } else if (model->BuildingType() == eBuildingType::Nature) {
            row = table->GetNatureData(row->typeID, level, reply.skinID);
        }
        if (row) {
            model->_Startup(model->uid, row);
            structure->BodyPart()->ResetActorSkin(row->resName);
        }
        const auto maps = UserDB()->user_MapDataModel;
        maps->AddSkin(reply.skinID);
        if (const auto record = maps->buildings_Dic.Get(model->net_Uid)) record->skinID = reply.skinID;
        structure->ShowLevelObject(level);
    }
    // TODO(data): the reply's totals through UserAccountSystem, SetDecoPoint(DecoPoint) and SetEnvironmentData for
    // UpdateBuildingAir and UpdateBuildingClean (animated).
    if (reply.netResponse) {
        const auto house = UserDB()->userHouseModel;
        for (const auto& item : reply.netResponse->inputremains())
            house->Set_Storage_Item_Count(item.itemid(), item.stack());
    }
    if (const auto bus = UIBus()) bus->Send_UpdateUIEvent(Define_UI::eMenu::UpdateUserData);
}

void GameEntitySystem::Replies::OfflineReward(const FishOfflineWithADRecvPacket& reply) {
    if (!reply.netResponse) return;
    const auto& response = *reply.netResponse;
    const auto account = UserDB()->account;
    account->SetAdCount(response.adcount());
    account->SetAdLastUpdateTime(response.adlastupdatetime());
    const auto house = UserDB()->userHouseModel;
    for (const auto& item : response.updateditems()) house->Set_Storage_Item_Count(item.itemid(), item.stack());
    // TODO(data): UserAccountSystem::SetUserAO(response.ao()) with no position and an empty text.
}

void GameEntitySystem::Replies::Planted(GameEntitySystem& self, const ReqCreateFarmlandProductionRecvPacket& reply) {
    const auto field = self.FindStructureEntity(reply.buildingUID);
    const auto model = field ? field->GetModel<FarmlandModel>() : nullptr;
    if (!model) return;
    model->net_FarmlandProduct = reply.addedProduct;
    if (reply.addedProduct) UserDB()->user_ProductionModel->ChangeNAdd_netProductionData(*reply.addedProduct);
    field->SetActiveBehaviourState(Actor::eState::FarmLandContruct);
    PlaySound(kPlantSound);
}

void GameEntitySystem::Replies::Finished(const ReqCompleteFarmlandProductionRecvPacket& reply) {
    if (reply.hudEntity) {
        if (const auto hud = reply.hudEntity->HudPart()) hud->SkipProcess();
    }
    // TODO(data): UserAccountSystem::SetUserCash(reply.cash).
}

void GameEntitySystem::Replies::Harvested(GameEntitySystem& self, const ReqAcquireFarmlandProductionRecvPacket& reply) {
    // TODO(data): UserAccountSystem CheckLevelupPacket(level), SetExp(true, true, screen centre, exp), and from
    // [pos.x, pos.y] SetUserLife(life), SetUserCoral(Coral) and SetUserSeaweed(SeaWeed), each noting the Coral and
    // Seaweed before; then the quest checks of the two gains (TODO(quests)).
    const auto house = UserDB()->userHouseModel;
    for (const auto& item : reply.rewards) house->Set_Storage_Item_Count(item.itemid(), item.stack());
    if (reply.buildingUID.empty()) return;
    // Only the first field of a harvest goes back to idle.
    if (const auto field = self.FindStructureEntity(reply.buildingUID.front())) {
        field->SetActiveBehaviourState(Actor::eState::FarmLandIdle);
    }
}

void GameEntitySystem::SetStoredItemCount(int TID, int count) {
    UserDB()->userHouseModel->Set_Storage_Item_Count(TID, count);
}

}  // namespace Game
