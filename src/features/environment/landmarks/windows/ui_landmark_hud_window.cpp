/*
 * Runs the coral tree's window, whose one gauge means two things: progress of the cool time, or
 * coral still to be rubbed off, as isOpen decides when Init runs. CoralTreeAction turns pointer
 * movement into amounts and sends them over the UI bus; CoralTreeDrag takes them off
 * coralTreeCount, which GaugeRoutine reads once a frame. When the count is used up the routine has
 * the reward request queued, and the reply stores the new ready time and coral before closing the
 * window. The landmark entity is driven alongside through its behaviour states, so Init has to
 * read its state before changing it.
 */
#include "features/environment/landmarks/windows/ui_landmark_hud_window.h"

#include "features/events/review/review_system.h"

#include <algorithm>

#include "data/account/user_account_system.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/environment/landmarks/landmark_hud_part.h"
#include "features/environment/landmarks/landmark_states.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "features/production/tables/building_table.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/parts/actor_timer_part.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "framework/util/date_time_util.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "net/game_network_system.h"
#include "packets/landmark_packets.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

// Server times are in ticks of 100 nanoseconds, so differences between them are divided by this to
// get seconds.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int kRewardEffect = 10136;
constexpr int kRubEffect = 10135;
constexpr int kOpenSound = 10201;
constexpr int kRubSound = 10202;
// Added once a frame, not per second, so an empty gauge needs 200 frames to fill again.
constexpr float kRefillPerFrame = 0.005f;
constexpr float kReleaseDistance = 15;

// A missing entity gives a null handle, which callers have to test before they use the timer.
Handle<ActorTimerPart> TimerOf(const Handle<ActorEntity>& entity) {
    return entity ? entity->TimerPart() : nullptr;
}

}  // namespace

// ---- The rubbing area ---------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(CoralTreeAction, FIELDS(tickPerRate, interplationRate));
NEROVA_COMPONENT(CoralTreeAction);

// Takes only the size from the node and centres it on the screen, wherever the node itself lies. A
// node of 400 by 600 on a screen of 1000 by 2000 gives a rectangle at 300, 700.
void CoralTreeAction::OnStart() {
    const Rect own = Canvas::ScreenBounds(GetNode());
    dragRect = {Screen::Width() / 2.0f - own.width / 2, Screen::Height() / 2.0f - own.height / 2, own.width,
                own.height};
}

void CoralTreeAction::SetGaugeRate(float baseAmount, float speedFactor) {
    tickPerRate = baseAmount;
    interplationRate = speedFactor;
}

void CoralTreeAction::OnBeginDrag(const Ref<PointerEvent>& pointer) {
    // A width of zero means the area has not been measured yet, or was measured empty. OnDrag
    // would then end the stroke at once, so it is measured again here.
    if (dragRect.width <= 0) OnStart();
    // Time and position form the first sample; the first OnDrag measures its speed from here.
    preTime = ServerNow();
    prePos = pointer->position;
    if (const auto sound = GameSound(); sound && sound->player) sound->player->PlayLoopFX(kRubSound);
}

void CoralTreeAction::OnDrag(const Ref<PointerEvent>& pointer) {
    // Leaving the area ends the stroke just as lifting the pointer does.
    if (!dragRect.Contains(pointer->position)) return OnEndDrag(pointer);
    // OnEndDrag clears this flag, so a pointer that comes back into the area does not take up the
    // ended stroke.
    if (!pointer->dragging) return;
    const float distance = glm::length(pointer->position - prePos);
    // The old sample is kept while the pointer rests, so the time spent resting lowers the speed
    // of the next movement.
    if (distance == 0) return;
    const int64_t now = ServerNow();
    // Two samples in one tick give no speed.
    if (now == preTime) return;
    // Distance per second: 300 units in 200,000 ticks, or 0.02 seconds, make a speed of 15,000.
    const float speed = distance * static_cast<float>(kTicksPerSecond) / static_cast<float>(now - preTime);
    // At a speed of 10,000 a sample takes tickPerRate hundredths of the gauge, and each 5,000
    // above or below adds or removes interplationRate hundredths. With 2 and 0.5, a speed of
    // 15,000 gives 2.5 hundredths, or 0.025.
    const float amount = (tickPerRate + interplationRate * (speed - 10000) / 5000) * 0.01f;
    if (const auto bus = UIBus()) bus->Send_Event_OnCoralTreeDrag(amount);
    prePos = pointer->position;
    preTime = now;
}

// Can run without any amount having been sent, after a press that never moved; CoralTreeDragEnd
// ignores that case.
void CoralTreeAction::OnEndDrag(const Ref<PointerEvent>& pointer) {
    if (const auto bus = UIBus()) bus->Send_Event_OnCoralTreeDragEnd();
    pointer->dragTarget = nullptr;
    pointer->dragging = false;
    if (const auto sound = GameSound(); sound && sound->player) sound->player->StopLoopFx();
}

// ---- The window ------------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(UILandmarkHudWindow,
                FIELDS(HandGuide, touchRect, coralTreeGauge, coralTreeAction, coralTreeTimer, buttonDim, actionObj,
                       landMarkTitle, landMarkDesc),
                METHODS(OnClickBtnClose, OnClickDim, OpenAfterEffect, SetVolcano));
NEROVA_COMPONENT(UILandmarkHudWindow);

bool ReadLandmarkWindowArguments(const Values& values, int& buildingID, Ref<LandmarkData>& landmarkData,
                                 Handle<ActorEntity>& actorEntity) {
    if (values.Count() < 1) return false;
    buildingID = values.Get<int>(0);
    landmarkData = Framework::GetTable<Building_Table>()->GetLandmarkData(buildingID);
    if (values.Count() > 1) {
        // A missing entity, or a value of another type, leaves the caller's handle as it was.
        if (const auto entity = values[1].TryGet<Handle<ActorEntity>>()) actorEntity = *entity;
    }
    return true;
}

void UILandmarkHudWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    if (values.Count() < 1) return;
    // Zero also stands for "no reward asked for yet": CoralStateChage sends its request only then,
    // so each opening has to start from it.
    finishEffectID = 0;
    finishAfterAction = {};
    ReadLandmarkWindowArguments(values, buildingID, landmarkData, actorEntity);
}

eLandmarkContentsType UILandmarkHudWindow::GetContentsType() const {
    return landmarkData ? landmarkData->contentsType : eLandmarkContentsType::None;
}

void UILandmarkHudWindow::AddEventListener() {
    ListenForPacket(RequestLandmarkCoralRecvPacket::ID, {this, &UILandmarkHudWindow::OnRecivePacket});
    ListenForPacket(RequestLandmarkVolcanoRecvPacket::ID, {this, &UILandmarkHudWindow::OnRecivePacket});
    Listen(&UIEvent::Event_CoralTreeDrag, &UILandmarkHudWindow::CoralTreeDrag);
    Listen(&UIEvent::Event_CoralTreeDragEnd, &UILandmarkHudWindow::CoralTreeDragEnd);
    // The timer belongs to the entity and not to this window, so RemoveEventListener has to take
    // the handler off again.
    if (const auto timer = TimerOf(actorEntity)) {
        timer->partEvent()->Event_TimerCompleted.Add(this, &UILandmarkHudWindow::OnCompleteTimer);
    }
}

void UILandmarkHudWindow::RemoveEventListener() {
    if (const auto timer = TimerOf(actorEntity)) {
        timer->partEvent()->Event_TimerCompleted.Remove(this, &UILandmarkHudWindow::OnCompleteTimer);
    }
    StopAllRoutines();
}

// Init must come before SetContentsInit, which sets up the gauge by the isOpen that Init decides.
void UILandmarkHudWindow::Open(const Values& values) {
    PopupUI::Open(values);
    if (const auto bus = UIBus()) bus->Send_HudActiveEvent(false);
    Init();
    SetContentsInit();
}

void UILandmarkHudWindow::SetWindowTrigger(const std::string& trigger) {
    if (popupAnimator && !trigger.empty()) popupAnimator->SetTrigger(trigger);
}

void UILandmarkHudWindow::Init() {
    isReciveReward = false;
    const eLandmarkContentsType kind = GetContentsType();
    AnimatorTrigger = kind == eLandmarkContentsType::Coraltree    ? "LMCoralTreeStart"
                      : kind == eLandmarkContentsType::Lighthouse ? "LMClamStart"
                                                                  : "";
    if (landmarkData) {
        if (landMarkTitle) landMarkTitle->SetText(LocalString::Get(landmarkData->AnnounceUpperString));
        if (landMarkDesc) landMarkDesc->SetText(LocalString::Get(landmarkData->AnnounceUnderString));
    }
    for (const auto& panel : actionObj) {
        if (panel) panel->SetActive(false);
    }
    // Read before the entity is moved on to LandmarkOpen below, after which this test would fail.
    // The rest of the window asks isOpen and not the entity.
    isOpen = actorEntity && actorEntity->ActiveState() == Actor::eState::LandmarkTimeDone;
    // The dim background closes the window at once only while nothing waits for the camera.
    dimCloses = !isOpen;
    // A ready landmark plays its opening first, and waitforCamSetting shows its panel afterwards.
    // A cooling coral tree has no opening to wait for, so its panel shows now.
    if (isOpen) {
        actorEntity->SetActiveBehaviourState(Actor::eState::LandmarkOpen);
    } else if (kind == eLandmarkContentsType::Coraltree && !actionObj.empty() && actionObj[0]) {
        actionObj[0]->SetActive(true);
    }
    if (landMarkDesc) landMarkDesc->GetNode()->SetActive(isOpen);
    PlaySound(kOpenSound);
    if (const auto music = GameSound()) music->FadeOutBgm(GameSoundSystem::eFadeInoutType::Landmark, true);
}

void UILandmarkHudWindow::OnClickDim() {
    if (dimCloses) OnClickBtnClose();
}

void UILandmarkHudWindow::SetContentsInit() {
    if (GetContentsType() == eLandmarkContentsType::Coraltree) SetCoralTree();
}

void UILandmarkHudWindow::SetCoralTree() {
    if (touchRect) touchRect->SetActive(isOpen);
    if (HandGuide) HandGuide->SetActive(isOpen);
    isInputDrag = false;
    if (const auto hud = actorEntity ? actorEntity->HudPart().As<LandmarkHudPart>() : nullptr) hud->FreeOnlyTimerPart();
    // A ready tree starts full and is rubbed down to zero; for a cooling one GaugeRoutine works
    // out the value each frame.
    coralTreeCount = isOpen ? 1.0f : 0.0f;
    if (coralTreeTimer) coralTreeTimer->SetText({});
    // OnCompleteTimer sets the tree up a second time, and without this stop two loops would drive
    // the same gauge.
    gaugeCo.Stop();
    gaugeCo = StartRoutine(GaugeRoutine());
}

Routine UILandmarkHudWindow::GaugeRoutine() {
    // Read once, so a changed ready time shows only after the routine is started again.
    const int64_t endTick = UserAccountSys() ? UserAccountSys()->GetLandMarkTime(eLandmarkContentsType::Coraltree) : 0;
    const int coolTime = landmarkData ? landmarkData->CoolTime : 0;
    while (true) {
        float value = 0;
        if (isOpen) {
            value = coralTreeCount;
            if (!isInputDrag) {
                // Refills only between strokes. The last step may overshoot, as from 0.998 to
                // 1.003, and the next frame brings it back to 1.
                value = value >= 1 ? 1.0f : value + kRefillPerFrame;
                coralTreeCount = value;
            }
        } else {
            // A past end tick counts as no time left, not as a negative time on the counter.
            const int64_t seconds = std::max<int64_t>(0, (endTick - ServerNow()) / kTicksPerSecond);
            if (coralTreeTimer)
                coralTreeTimer->SetText(
                    DateTimeUtil::ConvertSecToRemainingTime(static_cast<double>(seconds), false, true));
            // A tree without a cool time shows a full gauge rather than dividing by zero.
            value = coolTime > 0 ? 1.0f - static_cast<float>(seconds) / static_cast<float>(coolTime) : 1.0f;
            coralTreeCount = std::max(0.0f, value);
            if (value <= 0) {
                // A whole cool time ahead: an empty gauge that counts down, not a window that reopens itself.
                if (coralTreeGauge) coralTreeGauge->SetFillAmount(0);
                co_await NextFrame();
                continue;
            }
        }
        // Only a ready tree gets here with nothing left, since the cooling branch has already gone
        // round again. Ending the routine keeps one emptying from asking on every frame.
        if (value <= 0) {
            CoralStateChage();
            co_return;
        }
        if (coralTreeGauge) coralTreeGauge->SetFillAmount(value);
        co_await NextFrame();
    }
}

void UILandmarkHudWindow::CoralStateChage() {
    if (!isOpen) {
        ShowWindow("UILandmarkHudWindow", {buildingID, actorEntity});
        return;
    }
    if (finishEffectID != 0) return;
    const auto model = actorEntity ? actorEntity->GetModel<BuildingModel>() : nullptr;
    if (model) QueuePacket<RequestLandmarkCoralSendPacket>(model->net_Uid);
    // Marks the request as made, so a further call returns above. OnClickBtnClose later hands the
    // same ID to the landmark's finish state.
    finishEffectID = kRewardEffect;
}

void UILandmarkHudWindow::CoralTreeDrag(float amount) {
    // Taken off for each sample, while the steps after the isInputDrag test run once a stroke. The
    // count may fall below zero, which GaugeRoutine treats as empty.
    coralTreeCount -= amount;
    SetWindowTrigger("LMCoralTreeDrag");
    if (isInputDrag) return;
    isInputDrag = true;
    if (HandGuide) HandGuide->SetActive(false);
    if (const auto bus = UIBus()) bus->Send_Event_OnChangeEffectID(kRubEffect);
}

void UILandmarkHudWindow::CoralTreeDragEnd() {
    if (!isInputDrag) return;
    if (HandGuide) HandGuide->SetActive(true);
    if (popupAnimator) {
        // A drag trigger not yet used up would otherwise still fire and compete with the start
        // trigger.
        popupAnimator->ResetTrigger("LMCoralTreeDrag");
        popupAnimator->SetTrigger("LMCoralTreeStart");
    }
    if (const auto bus = UIBus()) bus->Send_Event_OnChangeEffectID(0);
    isInputDrag = false;
}

void UILandmarkHudWindow::OpenAfterEffect() {
    StartRoutine(waitforCamSetting());
}

Routine UILandmarkHudWindow::waitforCamSetting() {
    co_await Until([] {
        const auto camera = FieldCamera();
        // Having no camera counts as settled, or the wait would never end.
        return !camera || camera->isFllowingEnd();
    });
    dimCloses = true;
    if (isOpen) {
        // The list may hold fewer panels than the index asks for, so it is checked before use.
        const size_t index = static_cast<size_t>(GetActionIndex(GetContentsType()));
        if (index < actionObj.size() && actionObj[index]) actionObj[index]->SetActive(true);
        SetWindowTrigger(AnimatorTrigger);
    }
    if (GetContentsType() == eLandmarkContentsType::Coraltree) SetCoralTreeState();
}

void UILandmarkHudWindow::SetCoralTreeState() {
    if (coralTreeAction && landmarkData) {
        // The table holds the speed factor in thousandths: 500 becomes 0.5.
        coralTreeAction->SetGaugeRate(static_cast<float>(landmarkData->ContentsObjectCount),
                                      static_cast<float>(landmarkData->ContentsObjectRate) / 1000.0f);
    }
}

void UILandmarkHudWindow::OnRecivePacket(const Ref<NetRecvPacket>& packet) {
    const auto reply = packet.As<RequestLandmarkCoralRecvPacket>();
    if (!reply) return;
    // Set before the close below, which passes it on to the landmark.
    isReciveReward = true;
    const auto& message = *reply->netResponse;
    const int64_t ready = message.coraltreeupdateticks();
    // The account, the house and the building model each keep a ready time, and all take the
    // reply's. GaugeRoutine reads the account's at the next opening.
    if (const auto accounts = UserAccountSys()) accounts->SetLandMarkTime(eLandmarkContentsType::Coraltree, ready);
    UserHouse()->SetLandMarkTime(eLandmarkContentsType::Coraltree, ready);
    if (const auto model = actorEntity ? actorEntity->GetModel<BuildingModel>() : nullptr) model->crop_LeftTime = ready;
    ScreenPos from;
    if (actorEntity && Camera::Main()) {
        from = ScreenPos(Vector2(Camera::Main()->WorldToScreenPoint(actorEntity->GetNode()->Position())));
    }
    if (const auto accounts = UserAccountSys()) {
        // Only a reward that brings coral asks for a rating, once its coral has flown in.
        Action<> askForRating;
        // The reply carries a total, not a gain, so it is compared with the held coral before
        // SetUserCoral is given the new one.
        if (message.coral() > UserAccount()->userCoral) {
            askForRating = {accounts, [] {
                                if (const auto review = ReviewSystem::Get()) review->ShowReviewArea2();
                            }};
        }
        accounts->SetUserCoral(message.coral(), from, askForRating);
    }
    // A reply that comes after the window has closed has already been told to the landmark by the close.
    if (GetNode()->IsActiveInHierarchy() && !IsHiding()) {
        OnClickBtnClose();
    } else if (actorEntity && actorEntity->ActiveState() == Actor::eState::LandmarkTimeDone) {
        // A landmark still marked ready goes to idle here, because its coral has just been
        // granted.
        actorEntity->SetActiveBehaviourState(Actor::eState::LandmarkIdle);
    }
}

void UILandmarkHudWindow::OnClickBtnClose() {
    // A second tap while the window goes would tell the landmark its finish twice.
    if (IsHiding() || !GetNode()->IsActiveInHierarchy()) return;
    PopupUI::Hide();
    if (actorEntity) {
        // Closing without a reward passes an effect ID of zero and false, so the finish state can
        // tell the two endings apart.
        actorEntity->SetActiveBehaviourState(
            Actor::eState::LandmarkFinish,
            LandMarkFinishBehaviourState::MakeStateData(finishEffectID, finishAfterAction, isReciveReward));
    }
    if (const auto bus = UIBus()) bus->Send_FollowCamEvent(nullptr, 0, kReleaseDistance, {}, true);
    finishAfterAction = {};
}

void UILandmarkHudWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    if (const auto bus = UIBus()) bus->Send_HudActiveEvent(true);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetFieldRootBtnVisible(true);
    // The music comes back here only if no reward was asked for; otherwise this leaves it faded
    // out.
    if (finishEffectID == 0) {
        if (const auto music = GameSound()) music->FadeOutBgm(GameSoundSystem::eFadeInoutType::Landmark, false);
    }
}

void UILandmarkHudWindow::OnCompleteTimer(const Ref<EventData>& event) {
    // The entity's timer can finish while the window is not showing. When it shows, the steps
    // below turn the countdown into rubbing in place, provided the entity has reached
    // LandmarkTimeDone.
    if (!GetNode()->IsActiveInHierarchy()) return;
    Init();
    SetContentsInit();
}

}  // namespace Game
