// A fish bot on the field: its model, which carries the uids of the fish whose AO it took, its entity and the parts
// that make it a collector.
#pragma once

#include <vector>

#include "features/fish/entities/fish_entity.h"
#include "features/production/tables/fish_bot_table.h"
#include "field/entities/actor/actor_part.h"

namespace Game {

class NRVW_SchoolChildBot;
struct ETCData;
struct FishBot_Data;

class FishBotModel : public ActorModel {
public:
    void Startup(EntityUID entityUID, const Ref<FishBot_Data>& data);
    void Initialize() override;
    std::string bundleName() const override { return "fish"; }

    Ref<FishBot_Data> fishBotData() const { return GetData<FishBot_Data>(); }
    // Drops the fish that the player no longer has.
    void RefreshAcquireFishList();
    // The AO that the carried fish would give by themselves, without the bot's bonus.
    int GetBaseAoAquiredCount() const;

    Ref<ETCData> etcBuildingData;
    int net_Uid = 0;
    std::vector<int> AcquireFishList;

protected:
    std::string _MakeResourceRootPath() const override { return {}; }
};

class FishBotEntity : public ActorEntity {
public:
    Ref<FishBotModel> botModel() const { return GetModel<FishBotModel>(); }

    Handle<NRVW_SchoolChildBot> schoolBot;

protected:
    void _OnDestroy() override;
};

class FishBotIngameBuilder : public FishBuilder {
public:
    void BuildEntityPart(const Handle<ObjectEntity>& entity, const Handle<EntityPartManager>& partMgr) override;
};

// Makes the entity a collector in the bots' zone.
class FishBotPart : public ActorPart {
public:
    void PostInitialize() override;
    void InitializeRecycle() override;

private:
    void Setup();
};

// Registers the collector with the bot system.
class FishBotSystemPart : public ActorPart {
public:
    void PostInitialize() override;
    void InitializeRecycle() override;

private:
    void Setup();
};

}  // namespace Game
