// The photo mode of the field: the field camera stays, the controls offer three stored views, a clock frame, the
// lens effects, portrait, and a still picture to save or share.

#include <utility>
#include <vector>

#include "base/enum_names.h"
#include "bootstrap/services/gallery_sharing_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/game_rule_tables.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/models/fish_model.h"
#include "features/fish/windows/creation/ui_summon_window.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/tables/watch_mode_table.h"
#include "framework/core/framework.h"
#include "net/game_network_system.h"
#include "packets/quest_packets.h"
#include "platform/animation/animator.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "platform/text/date_time.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/widgets/controls/nrvw_toggle.h"
#include "ui/window/popup_manager.h"
#include "ui/window/popup_ui.h"

namespace Game {

// The window works on the shared field camera and on the time scale of the game, so it has to put
// back what it changes: Hide restores the pose, the effects and the orientation, and OnDestroy
// frees the time scale if the save mode still holds it. Three routines run beside the clicks: the
// clock, the timed hiding of the controls, and the wait for the save animation.
class UIWatchModeWindow : public PopupUI {
public:
    // The toggle nodes carry these names: _OnInitialize and StringToType find the type by
    // comparing the text, so a renamed node needs the same change here.
    NEROVA_NESTED_ENUM(ToggleType, None, Tap_Picture, Tap_Frame);
    // The stored views are 1 to 3; 0 stands for the player's own camera pose.
    static constexpr int MaxPreset = 3;

    static void Describe(Type<UIWatchModeWindow>& type);

    void Show(const Values& values = {}) override;
    void Hide(const Values& values = {}) override;
    void OnClickBtnClose() override { Hide(); }

    bool IsHideMode() const { return isHideMode; }
    void SetHideMode(bool hide);
    void OnToggleChange();
    void OnClickBG();
    void OnClickPresetBtn();
    void OnClickFxMode();
    void OnClickRotateScreen();
    void OnClickSaveModeBtn();
    void OnClickSaveScreenShotLocal();
    void OnClickSharingScreenShot(int key);

    Handle<Text> presetText;
    Handle<Text> timeText01;
    Handle<Text> timeText02;
    Handle<Text> timeText03;
    Handle<Text> timeText04;
    // CheckTime writes the same four texts to this second set of labels as to the first.
    Handle<Text> timeText01Pot;
    Handle<Text> timeText02Pot;
    Handle<Text> timeText03Pot;
    Handle<Text> timeText04Pot;
    Handle<Node> toggleGroup;
    Handle<Node> frameModeObject;
    Handle<Node> MainUIGroup;
    Handle<Node> ScreenShotLogoGroup;
    Handle<Node> ScreenShotLogo_LS;
    Handle<Node> ScreenShotLogo_PO;
    Handle<Node> SharingBtnGroup;
    Handle<Node> landScapeFrame;
    Handle<Node> potraitFrame;
    Handle<Node> fxModeOffObj;
    Handle<Node> fxModeOnObj;
    Handle<Node> bgTouchObject;
    // The way out while the frame hides the controls: a close button over the tap catcher, where the bar's stands.
    Handle<Node> leaveObject;
    Handle<Node> closeBtn;
    std::vector<Handle<Node>> rotateObjects;
    // Hidden when the window is opened with true as its first value, shown when it is false, and
    // left alone when no value is given.
    std::vector<Handle<Node>> createFishResultObjects;
    Handle<NRVWButton> SaveScreenShotBtn;
    Handle<NRVWButton> SharingBtn;
    Handle<Animator> animator;

protected:
    void _OnInitialize(const Values& values) override;
    void OnDestroy() override;

private:
    void SaveCameraPose();
    void UpdateUI();
    void UpdateOrientation();
    void UpdateFxMode();
    void SetTapData();
    void ApplyPresetMode();
    void MakeScreenShot();
    void RestoreAfterScreenShot();
    void SetAnimatorsEnabled(bool enabled);
    void SaveImageToGalleryFinished(bool saved);
    void SharingImageToGalleryFinished(bool shared);
    void SharingImageToGalleryFinished_insta(bool shared, std::string error);
    Routine CheckAnimEnd();
    Routine CheckTime();
    Routine CheckAutoHide();
    static ToggleType StringToType(const std::string& name);

    // The toggle last acted on. OnToggleChange compares names with it to pass over notices that
    // change nothing.
    Handle<NRVWToggle> toggle;
    ToggleType toggleType = ToggleType::Tap_Picture;
    int currPreset = 0;
    // The pose to return to from the stored views, taken when the window opens and again on each
    // step from 0 to view 1.
    Vector3 savedPos{0};
    Vector3 savedRot{0};
    float savedDistance = 0;
    bool isHideMode = false;
    // Whether the save mode has paused the game and not yet let it go on.
    bool pausesTheGame = false;
    // Each of these routines is stopped before it is started again, so that two runs of the same
    // one never work side by side.
    RoutineHandle m_SaveMode;
    RoutineHandle m_Clock;
    RoutineHandle m_AutoHide;
    Ref<WatchModeTable> wachModeTable;
    Ref<UserDatabase> userDB;
    Handle<GallerySharingSystem> gallerySharingSystem;
};
namespace {

// Server time is counted here in ticks of 100 nanoseconds, ten million to the second.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int kShutterSound = 10014;
// Indexed by the number of DayOfWeek, so Sunday has to stay first, at 0.
constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Skips an empty handle, so a layout may leave out any node that is switched through here.
void SetActive(const Handle<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

void Trigger(const Handle<Animator>& animator, const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

}  // namespace

// A field or handler that is not listed here is not part of the type's description.
NEROVA_DESCRIBE(UIWatchModeWindow,
                FIELDS(presetText, timeText01, timeText02, timeText03, timeText04, timeText01Pot, timeText02Pot,
                       timeText03Pot, timeText04Pot, toggleGroup, frameModeObject, MainUIGroup, ScreenShotLogoGroup,
                       ScreenShotLogo_LS, ScreenShotLogo_PO, SharingBtnGroup, landScapeFrame, potraitFrame,
                       fxModeOffObj, fxModeOnObj, bgTouchObject, leaveObject, closeBtn, rotateObjects,
                       createFishResultObjects, SaveScreenShotBtn, SharingBtn, animator),
                METHODS(OnToggleChange, OnClickBG, OnClickPresetBtn, OnClickFxMode, OnClickRotateScreen,
                        OnClickSaveModeBtn, OnClickSaveScreenShotLocal, OnClickSharingScreenShot));
NEROVA_COMPONENT(UIWatchModeWindow);

void UIWatchModeWindow::Show(const Values& values) {
    PopupUI::Show(values);
    UpdateUI();
}

// Without a camera the earlier pose is kept. The rotation is stored as Euler angles, the form in
// which the presets are also handed to SetPresetMode.
void UIWatchModeWindow::SaveCameraPose() {
    const Handle<CustomCamera> camera = FieldCamera();
    if (!camera) return;
    savedPos = camera->currentMovePos;
    savedRot = ToEuler(camera->currentRot);
    savedDistance = camera->currentDistance;
}

// Puts the window back to its first state: own view, picture mode, controls shown. The pose is
// taken before any preset can move the camera.
void UIWatchModeWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    gallerySharingSystem = Framework::GetSystem<GallerySharingSystem>();
    wachModeTable = Framework::GetTable<WatchModeTable>();
    userDB = UserDB();
    currPreset = 0;
    SaveCameraPose();
    toggleType = ToggleType::Tap_Picture;
    SetHideMode(false);
    if (toggleGroup) {
        for (const Handle<NRVWToggle>& each : toggleGroup->GetComponentsInChildren<NRVWToggle>(true)) {
            const bool chosen = each->GetNode()->Name() == EnumName(toggleType);
            // Set without notice, so that OnToggleChange does not run while the toggles are still
            // being put in order.
            each->SetIsOnWithoutNotify(chosen);
            if (chosen) toggle = each;
        }
    }
    SetTapData();
    if (values.Has(0)) {
        const bool isCreateResult = values.Get<bool>(0);
        for (const Handle<Node>& node : createFishResultObjects) SetActive(node, !isCreateResult);
    }
}

// Brings the whole window in line with the current preset and the camera. The description is
// looked up by number: preset 2 uses the key CamPresetDesc2.
void UIWatchModeWindow::UpdateUI() {
    SetActive(ScreenShotLogoGroup, false);
    SetActive(MainUIGroup, true);
    if (presetText) presetText->SetText(LocalString::Get(fmt::format("CamPresetDesc{0}", currPreset)));
    UpdateOrientation();
    UpdateFxMode();
}

void UIWatchModeWindow::SetHideMode(bool hide) {
    isHideMode = hide;
    SetActive(bgTouchObject, hide);
    // The catcher takes every tap while the controls are hidden, and they hide again a few seconds after the last
    // touch: a player who takes longer than that over each tap would meet the hidden bar at every one, and never reach
    // its close. The close stays where it stands, over the catcher, so that the photo mode can always be left.
    SetActive(leaveObject, hide);
    if (hide) {
        if (leaveObject && closeBtn) {
            // Copied at each hiding, so the way out follows the close button to wherever it stands
            // at that moment.
            leaveObject->SetPosition(closeBtn->Position());
            leaveObject->SetRotation(closeBtn->Rotation());
        }
        return;
    }
    // Only showing the controls renews the deadline. With a constant of 5, they are due to hide
    // 50,000,000 ticks from now; CheckAutoHide compares the server time with this value.
    if (const Handle<CustomCamera> camera = FieldCamera()) {
        camera->FrameModeHideTime =
            ServerNow() +
            static_cast<int64_t>(GameConstant(eConstantType::WatchMode_FrameUI_Disappear_Time)) * kTicksPerSecond;
    }
}

// Applies the chosen mode. Picture mode ends the timed hiding and removes the frame; frame mode
// starts the clock and hides the controls at once, to be called back by a tap on the background.
void UIWatchModeWindow::SetTapData() {
    switch (toggleType) {
        case ToggleType::Tap_Picture:
            m_AutoHide.Stop();
            SetActive(frameModeObject, false);
            return;
        case ToggleType::Tap_Frame:
            SetActive(frameModeObject, true);
            m_Clock.Stop();
            m_Clock = StartRoutine(CheckTime());
            SetHideMode(true);
            Trigger(animator, "HideMode");
            return;
        default:
            return;
    }
}

// Every name other than Tap_Picture counts as the frame mode.
UIWatchModeWindow::ToggleType UIWatchModeWindow::StringToType(const std::string& name) {
    return name == "Tap_Picture" ? ToggleType::Tap_Picture : ToggleType::Tap_Frame;
}

void UIWatchModeWindow::OnToggleChange() {
    if (!toggleGroup) return;
    for (const Handle<NRVWToggle>& each : toggleGroup->GetComponentsInChildren<NRVWToggle>()) {
        if (!each->IsOn()) continue;
        // The same toggle is still on, so the mode stays as it is and neither the clock nor the
        // hiding starts over.
        if (toggle && each->GetNode()->Name() == toggle->GetNode()->Name()) return;
        toggle = each;
        toggleType = StringToType(each->GetNode()->Name());
    }
    SetTapData();
}

// Brings the controls back for a while. SetHideMode comes before the routine starts, because it
// sets the new deadline; with the old one, already past, the controls would be hidden again at the
// first check.
void UIWatchModeWindow::OnClickBG() {
    if (!isHideMode) return;
    SetHideMode(false);
    Trigger(animator, "HideModeEnd");
    m_AutoHide.Stop();
    m_AutoHide = StartRoutine(CheckAutoHide());
}

// Refreshes the labels once per frame until its handle is stopped. Hours run on the 12-hour clock,
// so 15:04:05 appears as 3:04:05, with the half of the day in a label of its own.
Routine UIWatchModeWindow::CheckTime() {
    while (true) {
        const DateTime now = DateTime::Now();
        const std::pair<std::string, std::pair<Handle<Text>, Handle<Text>>> shown[] = {
            {now.ToString("h:mm:ss"), {timeText01, timeText01Pot}},
            {now.ToString("tt"), {timeText02, timeText02Pot}},
            {now.ToString("yyyy'/'MM'/'dd"), {timeText03, timeText03Pot}},
            {kDays[static_cast<int>(now.DayOfWeek())], {timeText04, timeText04Pot}}};
        for (const auto& [text, labels] : shown) {
            if (labels.first) labels.first->SetText(text);
            if (labels.second) labels.second->SetText(text);
        }
        co_await EndOfFrame();
    }
}

// Looks at the deadline once a second, so the controls may vanish up to about a second late. The
// routine ends after hiding them; the next tap on the background starts a new one.
Routine UIWatchModeWindow::CheckAutoHide() {
    while (true) {
        const Handle<CustomCamera> camera = FieldCamera();
        if (camera && ServerNow() >= camera->FrameModeHideTime) {
            SetHideMode(true);
            Trigger(animator, "HideMode");
            co_return;
        }
        co_await Seconds(1);
    }
}

void UIWatchModeWindow::OnClickPresetBtn() {
    // Steps through 0, 1, 2, 3 and back to 0: from 3, the next number 4 exceeds MaxPreset.
    currPreset = currPreset + 1 > MaxPreset ? 0 : currPreset + 1;
    UpdateUI();
    ApplyPresetMode();
}

// Moves the camera to the current preset, or back to the saved pose for 0.
void UIWatchModeWindow::ApplyPresetMode() {
    const Handle<CustomCamera> camera = FieldCamera();
    if (!camera) return;
    if (currPreset == 0) {
        camera->SetPresetMode(0, savedPos, savedRot, savedDistance);
        return;
    }
    // View 1 is only reached from 0, so the camera still stands where the player left it. Saving
    // at 2 or 3 would record a stored view as the player's own.
    if (currPreset == 1) SaveCameraPose();
    const auto table = Framework::RequireTable<WatchModeTable>();
    // The views depend on how many areas are open; without a row for that number the camera stays
    // where it is.
    const auto row = table->GetData(UserDB()->account->openArea);
    if (!row) return;
    // The orientation is read at this moment, so turning the screen later does not move the camera
    // until the next preset is chosen.
    const WatchModeDatas::Preset preset = row->GetPreset(currPreset, camera->IsPotrait);
    camera->SetPresetMode(currPreset, preset.position, preset.rotation, preset.distance);
}

void UIWatchModeWindow::OnClickFxMode() {
    if (const Handle<CustomCamera> camera = FieldCamera()) camera->SetFxMode(!camera->IsFxMode());
    UpdateFxMode();
}

// Reads the state from the camera instead of keeping a copy, so the two nodes show what the camera
// really does. Without a camera the effects count as off.
void UIWatchModeWindow::UpdateFxMode() {
    const Handle<CustomCamera> camera = FieldCamera();
    const bool on = camera && camera->IsFxMode();
    SetActive(fxModeOffObj, !on);
    SetActive(fxModeOnObj, on);
}

void UIWatchModeWindow::OnClickRotateScreen() {
    if (const Handle<CustomCamera> camera = FieldCamera()) camera->IsPotrait = !camera->IsPotrait;
    UpdateOrientation();
}

// Turns the listed nodes by 90 degrees for portrait and shows the matching frame. A missing camera
// counts as landscape.
void UIWatchModeWindow::UpdateOrientation() {
    const Handle<CustomCamera> camera = FieldCamera();
    const bool portrait = camera && camera->IsPotrait;
    for (const Handle<Node>& node : rotateObjects) {
        if (node) node->SetLocalEulerAngles(Vector3(0, 0, portrait ? 90 : 0));
    }
    SetActive(landScapeFrame, !portrait);
    SetActive(potraitFrame, portrait);
    // The summon window may be open at the same time and has to follow the orientation.
    if (const auto summon = FindWindow<UISummonWindow>()) summon->SetLandscapeMode(!portrait);
}

// Save mode and screenshots.

void UIWatchModeWindow::OnClickSaveModeBtn() {
    SetActive(SharingBtnGroup, false);
    Trigger(animator, "SaveMode");
    m_SaveMode.Stop();
    m_SaveMode = StartRoutine(CheckAnimEnd());
    // Stays 0 unless the camera follows a fish that has a model; the packet is sent in either
    // case.
    int fishID = 0;
    if (const Handle<CustomCamera> camera = FieldCamera(); camera && camera->FollowTarget()) {
        if (const auto fish = camera->FollowTarget()->GetComponentInParent<FishEntity>(true)) {
            if (const auto model = fish->GetModel<FishModel>()) fishID = model->tId();
        }
    }
    QueuePacket<QuestTakePictureSendPacket>(fishID);
    PlaySound(kShutterSound);
}

// Holds the game still once the save animation has played out. Pausing comes last, because the
// animation needs the game time to run and would otherwise never reach its end.
Routine UIWatchModeWindow::CheckAnimEnd() {
    if (animator) {
        // During a transition the current state is still the one being left, so its progress says
        // nothing about the save animation yet.
        co_await Until([this] { return !animator->IsInTransition(); });
        // The trigger is taken in the frame's animation step: until then the state is the old one, long ended.
        do {
            co_await EndOfFrame();
        } while (animator->CurrentState().normalizedTime < 1);
    }
    Time::SetTimeScale(0);
    pausesTheGame = true;
    // Hide reads this flag to tell leaving the save mode from closing the window.
    if (const Handle<CustomCamera> camera = FieldCamera()) camera->CameraPaused = true;
    if (SaveScreenShotBtn) SaveScreenShotBtn->SetInteractable(true);
    if (SharingBtn) SharingBtn->SetInteractable(true);
}

void UIWatchModeWindow::SetAnimatorsEnabled(bool enabled) {
    for (const Handle<Animator>& each : GetNode()->GetComponentsInChildren<Animator>(true)) each->SetEnabled(enabled);
}

// Prepares the screen for the capture: controls away, and the logo that suits the orientation in.
// Each call needs one of the finishing methods after it, or the controls stay hidden and the
// animators off.
void UIWatchModeWindow::MakeScreenShot() {
    SetAnimatorsEnabled(false);
    SetActive(MainUIGroup, false);
    SetActive(ScreenShotLogoGroup, true);
    const Handle<CustomCamera> camera = FieldCamera();
    const bool portrait = camera && camera->IsPotrait;
    SetActive(ScreenShotLogo_LS, !portrait);
    SetActive(ScreenShotLogo_PO, portrait);
}

void UIWatchModeWindow::RestoreAfterScreenShot() {
    SetAnimatorsEnabled(true);
    SetActive(MainUIGroup, true);
    SetActive(ScreenShotLogoGroup, false);
}

void UIWatchModeWindow::OnClickSaveScreenShotLocal() {
    MakeScreenShot();
    if (const auto sharing = Framework::GetSystem<GallerySharingSystem>()) {
        sharing->SaveScreenshotToGallery({this, &UIWatchModeWindow::SaveImageToGalleryFinished});
    } else {
        // Without the sharing system no callback would come, so the ending is called directly to
        // bring the controls back.
        SaveImageToGalleryFinished(false);
    }
}

// The controls return whether or not the picture was saved.
void UIWatchModeWindow::SaveImageToGalleryFinished(bool saved) {
    RestoreAfterScreenShot();
}

// Each path ends in SharingImageToGalleryFinished, through a callback or directly, so the screen
// is restored on failure too.
void UIWatchModeWindow::OnClickSharingScreenShot(int key) {
    MakeScreenShot();
    const auto sharing = Framework::GetSystem<GallerySharingSystem>();
    if (!sharing) return SharingImageToGalleryFinished(false);
    // Key 2 has a call of its own, whose callback also carries an error text. Keys 0, 1 and 3 are
    // passed on as the sharing type.
    if (key == 2) {
        sharing->SharingScreenShotbyInsta({this, &UIWatchModeWindow::SharingImageToGalleryFinished_insta});
    } else if (key >= 0 && key <= 3) {
        sharing->SharingScreenShot(static_cast<eSharingType>(key),
                                   {this, &UIWatchModeWindow::SharingImageToGalleryFinished});
    } else {
        // A way of sharing that does not exist ends at once.
        SharingImageToGalleryFinished(false);
    }
}

// Fits the callback with the error text to the common ending, which needs only the result.
void UIWatchModeWindow::SharingImageToGalleryFinished_insta(bool shared, std::string error) {
    SharingImageToGalleryFinished(shared);
}

void UIWatchModeWindow::SharingImageToGalleryFinished(bool shared) {
    SetAnimatorsEnabled(true);
    // Sharing also closes its group of buttons, which saving to the gallery leaves open.
    SetActive(SharingBtnGroup, false);
    if (SharingBtn) SharingBtn->SetInteractable(true);
    if (SaveScreenShotBtn) SaveScreenShotBtn->SetInteractable(true);
    SetActive(MainUIGroup, true);
    SetActive(ScreenShotLogoGroup, false);
    // Only a picture that went out counts as shared.
    if (shared) QueuePacket<QuestSharePictureSendPacket>();
}

// Closes in two steps while the save mode is on: the first call only lets the game and the camera
// go on and returns to the controls, and the next one closes the window. A caller cannot take the
// window for closed after a single call.
void UIWatchModeWindow::Hide(const Values& values) {
    const Handle<CustomCamera> camera = FieldCamera();
    if (camera && camera->CameraPaused) {
        Time::SetTimeScale(1);
        pausesTheGame = false;
        camera->CameraPaused = false;
        Trigger(animator, "BackFromSaveMode");
        return;
    }
    PopupUI::Hide(values);
    // With a stored view in use, the camera goes back to the saved pose; at 0 it already has the
    // player's own view and is not moved.
    if (camera && currPreset != 0) camera->SetPresetMode(0, savedPos, savedRot, savedDistance);
    if (NerovaMainManager::Inst) NerovaMainManager::Inst->SetWatchMode(false, false);
    if (camera) {
        // Effects and portrait belong to the photo mode, so they are reset on the camera, which
        // stays in use after the window.
        camera->SetFxMode(false);
        camera->IsPotrait = false;
    }
    CloseWindow("UISummonWindow");
    m_AutoHide.Stop();
    // A save mode asked for again while the game stood still waits for its animation, which only plays on once the
    // game goes on; once the window leaves, it must not hold the game still after it.
    m_SaveMode.Stop();
}

// Covers an end that does not pass through Hide. Taking the flag and clearing it in one step means
// that the time scale is reset only if this window still holds it, and not twice.
void UIWatchModeWindow::OnDestroy() {
    // A restart that ends the scene while the save mode holds the game still would leave the next scenes still too.
    if (std::exchange(pausesTheGame, false)) Time::SetTimeScale(1);
    PopupUI::OnDestroy();
}

}  // namespace Game
