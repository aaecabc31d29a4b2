// The menu panel of the main screen: the buttons that open the feature windows, their marks, the camera and touch
// locks, a screen capture, and the answer to the attendance request that the start of the field sends.
#pragma once

#include <string>

#include "framework/core/mono_base.h"
#include "net/reply_listener.h"
#include "platform/core/math.h"
#include "platform/core/per_run.h"
#include "platform/core/routine.h"

namespace Platform {
class Animator;
class Camera;
class Image;
class Sprite;
class Texture;
}  // namespace Platform

namespace Game {

struct AttendanceInfoRecvPacket;
class GameUserInputSystem;
class NotiPointSystem;
class StructureEntity;
class TileControlSystem;
class UIEventInteractiveSystem;
class UIProfilePic;
class UserAccountSystem;
class UserDatabase;

class UIGlobalPanel : public MonoBase {
public:
    static void Describe(Type<UIGlobalPanel>& type);

    // The touch lock: while it is on, picking leaves the decorations out. It lasts for the process.
    static bool IsTouchBlock() { return *ms_IsTouchBlock; }

    void UpdateUI();
    void CheckNoti();
    void CheckNotiEtc();
    void CheckCreationNewMark();
    void CheckShopNewMark();

    void OnClickBtnEtc();
    void OnClickBtnCreation();
    void OnClickBtnMake();
    void OnClickBtnWorldMap();
    void OnClickBtnPhoto();
    void OnClickBtnCameraLock();
    void OnClickBtnTouchLock();
    void OnClickBtnOption();
    // Development hooks that nothing starts. The first reads a bundle from a developer's own disk, opens the social
    // window it holds and unloads it; the second waits until the bundle cache is ready.
    Routine StartDownload();
    Routine LoadAssetBundle();
    // The bundle that StartDownload reads: a path on a developer's machine, not part of the product.
    std::string developmentBundlePath;
    void OnClickBtnMail();
    void ClickScreenShot();
    void OnClickBtnMapSave();
    void OnClickBtnFishBook();
    void OnClickBtnFaceBook();
    void OnClickBtnFaceBookFriend();
    void OnClickBtnMyHome();
    void OnClickBtnRecipe();
    void OnClickMainManu();
    void OnClickShopMenu();
    void OnClickAchievement();
    void OnClickBtnCommunity();
    void OnClickBtnProfile();
    void OnClickBtnRanking();
    void OnClickBtnEvent();

    // The attendance reply: the calendar opens unless the automatic check finds nothing to show.
    void OnAttendanceInfo(const Ref<AttendanceInfoRecvPacket>& reply);

    Handle<Node> guestBookNoti;
    bool blockProfileNoti = false;
    // The quest part of the menu.
    Handle<class UIFieldMenuQuest> m_cUIFieldMenuQuest;

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnEnable() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    Routine WaitMyHome();
    void OpenProfile();
    static inline PerRun<bool> ms_IsTouchBlock;

    Routine FindQuestBuilding();
    Routine FadeCapture();
    void SetLockMarks();

    Handle<Node> creation_Newmark;
    Handle<Node> shop_Newmark;
    Handle<Node> m_goMaillNewIcon;
    Handle<Node> m_goAchievementRedIcon;
    Handle<Node> m_goMenuEtcRedPoint;
    Handle<Node> m_goMenuEtcNewPoint;
    Handle<Node> m_goRankRedDot;
    Handle<UIProfilePic> uiProfilePic;
    Handle<Node> CameraLockState;
    Handle<Node> TouchLockState;
    Handle<Image> CapturedImage;
    Ref<Sprite> resultSrptie;
    Vector2 captureRect{0};
    Handle<StructureEntity> structureEntity;
    ReplyListener m_Replies;

    // Cached when the panel starts.
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Ref<UserDatabase> userDB;
    Handle<GameUserInputSystem> gameUserInputSystem;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<NotiPointSystem> m_cNotiPointSystem;
    // Taken when the panel's object is made: the map-save button's system, the camera the capture renders, and the
    // screen size the capture keeps.
    Handle<TileControlSystem> tileControlsystem;
    Handle<Camera> camera;
    int resWidth = 0;
    int resHeight = 0;
    Rect rec;
    // Receives every capture at the size above, so a later change of the screen does not change the picture's size.
    Ref<Texture> screenShot;
    Wait fadeInstruction = EndOfFrame();
    std::string path;
    // Highlights of five buttons; the template gives them no animation yet.
    Handle<Animator> m_animHighlightRecipe;
    Handle<Animator> m_animHighlightEtc;
    Handle<Animator> m_animHighlightObjMng;
    Handle<Animator> m_animHighlightDeco;
    Handle<Animator> m_animHighlightExpedition;

public:
    Handle<GameUserInputSystem> GetGameUserInputSystem() const { return gameUserInputSystem; }
    void SetGameUserInputSystem(const Handle<GameUserInputSystem>& system) { gameUserInputSystem = system; }
};

}  // namespace Game
