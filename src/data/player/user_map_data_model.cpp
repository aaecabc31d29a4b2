/*
 * Keeps the player's buildings and skins and takes objects off the field. Server replies and local
 * changes become records in buildings_Dic, and buildingList is rebuilt from it after each batch so
 * that the look-ups by table id, which scan the list, see the same records. The field's objects
 * are held separately in userMapDataModel_Dic, where RemoveBuilding and RemoveEtcBot only clear a
 * flag before they remove the model and entity.
 */
#include "data/player/user_map_data_model.h"

#include <algorithm>

#include "data/player/system_databases.h"
#include "data/player/user_database.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_table.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "framework/core/framework.h"
#include "protocol/messages/Building2.pb.h"

namespace Game {

using MapData::MapdataInfo;

// Buildings are merged by uid and an earlier record whose uid is not in the reply stays, while the
// skin list is replaced as a whole.
void userMapDataModel::Set_netMapData(const Protocol::Building_List_Response& reply) {
    net_BuildingResData = MakeRef<Protocol::Building_List_Response>(reply);
    for (const auto& building : reply.buildings()) {
        buildings_Dic.Set(building.buildinguid(), MakeRef<BuildingLevelData>(building));
    }
    skinList.assign(reply.skins().begin(), reply.skins().end());
    // Rebuilt once after the loop, since Store would rebuild the list for each building.
    buildingList = buildings_Dic.Values();
}

void userMapDataModel::AddBuildingData(int uid, int tid, int level, int skinID, const Vector3& pos, float rot) {
    Store({uid, tid, level, skinID, Protocol::Building2::WORLD, pos, rot});
}

void userMapDataModel::UpdateBuildingData(const Protocol::Building2& building) {
    Store(BuildingLevelData(building));
}

void userMapDataModel::Store(const BuildingLevelData& building) {
    // A new record takes the uid's place, so a Ref handed out earlier goes on pointing at the old
    // one. The list has to be rebuilt afterwards or it would keep that old record too.
    buildings_Dic.Set(building.uid, MakeRef<BuildingLevelData>(building));
    buildingList = buildings_Dic.Values();
}

void userMapDataModel::ChangeTransform(int uid, const Vector3& pos, float rot) {
    const auto building = buildings_Dic.Get(uid);
    if (!building) return;
    // Edited in place: the list shares this record, so it needs no rebuild.
    building->pos = pos;
    building->rot = rot;
}

Ref<BuildingLevelData> userMapDataModel::GetBuildingDataByTID(int tid) const {
    // Several buildings can share a table id; the first in list order wins, and so decides the
    // level that GetBuildingLevelByTID gives.
    const auto found = std::ranges::find(buildingList, tid, &BuildingLevelData::tid);
    return found == buildingList.end() ? nullptr : *found;
}

int userMapDataModel::GetBuildingLevelByTID(int tid) const {
    const auto building = GetBuildingDataByTID(tid);
    return building ? building->level : 0;
}

userMapDataModel::Buildings userMapDataModel::GetBuildingListbyTID(int tid) const {
    // Filters a copy, so buildingList keeps its entries; the records themselves are still shared
    // with it.
    Buildings found = buildingList;
    std::erase_if(found, [tid](const auto& building) { return building->tid != tid; });
    return found;
}

userMapDataModel::Buildings userMapDataModel::GetBotList() const {
    const auto table = Framework::GetTable<Building_Table>();
    Buildings bots;
    for (const auto& building : buildingList) {
        const auto etc = table->GetETCData(building->tid);
        if (etc && etc->etcType == eEtcType::Bot) bots.push_back(building);
    }
    return bots;
}

void userMapDataModel::AddSkin(int skinID) {
    if (std::ranges::count(skinList, skinID) == 0) skinList.push_back(skinID);
}

Ref<MapdataInfo> userMapDataModel::Set_Data(eBuildingType type, int uid, int tid, const Vector3& pos, float rotY,
                                            bool isWorld) {
    return MakeRef<MapdataInfo>(
        MapdataInfo{.OID = uid, .TID = tid, .pos = pos, .rotY = rotY, .isWorld = isWorld, .buildingType = type});
}

void userMapDataModel::Add_MapData(int OID, int TID, const Vector3& pos, float rotY, bool isWorld) {
    // TID needs a base row in the building table, because the result is dereferenced at once.
    const eBuildingType type = Framework::GetTable<Building_Table>()->GetBaseBuildingData(TID)->buildingType;
    userMapDataModel_Dic[TID].push_back(Set_Data(type, OID, TID, pos, rotY, isWorld));
}

Ref<MapdataInfo> userMapDataModel::GetMapData(int tid, int uid) const {
    for (const auto& object : userMapDataModel_Dic.Get(tid)) {
        if (object->OID == uid) return object;
    }
    return nullptr;
}

// Counts objects off the field as well, since removal clears isWorld but leaves the record in its
// list.
int userMapDataModel::Get_ObjectCount(int TID) const {
    return static_cast<int>(userMapDataModel_Dic.Get(TID).size());
}

void userMapDataModel::UpdateDecoData_ByUID(int uid, int tid) {
    // An object already known keeps its state; the server-side record below is replaced either
    // way, at level 1 with skin 0.
    if (!GetMapData(tid, uid)) {
        const auto object = Set_Data(eBuildingType::Deco, uid, tid, Vector3(0), 0, false);
        object->isOpen = true;
        userMapDataModel_Dic[tid].push_back(object);
    }
    Store({uid, tid, 1, 0, Protocol::Building2::STORAGE, Vector3(0), 0});
}

namespace {

// The world of the game mode that is being shown.
Ref<DEZGameModeModel> CurrentWorld() {
    const auto modes = Framework::RequireGameDatabase<GameSystemDatabase>();
    return modes->gameModeModel ? modes->gameModeModel.As<DEZGameModeModel>() : nullptr;
}

}  // namespace

void userMapDataModel::RemoveBuilding(int tid, int uid) {
    if (const auto object = GetMapData(tid, uid)) object->isWorld = false;
    const auto world = CurrentWorld();
    const auto model = world ? world->GetStructureModelByNetUid(uid) : nullptr;
    // Without a model there is no entity uid to remove by, so only the flag above has changed.
    if (!model) return;
    if (const auto entities = FieldEntities()) entities->RemoveEntity(model->uid);
    world->RemoveStructure(model);
}

// The caller supplies the entity uid, so no model is looked up, and the entity is removed even
// when there is no current world.
void userMapDataModel::RemoveEtcBot(int tid, int uid, EntityUID entityUID) {
    if (const auto object = GetMapData(tid, uid)) object->isWorld = false;
    if (const auto world = CurrentWorld()) {
        world->RemoveFish(entityUID);
        // A bot's model is kept in the world's bot list, not its fish list; without this the bot would come back
        // the next time the field is built from the world.
        world->RemoveFishBot(entityUID);
    }
    if (const auto entities = FieldEntities()) entities->RemoveEntity(entityUID);
}

Ref<userMapDataModel> UserMap() {
    return UserDB()->user_MapDataModel;
}

}  // namespace Game
