/*
 * Plays the birth of a fish at the stone and hands it over to the summon window and the field.
 * SetData picks one of three timelines by size and stores a callback; the running timeline later
 * calls CreationFishObject, which uses that callback to make the fish, then AppearFish and
 * FinishTimeline. The index chosen in SetData also selects the root, skip time and curve, and
 * fishEntity carries the fish between the steps. A second component runs a similar sequence for
 * one fixed fish and builds its model itself.
 */
#include "features/fish/creation/creation_fish_timeline.h"

#include <utility>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/game_rule_tables.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/entities/fish_shader_part.h"
#include "features/fish/models/fish_model.h"
#include "features/fish/tables/fish_table.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/tables/tutorial_tables.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "framework/core/framework.h"
#include "framework/entity/entity_animator.h"
#include "platform/animation/timeline.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/window/popup_manager.h"

namespace Game {

namespace {

constexpr int kStartSound = 10009;
constexpr int kFocusSound = 10031;
constexpr int kFinishSound = 10032;
// From this building level on, SetData lifts the timeline by dummyPointOffset: level 7 plays at
// height 0, level 8 at 3 with the default offset.
constexpr int kRaisedStoneLevel = 8;

// Turns the ordinary zoom class of the row into the matching summon class. The result is a key
// that FinishTimeline looks up with GameConstant, not a zoom value. A class other than small or
// big gets the normal one.
eConstantType SummonZoomOf(const Fish_Data& row) {
    switch (row.GetSizeType()) {
        case eConstantType::Camera_Zoom_Fish_Small:
            return eConstantType::Camera_Zoom_Fish_Summon_Small;
        case eConstantType::Camera_Zoom_Fish_Big:
            return eConstantType::Camera_Zoom_Fish_Summon_Big;
        default:
            return eConstantType::Camera_Zoom_Fish_Summon_Normal;
    }
}

// Also false when there is no tutorial model, so the skip button stays hidden in that case.
bool IsScenarioDone() {
    const Ref<TutorialChapter_Table> chapters = Framework::RequireTable<TutorialChapter_Table>();
    const Ref<TutorialDataModel> tutorial = UserDB()->m_cTutorialDataModel;
    return tutorial && chapters->IsCompleteScenarioTutorial(tutorial->m_nLastTutorialChapterID);
}

}  // namespace

NEROVA_DESCRIBE(CreationFishTimeline,
                FIELDS(timelineObject, skipTime, skipUIObject, fishRoot, dummyPointOffset, smallCreateFishMatCurve,
                       mediumCreateFishMatCurve, largeCreateFishMatCurve, curvedAnimProperties),
                METHODS(CreationFishObject, FocusingSoundEvent, AppearFish, FinishSoundEvent, FollowCam, FinishTimeline,
                        OnClickBtnSkip));
NEROVA_COMPONENT(CreationFishTimeline);

void CreationFishTimeline::SetData(const Handle<StructureEntity>& stone, int fishUID, Protocol::Fish_eStatus status,
                                   const Ref<Fish_Data>& row, const HeldTotals& exp, FishMaker createFish) {
    // An earlier run may have left the timeline of another size active, so all are hidden before
    // one is chosen.
    for (const Handle<Timeline>& timeline : timelineObject) {
        if (timeline) timeline->GetNode()->SetActive(false);
    }
    fishRow = row;
    // A missing row or an unlisted size counts as small. The lists of timelines, roots and skip
    // times must share this order and have an entry for the chosen index, because at() throws on a
    // missing one.
    switch (row ? row->fishSizeType : eFishSizeType::None) {
        case eFishSizeType::Medium:
            timelineIndex = 1;
            break;
        case eFishSizeType::Big:
            timelineIndex = 2;
            break;
        default:
            timelineIndex = 0;
            break;
    }
    if (const Handle<Timeline> timeline = timelineObject.at(timelineIndex)) {
        timeline->GetNode()->SetActive(true);
        timeline->Stop();
        timeline->Play();
    }
    // Only stored here. The fish does not exist until the timeline calls CreationFishObject.
    createFishAction = std::move(createFish);
    userExp = exp;
    const Ref<BuildingModel> stoneModel = stone ? stone->GetBuildingModel() : nullptr;
    const bool raised = stoneModel && stoneModel->BuildingLevel() >= kRaisedStoneLevel;
    // Written in both cases, so that the height of an earlier run at a raised stone does not
    // linger.
    GetNode()->SetLocalPosition({0, raised ? dummyPointOffset : 0, 0});
    PlaySound(kStartSound);
    if (skipUIObject) skipUIObject->SetActive(IsScenarioDone());
}

// The numbers must match the ones SetData assigns: 1 is medium, 2 is big, and the rest is small.
const Curve& CreationFishTimeline::CurveOfSize() const {
    if (timelineIndex == 2) return largeCreateFishMatCurve;
    if (timelineIndex == 1) return mediumCreateFishMatCurve;
    return smallCreateFishMatCurve;
}

// Without a callback nothing changes. If the callback returns no fish, fishEntity becomes null,
// and the later steps test for that and leave the fish out.
void CreationFishTimeline::CreationFishObject() {
    if (!createFishAction) return;
    fishEntity = createFishAction();
    if (!fishEntity) return;
    fishEntity->SetActiveBehaviourState(Actor::eState::Creation);
    const Ref<FishModel> model = fishEntity->GetModel<FishModel>();
    const float baseScale = fishRow ? fishRow->Ingame_Scale : 1;
    // The model's scale is a percentage added to the row's scale: a row scale of 2 with a model
    // scale of 10 gives 2 + 2 * 10 / 100 = 2.2. The cast keeps the division from dropping the
    // fraction.
    const float scale = baseScale + baseScale * static_cast<float>(model ? model->modelScale : 0) / 100;
    const Handle<Node> node = fishEntity->GetNode();
    // The callback places the fish at the stone. The parent is set first, and the local values
    // after it then put the fish exactly on the root of its size.
    node->SetParent(fishRoot.at(timelineIndex), false);
    node->SetLocalScale(Vector3(scale));
    node->SetLocalPosition(Vector3(0));
    node->SetLocalRotation(Quaternion(1, 0, 0, 0));
    // The curve drives the material property until AppearFish restores the material.
    if (const Handle<FishShaderPart> shader = fishEntity->GetPart<FishShaderPart>()) {
        shader->CreationMaterialCurveAnim(CurveOfSize(), curvedAnimProperties);
    }
}

void CreationFishTimeline::FocusingSoundEvent() {
    PlaySound(kFocusSound);
}

void CreationFishTimeline::AppearFish() {
    if (!fishEntity) return;
    if (const Handle<FishShaderPart> shader = fishEntity->GetPart<FishShaderPart>()) shader->RevertMaterial();
}

void CreationFishTimeline::FinishSoundEvent() {
    if (const Handle<GameSoundSystem> sound = GameSound()) {
        // Running effects are stopped before the finish sound starts, so that it is not stopped
        // along with them.
        if (sound->player) sound->player->StopOneShotFX();
        PlaySound(kFinishSound);
        sound->FadeOutBgm(GameSoundSystem::eFadeInoutType::FishCreation, false);
    }
}

// Jumps to the skip time of the current size and leaves the closing steps to the timeline. The
// button is then hidden, so a second tap cannot throw the timeline back to that point.
void CreationFishTimeline::OnClickBtnSkip() {
    if (const Handle<Timeline> timeline = timelineObject.at(timelineIndex)) timeline->Seek(skipTime.at(timelineIndex));
    if (skipUIObject) skipUIObject->SetActive(false);
}

void CreationFishTimeline::FinishTimeline() {
    // Dropping the callback releases its hold on the fish model, and a further call of
    // CreationFishObject makes no second fish.
    createFishAction = nullptr;
    const Handle<NerovaMainManager> manager = NerovaMainManager::Inst;
    if (fishEntity) fishEntity->SetActiveBehaviourState(Actor::eState::Creation_Finish);
    if (manager) manager->ShowCustomCam(true);
    // The free air decides whether the new fish could swim on the field.
    const bool isShelter = UserAccount()->userAir() < 1;
    // The exchange empties userExp as it hands the hold on, so the same totals cannot be passed to
    // two windows. The window gets null when nothing is held.
    const Value levelAndExp = userExp.IsHolding() ? Value(std::exchange(userExp, {})) : Value(nullptr);
    ShowWindow("UISummonWindow", {fishEntity, isShelter, levelAndExp, nullptr});
    if (fishEntity) {
        const Handle<GameEntitySystem> entities = Framework::GetGameSystem<GameEntitySystem>();
        // The world position is read while the fish is still under its root and written back after
        // the change of parent, so the fish stays where the timeline showed it.
        const Vector3 position = fishRoot.at(timelineIndex)->Position();
        if (entities && entities->fishEntityAttachNode)
            fishEntity->GetNode()->SetParent(entities->fishEntityAttachNode);
        fishEntity->GetNode()->SetPosition(position);
    }
    if (manager) manager->SetWatchMode(true, true);
    if (fishEntity && fishRow) {
        UIBus()->Send_FollowCamEvent(fishEntity->GetNode(), 0, static_cast<float>(GameConstant(SummonZoomOf(*fishRow))),
                                     {}, false);
    }
    // Taps on the field wait for the summon window.
    if (const auto camera = FieldCamera()) camera->IsCreateFishResult = true;
    // Comes last, once the fish has been moved to the field's node and the fields of this
    // component have been read.
    if (manager) manager->HideFishCreationTimeline();
}

// The single cut-scene

NEROVA_DESCRIBE(CreationFishTimeline2, FIELDS(fishRoot, createFishTimeline, followVCam, createFishVCam),
                METHODS(StartTimeline, CreationFishObject, StartFishAnimation, FishAppearInScene, StartFishMove,
                        StartFishIDLEAnimation, FinishTimeline));
NEROVA_COMPONENT(CreationFishTimeline2);

void CreationFishTimeline2::_OnEnable() {
    createFishState = CreateFishState::none;
    timeline = createFishTimeline ? createFishTimeline->GetComponent<Timeline>() : nullptr;
}

void CreationFishTimeline2::StartTimeline() {
    if (createFishTimeline) createFishTimeline->SetActive(true);
}

// Makes the model and the entity without a callback or a server reply. FishID serves both as table
// key and as fishuID, while MakeUID supplies a separate number.
void CreationFishTimeline2::MakeFish() {
    const Ref<Fish_Data> row = Framework::GetTable<FishTable>()->GetData(FishID);
    const Handle<GameEntitySystem> entities = Framework::GetGameSystem<GameEntitySystem>();
    // The fixed fish needs its row in the fish table.
    if (!row || !entities) return;
    const Ref<FishModel> model = MakeRef<FishModel>();
    model->fishuID = FishID;
    model->Startup(GameEntitySystem::MakeUID(), row);
    model->Initialize();
    // The world is optional here: without a mode model the fish is still made, but not listed.
    if (FieldCore()) {
        if (const Ref<DEZGameModeModel> world = FieldCore()->GetCurrModeModel()) world->AddFish(model);
    }
    // This position is brief, since the local position is set to zero below, relative to fishRoot
    // when there is one.
    fishEntity = entities->CreateFish(model, Vector3(0, 10, 0));
    if (!fishEntity) return;
    fishEntity->SetActiveBehaviourState(Actor::eState::Creation);
    const Handle<Node> node = fishEntity->GetNode();
    if (fishRoot) node->SetParent(fishRoot, false);
    node->SetLocalScale(Vector3(1));
    node->SetLocalPosition(Vector3(0));
    node->SetLocalRotation(Quaternion(1, 0, 0, 0));
}

void CreationFishTimeline2::CreationFishObject() {
    MakeFish();
}

// The fish must be made first, because the camera's two targets are its node.
void CreationFishTimeline2::StartFishAnimation() {
    MakeFish();
    createFishState = CreateFishState::followFish;
    if (followVCam && fishEntity) {
        followVCam->lookAt = fishEntity->GetNode();
        followVCam->follow = fishEntity->GetNode();
    }
}

void CreationFishTimeline2::RevertMaterial() {
    if (!fishEntity) return;
    if (const Handle<FishShaderPart> shader = fishEntity->GetPart<FishShaderPart>()) shader->RevertMaterial();
}

void CreationFishTimeline2::FishAppearInScene() {
    RevertMaterial();
}

// Restores the material itself, so the fish does not swim off in its creation look even if
// FishAppearInScene was not called.
void CreationFishTimeline2::StartFishMove() {
    RevertMaterial();
    if (fishEntity) fishEntity->SetActiveBehaviourState(Actor::eState::Creation_Finish);
}

void CreationFishTimeline2::StartFishIDLEAnimation() {
    if (!fishEntity) return;
    if (const Handle<EntityUnitedAnimatorPart> animator = fishEntity->AnimatorPart()) animator->Play("SWIM_1");
}

void CreationFishTimeline2::FinishTimeline() {
    // The fish leaves fishRoot before the timeline node is switched off, so it is not hidden with
    // a root that lies beneath that node.
    if (fishEntity) {
        const Handle<GameEntitySystem> entities = Framework::GetGameSystem<GameEntitySystem>();
        if (entities && entities->fishEntityAttachNode)
            fishEntity->GetNode()->SetParent(entities->fishEntityAttachNode);
        fishEntity->SetActiveBehaviourState(Actor::eState::Creation_Finish);
    }
    if (createFishTimeline) createFishTimeline->SetActive(false);
    // The summon window wants four arguments and shows nothing for these three.
    ShowWindow("UISummonWindow", {FishID, std::string(), 10});
}

}  // namespace Game
