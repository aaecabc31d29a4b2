/*
 * Runs the field's full-screen moments. Each timeline is made from a template on first need, kept
 * under the manager's node and switched on and off after that; showing one turns off the custom
 * camera and the HUD, and a matching finish call gives them back. A fish's creation can also run
 * by events: one event stores its data and moves the stone into its creation state, taps on the
 * background skip ahead, and TimelineFinish runs the stored action and clears the state. Callbacks
 * kept for later are emptied before they are called, so each runs once.
 */
#include "field/entities/world/nerova_main_manager.h"

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "features/environment/expedition/timelines/expedition_timelines.h"
#include "features/fish/creation/creation_fish_timeline.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/entities/fish_shader_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/field_scene.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/entity/entity_animator.h"
#include "framework/util/go.h"
#include "platform/animation/timeline.h"
#include "platform/render/material.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/rewards/ui_animated_object_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system/fade_screen.h"

namespace Game {
namespace {

constexpr const char* kFogColor = "_FogColor";
constexpr const char* kFogDistanceColor = "_FogDistanceColor";
constexpr const char* kRecipeWindow = "UIGettingRecipeWindow";
constexpr const char* kExpeditionStartTimelineTemplate = "Timeline/ExpeditionStartTimeline";
constexpr const char* kExpeditionEndTimelineTemplate = "Timeline/ExpeditionEndTimeline";
constexpr float kFadeTime = 0.5f;
constexpr float kFadeHold = 0.1f;
constexpr int kExpeditionStartSound = 10016;
constexpr int kExpeditionEndSound = 10017;
constexpr int kExpeditionMusic = 20002;

}  // namespace

// These members can be filled from scene data. Both sets of colours are among them, so what
// ChangeMapBaseColor shows is up to the scene.
NEROVA_DESCRIBE(NerovaMainManager,
                FIELDS(CreateFishTimeListObjectTemplate, ExpeditionStartTimelineObjectTemplate,
                       ExpeditionEndTimelineObjectTemplate, cameraRoot, playableDirector, skipTiming, tempLevel,
                       stoneLevelupOpacityCurve, stoneLevelupDissolveCurve, stoneLevelupDivideCurve,
                       removePollutionEffectCurve, removePollutionMaterial, map_baseMat, targetFogColor,
                       targetDistanceFogColor, targetSkyboxColor, orgFogColor, orgDistanceFogColor, orgSkyboxColor));
NEROVA_COMPONENT(NerovaMainManager);

void NerovaMainManager::_OnAwake() {
    // Set before anything else here, as other components, AreaUpTimeLineEvent among them, reach
    // the manager through it. A second manager that wakes takes the first one's place.
    Inst = this;
    uiInteractiveSystem = UIBus();
    _AddEventListener();
    gameUserInputSystem = InputHub();
    userDB = UserDB();
    customCam = FieldCamera();
    // Besides clearing the creation state, this writes the original colours into the materials, in
    // case they still hold the target ones.
    ResetCreation();
}

void NerovaMainManager::ResetCreation() {
    skiped = false;
    createFishState = CreateFishState::none;
    fadeEffectRoutine = nullptr;
    ChangeMapBaseColor(false);
}

// Each handler added here needs its twin in _OnRemoveEventListener, or the event would keep a
// handler that was meant to go.
void NerovaMainManager::_OnAddEventListener() {
    const auto events = UIEvents();
    if (!events) return;
    events->Event_EnableCreateFishTimeline.Add(this, &NerovaMainManager::OnEnableCreateFishTimeline);
    events->Event_FishCreateBackground.Add(this, &NerovaMainManager::OnClickFishCreateBackGround);
}

void NerovaMainManager::_OnRemoveEventListener() {
    const auto events = UIEvents();
    if (!events) return;
    events->Event_EnableCreateFishTimeline.Remove(this, &NerovaMainManager::OnEnableCreateFishTimeline);
    events->Event_FishCreateBackground.Remove(this, &NerovaMainManager::OnClickFishCreateBackGround);
}

Routine NerovaMainManager::JoinFieldScene() {
    // The wait gives the field scene the rest of the frame to come up. If there is still none, the
    // manager stays where it is in the tree.
    co_await EndOfFrame();
    if (const auto field = FieldScene::Get()) GetNode()->SetParent(field->GetNode());
}

void NerovaMainManager::ShowCustomCam(bool show) {
    // The camera may not have existed when the manager woke, so an empty handle is filled here at
    // the next use.
    if (!customCam) customCam = FieldCamera();
    if (customCam) customCam->GetNode()->SetActive(show);
}

void NerovaMainManager::SetBlendCustomCam(const Vector3& startPos, const Quaternion& startRot, float startFov,
                                          float duration) {
    // Comes first for two reasons: it looks the camera up if that is still unknown, and it turns
    // the node on before the blend begins.
    ShowCustomCam(true);
    if (customCam) customCam->SetBlendMode(startPos, startRot, startFov, duration);
}

// The colours are written into the materials themselves, so the target colours last until a call
// with false. Material and sky are handled apart, and a missing one does not hold back the other.
void NerovaMainManager::ChangeMapBaseColor(bool useTargetColors) {
    if (map_baseMat) {
        map_baseMat->SetColor(kFogColor, useTargetColors ? targetFogColor : orgFogColor);
        map_baseMat->SetColor(kFogDistanceColor, useTargetColors ? targetDistanceFogColor : orgDistanceFogColor);
    }
    if (const Ref<Material> sky = Material::Find("Sky")) {
        sky->SetColor("_Tint", useTargetColors ? targetSkyboxColor : orgSkyboxColor);
    }
}

void NerovaMainManager::SetWatchMode(bool show, bool isCreateResult) {
    UserDB()->account->IsViewingMode = show;
    const auto popups = GlobalPopupManager::Inst();
    // HideMainUI gets the same value as the HUD event throughout: false when the interface is
    // taken away, true when it is given back.
    if (popups) popups->HideMainUI(!show);
    if (const auto bus = UIBus()) bus->Send_HudActiveEvent(!show);
    if (show && popups) popups->ShowWatchModePopup(isCreateResult);
    // Only leaving resets the camera's state; entering watch mode keeps the state it has.
    if (!show && customCam) customCam->ChangeCameraState(CustomCamera::CameraState::Normal);
    if (const auto icons = FlyingIcons()) icons->SetRootEnable(!show);
}

void NerovaMainManager::ShowFadeEffect() {
    // A fade still waiting would otherwise close the screen in the middle of the new one.
    fadeEffectRoutine.Stop();
    fadeEffectRoutine = StartRoutine(FadeinEffect(), "FadeinEffect");
}

Routine NerovaMainManager::FadeinEffect() {
    const auto fade = Framework::GetSystem<FadeScreen>();
    if (fade) fade->Open(kFadeTime);
    // The hold counts from the call to Open, not from the end of its fade: Open is given 0.5
    // seconds, and Close follows 0.1 seconds after it.
    co_await Seconds(kFadeHold);
    if (fade) fade->Close();
}

// The change comes a frame late, so it should be started through RestartHudRoutine, which keeps
// two pending changes from both being applied.
Routine NerovaMainManager::SetHudOn(bool on) {
    co_await NextFrame();
    if (const auto popups = GlobalPopupManager::Inst()) popups->HideMainUI(on);
    if (const auto bus = UIBus()) bus->Send_HudActiveEvent(on);
}

void NerovaMainManager::RestartHudRoutine(bool on) {
    // The last request wins: if false and then true are asked for within one frame, only the true
    // is carried out.
    setHudRoutine.Stop();
    setHudRoutine = StartRoutine(SetHudOn(on));
}

void NerovaMainManager::setOpenRecipEvnet(int recipeID) {
    // Holds one recipe. A second call before the area has opened replaces the first.
    openRecipeEvent = {this, [recipeID] { ShowWindow(kRecipeWindow, {recipeID}); }};
}

void NerovaMainManager::FinishAreaUp() {
    ShowCustomCam(true);
    if (const auto bus = UIBus()) bus->Send_HudActiveEvent(true);
    // The level is read at this moment, so tempLevel has to be set before the opening's timeline
    // ends.
    if (const Handle<MapExpandManager> map = MapExpandManager::Get()) map->UpdateExpandMap(tempLevel);
    if (openRecipeEvent) {
        // The event is moved out and cleared before it runs, so a new one set during the call is
        // kept, and the old one cannot open its window twice.
        const Action<> pending = std::move(openRecipeEvent);
        openRecipeEvent = {};
        pending();
    }
}

void NerovaMainManager::ShowFishCreationTimeline(const Handle<StructureEntity>& stone, int uid,
                                                 Protocol::Fish_eStatus status, const Ref<Fish_Data>& fishData,
                                                 const HeldTotals& userExp, const FishMaker& createFish) {
    // Made once and kept; later births only switch the same object on and give it new data.
    if (!CreateFishTimeListObject) {
        // Only the scene's template: the lesson that follows a fish's birth reads its skip times from the same one.
        const Handle<Node> made = GO::MakeSceneNodeFromTemplate(CreateFishTimeListObjectTemplate, true);
        GO::SetParent(made, GetNode(), true);
        CreateFishTimeListObject = made->GetComponentInChildren<CreationFishTimeline>(true);
    }
    // Without a timeline the method ends before the camera and the HUD are touched, so the player
    // is not left with neither.
    if (!CreateFishTimeListObject) return;
    CreateFishTimeListObject->GetNode()->SetActive(true);
    CreateFishTimeListObject->SetData(stone, uid, status, fishData, userExp, createFish);
    ShowCustomCam(false);
    if (const auto bus = UIBus()) bus->Send_HudActiveEvent(false);
    if (const auto popups = GlobalPopupManager::Inst()) {
        popups->HideMainUI(false);
        popups->AllPopupClose();
    }
    if (const auto map = MapExpandManager::Get()) map->SaveCameraPosition();
}

// Only switched off, not destroyed, because ShowFishCreationTimeline uses the object again.
void NerovaMainManager::HideFishCreationTimeline() {
    if (CreateFishTimeListObject) CreateFishTimeListObject->GetNode()->SetActive(false);
}

// Undoes ShowFishCreationTimeline: camera, HUD and main interface return, and the timeline is put
// away.
void NerovaMainManager::FinishTimeline() {
    ShowCustomCam(true);
    if (const auto bus = UIBus()) {
        bus->Send_HudActiveEvent(true);
        bus->Send_UpdateUIEvent(Define_UI::eMenu::UpdateLifeData);
    }
    if (const auto popups = GlobalPopupManager::Inst()) popups->HideMainUI(true);
    HideFishCreationTimeline();
}

// With true it plays the cut-scene and takes the camera and HUD away. With false it puts the
// cut-scene away and gives back the camera, but leaves the HUD off.
void NerovaMainManager::ShowExpeditionStartTimeline(bool value) {
    if (!expeditionStartTimelineObject) {
        // A scene that names no template of its own gets the kit's cut-scene.
        const Handle<Node> made = ExpeditionStartTimelineObjectTemplate
                                      ? GO::MakeSceneNodeFromTemplate(ExpeditionStartTimelineObjectTemplate, true)
                                      : GO::MakeSceneNodeFromTemplate(kExpeditionStartTimelineTemplate, true);
        GO::SetParent(made, GetNode(), true);
        expeditionStartTimelineObject = made->GetComponentInChildren<ExpeditionStartTimeline>(true);
    }
    if (expeditionStartTimelineObject) {
        const Handle<Node> cutScene = expeditionStartTimelineObject->GetNode();
        // Called while the object may still be on, before it is switched off below. The object is
        // made even for a call with false, so there is one to call.
        if (!value) expeditionStartTimelineObject->SetData();
        // Asked for again while it still runs, as when the button is tapped just after leaving the map that it opened,
        // the cut-scene starts over. Else it would hide the buttons and end without a map whose leaving gives them
        // back.
        if (value && cutScene->IsActiveSelf()) cutScene->SetActive(false);
        cutScene->SetActive(value);
    }
    // Goes through the restarting routine, so a pending request to show the HUD cannot undo this.
    if (value) RestartHudRoutine(false);
    ShowCustomCam(!value);
    if (!value) return;
    if (const auto bus = UIBus()) bus->Send_FollowCamEvent(nullptr, 0, 15, {}, true);
    if (const auto sound = GameSound()) {
        sound->player->PlayOneShotFX(kExpeditionStartSound);
        sound->FadeInNOutBgm(kExpeditionMusic, GameSoundSystem::eFadeInoutType::Default);
    }
}

void NerovaMainManager::ShowExpeditionEndTimeline(bool value) {
    if (value) {
        // Only a call with true makes the object; putting away a timeline that never played does
        // nothing to it.
        if (!expeditionEndTimelineObject) {
            const Handle<Node> made = ExpeditionEndTimelineObjectTemplate
                                          ? GO::MakeSceneNodeFromTemplate(ExpeditionEndTimelineObjectTemplate, true)
                                          : GO::MakeSceneNodeFromTemplate(kExpeditionEndTimelineTemplate, true);
            GO::SetParent(made, GetNode(), true);
            expeditionEndTimelineObject = made->GetComponentInChildren<ExpeditionEndTimeline>(true);
        }
        if (expeditionEndTimelineObject) expeditionEndTimelineObject->GetNode()->SetActive(true);
    } else if (expeditionEndTimelineObject) {
        // Put away once it has ended: only turning it on plays it, so one left on would not play at the next return.
        expeditionEndTimelineObject->GetNode()->SetActive(false);
    }
    // The HUD comes back when the timeline is put away, and a request to hide it that is still
    // waiting is dropped.
    if (!value) RestartHudRoutine(true);
    ShowCustomCam(!value);
    if (const auto sound = GameSound()) sound->player->PlayOneShotFX(kExpeditionEndSound);
}

// Stores what the creation needs and prepares the stone. The state moves to beginEffect only if
// the stone exists and has its attach point; until then taps on the background do not skip
// anything.
void NerovaMainManager::OnEnableCreateFishTimeline(const Ref<EventData>& event) {
    const auto data = event.As<UIEventPayloads::Event_FishCreateTimelineEventData>();
    if (!data) return;
    ShowCustomCam(false);
    fishCreationFunc = data->func;
    finishAction = data->finishAction;
    efishStatus = data->eStatus;
    fishuID = data->uID;
    const auto stone = FieldEntities()->FindEntityByType(eEntityType::Stone).As<ActorEntity>();
    if (!stone) return;
    const Handle<Node> point = stone->AttachPoint(ePosition::Custom_1);
    stone->SetActiveBehaviourState(Actor::eState::Creation);
    if (!point) return;
    // The root moves to the stone, so whatever hangs under it is placed relative to the stone.
    if (cameraRoot) cameraRoot->SetPosition(stone->GetNode()->Position());
    createFishState = CreateFishState::beginEffect;
    skiped = false;
}

void NerovaMainManager::OnClickFishCreateBackGround() {
    // One skip for each creation: after a tap in beginEffect the flag stays up until ResetCreation
    // or the next creation lowers it.
    if (skiped) return;
    switch (createFishState) {
        case CreateFishState::followFish:
            skiped = true;
            // Has to run before TimelineFinish, which lets go of the fish.
            StartFishMove();
            TimelineFinish();
            break;
        case CreateFishState::beginEffect:
            // Jumps to skipTiming, 3.8 seconds unless the scene says otherwise, and lets the
            // timeline play on from there.
            if (playableDirector) playableDirector->Seek(skipTiming);
            skiped = true;
            break;
        case CreateFishState::none:
            break;
    }
}

// Gives the fish back its own material and ends its creation state; FishAppearInScene does only
// the first of the two.
void NerovaMainManager::StartFishMove() {
    if (!fishEntity) return;
    if (const auto shader = fishEntity->GetPart<FishShaderPart>()) shader->RevertMaterial();
    fishEntity->SetActiveBehaviourState(Actor::eState::Creation_Finish);
}

void NerovaMainManager::FishAppearInScene() {
    if (!fishEntity) return;
    if (const auto shader = fishEntity->GetPart<FishShaderPart>()) shader->RevertMaterial();
}

void NerovaMainManager::StartFishIDLEAnimation() {
    if (fishEntity && fishEntity->AnimatorPart()) fishEntity->AnimatorPart()->Play("SWIM_1");
}

// Does not end by itself, so a routine that awaits it never gets past that point.
Routine NerovaMainManager::testCo() {
    while (true) co_await NextFrame();
}

// Closes a creation: state and colours are reset, the stored action runs, and then the fish and
// stone are released.
void NerovaMainManager::TimelineFinish() {
    ResetCreation();
    if (finishAction) {
        // Moved out before the call, so the action runs once even if it leads back here.
        const Action<> finished = std::move(finishAction);
        finishAction = {};
        finished();
    }
    // Cleared only after the action has run, which may still want the fish.
    fishEntity = nullptr;
    fishCreationFunc = nullptr;
    if (const auto stone = FieldEntities()->FindEntityByType(eEntityType::Stone).As<ActorEntity>()) {
        // Ends the Creation state that OnEnableCreateFishTimeline gave the stone.
        stone->SetActiveBehaviourState(Actor::eState::Creation_Finish);
    }
    ShowFadeEffect();
}

NEROVA_DESCRIBE(AreaUpTimeLineEvent, FIELDS(vCamObjectList, timelineList));
NEROVA_COMPONENT(AreaUpTimeLineEvent);

// Cameras and timelines that the scene left on are switched off at the start, so that none of them
// shows before it is wanted.
void AreaUpTimeLineEvent::OnStart() {
    for (const auto& node : vCamObjectList) node->SetActive(false);
    HideAllTimelie();
}

// Leaves the cameras as they are; only OnStart switches those off.
void AreaUpTimeLineEvent::HideAllTimelie() {
    for (const auto& node : timelineList) node->SetActive(false);
}

}  // namespace Game
