/*
 * Runs the opening pages of the tutorial: waking the stone, the camera gestures, the first quest,
 * Life and the first reward. Each page is a component that looks up the current step with
 * GetTutorialIdx() and sets up buttons, huds, masks and hints for it in its Show methods. A step
 * ends when OnClickNext reaches PlayOn(0), or when a cutscene, a finished gesture or a server
 * reply calls Play(0) on the tutorial system. The pages work on the shared tutorial window, so
 * what one step switches on or off there stays until another step changes it.
 */
#include "features/quests/tutorial/pages/opening_pages.h"

#include <algorithm>

#include "data/account/user_account_system.h"
#include "data/player/user_database.h"
#include "data/tables/game_rule_tables.h"
#include "features/fish/creation/stone_hud_part.h"
#include "features/quests/cinematics/custom_camera_tutorial.h"
#include "features/quests/models/quest_data_model.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/systems/tutorial_system.h"
#include "features/quests/tables/quest_tables.h"
#include "features/quests/tutorial/ui_tutorial_window.h"
#include "features/quests/windows/quest/ui_field_menu_quest.h"
#include "features/quests/windows/quest/ui_quest_detail_info.h"
#include "features/quests/windows/quest/ui_quest_manage_window.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/parts/effect_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "framework/core/framework.h"
#include "framework/entity/entity_animator.h"
#include "framework/entity/object_entity.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "net/game_network_system.h"
#include "packets/account_packets.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/canvas/canvas.h"
#include "platform/device/device.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/fx/particles/particle_controller.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

using Btn = Define_UI::eMainUIBtns;

constexpr int kAll = static_cast<int>(Btn::All);
constexpr int kLife = static_cast<int>(Btn::Life);
constexpr int kMainQuest = static_cast<int>(Btn::MainQuest);
// Seconds between two looks at the camera during a gesture step, so a step can end up to about a
// second after the gesture has gone far enough.
constexpr float kCameraPoll = 1;
// Step 2 ends at z 5 or beyond and step 3 at z 0 or below, so the second gesture takes back the
// way of the first.
constexpr float kCameraFarZ = 5;
constexpr float kCameraNearZ = 0;
// Zooming in is done at a distance of 22 or less, zooming out at 30 or more. The gap between them
// means that the end of step 4 does not already satisfy step 5.
constexpr float kZoomInDistance = 22;
constexpr float kZoomOutDistance = 30;
constexpr float kSideInfoTimer = 0.8f;
constexpr float kTutorialCanvasDepth = 1000;
const Vector3 kWakeUpEffectPosition{0, 1.5f, -5};
constexpr float kStirSwell = 0.12f;
constexpr float kStirDuration = 0.45f;
constexpr int kStirSwings = 4;

// Looks the stone up anew at each call instead of keeping it. The result is null while there are
// no field entities or no stone among them, so callers check it before use.
Handle<ActorEntity> Stone() {
    const auto entities = FieldEntities();
    return entities ? entities->FindEntityByType(eEntityType::Stone).As<ActorEntity>() : nullptr;
}

Handle<Animator> AnimatorUnder(const Handle<Node>& node) {
    return node ? node->GetComponentInChildren<Animator>(true) : nullptr;
}

}  // namespace

// The wake-up page.

NEROVA_DESCRIBE(UITutorial_WakeUpStone, FIELDS(m_goIntroFadeIn, m_goTapsLeft));
NEROVA_COMPONENT(UITutorial_WakeUpStone);

void UITutorial_WakeUpStone::_OnAwake() {
    UITutorial_Base::_OnAwake();
    // How many taps steps 3 and 6 take in before the one that goes on. AbsorbTap counts these
    // members down, so they hold what is left and not the configured number once tapping has
    // begun.
    m_nWakeUpTap1Cnt = GameConstant(eConstantType::Tutorial_Touch_Stone_Num1);
    m_nWakeUpTap2Cnt = GameConstant(eConstantType::Tutorial_Touch_Stone_Num2);
    // Looked up once, here. If the stone is not on the field yet, the handle stays null and the
    // taps play no bubbles, though the stone still stirs because that looks it up again.
    if (const auto stone = Stone()) m_cStoneEntityEffectPart = stone->GetPart<EntityEffectPart>();
}

void UITutorial_WakeUpStone::PlayMask(const char* state) {
    if (!m_goIntroFadeIn) return;
    // The node goes on before the state is played, since an animator on an inactive node does not
    // run.
    m_goIntroFadeIn->SetActive(true);
    if (const auto animator = AnimatorUnder(m_goIntroFadeIn)) animator->Play(state, 0.0f);
}

void UITutorial_WakeUpStone::StoneTrigger(const std::string& trigger) {
    const auto stone = Stone();
    const auto part = stone ? stone->AnimatorPart() : nullptr;
    if (part && part->animator) part->animator->SetTrigger(trigger);
}

void UITutorial_WakeUpStone::ShowTutorial() {
    ShowButtons(false, {kAll});
    HudsOn(false);
    const auto window = m_cUITutorialWindow;
    if (window->m_goDim) window->m_goDim->SetActive(true);
    for (const auto& node : {window->m_goHand, window->m_goTextBoxArea, window->m_goCloseBtn, window->m_goTextBg,
                             window->m_goScenarioTextBg, window->m_goDialog, window->m_goNextBtn}) {
        if (node) node->SetActive(false);
    }
    // Until the mask has faded in, a tap has nothing to act on, and the Next area waits for the step to place it.
    m_isTouchable = false;
    // Steps 1, 4 and 7 start a fade and show no text here; OnIntroFadeComplete calls ShowNextStep
    // for them when the fade is over. The other steps hold a still mask, or none, and show their
    // text at once.
    switch (GetTutorialIdx()) {
        case 1:
            PlayMask("eff_TutorialMask_Fade");
            StoneTrigger("Building_Stone_Sleepy");
            break;
        case 4:
            PlayMask("eff_TutorialMask_Step01Fade");
            break;
        case 5:
        case 6:
            PlayMask("eff_TutorialMask_Step02Idle");
            ShowNextStep();
            break;
        case 7:
            PlayMask("eff_TutorialMask_Step02Fade");
            break;
        default:
            // Steps 2 and 3 come here too and keep the still mask of the first part; from step 8
            // on the mask is gone.
            if (GetTutorialIdx() >= 8) {
                if (m_goIntroFadeIn) m_goIntroFadeIn->SetActive(false);
            } else {
                PlayMask("eff_TutorialMask_Step01Idle");
            }
            ShowNextStep();
            break;
    }
    // The tap steps take in taps before they go on, and nothing else says how many.
    const int step = GetTutorialIdx();
    // The extra one is the tap that goes on: a count of 4 gives five dots. Steps other than 3 and
    // 6 pass 0, which hides the row.
    ShowTheTaps(step == 3 ? m_nWakeUpTap1Cnt + 1 : step == 6 ? m_nWakeUpTap2Cnt + 1 : 0);
}

// Fits the row of dots to the number of taps. The first child serves as the pattern for further
// dots, so a row without children is left alone. Dots are added but not removed: a later step that
// needs fewer hides the rest.
void UITutorial_WakeUpStone::ShowTheTaps(int taps) {
    if (!m_goTapsLeft || m_goTapsLeft->ChildList().empty()) return;
    m_nTapDots = std::max(taps, 0);
    m_goTapsLeft->SetActive(m_nTapDots > 0);
    // A handle of its own and not a reference into the child list, because that list grows while
    // the dots are cloned.
    const Handle<Node> first = m_goTapsLeft->ChildList().front().get();
    while (static_cast<int>(m_goTapsLeft->ChildList().size()) < m_nTapDots) Instantiate(first, m_goTapsLeft);
    for (size_t i = 0; i < m_goTapsLeft->ChildList().size(); ++i) {
        const Handle<Node> dot = m_goTapsLeft->ChildList()[i].get();
        dot->SetActive(static_cast<int>(i) < m_nTapDots);
        // Step 6 uses the dots of step 3 again, so the lights left from there have to go out
        // first.
        if (const auto lit = dot->Find("Lit")) lit->SetActive(false);
    }
}

void UITutorial_WakeUpStone::LightTheTapsGiven(int stillToCome) {
    if (!m_goTapsLeft) return;
    // With five dots and four taps still to come, one has been given and the first dot lights. At
    // the last tap taken in, one is still to come, so four are lit and the fifth stays dark.
    const int given = m_nTapDots - stillToCome;
    for (size_t i = 0; i < m_goTapsLeft->ChildList().size(); ++i) {
        if (const auto lit = m_goTapsLeft->ChildList()[i]->Find("Lit")) lit->SetActive(static_cast<int>(i) < given);
    }
}

// Reached from ShowTutorial for steps without a fade and from the mask's animation event for steps
// with one. Without a message row or a window it does nothing.
void UITutorial_WakeUpStone::ShowNextStep() {
    const auto row = MessageRow();
    if (!row || !m_cUITutorialWindow) return;
    // A "None" key keeps the text that shows, as on every other page; typed, it would spell the word itself.
    ShowStep(row);
    ReportChapterAtEnd();
}

void UITutorial_WakeUpStone::ShowTutorialCutScene() {
    UITutorial_Base::ShowTutorialCutScene();
    // Steps 4 and 7 play on from the cutscene itself and do not wait for a tap. In step 7 the
    // stone's trigger is set before that, while the step is still the current one.
    if (GetTutorialIdx() == 4) {
        m_cTutorialSystem->Play(0);
    } else if (GetTutorialIdx() == 7) {
        StoneTrigger("Building_Stone_Happy");
        m_cTutorialSystem->Play(0);
    }
}

void UITutorial_WakeUpStone::ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) {
    UITutorial_Base::ShowTutorialGuide(row);
    if (GetTutorialIdx() == 3 || GetTutorialIdx() == 6) Finger("TouchMore");
}

void UITutorial_WakeUpStone::PlayWakeUpEffect() {
    if (m_cStoneEntityEffectPart) {
        if (const auto effect = m_cStoneEntityEffectPart->Play(STONE_TOUCH_EFFECT_ID, true)) {
            // An effect does not hang under what it plays on, so its place before the stone, on the camera's side, is
            // taken in the stone's own frame; at the stone's middle the stone's body hid the bubbles.
            const auto stone = Stone();
            const Handle<Node> centre = stone ? stone->AttachPoint(ePosition::Center) : nullptr;
            // Without a stone or its centre point the offset is used as it stands, as a plain
            // local position.
            effect->GetNode()->SetLocalPosition(centre ? centre->TransformPoint(kWakeUpEffectPosition)
                                                       : kWakeUpEffectPosition);
        }
    }
    // The stone stirs under each tap, so that a tap that the lesson only takes in shows as well as the one that goes
    // on, where a device does not vibrate.
    if (const auto stone = Stone()) {
        // Ends a stir that is still running before the next begins, so that quick taps do not pile
        // their swings onto a scale that is already swollen.
        Platform::Tweens::KillAll(stone->GetNode(), true);
        Platform::Tweens::PunchScale(stone->GetNode(), Vector3(kStirSwell), kStirDuration, kStirSwings);
    }
    Platform::Device::Vibrate();
}

// Returns true when the tap was taken in and the step must stay. The count is passed by reference
// and runs down in the member itself: from 4, four taps return true with 3, 2, 1 and 0 left, and
// the fifth returns false and lets the step go on. A count of 0 or less lets the first tap
// through.
bool UITutorial_WakeUpStone::AbsorbTap(int& taps) {
    if (taps < 1) return false;
    --taps;
    PlayWakeUpEffect();
    // The tap that goes on is still to come.
    LightTheTapsGiven(taps + 1);
    return true;
}

void UITutorial_WakeUpStone::OnClickNext() {
    switch (GetTutorialIdx()) {
        case 3:
            // Leaving here skips PlayOn(0) below, which is what holds the step while taps are
            // being counted.
            if (AbsorbTap(m_nWakeUpTap1Cnt)) return;
            break;
        case 4:
            SelectStone();
            break;
        case 6:
            if (AbsorbTap(m_nWakeUpTap2Cnt)) return;
            break;
        case 8:
            // Takes the stone out of the happy state that the cutscene of step 7 put it in.
            StoneTrigger("Building_Stone_Idle");
            break;
        default:
            break;
    }
    PlayOn(0);
}

// Registered by name so that the mask's animation can call it at the end of a fade. A new name
// here has to be matched in the animation, or the fade steps show no text.
NEROVA_DESCRIBE(UITutorial_WakeUpStone_AnimEventFunc, METHODS(OnIntroFadeComplete));
NEROVA_COMPONENT(UITutorial_WakeUpStone_AnimEventFunc);

void UITutorial_WakeUpStone_AnimEventFunc::_OnAwake() {
    // Asks the direct parent and no node above it, so this component has to sit on a child of the
    // page's own node. Anywhere else the handle stays null and the end of a fade does nothing.
    const auto parent = GetNode()->Parent();
    m_cUITutorial_WakeUpStone = parent ? parent->GetComponent<UITutorial_WakeUpStone>() : nullptr;
}

void UITutorial_WakeUpStone_AnimEventFunc::OnIntroFadeComplete() {
    if (m_cUITutorial_WakeUpStone) m_cUITutorial_WakeUpStone->ShowNextStep();
}

// The camera page.

NEROVA_COMPONENT(UITutorial_CameraControl);

void UITutorial_CameraControl::ShowTutorial() {
    UITutorial_Base::ShowTutorial();
    ShowButtons(false, {kAll});
    HudsOn(false);
    ReportChapterAtEnd();
}

void UITutorial_CameraControl::ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) {
    UITutorial_Base::ShowTutorialGuide(row);
    const int step = GetTutorialIdx();
    if (step < 2 || step > 6) return;
    if (m_cUITutorialWindow->m_goNextBtn) m_cUITutorialWindow->m_goNextBtn->SetActive(false);
    // Stops the routine of an earlier step first, so that two of them do not watch the same camera
    // and both play on.
    m_ieCameraTIlt.Stop();
    m_ieCameraTIlt = StartRoutine(CameraTilt(step));
}

void UITutorial_CameraControl::ShowTutorialScenario() {
    UITutorial_Base::ShowTutorialScenario();
    if (GetTutorialIdx() == 6) SetDefaultCustomCamera();
}

void UITutorial_CameraControl::OnClickNext() {
    PlayOn(0);
}

// Waits two frames so that a hint that was just switched on has its animator running before the
// trigger arrives. Both arguments are taken by value because the routine outlives the call that
// started it.
Routine UITutorial_CameraControl::DelayAnimationPlay(Handle<Node> hint, std::string trigger) {
    co_await NextFrame();
    co_await NextFrame();
    if (const auto animator = AnimatorUnder(hint)) animator->SetTrigger(trigger);
}

// Runs one gesture step: it hands the camera to the tutorial controller, shows the hint, waits for
// the gesture, hands the camera back and plays on. Step 6 has no gesture, so it leaves the
// condition empty, skips the wait and plays on after a frame.
Routine UITutorial_CameraControl::CameraTilt(int step) {
    const auto camera = FieldCamera();
    if (!camera) co_return;
    const auto window = m_cUITutorialWindow;
    const auto& hints = window->m_arrFingerType;
    const auto hint = [&](UITutorialWindow::eFingerType type) {
        const size_t index = static_cast<size_t>(type);
        // A finger type beyond the window's array gives a null handle, and the step then runs
        // without a hint.
        return index < hints.size() ? hints[index] : Handle<Node>();
    };
    // The gesture, not a tap, ends the step.
    m_isTouchable = false;
    camera->ChangeCameraState(CustomCamera::CameraState::Tutorial);
    const auto controller = CustomCameraTutorial::SetEnableState(camera->GetNode(), true);
    if (window->m_goDim) window->m_goDim->SetActive(true);
    // Steps 2 and 3 switch this hint on again below with their own trigger, while steps 4 and 5
    // show the Expand hint in its place.
    if (const auto one = hint(UITutorialWindow::eFingerType::One)) one->SetActive(false);

    // The first tells whether the gesture has gone far enough, the second tidies the camera up
    // afterwards. Both stay empty unless the step sets them, and both hold the camera handle by
    // value.
    std::function<bool()> done;
    std::function<void()> after;
    const auto show = [&](UITutorialWindow::eFingerType type, const char* trigger, bool delayed) {
        const auto node = hint(type);
        if (!node) return;
        node->SetActive(true);
        if (delayed) {
            // Drops a trigger still waiting from the step before, which would otherwise reach the
            // shared hint and play the wrong movement.
            StopRoutine("DelayAnimationPlay");
            StartRoutine(DelayAnimationPlay(node, trigger), "DelayAnimationPlay");
        } else if (const auto animator = AnimatorUnder(node)) {
            animator->SetTrigger(trigger);
        }
    };
    switch (step) {
        case 2:
            show(UITutorialWindow::eFingerType::One, "MoveDown", true);
            controller->ChangeState(CustomCameraTutorial::TutorialType::MoveUp);
            done = [camera] { return camera->currentMovePos.z >= kCameraFarZ; };
            break;
        case 3:
            show(UITutorialWindow::eFingerType::One, "MoveUp", true);
            controller->ChangeState(CustomCameraTutorial::TutorialType::MoveDown);
            done = [camera] { return camera->currentMovePos.z <= kCameraNearZ; };
            // Between two looks the camera can run past the mark, for example to -0.7, so it is
            // put back to exactly 0.
            after = [camera] { camera->currentMovePos.z = kCameraNearZ; };
            break;
        case 4:
            show(UITutorialWindow::eFingerType::Expand, "Expand01", false);
            controller->ChangeState(CustomCameraTutorial::TutorialType::ZoomIn);
            done = [camera] { return camera->destDistance <= kZoomInDistance; };
            break;
        case 5:
            show(UITutorialWindow::eFingerType::Expand, "Expand02", false);
            controller->ChangeState(CustomCameraTutorial::TutorialType::ZoomOut);
            done = [camera] { return camera->destDistance >= kZoomOutDistance; };
            after = [camera] {
                camera->currentDistance = 0;
                camera->destDistance = camera->currentDistance;
            };
            break;
        default:
            break;
    }
    // The condition is tested before the first wait, so a camera that is already past the mark
    // passes at once. Otherwise, a mark reached 3.2 seconds in is noticed at about 4.
    if (done) {
        while (!done()) co_await Seconds(kCameraPoll);
        if (after) after();
        // Makes the place reached the target as well, so that the camera does not glide on towards
        // an older target once it is back to normal. It comes after the tidying up so that it
        // takes the corrected position.
        camera->destMovePos = camera->currentMovePos;
        camera->ChangeCameraState(CustomCamera::CameraState::Normal);
        CustomCameraTutorial::SetEnableState(camera->GetNode(), false);
    }
    co_await NextFrame();
    // Set before playing on, because the next step may start this routine afresh and turn touch
    // off again; in the other order, taps would count during its gesture. That start also stops
    // this routine, so nothing that matters may follow the last call.
    m_isTouchable = true;
    m_cTutorialSystem->Play(0);
}

// The first-quest page.

NEROVA_COMPONENT(UITutorial_MainQuestOpen);

void UITutorial_MainQuestOpen::ShowTutorial() {
    UITutorial_Base::ShowTutorial();
    if (GetTutorialIdx() == 2) {
        ShowButtons(true, {kMainQuest});
    } else {
        ShowButtons(false, {kAll});
    }
    HudsOn(false);
}

void UITutorial_MainQuestOpen::ShowTutorialCutScene() {
    UITutorial_Base::ShowTutorialCutScene();
    if (GetTutorialIdx() != 2) return;
    // So that the field quest menu shows the chapter to open.
    if (const auto quests = QuestSystem::Get()) quests->ReqQuestList();
    if (m_cUITutorialWindow->m_goDim) m_cUITutorialWindow->m_goDim->SetActive(false);
}

void UITutorial_MainQuestOpen::OnClickNext() {
    PlayOn(0);
}

// The Life page.

NEROVA_COMPONENT(UITutorial_ProductLife);

void UITutorial_ProductLife::_OnAddEventListener() {
    UITutorial_Base::_OnAddEventListener();
    // Listens for the reply to the request that the tap of step 2 sends. The listener is taken off
    // in _OnRemoveEventListener, so the page hears replies only between the two calls.
    m_Replies.Listen(this, &UITutorial_ProductLife::OnEventNet_Result);
}

void UITutorial_ProductLife::_OnRemoveEventListener() {
    UITutorial_Base::_OnRemoveEventListener();
    m_Replies.StopAll();
}

void UITutorial_ProductLife::ShowTutorial() {
    UITutorial_Base::ShowTutorial();
    ReportChapterAtEnd();
    if (GetTutorialIdx() == 1) {
        ShowButtons(false, {kAll});
    } else {
        ShowButtons(true, {kLife});
    }
    HudsOn(true);
    QuietProductionHuds();
}

void UITutorial_ProductLife::OnClickNext() {
    if (GetTutorialIdx() == 2) {
        // The request goes out and the page plays on without waiting; the reply is picked up in
        // step 3 by OnEventNet_Result.
        if (const auto account = UserAccountSys()) account->NetSend_UpdateLife_Req();
        if (const auto stone = Stone()) {
            if (const auto part = stone->HudPart().As<StoneHudPart>()) {
                part->TalkSwichOnOff = true;
                part->_FreeHud();
            }
        }
    }
    PlayOn(0);
}

void UITutorial_ProductLife::OnEventNet_Result(const Ref<UpdateLifeRecvPacket>&) {
    // A reply moves the tutorial only while this page is showing and waiting in step 3. Without
    // these checks, one that arrives at another time would skip a step. The test of the last
    // tutorial id is passed over when there is no tutorial info.
    if (!GetNode()->IsActiveInHierarchy() || GetTutorialIdx() != 3) return;
    if (m_cTutorialInfo && m_cTutorialInfo->m_nLastTutorialID != m_nTutorialID) return;
    m_cTutorialSystem->Play(0);
}

// The first reward page.

NEROVA_COMPONENT(UITutorial_MainQuestRewardGet);

void UITutorial_MainQuestRewardGet::ShowTutorial() {
    UITutorial_Base::ShowTutorial();
    if (GetTutorialIdx() <= 2) {
        ShowButtons(true, {kLife});
    } else {
        ShowButtons(true, {kLife, kMainQuest});
    }
    HudsOn(true);
    QuietProductionHuds();
}

void UITutorial_MainQuestRewardGet::ShowTutorialCutScene() {
    UITutorial_Base::ShowTutorialCutScene();
    if (GetTutorialIdx() != 3) return;
    if (const auto menu = UIFieldMenuQuest::Get()) menu->MainQuestSideInfoOn();
    Timer(kSideInfoTimer);
}

void UITutorial_MainQuestRewardGet::ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) {
    UITutorial_Base::ShowTutorialGuide(row);
    if (GetTutorialIdx() != 8) return;
    const auto window = m_cUITutorialWindow;
    // Puts the tutorial window after its siblings, and the lines below shift its canvas in depth,
    // so that the step shows over the item result window that its tap dismisses. Only z changes: 0
    // becomes -1000.
    window->GetNode()->SetAsLastSibling();
    if (window->canvas) {
        const Vector3 position = window->canvas->GetNode()->LocalPosition();
        window->canvas->GetNode()->SetLocalPosition({position.x, position.y, position.z - kTutorialCanvasDepth});
    }
}

// Once the first reward is claimed, the last speech over the quest window speaks of what AO buys and of the tasks that
// earn more: the next quest, shown in the window with its reward and its Claim, stays in sight with the window's title
// and close.
std::vector<Handle<Node>> UITutorial_MainQuestRewardGet::SpokenOfInAWindow() const {
    const auto window = GetTutorialIdx() == 9 ? FindWindow("UIQuestManageWindow") : nullptr;
    if (!window || !window->GetNode()->IsActiveInHierarchy()) return {};
    std::vector<Handle<Node>> parts;
    for (const char* name : {"Title", "Close", "QuestTitle", "QuestDesc", "Reward0", "Reward1", "Claim"}) {
        // A name that is not found is left out without a word, so renaming one of these nodes in
        // the window drops it from the parts kept in sight.
        if (const auto part = window->GetNode()->FindDescendant(name)) parts.push_back(part);
    }
    return parts;
}

void UITutorial_MainQuestRewardGet::OnClickNext() {
    switch (GetTutorialIdx()) {
        case 6: {
            const auto quests = m_cUserInfo ? m_cUserInfo->questModel : nullptr;
            const auto chapter = quests ? quests->m_cMainQuestInfo->m_cChapterInfo : nullptr;
            const auto table = Framework::RequireTable<QuestMain_Table>();
            // The quest window opens only when the chapter is known, has a row in the table and
            // its m_byReward is still 0. In other cases the step goes on without opening it.
            if (chapter && table->GetData(chapter->m_nID) && chapter->m_byReward == 0) {
                ShowWindow("UIQuestManageWindow", {Define_UI::eQuestChapterType::Main});
            }
            // Has to follow ShowWindow: the quest window opened just before could otherwise lie
            // over the tutorial and cover its text and pointer.
            m_cUITutorialWindow->GetNode()->SetAsLastSibling();
            break;
        }
        // The tap stands in for a press on the window's own reward button. It returns without
        // PlayOn(0), so the tap itself does not move the step on, and the pointer is hidden so
        // that it no longer invites another.
        case 7:
            if (const auto window = FindWindow<UIQuestManageWindow>()) {
                const auto tab = window->m_cUIQuestMainMngWindow;
                if (tab && tab->m_cUIQuestDetailInfo) tab->m_cUIQuestDetailInfo->OnClickRewardBtn();
            }
            ReportChapter();
            HidePointer();
            return;
        case 8:
            // Called by its name at run time, so the compiler does not notice if the method is
            // renamed.
            if (const auto result = FindWindow("UIItemresultWindow")) result->CallByName("OnClickEndNext");
            break;
        case 9:
            // The quest window stays open through the speech of step 9, because SpokenOfInAWindow
            // points at its parts, and is switched off only by the tap that ends it.
            if (const auto window = FindWindow("UIQuestManageWindow")) window->GetNode()->SetActive(false);
            SetDefaultCustomCamera();
            break;
        default:
            break;
    }
    PlayOn(0);
}

}  // namespace Game
