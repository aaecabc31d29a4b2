// The player's buildings, kept twice: by uid as the server reports them, and by kind as the field has built them.
#pragma once

#include <vector>

#include "features/production/models/building_level_data.h"
#include "field/map/models/map_data.h"
#include "framework/core/data_model.h"
#include "framework/core/map_container.h"
#include "framework/entity/entity_uid.h"

namespace CommonLib::Protocol {
class Building_List_Response;
}

namespace Game {

namespace Protocol = CommonLib::Protocol;

class userMapDataModel : public IDataModel {
public:
    using Buildings = std::vector<Ref<BuildingLevelData>>;

    void Initialize() override {}
    void Reset() override { userMapDataModel_Dic.Clear(); }

    // The server's records. A new record replaces the one with its uid.
    void Set_netMapData(const Protocol::Building_List_Response& reply);
    void AddBuildingData(int uid, int tid, int level, int skinID, const Vector3& pos, float rot);
    void UpdateBuildingData(const Protocol::Building2& building);
    void ChangeTransform(int uid, const Vector3& pos, float rot);
    Ref<BuildingLevelData> GetBuildingDataByTID(int tid) const;
    // 0 for a building that the player lacks.
    int GetBuildingLevelByTID(int tid) const;
    Buildings GetBuildingListbyTID(int tid) const;
    Buildings GetBotList() const;
    void AddSkin(int skinID);

    // The field's records
    static Ref<MapData::MapdataInfo> Set_Data(eBuildingType type, int uid, int tid, const Vector3& pos, float rotY,
                                              bool isWorld);
    void Add_MapData(int OID, int TID, const Vector3& pos, float rotY, bool isWorld);
    Ref<MapData::MapdataInfo> GetMapData(int tid, int uid) const;
    int Get_ObjectCount(int TID) const;

    // Puts a decoration that was given as a reward into storage.
    void UpdateDecoData_ByUID(int uid, int tid);
    // These take the object off the field.
    void RemoveBuilding(int tid, int uid);
    void RemoveEtcBot(int tid, int uid, EntityUID entityUID);

    MapContainer<int, std::vector<Ref<MapData::MapdataInfo>>> userMapDataModel_Dic;  // by table id
    MapContainer<int, Ref<BuildingLevelData>> buildings_Dic;                         // by uid
    Buildings buildingList;                                                          // the same records
    std::vector<int> skinList;
    Ref<Protocol::Building_List_Response> net_BuildingResData;

private:
    void Store(const BuildingLevelData& building);
};

// The map model of the user database.
Ref<userMapDataModel> UserMap();

}  // namespace Game
