// The main screen of a field, own or visited: the main buttons and counters, and the router of the field's menu, close
// and picking events, which decides what window opens or closes and what happens to the buttons and the world HUDs.
// Other features reach it through GetInstance() to show or hide buttons and to read the counter widget.
#pragma once

#include <string>
#include <vector>

#include "field/entities/actor/actor.h"
#include "field/map/input/game_user_input_system.h"
#include "ui/bus/ui_event.h"
#include "ui/define_ui.h"
#include "ui/window/framework/ui_page_window.h"

namespace Platform {
class Image;
class Material;
class Text;
class Timeline;
}  // namespace Platform

namespace Game {

class ActorEntity;
class BtnObjcetPool;
class BuildingModel;
class CinematicSystem;
class GameEntitySystem;
class ModeConfigurationSystem;
class TutorialSystem;
class UIEventInteractiveSystem;
class UserDatabase;
class FishModel;
class NRVWTimeText;
class ParticleController;
class UIFieldMenuQuest;
class UIFriendGlobalPanel;
class UIGlobalPanel;
class UIUserDataWindow;

class UIFieldRootPageWindow : public UIPageWindow {
public:
    static void Describe(Type<UIFieldRootPageWindow>& type);

    static Handle<UIFieldRootPageWindow> GetInstance() { return instance; }
    static Ref<Material> GetGrayScaleMaterial() { return instance ? instance->grayScaleMaterial : nullptr; }
    // Canvas units per screen pixel.
    static inline float relativeUIAspectRatio = 1;

    // Neither does anything while a tutorial plays.
    void SetFieldRootBtnVisible(bool isVisible);
    void SetMainUIBtnVisible(bool isVisible, const std::vector<Define_UI::eMainUIBtns>& args);
    void SetMainQuestBtnVisible(bool isVisible);
    void SetNormalMode(bool isMyField);
    void SetActiveTriggerBannerIcon(bool isActive, int iconID);
    void SetActiveEventIcon(bool isActive);
    void SetActiveEventPassIcon(bool isActive);
    void OnGacahButtonOnOff(bool isOn);
    Handle<UIUserDataWindow> GetUserDataWindow() const;
    // Where the main screen's buttons and panels stand over the field, each with what hangs from it (a caption, a
    // badge), in pixels; the counters at the top are not among them. Nothing while the page is not shown.
    static std::vector<Rect> ControlsOnScreen();
    Handle<UIGlobalPanel> GetGlobalPanel() const;
    void CheckCurrentWindowAndClose(Define_UI::eMenu attemptClose);
    void CheckDecoPoint();
    Vector3 GetCleanPointTargetPos() const;
    void SetRedDotEndTuto();
    void DisableRedDotFriendNoti();
    void FieldEditModeUIVisible(bool isVisible);
    void OnClickFriendProfile();
    Define_UI::eFieldUIStateMenu Get_CurrentMenuType() const { return fieldUIStateMenu; }
    bool AllOpen() const { return m_AllOpen; }
    void SetAllOpen(bool value) { m_AllOpen = value; }
    Handle<Node> MainUIBtn(Define_UI::eMainUIBtns key) const;
    // Bound in the template, and meant to do nothing.
    void OnClickEnvironment(std::string) {}
    void OnClickBtnBuyCash() {}

    // The page's own widget stack.
    void ShowWindow(const std::string& templateName, Define_UI::eMenu openWindow);
    void CloseWindow(Define_UI::eMenu closeMenu);

    // What the input hub and the picking system raise; the routing of the field's windows.
    void OnUIMenuEvent(Define_UI::eMenu menu, const Values& parameters);
    void OnUIMenuCloseEvent(Define_UI::eMenu menu, bool isCloseAll, const Values& parameters);
    void OnUIPickingObjEvent(Define_UI::eMenu menu, const Ref<BuildingModel>& actorModel,
                             const Ref<FishModel>& fishModel, const Handle<ActorEntity>& actorEntity,
                             Actor::eState currentState);
    // A cut-scene turns the whole interface off or on.
    void OnCutSceneUI(bool visible);

    // The start of the field.
    void OnFinishLoading();
    void GameIntroPreSetting();
    void IntroPlay();
    void TutorialStart();

    Define_UI::eMenu selectSubMenu = Define_UI::eMenu::None;
    Define_UI::eMenu firstOpenedWindow = Define_UI::eMenu::None;
    Handle<Node> uiGlobalPanel;
    std::vector<Handle<Node>> MainUIBtns;
    Handle<Node> m_goIntroDim;
    bool enabledAllUI = true;

protected:
    void _OnInitialize() override;
    void _OnOpen() override;
    void _OnClose() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void Subscribe(bool isAdded);

private:
    static inline Handle<UIFieldRootPageWindow> instance;

    void OnPickingPayload(const Ref<EventData>& data);
    void OnMenuPayload(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data);
    void OnMenuClosePayload(const Ref<GameUserInputSystem::Event::UIMenuCloseEventData>& data);
    void OnUpdateUI(const Ref<UIEvent::Event_UpdateUIData>& data);
    void OnEditPanel(const Ref<UIEvent::Event_UIEditPanelActiveData>& data);
    void OnEnvironment(const Ref<UIEvent::Event_EnviromentData>& data);
    void OnEtcBoxIcon(bool isOn) { OnGacahButtonOnOff(isOn); }
    void OnCutScenePayload(const Ref<struct CutSceneUI_EventData>& data);

    void SelectCrop(const Values& parameters);
    void RouteLandmark(const Ref<BuildingModel>& model, const Handle<ActorEntity>& entity);
    void PlayStorageIdle();
    void PlayStorageOpen();
    bool IsDailyQuestOpen() const;
    bool IsTutorialPlaying() const;
    void SlideButton(const Handle<Node>& button, bool isVisible);
    void SlideTopGroups(bool isVisible);
    void PoolButton(bool isVisible, Define_UI::eMainUIBtns key);
    void UnlockField();
    void SetTriggerBannerFromAccount();
    void LoginBanners();
    Routine IntroRoutine();
    Routine DelayedItemFlight(int changeCount, eLocalCategory menu);
    Routine BoxReadiness(int64_t readyTick);

    RoutineHandle boxRefleshCo;
    Handle<Node> TopRightGroup;
    Handle<Node> TopLeftBuffGroup;
    std::vector<Handle<Node>> normalModeObjects;
    std::vector<Handle<Node>> socialModeObjects;
    Define_UI::eFieldUIStateMenu fieldUIStateMenu = Define_UI::eFieldUIStateMenu::None;
    Handle<UIWindow> currentWidget;
    Handle<BtnObjcetPool> btnObjectPool;
    Handle<Timeline> m_cIntroTimeline;
    Handle<Timeline> m_cIntroTimelineInstance;
    Ref<Material> grayScaleMaterial;
    int sortOrder = 2;
    Handle<ParticleController> m_cStorageIdleParticleController;
    Handle<ParticleController> m_cStorageOpenParticleController;
    int m_nQuestOpenTutoChapterID = 0;
    int m_nFishAOTutoChapterID = 0;
    int m_nCoralGroupTutoChapterID = 0;
    bool m_AllOpen = true;
    Handle<Node> cleanPointTargetHome;
    Handle<Node> cleanPointTargetAway;
    Handle<Image> triggerBannerIcon;
    Handle<NRVWTimeText> triggerTimer;
    Handle<Node> friendNoti;
    // Set in the template and read by nothing here: the counters' own nodes, the menu panel, the quest menu (the one in
    // use is the global panel's), the server line, and three flags kept for the edit panel.
    Handle<Node> ResourceAir;
    Handle<Node> ResourceClean;
    Handle<Node> ResourceDeco;
    Handle<Node> UIMenuWindowPanel;
    Handle<UIFieldMenuQuest> uiFieldMenuQuest;
    Handle<Text> serverInfo;
    bool enabledDelete = false;
    Define_UI::EditBuildingUIMenuType editBuildingUIMenuState = Define_UI::EditBuildingUIMenuType::None;
    Handle<UIFriendGlobalPanel> uiFriendGlobalPanel;
    // Cached when the page initialises; the page outlives none of them.
    Handle<ModeConfigurationSystem> modeconfig;
    Handle<GameEntitySystem> gameEntitySystem;
    Handle<CinematicSystem> cinematicSystem;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Handle<TutorialSystem> m_cTutorialSystem;
    Ref<UserDatabase> userdb;
};

}  // namespace Game
