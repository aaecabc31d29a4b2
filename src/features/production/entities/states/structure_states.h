// The behaviour states of buildings: construction (16, 53, 17), opening (19, and the unused 18), a factory's work
// (50, 51), a crop field (8 to 11), a crop (47, 52, 48) and a special decoration (20 to 22).
#pragma once

#include <array>
#include <string>

#include "features/production/models/production_building_models.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/parts/actor_timer_part.h"

namespace Game {

class ActorTimerPart;
class ActorUIInteractivePart;
class EffectSystem;
class EntityEffectPart;
class FarmlandHudPart;
class GameEntitySystem;
class GameNetworkConfig;
class GameNetworkSystem;
class ModeConfigurationSystem;
class ParticleController;
class Shop_Table;
class StructureEntity;
class TileControlSystem;
class UIEventInteractiveSystem;
class UserAccountSystem;
class UserDatabase;

// What the construction states share: the owner and the parts they use, taken once.
class StructureStateBase : public EntityBehaviourState {
protected:
    void _OnPostInitialize() override;
    Ref<BuildingModel> Model() const { return actor ? actor->GetModel<BuildingModel>() : nullptr; }
    // The construction effect of the building's start effect.
    void _playEffect(bool _isFarmLand);

    Handle<ActorEntity> actor;
    Handle<EntityUnitedAnimatorPart> animPart;
    Handle<EntityEffectPart> effectPart;
    Handle<ActorTimerPart> timerPart;
    Handle<ActorUIInteractivePart> uiInteractivePart;
    Handle<EffectSystem> effectSystem;
    Vector3 fxScaleVector{1};
    static constexpr std::array<float, 4> kEffectRotations{90, -90, 180, -180};
};

class StructureConstructingBehaviourState : public StructureStateBase {
public:
    struct ConstructingStateData : StateData {
        void Startup(int64_t start) { starttime = start; }
        int64_t starttime = 0;
    };
    static Ref<ConstructingStateData> MakeStateData(int64_t starttime);

protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;
    void _PlayAnimation();

    int animCount = 1;
    int reEnterCnt = -1;
    std::string currentAnimName = "Ani_1";
    // The owner's model as it was when the state was made; each entry reads the model afresh.
    Ref<BuildingModel> dataModel;
    Handle<TileControlSystem> tileControlSystem;
    Handle<EntitySkinnedBodyMeshPart> bodyMeshPart;
};

class StructureConstructSecondBehaviourState : public StructureStateBase {
public:
    struct ConstructSecondStateData : StateData {
        void Startup(float start) { starttime = start; }
        float starttime = 0;
    };
    static Ref<ConstructSecondStateData> MakeStateData(float starttime);

protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;
    void _PlayAnimation();

    int animCount = 1;
    std::string currentAnimName = "ConstructMid";
};

class StructureConstructFinishBehaviourState : public StructureStateBase {
public:
    struct ConstructionSkipData : StateData {
        void Startup(bool skip) { isSkip = skip; }
        bool isSkip = false;
    };
    static Ref<ConstructionSkipData> MakeStateData(bool isSkip);

    // Opens the building: at once without the network, else through the open request whose reply enters 19.
    void Set_NextState(Actor::eState next);

protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void _PlayAnimation();
    // Hears the expand-structure and the picking events while the state is active.
    void UIEvent(const Ref<EventData>& event);
    void OnExpandStructure(const Ref<EventData>& event);
    void OnPicking(const Ref<EventData>& event);

    Handle<EntitySkinnedBodyMeshPart> bodyMeshPart;
    Ref<UserDatabase> userDB;
    Handle<GameNetworkConfig> netConfig;
    Handle<GameNetworkSystem> netSystem;
    Handle<GameEntitySystem> gameEntitySystem;
};

class StructureOpenBehaviourState : public StructureStateBase {
public:
    void _playEffect();
    void _PlayAnimation();

protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;

    int animCount = 1;
    std::string currentAnimName = "Ani_1";
    // The owner's model as it was when the state was made; each entry reads the model afresh.
    Ref<BuildingModel> dataModel;
    Handle<EntitySkinnedBodyMeshPart> bodyMeshPart;
};

// Registered by no structure; it finishes as soon as it is entered.
class StructureOpenWaitingState : public StructureStateBase {
public:
    void _playEffect();
    void _PlayAnimation();

protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;

    std::string currentAnimName;
    Handle<EntitySkinnedBodyMeshPart> bodyMeshPart;
};

class StructureWorkingBehaviourState : public StructureStateBase {
protected:
    void _OnEnter() override;
    void _playEffect();
    void _PlayAnimation(const std::string& name);
};

class StructureWorkingFinishBehaviourState : public StructureStateBase {
public:
    void FreeOnPlayingEffect();
    void _PlayAnimation();

protected:
    void _OnEnter() override;
};

class FarmlandStateBase : public StructureStateBase {
protected:
    Ref<FarmlandModel> Field() const { return actor ? actor->GetModel<FarmlandModel>() : nullptr; }
    Ref<FarmlandData> Row() const;
    // The crop field body's idle and working effects; nothing without the controller.
    void SetWorkingEffect(bool working);
    void Free(Handle<ParticleController>& effect);

    Handle<ParticleController> particleController;
};

class FarmlandBehaviourNotopenState : public FarmlandStateBase {
protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;
    void _OnExit() override;

    Handle<FarmlandHudPart> hudPart;
    Handle<UserAccountSystem> userAccountSystem;
    // Taken on each entry.
    Ref<FarmlandModel> farmlandModel;
    Ref<FarmlandData> farmlandData;
    Handle<ParticleController> particleController2;
};

class FarmlandBehaviourIdleState : public FarmlandStateBase {
public:
    // Plays the idle effect again; the upgrade part calls it after an upgrade.
    void ReflashEffect();
    void ReflashIdleAnimState();

protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;
    void _OnExit() override;

    Handle<FarmlandHudPart> hudPart;
};

class FarmlandBehaviourConstructState : public FarmlandStateBase {
public:
    // One step of the growth effect; the timer part calls it at each animation step.
    void ChangeAniState();

protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;
    void _OnReEnter() override;
    void _OnExit() override;

    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    int AnimationIndex = 0;
};

class FarmlandBehaviourHarvestState : public FarmlandStateBase {
public:
    struct FarmLandSkipData : StateData {
        bool isSkip = false;
    };
    static Ref<FarmLandSkipData> MakeStateData(bool isSkip);

protected:
    void _OnEnter() override;
    void _OnExit() override;
};

class CropsProducingBehaviourState : public StructureStateBase {
public:
    struct cropsProducingStateData : StateData {
        bool reConnect = false;
        void Startup(bool value) { reConnect = value; }
    };
    static Ref<cropsProducingStateData> MakeStateData(bool reConnect);

protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;
    void _playEffect();
    void _PlayAnimation();

    int animCount = 1;
    int reEnterCnt = -1;
    std::string currentAnimName = "Ani_1";
    // The crop field it grows on, and the crop's own model, as they were when the state was made.
    Handle<StructureEntity> farmland;
    Ref<BuildingModel> dataModel;
};

class CropsProducingSecondBehaviourState : public StructureStateBase {
public:
    void _PlayAnimation();

protected:
    void _OnEnter() override;

    std::string currentAnimName = "Ani_2";
};

class CropsProduceFinishBehaviourState : public StructureStateBase {
public:
    struct CropSkipStateData : StateData {
        bool isSkip = false;
    };
    static Ref<CropSkipStateData> MakeStateData(bool isSkip);

protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;
    void _PlayAnimation();

    Ref<UserDatabase> userDB;
    Handle<ModeConfigurationSystem> modeConfiguration;
};

class DecoSpecialStateBase : public StructureStateBase {
protected:
    Ref<DecoModel> Deco() const { return actor ? actor->GetModel<DecoModel>() : nullptr; }
    void SetTrigger(const std::string& trigger);
};

class DecoSpecialSleepState : public DecoSpecialStateBase {
protected:
    void _OnEnter() override;
};

class DecoSpecialReadyState : public DecoSpecialStateBase {
protected:
    void _OnEnter() override;
};

class DecoSpecialIdleState : public DecoSpecialStateBase {
public:
    void OnCompleteTimer(const Ref<ActorTimerEvent::TimerCompleteEvent>& event);

protected:
    void _OnPostInitialize() override;
    void _OnEnter() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

    Ref<Shop_Table> shopTable;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
};

}  // namespace Game
