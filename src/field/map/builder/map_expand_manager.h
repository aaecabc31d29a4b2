// The field's builder, in the field map scene: it turns the map's nodes and the player's stored buildings into field
// entities, puts pollutants on their nodes, plays the opening of an area, and builds a friend's field and the way home.
// The rest of the game reaches it through MapExpandManager::Get().
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "field/entities/actor/actor.h"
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
class PollutionModel;
class Building_Skin_Table;
class CommunitySystem;
class DEZGameModeModel;
class FishTable;
class PollutionSystem;
class SchoolZoneTable;
class UserAccountSystem;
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
    // A pollutant on the node that has been cleaned and is disappearing. The server let the node go with the reward.
    bool IsPollutionDisappearingOn(int nodeID) const;
    // The pollutant that stands on the node, not one that is disappearing.
    Handle<PollutionEntity> PollutionEntityOn(int nodeID) const;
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

    // Counts the objects of a build; an initial build lets a frame pass after every sixth.
    struct BuildCounter {
        bool init = false;
        int counter = 0;
        // True when a frame is to pass now.
        bool Count();
    };

    Routine StartUp();
    Routine RunGenerate(bool init);
    Routine RunGenerateFriend(bool init, Ref<DEZGameModeModel> mode);
    Routine SearchMapEntityRoot();
    void StartBuild(Routine build);
    void StopBuild();
    void SetNatureActivationHud(const Handle<StructureEntity>& structure);
    // The row of the level, and for nature of the skin, that a structure node's building stands at.
    Ref<Building_BaseData> NodeRow(int structID, int level, int skin) const;
    // The row of a decoration, ETC or bot record; nothing for the kinds that stand on nodes.
    Ref<Building_BaseData> RecordRow(int tableID) const;
    // For the registry of the own field or of a friend's.
    Handle<StructureEntity> PlaceLandmark(const Handle<GameEntitySystem>& entities, const Handle<NodeObject>& node,
                                          const Ref<BuildingModel>& model) const;
    // What a landmark shows on a field opened that far; nothing while it sleeps.
    std::optional<Actor::eState> LandmarkState(int terrainID, int openedArea) const;
    std::vector<Handle<NodeObject>> AllNodes() const;
    bool IsFreeNode(const NodeObject& node, int openedArea) const;
    void PlacePollution(const Handle<Node>& pollution, const Handle<NodeObject>& node) const;
    // For the own field, and with the ids of a friend's.
    Ref<PollutionModel> CreatePollutionModel(const Ref<World_PollutantData>& data,
                                             const Handle<NodeObject>& node) const;
    Ref<PollutionModel> CreatePollutionModel(const Handle<FriendEntitySystem>& friends,
                                             const Ref<World_PollutantData>& data,
                                             const Handle<NodeObject>& node) const;
    // A pollutant of that record, or of the node's first one for 0, appearing on the node.
    Handle<PollutionEntity> CreatePollutionOn(const Handle<NodeObject>& node, int pollutantID, bool switchColliderOff);

    static inline Handle<MapExpandManager> instance;

    Handle<NodeObject> m_FixedPollutionNode;
    Action<> timeLineEndFunc;
    bool m_TimelinePlaying = false;
    Vector3 savedCameraPosition{0};
    Quaternion savedCameraRotation{1, 0, 0, 0};
    float savedCameraDistance = 0;
    bool m_BgObjectActionReady = false;
    MapContainer<int, Handle<NodeObject>> nodeObjDic;
    // The services and tables of the field, taken once at start-up.
    Handle<UIEventInteractiveSystem> uitInteractiveSystem;
    Handle<UIEventInteractiveSystem> uiInteractiveSystem;
    Ref<Building_Table> buildingTable;
    Ref<FishTable> fishTable;
    Ref<SchoolZoneTable> schoolZoneTable;
    Ref<Building_Skin_Table> buildingSkinTable;
    Handle<GameEntitySystem> entitySystem;
    Handle<FriendEntitySystem> friendEntitySystem;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<CommunitySystem> communitySystem;
    Handle<PollutionSystem> pollutionSystem;
    // The one-second wait of the map root's search, made by the build.
    float waitSec = 0;
    Ref<World_PollutantTable> pollutantTable;
    Ref<World_Pollutant_NodeTable> pollutantNodeTable;
    Ref<GameSystemDatabase> gameSystemDB;
    Ref<DEZGameModeModel> modeModel;
    RoutineHandle generateCoroutine;
    float m_ScaleFactor = 1;
    bool m_IsStarted = false;
};

}  // namespace Game
