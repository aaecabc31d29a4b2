// The data of one actor: its table record, its place on the map, and where its body comes from.
#pragma once

#include <string>

#include "data/tables/actor_data.h"
#include "field/entities/actor/actor.h"
#include "field/entities/entity_type.h"
#include "framework/entity/entity_body_mesh.h"
#include "framework/entity/entity_model.h"

namespace Game {

class ActorSkinModelMgr : public DataModelBase {
public:
    void Startup(const std::string& resourceName, const std::string& rootPath);
    std::string baseModelResourceFullPath() const { return resourceRootPath + resName; }

    int defaultSkinID = 0;
    std::string resourceRootPath;
    Actor::eSkinQuality skinQulity = Actor::eSkinQuality::Normal;
    std::string resName;
};

class ActorStatsModel : public DataModelBase {
public:
    enum class eStatusContainerType { Original, Addition, MaxCount };
};

// Whoever makes one calls Startup and then Initialize. A subclass's Initialize calls this one and then SetKind.
class ActorModel : public EntityModel, public IBodyModel {
public:
    void Startup(EntityUID entityUID, Ref<ActorData> data);
    void Initialize() override;

    // Nothing when the record is of another class.
    template <class T>
    Ref<T> GetData() const {
        return actorData.As<T>();
    }
    eEntityType Kind() const { return static_cast<eEntityType>(entityType); }

    std::string bundleName() const override { return {}; }
    std::string ResourceRootPath() const final { return skinModelMgr->resourceRootPath; }
    std::string ResName() const final { return skinModelMgr->resName; }

    std::string resourceRootPath;
    Ref<BodyMeshModel> bodyMesh;
    Ref<ActorStatsModel> status;
    Ref<ActorData> actorData;
    // A school zone's id, or an index in one of the player's lists.
    int mapSlotID = 0;
    // Where the actor stood when it was picked up.
    Vector3 startPos{0};
    Ref<ActorSkinModelMgr> skinModelMgr;
    int positionDefinedId = 0;
    // The confirmed position in the world.
    Vector3 pos{0};
    bool isFriendField = false;

protected:
    void SetKind(eEntityType kind) { entityType = static_cast<int>(kind); }

    virtual void _InitializeSkinModel();
    virtual void _InitializeBodyMeshModel();
    virtual void _InitializeStatusModel() {}
    virtual void _InitializePartsMgrModel() {}
    virtual std::string _MakeResourceRootPath() const = 0;
};

class NPCModel : public ActorModel {
protected:
    std::string _MakeResourceRootPath() const override { return {}; }
};

}  // namespace Game
