/*
 * Holds small, independent components for test scenes, driven by buttons, registered methods or
 * their start step. They exercise scene loading, the alert popup, text building and the placing of
 * a copied object, and share no state with one another. Several other types are just registered
 * here.
 */
#include "devtools/stubs/test_scene_stubs.h"

#include "bootstrap/game_framework.h"
#include "bootstrap/services/mediation_system.h"
#include "framework/core/framework.h"
#include "framework/util/string_maker.h"
#include "mainscreen/widgets/effect_items.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"
#include "ui/window/system/alert_popup.h"

namespace Game {
namespace {

// The key of the row that gives the notice its English text.
constexpr const char* kComingSoon = "준비중입니다.";
constexpr int kSampleLevel = 23;

}  // namespace

NEROVA_DESCRIBE(TimelineSample, FIELDS(createFishTimeline, createFishVCam, createFishParticle),
                METHODS(Init, OnEnableCreateFishTimeline, TimelineFinish));
NEROVA_COMPONENT(TimelineSample);

void TimelineSample::OnEnableCreateFishTimeline() {
    // Only switches the timeline on; the scene change waits for TimelineFinish.
    createFishTimeline->SetActive(true);
}

void TimelineSample::TimelineFinish() {
    GameFramework::Get()->LoadMainScene("Main_Scene");
    // Empties the member before the call, so the action runs once even if it leads back here, and
    // an action it stores for later is kept.
    if (endAction) std::exchange(endAction, nullptr)();
}

NEROVA_DESCRIBE(ExplorationSpawnTester, FIELDS(spawnTemplate, spawnDistanceFactor, spwanPosRandomRadius));
NEROVA_COMPONENT(ExplorationSpawnTester);

void ExplorationSpawnTester::OnGUI() {
    if (Gui::Button("Click Spawn")) ClickSpawn();
}

void ExplorationSpawnTester::ClickSpawn() {
    // Spreads copies over x and y only. A far plane of 1000 and a distance factor of 0.5 put them
    // 500 units from the camera in depth.
    const Vector2 disc = Random::InsideUnitCircle() * spwanPosRandomRadius;
    const Handle<Camera> camera = Camera::Main();
    // Along the world's depth, whichever way the camera looks.
    const Vector3 place =
        camera->GetNode()->Position() + kForward * camera->farClipPlane * spawnDistanceFactor + Vector3(disc, 0);
    const Handle<Node> copy = Instantiate(spawnTemplate, GetNode());
    copy->SetLocalPosition(Vector3(0));
    copy->SetPosition(place);
    // Switched on last, so a copy of an inactive template wakes at its final place.
    copy->SetActive(true);
}

NEROVA_DESCRIBE(zTestLoadAddtiveScene, FIELDS(SceneNames));
NEROVA_COMPONENT(zTestLoadAddtiveScene);

void zTestLoadAddtiveScene::_OnStart() {
    for (const std::string& name : SceneNames) {
        // Additive loading keeps the scenes already open, and blank entries in the list are passed
        // over.
        if (!name.empty()) Scenes::Load(name, Scenes::Mode::Additive);
    }
}

NEROVA_DESCRIBE(dummyWorking, METHODS(OnClick));
NEROVA_COMPONENT(dummyWorking);

void dummyWorking::OnClick() {
    const auto alerts = Framework::GetSystem<AlertPopup>();
    // Pressing again while a popup is open does nothing, so notices do not pile up.
    if (alerts->isOpenPopup()) return;
    alerts->Open(AlertPopup::eStyle::Ok, false, nullptr, kComingSoon);
}

NEROVA_COMPONENT(Guide_StringMaker);

void Guide_StringMaker::_OnStart() {
    StringMaker& maker = *Framework::Get()->standard->stringMaker;
    maker.Append("Level : ").Append(kSampleLevel);
    (void)maker.ToString();
    // Without this the second text would follow the first, as "Level : 23Level : 23"; with it,
    // both ways of building give "Level : 23".
    maker.Reset();
    maker.AppendFormat("Level : {0}", kSampleLevel);
    (void)maker.ToString();
}

NEROVA_DESCRIBE(FrameWorkTester, FIELDS(gamemonobase, monobase, mediation));
NEROVA_COMPONENT(FrameWorkTester);

}  // namespace Game

namespace MapEditor {

NEROVA_COMPONENT(MapEditorBuildingEntity);
NEROVA_COMPONENT(MapEditorFishEntity);
NEROVA_COMPONENT(MapEditorObjectFactory);
NEROVA_COMPONENT(MapEditorUIBuildingList);
NEROVA_COMPONENT(MapEditorUIBuildingObject);
NEROVA_COMPONENT(MapEditorUIFishList);
NEROVA_COMPONENT(MapEditorUIFishObject);

}  // namespace MapEditor
