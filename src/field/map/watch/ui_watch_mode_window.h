// The photo mode of the field: the field camera stays, the controls offer three stored views, a clock frame, the
// lens effects, portrait, and a still picture to save or share.
#pragma once

#include <vector>

#include "base/enum_names.h"
#include "ui/window/popup_ui.h"

namespace Platform {
// The names are enough here, since the class below holds these types only through Handle.
class Animator;
class Text;
}  // namespace Platform

namespace Game {

class NRVWButton;
class NRVWToggle;

// The click handlers change the camera first, and the Update methods then read it back to set the
// nodes. Effects and orientation therefore live in the camera, with no second copy here that could
// differ.
class UIWatchModeWindow : public PopupUI {
public:
    NEROVA_NESTED_ENUM(ToggleType, None, Tap_Picture, Tap_Frame);
    static constexpr int MaxPreset = 3;

    static void Describe(Type<UIWatchModeWindow>& type);

    void Show(const Values& values = {}) override;
    // From the save mode, the first call only resumes the game; a second one closes the window.
    void Hide(const Values& values = {}) override;
    void OnClickBtnClose() override { Hide(); }

    bool IsHideMode() const { return isHideMode; }
    // Showing the controls also renews the time at which they are due to hide again.
    void SetHideMode(bool hide);
    void OnToggleChange();
    void OnClickBG();
    void OnClickPresetBtn();
    void OnClickFxMode();
    void OnClickRotateScreen();
    // The packet for the picture is queued at once, while the pause waits for the animation to
    // end.
    void OnClickSaveModeBtn();
    void OnClickSaveScreenShotLocal();
    // Keys 0 to 3 name a way of sharing; any other ends as a share that failed.
    void OnClickSharingScreenShot(int key);

    Handle<Text> presetText;
    std::vector<Handle<Text>> timeTexts;
    std::vector<Handle<Text>> timeTextsPot;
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
    std::vector<Handle<Node>> rotateObjects;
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
    // To be followed by a finishing method, on failure as well, so that the controls come back.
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

    Handle<NRVWToggle> toggle;
    ToggleType toggleType = ToggleType::Tap_Picture;
    // 0 is the player's own view, and 1 to MaxPreset are the stored ones.
    int currPreset = 0;
    // Position, rotation and distance are saved and restored together, as one pose.
    Vector3 savedPos{0};
    Vector3 savedRot{0};
    float savedDistance = 0;
    bool isHideMode = false;
    // Whether the save mode has paused the game and not yet let it go on.
    bool pausesTheGame = false;
    RoutineHandle m_SaveMode;
    RoutineHandle m_Clock;
    RoutineHandle m_AutoHide;
};

}  // namespace Game
