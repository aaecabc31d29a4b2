// The field's stage manager: it takes the camera and the HUD away for full-screen timelines and watch mode, gives them
// back, and holds the colours of the water.
#pragma once

#include <functional>
#include <vector>

#include "framework/core/event_data.h"
#include "framework/core/mono_base.h"
#include "platform/animation/curve.h"

namespace Platform {
class Material;
class Timeline;
}  // namespace Platform

namespace CommonLib::Protocol {
enum Fish_eStatus : int;
}

namespace Game {

namespace Protocol = CommonLib::Protocol;

class CreationFishTimeline;
class CustomCamera;
class ExpeditionEndTimeline;
class ExpeditionStartTimeline;
class FishEntity;
class GameUserInputSystem;
class HeldTotals;
class StructureEntity;
class UIEventInteractiveSystem;
class UserDatabase;
struct Fish_Data;

class NerovaMainManager : public MonoBase {
public:
    using FishMaker = std::function<Handle<FishEntity>()>;

    static void Describe(Type<NerovaMainManager>& type);
    static inline Handle<NerovaMainManager> Inst;

    Handle<CustomCamera> CustomCam() const { return customCam; }
    void ShowCustomCam(bool show);
    void SetBlendCustomCam(const Vector3& startPos, const Quaternion& startRot, float startFov, float duration);
    void ChangeMapBaseColor(bool useTargetColors);
    void SetWatchMode(bool show, bool isCreateResult = false);
    void ShowFadeEffect();
    Routine SetHudOn(bool on);

    // The recipe's window opens after the next area has opened.
    void setOpenRecipEvnet(int recipeID);
    void FinishAreaUp();

    void ShowFishCreationTimeline(const Handle<StructureEntity>& stone, int uid, Protocol::Fish_eStatus status,
                                  const Ref<Fish_Data>& fishData, const HeldTotals& userExp,
                                  const FishMaker& createFish);
    void HideFishCreationTimeline();
    Handle<CreationFishTimeline> GetFishCreationTimeline() const { return CreateFishTimeListObject; }
    void FinishTimeline();

    void ShowExpeditionStartTimeline(bool value);
    void ShowExpeditionEndTimeline(bool value);

    // For the signals of a creation timeline that leaves the fish to the manager.
    void StartFishMove();
    void FishAppearInScene();
    void StartFishIDLEAnimation();
    // The manager leaves these to the creation timelines.
    void StartFishAnimation() {}
    void FollowCamSetting() {}
    // Waits a frame, over and over.
    Routine testCo();
    void TimelineFinish();

    Handle<Node> CreateFishTimeListObjectTemplate;
    Handle<Node> ExpeditionStartTimelineObjectTemplate;
    Handle<Node> ExpeditionEndTimelineObjectTemplate;
    Handle<Node> cameraRoot;
    Handle<Timeline> playableDirector;
    // Where a skipped creation goes on, in seconds.
    float skipTiming = 3.8f;
    int tempLevel = 0;

    Curve stoneLevelupOpacityCurve = Curve::Parse("0 1, 1 1");
    Curve stoneLevelupDissolveCurve = Curve::Parse("0 1, 1 1");
    Curve stoneLevelupDivideCurve = Curve::Parse("0 1, 1 1");
    Curve removePollutionEffectCurve = Curve::Parse("0 1.5, 1 3");

    // The scene may set it; the pollutants' own parts dissolve them.
    Ref<Material> removePollutionMaterial;
    Ref<Material> map_baseMat;
    Color targetFogColor;
    Color targetDistanceFogColor;
    Color targetSkyboxColor;
    Color orgFogColor;
    Color orgDistanceFogColor;
    Color orgSkyboxColor;

    Handle<FishEntity> fishEntity;

protected:
    void _OnAwake() override;
    void _OnStart() override { StartRoutine(JoinFieldScene()); }
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    enum class CreateFishState { beginEffect, followFish, none };

    void ResetCreation();
    Routine JoinFieldScene();
    Routine FadeinEffect();
    void RestartHudRoutine(bool on);
    void OnEnableCreateFishTimeline(const Ref<EventData>& event);
    void OnClickFishCreateBackGround();

    Handle<CustomCamera> customCam;
    Handle<GameUserInputSystem> gameUserInputSystem;
    Ref<UserDatabase> userDB;
    Handle<UIEventInteractiveSystem> uiInteractiveSystem;
    FishMaker fishCreationFunc;
    Action<> finishAction;
    CreateFishState createFishState = CreateFishState::none;
    bool skiped = false;
    Protocol::Fish_eStatus efishStatus{};
    int fishuID = 0;
    Action<> openRecipeEvent;
    Handle<CreationFishTimeline> CreateFishTimeListObject;
    Handle<ExpeditionStartTimeline> expeditionStartTimelineObject;
    Handle<ExpeditionEndTimeline> expeditionEndTimelineObject;
    RoutineHandle fadeEffectRoutine;
    RoutineHandle setHudRoutine;
};

// Switches the cameras and timelines of an area's opening off, and hands its end back to the manager.
class AreaUpTimeLineEvent : public Component {
public:
    static void Describe(Type<AreaUpTimeLineEvent>& type);

    void HideAllTimelie();
    void ShowAreaUpEffect(bool show, int level) {}
    void FinishTimeline() { NerovaMainManager::Inst->FinishAreaUp(); }

    std::vector<Handle<Node>> vCamObjectList;
    std::vector<Handle<Node>> timelineList;

private:
    void OnStart() override;
};

}  // namespace Game
