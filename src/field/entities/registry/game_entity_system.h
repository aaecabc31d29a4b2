// The registry of the field's entities, and the only way to make and remove them. It also applies the server's replies
// about placed objects, and runs the entities' side of buying, placing and moving.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/rows/enums.h"
#include "field/entities/actor/actor_entity.h"
#include "framework/core/system_mono_base.h"
#include "net/reply_listener.h"
#include "platform/core/per_run.h"
#include "ui/define_ui.h"

namespace NN {
class NetRecvPacket;
}

namespace Platform {
class Material;
}

namespace CommonLib::Protocol {
class MultiMoveBuilding;
}

namespace Game {

namespace Protocol = CommonLib::Protocol;

class AreaEntity;
class AreaModel;
class BuildingModel;
class CinematicEntity;
class CinematicModel;
class FieldEntityFactory;
class FishBotEntity;
class FishBotModel;
class FishEntity;
class FishModel;
class FishSchoolZoneEntity;
class FishSchoolZoneModel01;
class GameModeModel;
class GameNetSendPacket;
class GameNetworkConfig;
class GameNetworkSystem;
class GiftBoxEntity;
class ModeConfigurationSystem;
class SnappingTarget;
class PollutionEntity;
class PollutionModel;
struct BuildingCreateRecvpacket;
struct BuildingMoveRecvpacket;
struct BuildingMultiMoveRecvPacket;
struct ReqCompleteFarmProductionRecvPacket;
struct EtcBuyRecvPacket;
struct FishAutoAcquireRecvPacket;
struct BuildingOpenRecvPacket;
struct BuildingSetSkinRecvPacket;
struct FishOfflineWithADRecvPacket;
struct ReqAcquireFarmlandProductionRecvPacket;
struct ReqCompleteFarmlandProductionRecvPacket;
struct ReqCreateFarmlandProductionRecvPacket;
class StoneEntity;
class StoneModel;
class StructureEntity;
class UIEventInteractiveSystem;
class UserDatabase;

// Stands in a field that names no entity.
inline constexpr EntityUID kEmptyEntityUID = INT64_MIN;

class GameEntitySystem : public GameSystemMonoBase {
public:
    struct EntityGroup {
        // An entity whose id is taken is not added.
        void Add(const Handle<ObjectEntity>& entity) { container.Add(entity->uid(), entity); }
        void Remove(EntityUID uid) { container.Remove(uid); }
        Handle<ObjectEntity> Find(EntityUID uid) const { return container.Find(uid); }
        void Reset() { container.Clear(); }

        MapContainer<EntityUID, Handle<ObjectEntity>> container;
    };

    // One group for each kind below eEntityType::MaxCount.
    struct EntityGroupList {
        EntityGroup& GetEntityGroup(eEntityType kind) { return entityGroupList.at(static_cast<size_t>(kind)); }
        void AddEntity(eEntityType kind, const Handle<ObjectEntity>& entity) { GetEntityGroup(kind).Add(entity); }
        void RemoveEntity(eEntityType kind, EntityUID uid) { GetEntityGroup(kind).Remove(uid); }
        // Gives the entity that was removed.
        Handle<ObjectEntity> RemoveEntity(EntityUID uid);
        Handle<ObjectEntity> FindEntity(EntityUID uid) const;

        std::vector<EntityGroup> entityGroupList{static_cast<size_t>(eEntityType::MaxCount)};
    };

    struct Event : EventElement {
        struct EntityEventData : EventData {
            eEntityType entityType{};
            EntityUID entityID;
        };
        struct CreatedEntity : EntityEventData {};
        struct RemovedEntity : EntityEventData {};
        struct TempCreatedEntityEventData : EventData {
            Handle<Node> ObjectTransform;
            Ref<ActorModel> actorModel;
            // The preview drops in the middle of the screen, not under the pointer.
            bool centerPos = false;
        };

        void Send_CreatedEntity(const Handle<ObjectEntity>& entity);
        void Send_CreatedEntity(eEntityType kind, EntityUID uid);
        void Send_RemovedEntity(const Handle<ObjectEntity>& entity);
        void Send_RemovedEntity(eEntityType kind, EntityUID uid);
        void Send_TempCreatedEntityEventData(const Ref<TempCreatedEntityEventData>& data) {
            Event_TempCreatedEntity(data);
        }

        Handlers<Ref<EntityEventData>> Event_CreatedEntity;
        Handlers<Ref<EntityEventData>> Event_RemovedEntity;
        Handlers<Ref<TempCreatedEntityEventData>> Event_TempCreatedEntity;
    };

    GameEntitySystem();
    ~GameEntitySystem() override;

    void Startup(const Handle<Node>& actorAttachNode, const Handle<Node>& fishActorAttachNode,
                 const Handle<Node>& schoolZoneActorAttachNode, const Handle<Node>& mapActorAttachNode,
                 const Handle<Node>& buildingAttachNode, const Handle<Node>& fishBotAttachNode);
    void Initialize() override { _AddEventListener(); }
    void Reset() override { RemoveEntityAll(); }
    void PreClear() override { RemoveEntityAll(); }
    void Clear() override { ResetUID(); }
    void SetupGameMode(const Ref<GameModeModel>& model);

    // Ids are shared with the friend's field, and start at 1.
    static EntityUID MakeUID();
    static void ResetUID();
    static PerRun<EntityUID> CurUID;
    EntityUID Get_CurrentUID() const { return currentEntityUID; }

    // Making. A model that has a living entity gets that one again. The rotation comes from the model.
    Handle<FishEntity> CreateFish(const Ref<FishModel>& model, const Vector3& pos);
    Handle<StoneEntity> CreateStone(const Ref<StoneModel>& model, const Vector3& pos);
    Handle<StructureEntity> CreateStructure(const Ref<BuildingModel>& model, const Vector3& pos, float rotY = 0,
                                            bool isReconnect = false);
    Handle<StructureEntity> CreateCropObject(const Ref<BuildingModel>& model, const Vector3& pos, float rotY = 0);
    // On the landmark's node of the map.
    Handle<StructureEntity> CreateLandMark(const Handle<Node>& node, const Ref<BuildingModel>& model, bool isReconnect);
    Handle<FishSchoolZoneEntity> CreateFishSchoolZone(const Ref<FishSchoolZoneModel01>& model, const Vector3& pos);
    Handle<FishBotEntity> CreateFishBot(const Ref<FishBotModel>& model, const Vector3& pos);
    Handle<FishBotEntity> CreateFishBot(int etcID, int netUID);
    // Gives nothing: the factory makes no cut-scene objects.
    Handle<CinematicEntity> CreateCinematic(const Ref<CinematicModel>& model, const Vector3& pos);
    Handle<AreaEntity> CreateArea(const Ref<AreaModel>& model, const Vector3& pos, float rotY = 0);
    Handle<PollutionEntity> CreatePollution(const Ref<PollutionModel>& model, const Vector3& pos, Actor::eState state);
    // There is one gift box at most; a second call moves it.
    Handle<GiftBoxEntity> CreateGiftBox(const Ref<PollutionModel>& model, const Vector3& pos, Actor::eState state);

    // Only the first raises the removed event, and only the last reaches landmarks.
    void RemoveEntity(EntityUID uid);
    void RemoveEntity(eEntityType kind);
    void RemoveEntityAll();

    // Finding. Each gives the first match or nothing.
    Handle<ObjectEntity> FindEntity(EntityUID uid) const { return entityGroupList.FindEntity(uid); }
    template <class T = ObjectEntity>
    Handle<T> FindEntity(eEntityType kind, EntityUID uid) {
        return FindEntityGroup(kind).Find(uid).template As<T>();
    }
    // The registry knows no tiles.
    Handle<ObjectEntity> FindEntity(eEntityType kind, const std::vector<int>& tilePos, int layer) const { return {}; }
    // Logs a miss.
    Handle<ActorEntity> FindActor(EntityUID uid, eEntityType kind);
    Handle<ObjectEntity> FindEntityByType(eEntityType kind);
    Handle<ObjectEntity> FindEntityByName(eEntityType kind, const std::string& name);
    EntityGroup& FindEntityGroup(eEntityType kind) { return entityGroupList.GetEntityGroup(kind); }
    // A snapshot of those in the group that are a T.
    template <class T = ActorEntity>
    std::vector<Handle<T>> EntitiesOf(eEntityType kind) {
        std::vector<Handle<T>> found;
        for (const auto& [uid, entity] : FindEntityGroup(kind).container) {
            if (Handle<T> match = entity.template As<T>()) found.push_back(std::move(match));
        }
        return found;
    }
    Handle<FishEntity> FindFishEntity(int netUID);
    Handle<FishBotEntity> FindFishBotEntity(int netUID);
    Handle<FishBotEntity> FindFishBotEntityByTID(int tableID);
    Handle<FishSchoolZoneEntity> FindSchoolEntity(int id);
    Handle<StructureEntity> FindStructureEntity(int netUID);
    Handle<ObjectEntity> GetLandMarkEntity(int tableID) const;
    // The nearest fish whose AO can be collected now.
    Handle<FishEntity> FindAOFish(const Vector3& pos);

    // Landmarks stay as they are.
    void EntityAllActiveChange(bool state);
    void RefreshEntityAll();

    // Requests whose replies come back here.
    // Gives the request, for its failure action.
    Ref<GameNetSendPacket> NetSend_CreateBuilding(Define_UI::eMenu menu, EntityUID entityUID, int TID,
                                                  const Vector3& pos, float rotY, int16_t skinID);
    void NetSend_CompleteBuilding(int buildingUID, EntityUID entityUID);
    void NetSend_BuildingOpen(int netUID, EntityUID uid);
    void NetSend_BuildingMove(int netUID, EntityUID uid, const Vector3& pos, float rotY);
    void NetSend_EtcBoxBuy(int shopID);
    // The fish by the bot that collects from them.
    void NetSend_AutoAcquireAO(const MapContainer<int, std::vector<int>>& fishes, bool acquireEffect,
                               const Action<>& callback = {});
    void NetSend_AutoAcquireAO_ADReward(bool isTicket);
    // Without telling the interface.
    void SetStoredItemCount(int TID, int count);
    // The replies that the field hears, all of them successes, told apart by their class.
    void OnEventNet_Result(const Ref<NetRecvPacket>& packet);

    // Buying: a preview follows the finger until it is confirmed or discarded; the reply makes the real structure.
    void SetTemporaryObject(Define_UI::eMenu menu, int tid, const Vector3& pos, bool centerPos, int level = 1);
    // Nothing for a menu that places no object.
    Ref<BuildingModel> makeObjectModel(Define_UI::eMenu menu, int tid, const Vector3& pos, float rotY, bool isTemp,
                                       int level = 1);
    void OnTouchCreateObjectEvent(const std::vector<int>& tilePos, const Vector3& pos, float rotY, bool destroy);
    void DestroyTemporaryObject();
    void Set_SelctedObject(Define_UI::eMenu menu, int TID, const Vector3& pos, float rotY, int netUID);
    void BuildDecoContinue(Define_UI::eShopSubMenu subMenu);

    // Placements from storage, and moves, are collected and sent when the edit panel closes.
    void DeployBuilding(Define_UI::eShopSubMenu subMenu);
    void SendDeployBuilding();
    void NetSendDeploy(const std::vector<Protocol::MultiMoveBuilding>& toWorld, const std::vector<int>& toStorage,
                       int fishBotID);
    void BuildingMultiMove(const Handle<StructureEntity>& structure);
    void SendMultiMoveBuildingToServer();
    // What the next deploy or multi-move will carry.
    const std::vector<Protocol::MultiMoveBuilding>& PendingRecords() const { return worldOutBuildingList; }

    // Planting. Without `sendPacket` these only restore what the server already has.
    void OnCroppingEvent(EntityUID uid) { Set_SelctedCropObject(uid, true); }
    void Set_SelctedCropObject(EntityUID buildingUID, bool sendPacket);
    void Set_SelctedCropObject_NotBuilding(EntityUID buildingUID, bool sendPacket);

    EntityGroupList entityGroupList;
    // By building id. Landmarks are in no group.
    MapContainer<int, Handle<StructureEntity>> landMarkList;
    Handle<Node> entityAttachNode;
    Handle<Node> fishEntityAttachNode;
    Handle<Node> fishSchoolZoneEntityAttachNode;
    Handle<Node> fishBotEntityAttachNode;
    Handle<Node> mapEntityAttachNode;
    Handle<Node> buildingEntityAttachNode;
    Ref<FieldEntityFactory> fieldEntityFactory;
    EntityUID currentEntityUID;
    // Kept for whoever sets it; the registry itself neither fills nor reads it.
    std::vector<EntityUID> createdUIDs;
    Ref<Material> stoneLevelUpMat;
    Ref<Event> myEvent;

    Handle<GameEntitySystem> owner;
    Handle<SnappingTarget> snappingTargetSystem;
    Handle<StructureEntity> tempCreatedObject;
    Handle<Node> createdTempObject;
    Define_UI::eMenu selectedMenu{};
    int slectedObjectTID = 0;
    std::vector<int> selectedObjectTileSize;
    // In the edit test mode, placing makes nothing while this is set.
    bool deletable = false;
    Handle<ModeConfigurationSystem> modeConfigSystem;
    Handle<GameNetworkConfig> netConfigSys;

    Ref<Event::TempCreatedEntityEventData> tempCreatedEntityEventData;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Handle<GameNetworkSystem> netSystem;
    Ref<UserDatabase> userDB;

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

    // The attach nodes and a factory of this registry's own, without the event object.
    void StartupField(const Handle<Node>& actorAttachNode, const Handle<Node>& fishActorAttachNode,
                      const Handle<Node>& schoolZoneActorAttachNode, const Handle<Node>& mapActorAttachNode,
                      const Handle<Node>& buildingAttachNode, const Handle<Node>& fishBotAttachNode);
    // Adds the entity to its group and raises the created event, where there is an event object.
    void Register(eEntityType kind, const Handle<ObjectEntity>& entity);
    // How far a structure of that type stands above the position it is made at.
    virtual float PlacementLift(eBuildingType type) const { return 0; }

private:
    // What the field makes of each reply that it hears, one branch of OnEventNet_Result each.
    struct Replies {
        static void Planted(GameEntitySystem& self, const ReqCreateFarmlandProductionRecvPacket& reply);
        static void Finished(const ReqCompleteFarmlandProductionRecvPacket& reply);
        static void Harvested(GameEntitySystem& self, const ReqAcquireFarmlandProductionRecvPacket& reply);
        static void Moved(GameEntitySystem& self, const BuildingMoveRecvpacket& reply);
        static void Opened(GameEntitySystem& self, const BuildingOpenRecvPacket& reply);
        static void Skinned(GameEntitySystem& self, const BuildingSetSkinRecvPacket& reply);
        static void OfflineReward(const FishOfflineWithADRecvPacket& reply);
        static void Created(GameEntitySystem& self, const BuildingCreateRecvpacket& reply);
        static void Unlocked(GameEntitySystem& self, const BuildingCreateRecvpacket& reply);
        static void Collected(GameEntitySystem& self, const FishAutoAcquireRecvPacket& reply);
        static void BoxBought(const EtcBuyRecvPacket& reply);
        static void MultiMoved(GameEntitySystem& self, const BuildingMultiMoveRecvPacket& reply);
        static void Farmed(GameEntitySystem& self, const ReqCompleteFarmProductionRecvPacket& reply);
    };

    // Makes the one payload that every preview's event reuses.
    void iniEvent();
    void OnSystemSetUpFinished();
    void OnUIEvent(const Ref<EventData>& event);
    Handle<Node> CreateTemporaryObject(const Ref<BuildingModel>& model);
    void Send_TempObjectCreatedEvent(const Ref<ActorModel>& model, const Handle<Node>& node, bool centerPos);
    void PutPreviewBeside(const Vector3& pos);
    void RecordMove(const Handle<StructureEntity>& structure, float movedRotY);
    void SettleMoved(const Handle<StructureEntity>& structure);
    // A structure that leaves the field sets down what stands on it, which would otherwise go with its node.
    void PutDownCarried(const Handle<StructureEntity>& carrier);

    std::vector<Protocol::MultiMoveBuilding> worldOutBuildingList;
    std::vector<Handle<StructureEntity>> parentsStructures;
    // None until something is bought, rather than an empty model: a confirm with nothing in hand then finds nothing to
    // place instead of a model without a row.
    Ref<BuildingModel> tempObjectDataModel;
    ReplyListener m_Replies;
};

// The registry of the player's own field. Empty while no field is loaded.
Handle<GameEntitySystem> FieldEntities();

}  // namespace Game
