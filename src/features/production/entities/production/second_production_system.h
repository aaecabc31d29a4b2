// Starts, resumes and ends the runs of factories and farms. It never changes a run itself: it dispatches commands to
// the building, whose product part does. Nothing of it reaches the server.
#pragma once

#include <vector>

#include "features/production/models/production_model.h"
#include "framework/core/event.h"
#include "framework/core/system_mono_base.h"
#include "framework/entity/entity_uid.h"

namespace Game {

class GameEntitySystem;
class StructureEntity;
class UIEventInteractiveSystem;
struct Items_Data;
struct Reward_Data;

class SecondProductionSystem : public GameSystemMonoBase {
public:
    void Initialize() override;
    void Clear() override;
    void Startup() {}
    void CreatedSecondProduction() {}

    void CreateSecondproductModel(EntityUID entityUID, const Ref<Items_Data>& itemData, const Value& product);
    // Run uids count from 1 for the whole scene.
    int GenUID();
    void RemoveQuestUID(unsigned uid) { std::erase(secondProductionUIDList, uid); }
    void UpdateSecondproduct(const Handle<StructureEntity>& entity, bool isRestart);
    void ExitSecondproduct(EntityUID entityUID, EntityUID productionUID, bool isSkipEvent);

    int secondproductionUID = 0;
    std::vector<unsigned> secondProductionUIDList;
    Handle<StructureEntity> structureEntity;
    // Nothing sets or reads it.
    Ref<Reward_Data> rewardData;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void OnUIEvent(const Ref<EventData>& event);
    void OnEvent_GameLoadingFinish() {}

    Handle<GameEntitySystem> gameEntitySystem;
    Handle<UIEventInteractiveSystem> uiInteraciveSystem;
};

}  // namespace Game
