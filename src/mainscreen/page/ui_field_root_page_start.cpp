// The start of a field: what the player sees between the end of loading and a usable main screen.
#include "bootstrap/content/cdn_manager_system.h"

#include "features/events/noti/noti_point_system.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/systems/tutorial_system.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "platform/render/camera.h"

#include "bootstrap/services/log_collect_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/events/tables/trigger_banner_table.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/picking/field_picking_controller.h"
#include "framework/util/go.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_global_panel.h"
#include "net/game_network_system.h"
#include "packets/event_packets.h"
#include "platform/animation/timeline.h"
#include "platform/scene/scene.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/rewards/ui_animated_object_system.h"
#include "ui/window/popup_manager.h"

#include "bootstrap/title/title_scene.h"
namespace Game {
namespace {

// Without a tutorial system this answers true, so the field takes the intro path instead of
// waiting for a tutorial that nothing could play.
bool IsScenarioTutorialComplete() {
    const auto tutorials = TutorialSystem::Get();
    return !tutorials || tutorials->IsCompleteScenarioTutorial();
}

}  // namespace

// Runs when the loading system reports that it has finished, as wired in Subscribe. The list of
// new storage items is emptied first, so PlayStorageOpen has nothing to show until further items
// are added.
void UIFieldRootPageWindow::OnFinishLoading() {
    UserHouse()->m_lstStorageNewItems.clear();
    if (const auto marks = NotiPointSystem::Get()) {
        marks->SetNotiRedPoint(Define_UI::eNotiRedPoint::EtcPeace, UserHouse()->IsETCPieceNotiOn());
    }
    if (const auto panel = GetGlobalPanel()) panel->CheckNotiEtc();
    if (const Handle<Camera> camera = Camera::Main()) camera->useOcclusionCulling = true;
    // The field map stays under "MapEntityRoot" once its own scene goes.
    if (const auto framework = Framework::Get()) {
        const std::string& mapScene = framework->Get_MainSceneName();
        if (!mapScene.empty() && Scenes::Find(mapScene)) Scenes::Unload(mapScene);
    }
    GameIntroPreSetting();
}

// Chooses between the two ways into the field. With the scenario tutorial complete, a copy of the
// intro timeline is readied and IntroPlay follows; otherwise TutorialStart follows. Either one
// waits for the title scene's callback if there is a title, so the field may still be locked when
// this method returns.
void UIFieldRootPageWindow::GameIntroPreSetting() {
    LogCollectSystem::EnterLog(LogCollectSystem::EnterLogType::TutorialStart);
    if (IsScenarioTutorialComplete()) {
        if (m_goIntroDim) m_goIntroDim->SetActive(false);
        if (m_cIntroTimeline) {
            const Handle<Node> source = m_cIntroTimeline->GetNode();
            // The copy is what plays and what IntroRoutine later destroys, so the page's own
            // timeline node remains. It goes under the framework's node if there is one.
            const Handle<Node> copy = Instantiate(source, Framework::Get() ? Framework::Get()->GetNode() : nullptr);
            copy->SetName(source->Name());
            copy->SetLocalPosition(source->LocalPosition());
            copy->SetActive(true);
            m_cIntroTimelineInstance = copy->GetComponent<Timeline>();
            // Play followed at once by Pause leaves the timeline started but held, until
            // IntroRoutine plays it on.
            m_cIntroTimelineInstance->Play();
            m_cIntroTimelineInstance->Pause();
        }
        // The field camera stays off while the intro runs; IntroRoutine turns it on again after
        // the timeline's duration.
        if (const auto camera = FieldCamera()) camera->GetNode()->SetActive(false);
        // Without the title, as in a reboot of the field alone, the intro plays at once.
        if (const auto title = TitleScene::Get()) {
            title->TitleSceneCompleatSet({this, &UIFieldRootPageWindow::IntroPlay});
        } else {
            IntroPlay();
        }
    } else {
        // Likewise the tutorial starts at once when there is no title to fade out first.
        if (const auto title = TitleScene::Get()) {
            title->TitlesSceneCompleatNextTutorial({this, &UIFieldRootPageWindow::TutorialStart});
        } else {
            TutorialStart();
        }
        // The intro path sets the banner at the end of IntroRoutine. TutorialStart has no such
        // step, so it is done here.
        SetTriggerBannerFromAccount();
    }
    if (const auto tutorials = TutorialSystem::Get()) tutorials->CheckSecondAreaHud();
}

void UIFieldRootPageWindow::SetTriggerBannerFromAccount() {
    const auto banner = UserAccount()->currTriggerBannerData;
    if (!banner) {
        SetActiveTriggerBannerIcon(false, 0);
        return;
    }
    Framework::RequireTable<TriggerBannerTable>()->SetTriggerBannerIcon(banner->triggerConditionType,
                                                                        banner->triggerValue);
}

// Undoes what _OnInitialize switched off: the buttons, the HUD and the animated objects. It also
// releases the picking lock. SetFieldRootBtnVisible does nothing while a tutorial is playing, so
// in that case the buttons keep their state.
void UIFieldRootPageWindow::UnlockField() {
    SetFieldRootBtnVisible(true);
    if (const auto bus = UIBus()) bus->Send_HudActiveEvent(true);
    if (const auto system = Framework::GetGameSystem<UIAnimatedObjectSystem>()) system->SetRootEnable(true);
    if (const auto camera = FieldCamera()) {
        if (const auto picking = camera->GetNode()->GetComponent<FieldPickingController>())
            picking->IsLockController(false);
    }
}

void UIFieldRootPageWindow::TutorialStart() {
    if (NerovaMainManager::Inst && NerovaMainManager::Inst->CustomCam()) {
        NerovaMainManager::Inst->CustomCam()->SetDefaultPos();
    }
    // This has to come before Play(0): once a tutorial is playing, SetFieldRootBtnVisible returns
    // early and the buttons would not slide in.
    UnlockField();
    if (m_goIntroDim) m_goIntroDim->SetActive(false);
    const auto tutorials = TutorialSystem::Get();
    if (!tutorials || !tutorials->Play(0)) return;
    if (const auto cdn = Framework::GetSystem<CDNManagerSystem>()) SetActiveEventIcon(cdn->CheckEventBanner());
    // Quests are asked for from the chapter that opens them: with an opening chapter of 7, a last
    // chapter of 6 sends nothing and 7 sends the request.
    if (UserDB()->m_cTutorialDataModel->m_nLastTutorialChapterID >= m_nQuestOpenTutoChapterID) {
        if (const auto quests = QuestSystem::Get()) quests->ReqQuestList();
    }
}

void UIFieldRootPageWindow::IntroPlay() {
    StartRoutine(IntroRoutine());
}

// Plays the readied timeline to its end, brings the camera back, shows the login windows and then
// unlocks the field. Without a timeline copy it goes straight to the camera.
Routine UIFieldRootPageWindow::IntroRoutine() {
    if (m_cIntroTimelineInstance) {
        m_cIntroTimelineInstance->Play();
        co_await Seconds(m_cIntroTimelineInstance->duration);
    }
    if (const auto camera = FieldCamera()) camera->GetNode()->SetActive(true);
    if (IsScenarioTutorialComplete()) {
        const auto house = UserHouse();
        // A ChangedAO of 1 or more shows the harvest window first, and the login banners wait for
        // it to be hidden. The value is then set to 0, so the same change is not shown twice.
        if (house->ChangedAO < 1) {
            LoginBanners();
        } else {
            if (const auto window = ::Game::ShowWindow("UILogoutHarvestWindow")) {
                window->SetHidePopupAction({this, [this](const Handle<PopupUI>&) { LoginBanners(); }});
            }
            house->ChangedAO = 0;
        }
    } else if (const auto cdn = Framework::GetSystem<CDNManagerSystem>()) {
        SetActiveEventIcon(cdn->CheckEventBanner());
    }
    co_await EndOfFrame();

    if (NerovaMainManager::Inst && NerovaMainManager::Inst->CustomCam()) {
        NerovaMainManager::Inst->CustomCam()->SetDefaultPos();
    }
    UnlockField();
    SetTriggerBannerFromAccount();
    if (m_cIntroTimelineInstance) m_cIntroTimelineInstance->GetNode()->DestroyImmediate();
    m_cIntroTimelineInstance = nullptr;
}

void UIFieldRootPageWindow::LoginBanners() {
    CDNManagerSystem::Banners banners;
    const auto cdn = Framework::GetSystem<CDNManagerSystem>();
    if (cdn) {
        cdn->CheckRollingBannerItem(eBannerLocation::Login, banners);
        SetActiveEventIcon(cdn->CheckEventBanner());
    }
    if (!banners.empty()) {
        ::Game::ShowWindow("UIRollingBannerWindow", {static_cast<int>(eBannerLocation::Login), banners});
        return;
    }
    // The reply opens the calendar, or asks for the quests when everything is checked already.
    QueuePacket<AttendanceInfoSendPacket>(true);
}

}  // namespace Game
