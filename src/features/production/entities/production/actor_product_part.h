// A factory's or farm's production on the field: the run objects of its runs, the commands that start, advance and
// end them, and the events that windows and the HUD follow. Runs of factories and farms live on the client only.
#pragma once

#include "features/production/models/production_building_models.h"
#include "field/entities/actor/actor_part.h"
#include "framework/entity/entity_command.h"

#include <memory>

namespace Game {

class UIEventInteractiveSystem;
class UserDatabase;

class ActorProductPart;
class ActorUpgradePart;
class ActorTimerPart;
class ParticleController;
class SecondProductionSystem;
class StructureEntity;

// Counts a run down once a second on the product part's node, and asks the production system to end it.
class NonMonoScript : public std::enable_shared_from_this<NonMonoScript> {
public:
    virtual ~NonMonoScript() = default;
    void monoParser(const Handle<MonoBase>& host);
    void StopTime() { isStopTimer = true; }

    bool isStopTimer = false;
    Ref<ProductionModel> mymodel;
    Handle<ActorEntity> ownersOwner;
    Handle<SecondProductionSystem> secondProductionSystem;

private:
    static Routine StartTimer(std::shared_ptr<NonMonoScript> self);
};

// The timer of a factory's head run: the same countdown, which also reports on the factory's timer event.
class NonMonoFactoryScript : public NonMonoScript {
public:
    void monoParser(const Handle<MonoBase>& host);

    Ref<FactoryModel> factoryModel;
    // Never given one: the script reads the player's state through the models.
    Ref<UserDatabase> userDB;

private:
    static Routine StartFactoryTimer(std::shared_ptr<NonMonoFactoryScript> self);
};

// The timer of a farm's runs: one countdown for the run of its slot.
class NonMonoFarmScript : public NonMonoScript {
public:
    void monoParser(const Handle<MonoBase>& host);

    Ref<FarmModel> farmModel;
    // Never given one, as the factory script's.
    Ref<UserDatabase> userDB;

private:
    static Routine StartFarmTimer(std::shared_ptr<NonMonoFarmScript> self);
};

// Drives one run for its building's product part.
class ProductionObj : public PoolObjectBase {
public:
    virtual void Startup(const Handle<ActorProductPart>& part, const Ref<ProductionModel>& run);
    void Initialize() override;
    void Reset() override;
    void Clear(bool isRecycle) override;
    virtual void UpdateSecondProductData();
    virtual void Exit(bool isSkiped);
    void Enter();
    void StopTimer();
    int uid() const { return model ? model->uid : 0; }

    Handle<ActorProductPart> owner;
    Ref<ProductionModel> model;
    Handle<EntityEffectPart> effectPart;
    // The building's upgrade part; nothing gives the object one.
    Handle<ActorUpgradePart> statusPart;
    Handle<ActorTimerPart> actorTimerPart;
    Handle<SecondProductionSystem> secondproductionSystem;
    // An effect shown while the run lasts; nothing starts one.
    Handle<ParticleController> ccDurationParticle;
    bool isStopTimer = false;
    float sec = 0;
    std::shared_ptr<NonMonoScript> nonMonoScript;

protected:
    virtual void _OnUpdateSecondproduct() {}
    virtual void _OnUpdatedSecondproduct() {}
    virtual void _OnUpdatedStack() {}
    virtual void _DoProcessEnter() {}
    virtual void _DoProcessExit() {}
    // The effects of a run's start, length and end; a run of this design shows none.
    void _PlayEnterEffect() {}
    void _PlayDurationEffect() {}
    void _PlayEndEffect() {}
    // Hands the effect of the run's length back, when there is one.
    void _StopDurationEffect();
    void runTimer();
};

class FactoryProductionObj : public ProductionObj {
public:
    void Initialize() override;
    void UpdateSecondProductData() override;
    void Exit(bool isSkiped) override;

    std::shared_ptr<NonMonoFactoryScript> nonMonoFactoryScript;
    Handle<UIEventInteractiveSystem> uiInteractiveSystem;
    Ref<FactoryProductionModel> dataModel;
};

class FarmProductionObj : public ProductionObj {
public:
    void Initialize() override;
    void UpdateSecondProductData() override;
    // A farm's run always ends unskipped.
    void Exit(bool isSkiped) override;

    std::shared_ptr<NonMonoFarmScript> nonMonoFarmScript;
    Handle<UIEventInteractiveSystem> uiInteractiveSystem;
    Ref<FarmProductionModel> dataModel;
};

namespace ProductionObjFactory {

// Nothing for a crop field's run, which the server keeps.
Ref<ProductionObj> Create(const Ref<ProductionModel>& model, const Handle<ActorProductPart>& part);

// The same object as that kind; nothing when Create makes none. Another kind is an error.
template <class T>
Ref<T> Create(const Ref<ProductionModel>& model, const Handle<ActorProductPart>& part) {
    const Ref<ProductionObj> made = Create(model, part);
    if (!made) return nullptr;
    const Ref<T> kind = made.As<T>();
    if (!kind) throw Error("a production object of another kind");
    return kind;
}

}  // namespace ProductionObjFactory

class ActorProductEnterCmd : public EntityCmd {
public:
    void Startup(EntityUID target, Ref<ProductionModel> run);
    void Clear(bool isRecycle) override;

    Ref<ProductionModel> productionModel;
};

class ActorProductExitCmd : public EntityCmd {
public:
    void Startup(EntityUID building, EntityUID run, bool checkSkip);
    void Clear(bool isRecycle) override;

    EntityUID secondProductUID;
    EntityUID buildingUID;
    bool isCheckSkip = false;
};

// Nothing handles it.
class ActorSecondProductPlayCmd : public EntityCmd {};

// Markers for a factory's, a farm's and a crop field's production; they hold nothing and do nothing.
class ActorFactoryProductPart : public MonoBase {};
class ActorFarmProductPart : public MonoBase {};
class ActorFarmlandProductPart : public MonoBase {};

class ActorProductPart : public ActorPart {
public:
    struct BaseProductionEvent : EventData {
        Ref<ProductionModel> model;
    };
    struct EnterSecondProductionEvent : BaseProductionEvent {};
    struct UpdateSecondProductionEvent : BaseProductionEvent {};
    struct ExitSecondProductionEvent : BaseProductionEvent {
        bool isSkiped = false;
    };

    class Event : public ActorEvent {
    public:
        void SendEnterSecondproduct(const Ref<ProductionModel>& run);
        void SendUpdateSecondproduct(const Ref<ProductionModel>& run);
        void SendExitSecondproduct(const Ref<ProductionModel>& run, bool isSkiped);

        Handle_EventData Event_EnterSecondproduct;
        Handle_EventData Event_UpdateSecondproduct;
        Handle_EventData Event_ExitSecondproduct;
    };

    void PostInitialize() override;
    // The event class is nested in this one, so it cannot be named in the base list as ActorPartT's argument; this
    // and _CreateEvent do what that base would.
    Ref<Event> partEvent() const { return basePartEvent.As<Event>(); }

    void Sort_HoldSlot();
    std::vector<int> Get_HoldSlot() const;
    Ref<FactoryModel> Get_FactoryModel() const;
    EntityUID Get_ModelUID() const;
    Ref<ProductionObj> GetProductionObj(int uid) const { return secondProductionObjDic.Get(uid); }
    void RemoveProductionObj(int uid) { secondProductionObjDic.Remove(uid); }

    Handle<SecondProductionSystem> secondProductionSystem;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Handle<EntityCmdDispatcherPart> cmdDispatcherPart;
    Ref<ProductionModelManager> ProductionModelMgr;
    MapContainer<int, Ref<ProductionObj>> secondProductionObjDic;
    Ref<FactoryModel> factoryModel;
    Ref<FarmModel> farmModel;
    Handle<StructureEntity> structureEntity;

protected:
    Ref<EntityEvent> _CreateEvent() override { return MakeRef<Event>(); }
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void StartFarm();
    void StartFactory();
    // The factory's first queued run starts, unless the queue is empty or its slots are full.
    void EnterQueueHead();
    void OnEvent_EnterProduct(const Ref<EntityCmdEvent>& event);
    void OnEvent_UpdateProduct(const Ref<EntityCmdEvent>& event);
    void OnEvent_ExitProduct(const Ref<EntityCmdEvent>& event);
    void FinishFactoryRun(int runUID, bool skipped);
    // A finished product collected, or a queue slot bought; only the first concerns the part.
    void OnUIEvent(const Ref<EventData>& event);
    void SetWorking(Actor::eState state);
};

}  // namespace Game
