/*
 * Runs the box cut-scene on a single node that is made from a template at the first start and then
 * kept, so later starts only switch it on again. Start and end are counterparts: music, camera
 * brain, main UI and HUD are switched one way and later back. Each of those systems is looked up
 * at the moment of use and tested, so a missing one skips its own step and the rest still runs.
 */
#include "ui/fx/timeline/timeline_system.h"

#include "bootstrap/game_resource.h"
#include "data/account/user_account_system.h"
#include "features/production/windows/etc/ui_etc_manage_windows.h"
#include "features/shop/tables/shop_data.h"
#include "field/entities/world/field_scene.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/camera/custom_camera.h"
#include "framework/core/framework.h"
#include "framework/util/go.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "platform/render/virtual_camera.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

using Fade = GameSoundSystem::eFadeInoutType;

// Gives an empty handle while there is no NerovaMainManager, so callers test the result before
// using it.
Handle<CustomCamera> FieldCamera() {
    return NerovaMainManager::Inst ? NerovaMainManager::Inst->CustomCam() : nullptr;
}

void EnableCameraRig(bool enable) {
    if (const auto camera = FieldCamera(); camera && camera->cameraBrain) camera->cameraBrain->SetEnabled(enable);
}

void ShowMainScreen(bool show) {
    if (const auto windows = GlobalPopupManager::Inst()) windows->HideMainUI(show);
    if (const auto bus = UIBus()) bus->Send_HudActiveEvent(show);
}

}  // namespace

void TimelineSystem::Initialize() {
    GameSystemMonoBase::Initialize();
    userAccountSystem = UserAccountSys();
    uiInteractiveSystem = UIBus();
    _AddEventListener();
}

void TimelineSystem::StartEtcBoxTimeline(const Ref<ShopBoxData>& box, Action<> endCallback) {
    if (!etcTimelineObject) {
        etcTimelineObject = GO::MakeSceneNodeFromTemplate(GameResource::EtcTimelinePath, true);
        if (etcTimelineObject) etcTimelineObject->SetParent(GetNode(), false);
    } else {
        etcTimelineObject->SetActive(true);
    }
    isBoxTimeLine = true;
    if (const auto sound = GameSound()) sound->FadeOutBgm(Fade::EtcBox, true);
    if (!etcTimelineObject) return;
    // The node is reused, so its position is set again at each start. Without a field it stays
    // where it was last placed.
    if (const auto field = FieldScene::Get(); field && field->entityRoot) {
        etcTimelineObject->SetPosition(field->entityRoot->Position());
    }
    // The callback is moved into the component and this class keeps no copy; EndEtcBoxtimeline
    // does not call it itself.
    if (const auto timeline = etcTimelineObject->GetComponent<EtcBoxTimeline>(); timeline && box) {
        timeline->ShowPlayable(box->timelineObjName, std::move(endCallback));
    }
    EnableCameraRig(true);
    ShowMainScreen(false);
}

void TimelineSystem::EndEtcBoxtimeline() {
    if (!etcTimelineObject) return;
    isBoxTimeLine = false;
    // Stops a repeated end, such as HideAllTimeline after the cut-scene has closed, from touching
    // the music, camera and HUD a second time. The flag above is cleared even then.
    if (!etcTimelineObject->IsActiveInHierarchy()) return;
    etcTimelineObject->SetActive(false);
    if (const auto camera = FieldCamera()) camera->SyncTransform();
    EnableCameraRig(false);
    if (const auto sound = GameSound()) sound->FadeOutBgm(Fade::EtcBox, false);
    ShowMainScreen(true);
    // The root page may not exist, in which case the counters are simply not refreshed.
    const auto page = UIFieldRootPageWindow::GetInstance();
    if (const auto counters = page ? page->GetUserDataWindow() : nullptr) counters->UpdateUserDataUI();
}

Handle<TimelineSystem> Timelines() {
    return Framework::GetGameSystem<TimelineSystem>();
}

}  // namespace Game
