// The field's builder, in the field map scene: it turns the map's nodes and the player's stored buildings into field
// entities, puts pollutants on their nodes, plays the opening of an area, and builds a friend's field and the way home.
// The rest of the game reaches it through MapExpandManager::Get().
#pragma once

#include <functional>
#include <vector>

#include "framework/core/map_container.h"
#include "framework/core/object.h"
#include "platform/scene/component.h"

class MapRegionObj;
class NodeObject;

namespace Platform {
class Collider;
}

namespace Game {

struct Building_BaseData;
class BuildingModel;
class Building_Table;
class StructureEntity;
class PollutionEntity;
class Building_Skin_Table;
class DEZGameModeModel;
class FriendEntitySystem;
class GameEntitySystem;
class GameSystemDatabase;
class UIEventInteractiveSystem;
class World_PollutantTable;
class World_Pollutant_NodeTable;
struct World_PollutantData;

class MapExpandManager : public Component {
public:
    static void Describe(Type<MapExpandManager>& type);
    static Handle<MapExpandManager> Get() { return instance; }

    // The home build.
    Routine InitMap();
    void GenerateObject(bool init);
    void GenerateObject(const Ref<DEZGameModeModel>& mode);
    void ResetEntity();
    Ref<BuildingModel> CreateStructureModel(const Ref<Building_BaseData>& row, const Vector3& pos, float rotation);
    void GenerateFishBot();
    void SaveCameraPosition();
    void LoadSavedCameraPosition();
    void ShowShowFxGroup(bool show);

    // Look-ups.
    Handle<MapRegionObj> GetRegionObj(int terrainID) const;
    // -1 when no region's terrain is that collider.
    int GetTerrainIDByCollier(const Handle<Collider>& collider) const;
    // Structure nodes only.
    Handle<NodeObject> FindStructNodeByChildObj(int structID) const;
    const MapContainer<int, Handle<NodeObject>>& cachingNodeObjDic() const { return nodeObjDic; }
    Handle<NodeObject> FixedPollutionNode() const { return m_FixedPollutionNode; }
    float ScaleFactor() const { return m_ScaleFactor; }
    bool bgObjectActionReady() const { return m_BgObjectActionReady; }
    void SetBgObjectActionReady(bool ready) { m_BgObjectActionReady = ready; }

    // Pollution.
    void SendCleanInfo();
    void InitFixedNode();
    void GeneratePollution();
    void GenerateFixedPollution(int state);
    void RefreshPollution(const std::vector<std::pair<int, int>>& added, const std::vector<int>& removed);
    void RefreshPollutionData();
    void GenerateAreaPollutions(int terrainID);
    void SendCleanRandomCreate(const Action<>& callback);
    void SendFriendCleanInfo(unsigned friendUID, const Action<>& callback);
    void RequestCreateFriendClean(const Action<>& callback);
    void GenerateFriendPollution();

    // Opening an area.
    void UpdateExpandMap(int areaID);
    void UpdateExpandMapAnim(int areaID);
    void ShowAreaUpTimeline(int areaID);
    void SyncCamera();
    void FinishTimeline() { FinishTimelineFunc(); }
    void FinishTimelineFunc();
    // Without a cut-scene under way nothing would ever finish it, so the action runs at once.
    void SetFinishFunc(const Action<>& action);
    void OpenAreaOnHud(int areaID, int addedBuildingUID);

    // A friend's field.
    void GenerateObjectFriend(bool init, const Ref<DEZGameModeModel>& mode);
    void GenerateObjectMyHome();

    // From the scene.
    Handle<Node> expeditionDisappearPoint;
    Handle<Node> worldCam;
    Handle<Node> worldCamTarget;
    Handle<Node> worldVcam;
    Handle<Node> worldFxGroup;
    std::vector<Handle<MapRegionObj>> mapRegionObjList;

    static constexpr int activateEffectID = 10050;
    // The area whose opening played last.
    int openArea = 0;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(StartUp()); }
    void OnDestroy() override;

    Routine StartUp();
    Routine RunGenerate(bool init);
    Routine RunGenerateFriend(bool init, Ref<DEZGameModeModel> mode);
    Routine SearchMapEntityRoot();
    void StartBuild(Routine build);
    void StopBuild();
    void SetNatureActivationHud(const Handle<StructureEntity>& structure);
    std::vector<Handle<NodeObject>> AllNodes() const;
    bool IsFreeNode(const NodeObject& node, int openedArea) const;
    void PlacePollution(const Handle<Node>& pollution, const Handle<NodeObject>& node) const;
    // A pollutant of that record, or of the node's first one for 0, appearing on the node.
    Handle<PollutionEntity> CreatePollutionOn(const Handle<NodeObject>& node, int pollutantID, bool switchColliderOff);
    Handle<PollutionEntity> PollutionEntityOn(int nodeID) const;

    static inline Handle<MapExpandManager> instance;

    Handle<NodeObject> m_FixedPollutionNode;
    Action<> timeLineEndFunc;
    bool m_TimelinePlaying = false;
    Vector3 savedCameraPosition{0};
    Quaternion savedCameraRotation{1, 0, 0, 0};
    float savedCameraDistance = 0;
    bool m_BgObjectActionReady = false;
    MapContainer<int, Handle<NodeObject>> nodeObjDic;
    Ref<Building_Table> buildingTable;
    Ref<Building_Skin_Table> buildingSkinTable;
    Ref<World_PollutantTable> pollutantTable;
    Ref<World_Pollutant_NodeTable> pollutantNodeTable;
    Ref<GameSystemDatabase> gameSystemDB;
    Ref<DEZGameModeModel> modeModel;
    RoutineHandle generateCoroutine;
    float m_ScaleFactor = 1;
    bool m_IsStarted = false;
};

}  // namespace Game
