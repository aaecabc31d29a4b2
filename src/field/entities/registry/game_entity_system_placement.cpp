// The registry's side of buying, placing, storing and moving objects on the field, and the requests that go with it.
#include <fmt/format.h>

#include <cmath>

#include "bootstrap/config/game_config.h"
#include "bootstrap/config/game_network_config.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/system_databases.h"
#include "data/player/user_database.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/items_table.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/tables/building_table.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/parts/actor_ui_interactive_part.h"
#include "field/entities/parts/effect_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/field_scene.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/edit/actor_tile_check_part.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/util/game_math.h"
#include "framework/util/std.h"
#include "net/game_network_system.h"
#include "packets/building_packets.h"
#include "packets/fish_packets.h"
#include "packets/shop_packets.h"
#include "protocol/messages/Building2.pb.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

// Two records closer than this stand in the same place.
constexpr float kSamePlace = 0.002f;

// A world position in the entity root's space, in the server's units.
Vector3 ServerUnits(const Vector3& world) {
    const auto field = FieldScene::Get();
    // Without a field scene or an entity root the world position is used as it is. With a root
    // moved to (10, 0, 0), not turned or scaled, a world position of (12, 0, 3) becomes (2, 0, 3)
    // before it is converted to building units.
    const Vector3 local = field && field->entityRoot ? field->entityRoot->InverseTransformPoint(world) : world;
    return Util_GameMath::ConvertBuildingPosToInt(local);
}

// The same change of space as in ServerUnits but without the conversion, so that RecordMove can
// compare the result with the positions in the player's records, which are floats in the root's
// space.
Vector3 RootLocal(const Vector3& world) {
    const auto field = FieldScene::Get();
    return field && field->entityRoot ? field->entityRoot->InverseTransformPoint(world) : world;
}

// Takes a world position, since ServerUnits does the change of space: a position already local to
// the root would be shifted twice. The rotation is sent as the int that the caller passes, so the
// caller decides how a fraction is dropped.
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

// A model that is not a preview joins the world of the game mode.
void AddToWorld(const Ref<BuildingModel>& model, bool isTemp) {
    if (isTemp) return;
    const auto modes = Framework::RequireGameDatabase<GameSystemDatabase>();
    if (const auto world = modes->gameModeModel.As<DEZGameModeModel>()) world->AddStructure(model);
}

// The structure that the placement grid holds.
Handle<StructureEntity> GrabbedStructure() {
    // Null when there is no snapping system, when nothing is held, or when what is held is not a
    // structure. BuildDecoContinue and DeployBuilding both stop on null.
    const auto snapping = Snapping();
    return snapping ? snapping->currentGrabEntity.As<StructureEntity>() : nullptr;
}

}  // namespace

// ---- Requests ----------------------------------------------------------------------------------------------------

Ref<GameNetSendPacket> GameEntitySystem::NetSend_CreateBuilding(Define_UI::eMenu menu, EntityUID entityUID, int TID,
                                                                const Vector3& pos, float rotY, int16_t skinID) {
    return QueuePacket<BuildingCreateReqSendPacket>(menu, entityUID, TID, pos, rotY, skinID);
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
        // Empty handles are passed over before the model is read. Removing one match is enough,
        // because BuildingMultiMove looks for a structure in the list before it adds it.
        const auto moved = std::ranges::find_if(parentsStructures, [uid](const auto& structure) {
            return structure && structure->GetBuildingModel()->net_Uid == uid;
        });
        // An object stored without having been moved is not in the list, and erasing the end
        // iterator would be undefined.
        if (moved != parentsStructures.end()) parentsStructures.erase(moved);
        // It must not be sent as moved in the same edit either.
        std::erase_if(worldOutBuildingList, [uid](const auto& record) { return record.buildinguid() == uid; });
    }
    QueuePacket<BuildingDeployReqSendPacket>(std::vector(toWorld), std::vector(toStorage), fishBotID);
}

// DeployBuilding lays objects out one by one and adds a record for each without sending anything;
// this sends them in one request. The list is shared with the moves, so it is emptied here to keep
// SendMultiMoveBuildingToServer from sending the same records again.
void GameEntitySystem::SendDeployBuilding() {
    if (worldOutBuildingList.empty()) return;
    NetSendDeploy(worldOutBuildingList, {}, 0);
    worldOutBuildingList.clear();
}

// Call this once the structure's node stands at its new place, since the records are made from
// node positions. Nothing is sent yet: the structure is kept in parentsStructures, it and the
// structures below its node go through RecordMove, and SendMultiMoveBuildingToServer sends both
// lists later.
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
    // A building without a record counts as moved. Otherwise place and rotation decide: a record
    // at x 3.000 and a node at 3.001 are 0.001 apart and so in the same place, while 3.010 is a
    // move. The margin absorbs the rounding that float positions pick up on their way through the
    // root's space.
    const bool changed = !record || glm::distance(record->pos, local) >= kSamePlace || record->rot != movedRotY;
    if (!changed) return;
    const auto move = MoveRecord(model->net_Uid, structure->GetNode()->Position(), static_cast<int>(model->rotY));
    // The list holds one entry for a building, and a later drag replaces an earlier one. The
    // comparison above is with a record that has already followed the first drag: going from A to
    // B and back to A, the record says B, so the return counts as a change and the entry ends as
    // A.
    const auto same = std::ranges::find_if(worldOutBuildingList,
                                           [&](const auto& entry) { return entry.buildinguid() == model->net_Uid; });
    if (same != worldOutBuildingList.end()) {
        *same = move;
    } else {
        worldOutBuildingList.push_back(move);
    }
    // The record takes the place as it goes out, rounded up to building units, which is what the server will keep.
    const Vector3 sent(static_cast<float>(move.posx()), static_cast<float>(move.posy()),
                       static_cast<float>(move.posz()));
    maps->ChangeTransform(model->net_Uid, Util_GameMath::ConvertBuildingPosToFloat(sent), model->rotY);
}

void GameEntitySystem::SettleMoved(const Handle<StructureEntity>& structure) {
    // When OrganizeParent reports no parent, the structure is hung on the common node for
    // buildings; otherwise it could stay below the object it was lifted from. What it carries
    // hangs below its node and goes along.
    if (!structure->OrganizeParent()) structure->GetNode()->SetParent(buildingEntityAttachNode);
    if (const auto interactive = structure->GetPart<ActorUIInteractivePart>()) interactive->Set_ConfirmedPos();
}

void GameEntitySystem::PutDownCarried(const Handle<StructureEntity>& carrier) {
    // Only decorations stand on one another.
    if (!carrier->IsDeco()) return;
    // Inactive objects are looked at too. If B stands on the carrier and C stands on B, B moves to
    // the common node and C stays below B. The parent search starts at the carried object's parent
    // node, because a search from its own node would find the object itself.
    for (const auto& carried : carrier->GetNode()->GetComponentsInChildren<StructureEntity>(true)) {
        // Only the ones standing right on it: those further up go with the one they stand on.
        if (carried == carrier || !carried->IsDeco() ||
            carried->GetNode()->Parent()->GetComponentInParent<StructureEntity>(true) != carrier) {
            continue;
        }
        // The carrier is still in place until the frame ends, so a fresh look below would find it again.
        carried->GetNode()->SetParent(buildingEntityAttachNode);
        if (const auto interactive = carried->GetPart<ActorUIInteractivePart>()) interactive->Set_ConfirmedPos();
    }
}

void GameEntitySystem::SendMultiMoveBuildingToServer() {
    // The moved structures may all have gone to storage while the objects that moved with them still wait to be
    // sent, so the moves are what decides.
    if (worldOutBuildingList.empty()) return;
    // Without a packet the moves stay for the next close of the panel.
    if (!QueuePacket<BuildingMultiMoveSendPacket>(std::vector(parentsStructures), std::vector(worldOutBuildingList))) {
        return;
    }
    // The packet was made with its own copies. Both lists are emptied together, or the next
    // request would pair old structures with new moves.
    parentsStructures.clear();
    worldOutBuildingList.clear();
}

// ---- Placed structures -------------------------------------------------------------------------------------------

Ref<BuildingModel> GameEntitySystem::makeObjectModel(Define_UI::eMenu menu, int tid, const Vector3& pos, float rotY,
                                                     bool isTemp, int level) {
    using eMenu = Define_UI::eMenu;
    // The menu chooses both the class of the model and the lookup that gives its row. A missing
    // row ends in null further down, before the model is started or joins the world, so callers
    // must expect null.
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
            // The last argument is the skin: a new object starts on skin 1, and Replies::Skinned
            // looks up another row when the player changes it.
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
            // A crop starts on its item row and keeps a rotation of 0.
            const auto item = Framework::GetTable<Items_Table>()->GetData(tid);
            if (!item) return nullptr;
            model = MakeRef<BuildingModel>();
            model->_Startup(MakeUID(), item);
            model->Initialize();
            model->name = item->nameCode;
            model->pos = pos;
            AddToWorld(model, isTemp);
            return model;
        }
        default:
            // A special object has no model, so nothing is made for it.
            return nullptr;
    }
    if (!row) return nullptr;
    // MakeUID gives the id that the object has on this client. The server's id, net_Uid, is not
    // known here; Set_SelctedObject fills it in afterwards.
    model->_Startup(MakeUID(), row);
    model->Initialize();
    model->name = row->nameCode;
    model->pos = pos;
    model->rotY = rotY;
    AddToWorld(model, isTemp);
    return model;
}

void GameEntitySystem::Set_SelctedObject(Define_UI::eMenu menu, int TID, const Vector3& pos, float rotY, int netUID) {
    const auto base = Framework::GetTable<Building_Table>()->GetBaseBuildingData(TID);
    // Objects with an upgrade type are put down at level 1, so the id is turned into the one of
    // that level before the row is looked up.
    if (base && base->Upgrade_Type) TID = STD::ConvertTIDbyLevel(TID, 1);
    const auto model = makeObjectModel(menu, TID, pos, rotY, false, 1);
    if (!model) return;
    // Set before the entity is built, so that the structure starts on a model that already has the
    // server's id. An id of 0 comes from the edit test mode, where the object is made without a
    // request.
    model->net_Uid = netUID;
    const auto structure = CreateStructure(model, pos, rotY, false);
    if (!structure) return;
    structure->GetNode()->SetName(fmt::format("{}-{}", pos.x, pos.z));
    structure->GetNode()->SetRotation(Quaternion(1, 0, 0, 0));
    const eBuildingType type = model->BuildingType();
    // Decorations and ETC objects can stand on something else, so they look for their parent;
    // other types stay where CreateStructure put them.
    if (type == eBuildingType::Deco) structure->OrganizeParent();
    if (type == eBuildingType::ETC) {
        structure->OrganizeParent();
        structure->EffectPart()->Play(10052, true);
    }
}

}  // namespace Game

namespace Game {

// ---- Buying --------------------------------------------------------------------------------------------------------

void GameEntitySystem::OnUIEvent(const Ref<EventData>& event) {
    using eMenu = Define_UI::eMenu;
    const auto data = event.As<GameUserInputSystem::Event::UIObjEventData>();
    if (!data || data->objTID < 1) return;
    switch (data->cur_Sel_Menu) {
        case eMenu::Shop_Sub_Deco:
        case eMenu::Shop_Sub_ETC:
        case eMenu::Shop_Sub_Farm:
        case eMenu::Shop_Sub_Factory:
        case eMenu::Shop_Sub_Special:
        case eMenu::Shop_Sub_Nature:
        case eMenu::Shop_Sub_House:
        case eMenu::Shop_Sub_Farmland:
            SetTemporaryObject(data->cur_Sel_Menu, data->objTID, data->pos, data->centerPos, 1);
            break;
        default:
            break;
    }
}

void GameEntitySystem::SetTemporaryObject(Define_UI::eMenu menu, int tid, const Vector3& pos, bool centerPos,
                                          int level) {
    using eMenu = Define_UI::eMenu;
    selectedMenu = menu;
    std::vector<int> footprint;
    // Made as a preview, so it is kept out of the game mode's world. When this gives null the
    // earlier model is gone too, and a later touch is ignored by OnTouchCreateObjectEvent.
    tempObjectDataModel = makeObjectModel(menu, tid, pos, 0, true, 1);
    // A special object has no model, so it has no preview either.
    if (!tempObjectDataModel) return;
    const auto row = tempObjectDataModel->BuildingData();
    // Objects with levels are known by their type id, others by the id of their row.
    // OnTouchCreateObjectEvent makes the same choice for the price, so the two must agree.
    slectedObjectTID = row->Upgrade_Type ? row->typeID : row->id;
    switch (menu) {
        case eMenu::Shop_Sub_Farm:
        case eMenu::Shop_Sub_Factory:
        case eMenu::Shop_Sub_House:
        case eMenu::Farmland:
            // A farm of 2 by 3 tiles gives {2, 3}. Menus not listed leave the list empty, and
            // selectedObjectTileSize is overwritten even then, so the size of an earlier preview
            // does not linger.
            footprint = {row->sizeX, row->sizeY};
            break;
        default:
            break;
    }
    selectedObjectTileSize = footprint;
    const Handle<Node> preview = CreateTemporaryObject(tempObjectDataModel);
    if (preview) Send_TempObjectCreatedEvent(tempObjectDataModel, preview, centerPos);
}

Handle<Node> GameEntitySystem::CreateTemporaryObject(const Ref<BuildingModel>& model) {
    tempCreatedObject = CreateStructure(model, Vector3(0), 0, false);
    if (!tempCreatedObject) return nullptr;
    if (const auto snapping = Snapping(); snapping && snapping->gridObj) {
        // Hung below the grid object, the preview follows it as it moves, and a local position of
        // zero puts it on the grid's origin. Without a grid object it stays where CreateStructure
        // made it.
        tempCreatedObject->GetNode()->SetParent(snapping->gridObj);
        tempCreatedObject->GetNode()->SetLocalPosition(Vector3(0));
    }
    return tempCreatedObject->GetNode();
}

void GameEntitySystem::Send_TempObjectCreatedEvent(const Ref<ActorModel>& model, const Handle<Node>& node,
                                                   bool centerPos) {
    tempCreatedEntityEventData->actorModel = model;
    tempCreatedEntityEventData->ObjectTransform = node;
    tempCreatedEntityEventData->centerPos = centerPos;
    myEvent->Send_TempCreatedEntityEventData(tempCreatedEntityEventData);
}

void GameEntitySystem::OnTouchCreateObjectEvent(const std::vector<int>& tilePos, const Vector3& pos, float rotY,
                                                bool destroy) {
    if (destroy) return DestroyTemporaryObject();
    if (!tempObjectDataModel) return;
    const auto row = tempObjectDataModel->BuildingData();
    const int priceID = row->Upgrade_Type ? row->typeID : row->id;
    // An object without levels keeps level 0 in its row, and is priced by its first level.
    const int level = row->building_level > 0 ? row->building_level : 1;
    const auto price = Framework::GetTable<Building_Price_Table>()->GetPricedataWithLevel(priceID, level);
    // A missing price row or an empty list of counts makes the object cost 0.
    const int cost = price && !price->input_Counts.empty() ? price->input_Counts.front() : 0;
    const auto account = UserDB()->account;
    // Not enough Life: the preview stays in the player's hand.
    if (account->userLife < cost) return;
    if (const auto accounts = UserAccountSys()) {
        // The Life is taken off before the server answers, and Replies::Created then sets the
        // total it reports. A balance of 120 and a price of 50 show 70 in between. A balance equal
        // to the price is enough.
        accounts->SetUserLife(account->userLife - cost);
    } else {
        account->SetUserLife(account->userLife - cost);
    }

    tempObjectDataModel->pos = pos;
    // Removes the entity but leaves tempObjectDataModel alone, which is why the request below can
    // still read its uid.
    DestroyTemporaryObject();
    netConfigSys = Framework::GetConfiguration<GameNetworkConfig>();
    const auto modes = modeConfigSystem;
    if (modes && modes->testMode() == ModeConfigurationSystem::eTestMode::Edit) {
        if (!deletable) Set_SelctedObject(selectedMenu, slectedObjectTID, pos, rotY, 0);
        if (const auto input = InputHub()) input->Send_MenuCloseEvent(Define_UI::eMenu::Edit_Mode);
        return;
    }
    NetSend_CreateBuilding(selectedMenu, tempObjectDataModel->uid, slectedObjectTID, pos, rotY, 0);
}

void GameEntitySystem::DestroyTemporaryObject() {
    if (!tempCreatedObject) return;
    // The part goes with its entity, so the tiles are freed first; afterwards nothing would be
    // left here to release them.
    if (const auto check = tempCreatedObject->GetPart<ActorTileCheckPart>()) check->FreeTile();
    RemoveEntity(tempCreatedObject->uid());
    tempCreatedObject = nullptr;
}

void GameEntitySystem::BuildDecoContinue(Define_UI::eShopSubMenu subMenu) {
    const Handle<StructureEntity> grabbed = GrabbedStructure();
    if (!grabbed) return;
    const auto model = grabbed->GetBuildingModel();
    const auto menu =
        subMenu == Define_UI::eShopSubMenu::ETC ? Define_UI::eMenu::Shop_Sub_ETC : Define_UI::eMenu::BuildDecoContinue;
    NetSend_CreateBuilding(menu, grabbed->uid(), model->actorData->id, grabbed->GetNode()->Position(), model->rotY, 0);
}

void GameEntitySystem::DeployBuilding(Define_UI::eShopSubMenu subMenu) {
    const Handle<StructureEntity> grabbed = GrabbedStructure();
    if (!grabbed) return;
    const auto model = grabbed->GetBuildingModel();
    const int tid = model->actorData->id;
    auto& entries = UserDB()->user_MapDataModel->userMapDataModel_Dic[tid];
    // The first entry still in storage is used, and marking it at once makes the next call pass
    // over it. With id 5 in the world and 8 and 9 in storage, the first call lays out 8 and the
    // second 9, and after the second the edit panel closes.
    const auto stored = std::ranges::find_if(entries, [](const auto& entry) { return !entry->isWorld; });
    if (stored == entries.end()) return;
    (*stored)->isWorld = true;
    const int uid = (*stored)->OID;
    const Vector3 world = grabbed->GetNode()->Position();
    // A deploy rounds its rotation half to even; a move cuts it.
    worldOutBuildingList.push_back(MoveRecord(uid, world, static_cast<int>(std::nearbyint(model->rotY))));
    const auto menu =
        subMenu == Define_UI::eShopSubMenu::DECO ? Define_UI::eMenu::BuildDecoContinue : Define_UI::eMenu::Shop_Sub_ETC;
    // The object appears without waiting for an answer; its record stays in worldOutBuildingList
    // until SendDeployBuilding or SendMultiMoveBuildingToServer sends it.
    Set_SelctedObject(menu, tid, world, model->rotY, uid);
    PutPreviewBeside(world);
    if (std::ranges::none_of(entries, [](const auto& entry) { return !entry->isWorld; })) {
        if (const auto input = InputHub()) input->Send_MenuCloseEvent(Define_UI::eMenu::Edit_Mode);
        CloseWindow("UIEditPanelWindow");
    }
}

// Puts the preview down again beside a placed object, the width of the grid's box further right.
void GameEntitySystem::PutPreviewBeside(const Vector3& pos) {
    const auto snapping = Snapping();
    if (!snapping || !snapping->gridObj) return;
    const auto box = snapping->gridObj->GetComponentInChildren<BoxCollider>(true);
    const float width = box ? box->Size().x : 0;
    // The ray starts 10 units up and points straight down. For a place at (4, 0, 2) and a box 3
    // wide it starts at (7, 10, 2). Without a box the width is 0 and the ray comes down on the
    // placed object itself.
    snapping->PutObject(Ray{pos + kUp * 10.0f + Vector3(1, 0, 0) * width, Vector3(0, -1, 0)});
}

// ---- Crops ---------------------------------------------------------------------------------------------------------

void GameEntitySystem::Set_SelctedCropObject(EntityUID buildingUID, bool sendPacket) {
    const auto field = FindEntity(buildingUID).As<StructureEntity>();
    const auto fieldModel = field ? field->GetModel<FarmlandModel>() : nullptr;
    // The crop must be set on the field's model before this is called; an id of 0 means that there
    // is none to show.
    if (!fieldModel || fieldModel->currentCropID == 0) return;
    const auto row = fieldModel->FarmlandRow();
    const auto crop = makeObjectModel(Define_UI::eMenu::Crop_Seed, fieldModel->currentCropID,
                                      field->GetNode()->Position(), 0, false, 1);
    if (!crop) return;
    crop->ownersOwner = field;
    if (row && crop->items_Data) crop->items_Data->product_Time = row->time;
    const Handle<Node> bottom = field->AttachPoint(ePosition::Bottom);
    const auto cropEntity = CreateStructure(crop, bottom ? bottom->Position() : field->GetNode()->Position(), 0, false);
    if (!cropEntity) return;
    fieldModel->cropUID = cropEntity->uid();
    if (sendPacket) {
        // The field changes its state when Replies::Planted hears the answer. The crop id goes out
        // in 16 bits, so an id above 32767 would not survive the cast.
        netSystem->ReqCreateFarmlandProduction(fieldModel->net_Uid, static_cast<int16_t>(crop->items_Data->id));
    } else {
        // No request means no reply to wait for, so the crop starts producing at once.
        cropEntity->SetActiveBehaviourState(Actor::eState::Crop_Producing);
    }
}

}  // namespace Game
