#include "features/quests/tutorial/pages/fish_pages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/entities/fish_hud_part.h"
#include "features/fish/entities/fish_timer_part.h"
#include "features/fish/models/fish_records.h"
#include "features/fish/windows/recipe/ui_recipe_window.h"
#include "features/production/models/building_model.h"
#include "features/production/windows/building/ui_building_window.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/tutorial_system.h"
#include "features/quests/tutorial/ui_tutorial_window.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/hud/hud_system.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "mainscreen/hud/ui_stone_hud_window.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/render/drawn_on_screen.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

using Btn = Define_UI::eMainUIBtns;

constexpr int kAll = static_cast<int>(Btn::All);
constexpr int kProfile = static_cast<int>(Btn::Profile);
constexpr int kAir = static_cast<int>(Btn::Air);
constexpr int kClean = static_cast<int>(Btn::Clean);
constexpr int kMainQuest = static_cast<int>(Btn::MainQuest);
constexpr int kAO = static_cast<int>(Btn::AO);
constexpr int kLife = static_cast<int>(Btn::Life);
constexpr int kDecoPoint = static_cast<int>(Btn::DecoPoint);
constexpr int kFishOpenedMessage = 704;
constexpr float kFishOpenedDelay = 3;
constexpr float kStoneCommentDelay = 1;
constexpr float kAOTimer = 1.5f;
constexpr float kCoralGroupTimer = 2;
constexpr const char* kKeepTheRingOnTheAO = "KeepTheRingOnTheAO";
constexpr const char* kKeepTheRingOnTheFish = "KeepTheRingOnTheFish";
// The step that asks for a tap on the stone bar's Create, and the hand's turn to point left.
constexpr int kCreateStep = 6;
constexpr float kPointingLeft = 90;
// The steps that ask for the recipe window's Put everything in and Call the fish, and the coral group window's
// Upgrade, buttons at the windows' foot.
constexpr int kPutInStep = 10;
constexpr int kCallStep = 11;
constexpr int kWakeStep = 4;
// The step that asks for the photo bar's close, the hand's turn to point right, and its size there: the bar is a
// little lower than the hand's full height.
constexpr int kPhotoCloseStep = 5;
constexpr float kPointingRight = -90;
constexpr float kHandOnThePhotoBar = 0.75f;
// Where the fingertip rests on a fish: in one of a few columns across the middle of the fish, at the lowest point of
// the fish's body, just inside its edge.
constexpr int kFingertipColumns = 9;
constexpr float kFingertipColumnsAcross = 0.6f;
constexpr float kFingertipInsideTheBelly = 0.08f;
constexpr float kFingertipInsideAtLeast = 4;
// The room that the ring leaves around the fish and its icon, and how quickly it narrows again once the fish has
// turned.
constexpr float kRingRoom = 1.08f;
constexpr float kRingNarrowing = 0.3f;

Handle<FishCreationSystem> Creation() {
    return Framework::GetGameSystem<FishCreationSystem>();
}

int FirstRecipeID() {
    const auto house = UserHouse();
    return house && !house->user_FishRecipeList.empty() ? house->user_FishRecipeList.front()->recipeID : 0;
}

std::vector<Handle<ActorEntity>> BuildingsOfType(int typeID) {
    std::vector<Handle<ActorEntity>> found;
    const auto entities = FieldEntities();
    if (!entities) return found;
    for (const auto& actor : entities->EntitiesOf<ActorEntity>(eEntityType::Building)) {
        const auto model = actor->GetModel<BuildingModel>();
        if (model && model->BuildingData() && model->BuildingData()->typeID == typeID) found.push_back(actor);
    }
    return found;
}

Handle<FishHudPart> HudOf(const Handle<FishEntity>& fish) {
    return fish ? fish->HudPart().As<FishHudPart>() : nullptr;
}

Handle<FishTimerPart> TimerOf(const Handle<FishEntity>& fish) {
    return fish ? fish->GetPart<FishTimerPart, ActorTimerPart>() : nullptr;
}

// The player's fish that stand on the field, with their records, in the order of the list.
std::vector<std::pair<Ref<NetFishData>, Handle<FishEntity>>> FishRecordsOnField() {
    std::vector<std::pair<Ref<NetFishData>, Handle<FishEntity>>> found;
    const auto house = UserHouse();
    const auto entities = FieldEntities();
    if (!house || !entities) return found;
    for (const auto& fish : house->user_FishDataList) {
        if (const auto entity = entities->FindFishEntity(fish->fishUID)) found.emplace_back(fish, entity);
    }
    return found;
}

std::vector<Handle<FishEntity>> FishOnField() {
    std::vector<Handle<FishEntity>> found;
    for (const auto& [record, entity] : FishRecordsOnField()) found.push_back(entity);
    return found;
}

// Where the fish's models are drawn: the corners of their boxes, turned as the models are. Nothing while none of it
// lies in front of the camera.
std::optional<Rect> FishOnScreen(const Handle<FishEntity>& fish) {
    const auto camera = Camera::Main();
    if (!fish || !camera) return std::nullopt;
    return DrawnOnScreen(fish->GetNode(), camera, false);
}

// The fish's triangles as the camera draws them.
std::vector<std::array<Vector2, 3>> DrawnTriangles(const Handle<FishEntity>& fish, const Handle<Camera>& camera) {
    std::vector<std::array<Vector2, 3>> triangles;
    for (const auto& renderer : fish->GetNode()->GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->IsActiveAndEnabled()) continue;
        const Geometry& geometry = renderer->mesh->GetGeometry();
        std::vector<Vector3> seen;
        seen.reserve(geometry.vertices.size());
        for (const MeshVertex& vertex : geometry.vertices) {
            seen.push_back(camera->WorldToScreenPoint(renderer->GetNode()->TransformPoint(vertex.position)));
        }
        for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
            const Vector3& a = seen[geometry.indices[i]];
            const Vector3& b = seen[geometry.indices[i + 1]];
            const Vector3& c = seen[geometry.indices[i + 2]];
            if (a.z > 0 && b.z > 0 && c.z > 0) triangles.push_back({Vector2(a), Vector2(b), Vector2(c)});
        }
    }
    return triangles;
}

bool IsInside(const std::vector<std::array<Vector2, 3>>& triangles, Vector2 point) {
    const auto side = [](Vector2 a, Vector2 b, Vector2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    return std::ranges::any_of(triangles, [&](const std::array<Vector2, 3>& t) {
        const float ab = side(t[0], t[1], point);
        const float bc = side(t[1], t[2], point);
        const float ca = side(t[2], t[0], point);
        return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
    });
}

// Where the fingertip rests on the fish as it is drawn: at its lowest, just inside its edge, so that the hand hanging
// from the fingertip hangs below the fish, however the fish is turned. The columns looked at lie in the middle of the
// fish, where its body is, and the tip stays inside the edge by a share of the fish's height, and by a few pixels at
// least, so that it lies on the body and not on a thin fin. The fish turns as it swims, so this is found again in every
// frame.
std::optional<Vector2> FingertipOnTheFish(const Handle<FishEntity>& fish, const Handle<Node>& centre,
                                          const Rect& body) {
    const auto camera = Camera::Main();
    if (!camera || !centre) return std::nullopt;
    const Vector3 middle = camera->WorldToScreenPoint(centre->Position());
    if (middle.z <= 0) return std::nullopt;
    const auto triangles = DrawnTriangles(fish, camera);
    const float inside = std::max(kFingertipInsideAtLeast, body.height * kFingertipInsideTheBelly);
    std::optional<Vector2> lowest;
    for (int column = 0; column < kFingertipColumns; ++column) {
        const float share = (static_cast<float>(column) + 0.5f) / kFingertipColumns - 0.5f;
        const float x = middle.x + share * kFingertipColumnsAcross * body.width;
        for (float y = body.y; y <= middle.y && (!lowest || y < lowest->y); ++y) {
            if (IsInside(triangles, Vector2(x, y)) && IsInside(triangles, Vector2(x, y + inside))) {
                const Vector2 tip(x, y + inside);
                if (!lowest || tip.y < lowest->y ||
                    (tip.y == lowest->y && std::abs(x - middle.x) < std::abs(lowest->x - middle.x))) {
                    lowest = tip;
                }
                break;
            }
        }
    }
    return lowest.value_or(Vector2(middle));
}

// The stone's widgets float over the field in front of the fish that swims by it, and the stone's Life may come to lie
// over the fish that a step asks the player to touch: while it does, it is drawn faint, so that the fish shows through.
void LetTheFishShowThroughTheStone(const std::optional<Rect>& fish) {
    constexpr float kFaint = 0.3f;
    const auto entities = FieldEntities();
    const auto stone = entities ? entities->FindEntityByType(eEntityType::Stone).As<ActorEntity>() : nullptr;
    const auto hudPart = stone ? stone->HudPart() : nullptr;
    if (!hudPart) return;
    for (const auto& widget : {hudPart->hud, hudPart->sechud}) {
        if (!widget || !widget->canvasgroup) continue;
        const Handle<Node> layer = widget->NonButton_Layer;
        const bool covers =
            fish && layer && layer->IsActiveInHierarchy() && Canvas::ScreenBounds(layer).Overlaps(*fish);
        widget->canvasgroup->SetAlpha(covers ? kFaint : 1);
    }
}

// The icon that floats over the fish, while it shows.
Handle<Node> IconOver(const Handle<FishEntity>& fish) {
    const auto hud = HudOf(fish);
    const auto widget = hud ? hud->GetHudPGUI() : nullptr;
    const auto icon = widget ? widget->IconLayer : nullptr;
    return icon && icon->IsActiveInHierarchy() ? icon : nullptr;
}

// Moves an indicator of the lesson window by so much on the screen, under whichever anchor the row hung it.
void MoveOnScreen(const Handle<Node>& node, Vector2 by) {
    if (!node || !node->Parent() || glm::length(by) <= 0.5f) return;
    const auto rect = RectTransform::Of(node);
    const Vector2 at = Canvas::LocalToScreen(node->Parent(), rect->AnchoredPosition());
    rect->SetAnchoredPosition(Canvas::ScreenToLocal(node->Parent(), at + by));
}

// Gives an indicator of the lesson window a size on the screen, in the units of the anchor it hangs from.
void SizeOnScreen(const Handle<Node>& node, Vector2 size) {
    if (!node || !node->Parent()) return;
    const Vector2 origin = Canvas::ScreenToLocal(node->Parent(), Vector2(0));
    const Vector2 unit = Canvas::ScreenToLocal(node->Parent(), Vector2(100, 100)) - origin;
    const Vector2 local = size * glm::abs(unit) / 100.0f;
    const auto rect = RectTransform::Of(node);
    if (glm::distance(rect->Size(), local) > 0.5f) rect->SetSize(local);
}

bool TheCameraFollows(const Handle<FishEntity>& fish) {
    const auto camera = FieldCamera();
    const auto followed = camera ? camera->FollowTarget() : nullptr;
    return fish && followed && (followed == fish->GetNode() || followed->IsChildOf(fish->GetNode()));
}

}  // namespace

// Calling the first fish.

NEROVA_DESCRIBE(UITutorial_FishSummonStart, FIELDS(m_goRegistMaterialDim));
NEROVA_COMPONENT(UITutorial_FishSummonStart);

void UITutorial_FishSummonStart::ShowTutorial() {
    UITutorial_Base::ShowTutorial();
    ShowButtons(false, {kMainQuest});
    ShowButtons(true, {kLife});
    HudsOn(true);
    QuietProductionHuds();
}

void UITutorial_FishSummonStart::ShowTutorialCutScene() {
    UITutorial_Base::ShowTutorialCutScene();
    if (m_goRegistMaterialDim) m_goRegistMaterialDim->SetActive(false);
}

void UITutorial_FishSummonStart::ShowTutorialScenario() {
    UITutorial_Base::ShowTutorialScenario();
    if (m_goRegistMaterialDim) m_goRegistMaterialDim->SetActive(false);
}

void UITutorial_FishSummonStart::ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) {
    UITutorial_Base::ShowTutorialGuide(row);
    // The stone bar's Create, whose caption hangs below it: the hand points at it from the right. So it does at the
    // recipe window's two buttons, which leave it no room below them.
    if (GetTutorialIdx() == kCreateStep) {
        const auto window = FindWindow<UIStoneHudWindow>();
        PointAtARoundSign(window ? window->GetNode() : nullptr, "Slot_Fish", kPointingLeft);
    } else if (GetTutorialIdx() == kPutInStep || GetTutorialIdx() == kCallStep) {
        const auto window = FindWindow<UIRecipeWindow>();
        PointAtTheEndOf(window ? window->GetNode() : nullptr, GetTutorialIdx() == kPutInStep ? "InputAll" : "Confirm",
                        kPointingLeft);
    }
}

void UITutorial_FishSummonStart::OnClickNext() {
    switch (GetTutorialIdx()) {
        case 5:
            SelectStone();
            ShowWindow("UIStoneHudWindow", {Define_UI::eMenu::StoneHud});
            break;
        case 6:
            if (const auto window = FindWindow<UIStoneHudWindow>()) window->OnClickSpawn();
            break;
        case 8:
            if (const auto input = InputHub()) input->Send_MenuCloseEvent(Define_UI::eMenu::FishRecipeSelect);
            if (const int recipe = FirstRecipeID()) ShowWindow("UIRecipeWindow", {recipe});
            break;
        case 10:
            if (const auto window = FindWindow<UIRecipeWindow>()) window->OnClickBtnInputMaterial();
            break;
        case 11:
            // The delivery's reply brings the next message.
            if (const auto creation = Creation()) creation->ReqDeliveryFish(FirstRecipeID(), false);
            ReportChapter();
            CloseWindow("UIRecipeWindow");
            HidePointer();
            return;
        default:
            break;
    }
    PlayOn(0);
}

// Opening the delivered fish.

NEROVA_DESCRIBE(UITutorial_FishSummonFinish, METHODS(OnFinishDeliveryEffect));
NEROVA_COMPONENT(UITutorial_FishSummonFinish);

void UITutorial_FishSummonFinish::ShowTutorial() {
    UITutorial_Base::ShowTutorial();
    const int step = GetTutorialIdx();
    if (step >= 1 && step <= 3) {
        ShowButtons(true, {kLife});
        HudsOn(true);
    } else if (step >= 4 && step <= 6) {
        ShowButtons(false, {kAll});
        HudsOn(false);
    } else if (step == 7 || step == 8) {
        ShowButtons(true, {kProfile, kLife, kAir});
        HudsOn(true);
    }
    QuietProductionHuds();
}

void UITutorial_FishSummonFinish::ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) {
    UITutorial_Base::ShowTutorialGuide(row);
    // The photo bar is a thin strip along the screen's top with its close at the right end: a hand hanging below the
    // close reaches out of the bar, and the bar's end leaves no room beside it. The hand points at the close from its
    // left, along the bar, a little smaller than elsewhere so that it fits the bar's height.
    if (GetTutorialIdx() != kPhotoCloseStep) return;
    const auto popups = GlobalPopupManager::Inst();
    const auto window = popups ? popups->GetPopupWatchModeWindow() : nullptr;
    if (const auto hand = m_cUITutorialWindow ? m_cUITutorialWindow->m_goHand : nullptr) {
        hand->SetLocalScale(Vector3(kHandOnThePhotoBar));
    }
    PointAlongABarAt(window ? window->GetNode() : nullptr, "Close", kPointingRight);
}

void UITutorial_FishSummonFinish::OnClickNext() {
    switch (GetTutorialIdx()) {
        case 3:
            // The opening's reply and the creation's cut-scene bring the next message.
            if (const auto creation = Creation()) creation->ReqDeliveryFishOpen();
            ReportChapter();
            ShowButtons(false, {kAll});
            HidePointer();
            if (m_cUITutorialWindow->m_goNextBtn) m_cUITutorialWindow->m_goNextBtn->SetActive(false);
            return;
        case 5:
            if (const auto popups = GlobalPopupManager::Inst()) {
                if (const auto watch = popups->GetPopupWatchModeWindow()) watch->OnClickBtnClose();
            }
            break;
        default:
            break;
    }
    PlayOn(0);
}

void UITutorial_FishSummonFinish::OnFinishDeliveryEffect() {
    m_cTutorialSystem->Play(0);
}

void UITutorial_FishSummonFinish::OnFishGaugeOnOff() {
    if (!m_cTutorialInfo || m_cTutorialInfo->m_nLastTutorialChapterID != m_nFishSummonStartTutoChapterID) return;
    m_cTutorialInfo->SetLastTutorialID(kFishOpenedMessage);
    HidePointer();
    CallLater(kFishOpenedDelay, {this, [this] { OnFinishDeliveryEffect(); }}, "OnFinishDeliveryEffect");
}

Routine UITutorial_FishSummonFinish::StoneComment() {
    co_await Seconds(kStoneCommentDelay);
    m_isTouchable = true;
    m_cTutorialSystem->Play(0);
}

// Touching the fish.

NEROVA_DESCRIBE(UITutorial_FishTouchBase, METHODS(DelayNextPlay));
NEROVA_COMPONENT(UITutorial_FishTouchBase);
NEROVA_COMPONENT(UITutorial_FishExpUp);
NEROVA_COMPONENT(UITutorial_FishLvUp);

void UITutorial_FishTouchBase::ShowTutorial() {
    StopRoutine(kKeepTheRingOnTheFish);
    m_RingedFish = nullptr;
    LetTheFishShowThroughTheStone(std::nullopt);
    UITutorial_Base::ShowTutorial();
    ShowButtons(true, {kProfile, kLife, kAir});
    HudsOn(true);
    QuietProductionHuds();
}

void UITutorial_FishTouchBase::ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) {
    UITutorial_Base::ShowTutorialGuide(row);
    const auto fish = FirstFishEntity();
    // The touch step needs the fish in sight too, which the camera already follows from the chapter before, unless the
    // lesson resumed here after a restart, with the camera where the field left it.
    if (GetTutorialIdx() == 3 || (GetTutorialIdx() == m_nTouchStep && !TheCameraFollows(fish))) CameraToFish(fish);
    if (fish) StartRoutine(KeepTheRingOnTheFish(fish), kKeepTheRingOnTheFish);
}

// The row rings a fixed place near the middle of the screen, where the camera brings the fish, wide enough for the fish
// and its icon however the fish turns, and so wide that what the fish swims past comes into the ring too: the stone, a
// coral group. The hand, hung beside it, points below the fish as it swims. So while the ring shows, it rings the fish
// and its icon, as tightly as their turns allow, the Next area lies over the ring, and the fingertip rests on the fish
// with the hand below it, wherever they are seen, also while the camera is still on its way.
Routine UITutorial_FishTouchBase::KeepTheRingOnTheFish(Handle<FishEntity> fish) {
    const auto window = m_cUITutorialWindow;
    const auto ring = window ? window->m_rtEffectCircle : nullptr;
    m_RingedFish = fish;
    m_RingAcross = 0;
    RingTheFish(fish);
    while (ring && ring->IsActiveInHierarchy() && fish) co_await NextFrame();
    m_RingedFish = nullptr;
    LetTheFishShowThroughTheStone(std::nullopt);
}

void UITutorial_FishTouchBase::LateUpdate() {
    const auto window = m_cUITutorialWindow;
    const auto ring = window ? window->m_rtEffectCircle : nullptr;
    if (m_RingedFish && ring && ring->IsActiveInHierarchy()) RingTheFish(m_RingedFish);
}

void UITutorial_FishTouchBase::RingTheFish(const Handle<FishEntity>& fish) {
    const auto window = m_cUITutorialWindow;
    const auto ring = window->m_rtEffectCircle;
    const auto hand = window->m_goHand;
    const auto fingertip = hand ? hand->Find("One/Ring") : nullptr;
    const std::optional<Rect> body = FishOnScreen(fish);
    LetTheFishShowThroughTheStone(body);
    if (!body) return;
    Rect seen = *body;
    if (const auto icon = IconOver(fish)) {
        const Rect bounds = Canvas::ScreenBounds(icon);
        seen = Rect::FromCorners(glm::min(seen.Min(), bounds.Min()), glm::max(seen.Max(), bounds.Max()));
    }
    const float wanted = glm::length(seen.Size()) * kRingRoom;
    m_RingAcross =
        m_RingAcross <= 0 ? wanted : std::max(wanted, m_RingAcross + (wanted - m_RingAcross) * kRingNarrowing);
    SizeOnScreen(ring, Vector2(m_RingAcross));
    MoveOnScreen(ring, seen.Center() - Canvas::ScreenBounds(ring).Center());
    if (window->m_goNextBtn) {
        // The Next area covers the whole ring, so that a touch anywhere the ring marks counts, also beside a fish seen
        // head on.
        SizeOnScreen(window->m_goNextBtn, Vector2(m_RingAcross));
        MoveOnScreen(window->m_goNextBtn, seen.Center() - Canvas::ScreenBounds(window->m_goNextBtn).Center());
    }
    if (const auto at = fingertip ? FingertipOnTheFish(fish, CentreOrTop(fish), *body) : std::nullopt) {
        MoveOnScreen(hand, *at - Canvas::ScreenBounds(fingertip).Center());
    }
}

void UITutorial_FishTouchBase::_OnDisable() {
    UITutorial_Base::_OnDisable();
    m_RingedFish = nullptr;
    LetTheFishShowThroughTheStone(std::nullopt);
}

void UITutorial_FishTouchBase::OnClickNext() {
    if (GetTutorialIdx() != m_nTouchStep) return PlayOn(0);
    const auto entity = FirstFishEntity();
    if (const auto hud = HudOf(entity)) hud->UIPickingEvent(static_cast<int>(entity->uid()));
    ReportChapter();
    if (m_cUITutorialWindow->m_goNextBtn) m_cUITutorialWindow->m_goNextBtn->SetActive(false);
    if (m_cUITutorialWindow->m_goHand) m_cUITutorialWindow->m_goHand->SetActive(false);
    HideFrames();
    CallLater(m_fDelay, {this, [this] { DelayNextPlay(); }}, "DelayNextPlay");
}

void UITutorial_FishTouchBase::DelayNextPlay() {
    PlayOn(0);
}

// Collecting AO.

NEROVA_COMPONENT(UITutorial_ProductFishAO);

Handle<FishEntity> UITutorial_ProductFishAO::GetTutorialFishEntity() const {
    const auto fish = FishOnField();
    return fish.empty() ? nullptr : fish.front();
}

void UITutorial_ProductFishAO::ShowTutorial() {
    StopRoutine(kKeepTheRingOnTheAO);
    UITutorial_Base::ShowTutorial();
    const auto fish = GetTutorialFishEntity();
    const auto timer = TimerOf(fish);
    const auto hud = HudOf(fish);
    switch (GetTutorialIdx()) {
        case 1:
            ShowButtons(true, {kProfile, kLife, kAir});
            if (timer) timer->StopHappyTimer();
            if (hud) {
                hud->currState = FishHudPart::eFishHudState::None;
                hud->isWaitAcquireAO = true;
                hud->OpenFishAOHud();
            }
            break;
        case 2:
            ShowButtons(true, {kProfile, kLife, kAir});
            break;
        case 5: {
            // The tutorial fish's own time: the first fish of the list is another one when that rests off the field.
            const auto onField = FishRecordsOnField();
            if (!onField.empty() && timer) timer->runHappyTimer(onField.front().first->GrowthTime);
            break;
        }
        default:
            ShowButtons(true, {kProfile, kLife, kAO, kAir});
            break;
    }
    HudsOn(true);
    QuietProductionHuds();
}

void UITutorial_ProductFishAO::ShowTutorialScenario() {
    UITutorial_Base::ShowTutorialScenario();
    switch (GetTutorialIdx()) {
        case 1:
            if (const auto popups = GlobalPopupManager::Inst()) popups->AllPopupClose();
            ShowButtons(true, {kProfile, kLife, kAir});
            break;
        case 3:
            ShowButtons(true, {kProfile, kLife, kAir, kAO});
            break;
        default:
            break;
    }
}

void UITutorial_ProductFishAO::ShowTutorialCutScene() {
    UITutorial_Base::ShowTutorialCutScene();
    if (GetTutorialIdx() == 3) Timer(kAOTimer);
}

void UITutorial_ProductFishAO::ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) {
    UITutorial_Base::ShowTutorialGuide(row);
    if (GetTutorialIdx() != 2) return;
    for (const auto& fish : FishOnField()) {
        const auto hud = HudOf(fish);
        if (hud && hud->isWaitAcquireAO) {
            CameraToFish(fish);
            StartRoutine(KeepTheRingOnTheAO(fish), kKeepTheRingOnTheAO);
            return;
        }
    }
}

// The row puts the ring, the hand and the Next area at a fixed place on the screen, near where the AO over the fish is
// seen once the camera has come to it. But the camera is still on its way when the step shows, from far off after a
// restart in this chapter, and the fish swims on, so the three go together, as the row lays them out, to wherever the
// AO is seen, for as long as the ring shows.
Routine UITutorial_ProductFishAO::KeepTheRingOnTheAO(Handle<FishEntity> fish) {
    const auto window = m_cUITutorialWindow;
    const auto ring = window ? window->m_rtEffectCircle : nullptr;
    while (ring && ring->IsActiveInHierarchy() && fish) {
        const auto hud = HudOf(fish);
        const auto widget = hud ? hud->GetHudPGUI() : nullptr;
        const auto icon = widget ? widget->IconLayer : nullptr;
        if (icon && icon->IsActiveInHierarchy()) {
            const Vector2 by = Canvas::ScreenBounds(icon).Center() - Canvas::ScreenBounds(ring).Center();
            for (const auto& node : {ring, window->m_goHand, window->m_goNextBtn}) MoveOnScreen(node, by);
        }
        co_await NextFrame();
    }
}

void UITutorial_ProductFishAO::OnClickNext() {
    if (GetTutorialIdx() == 2) {
        // Every fish that waits gives its AO; the report goes once at any rate.
        m_cTutorialSystem->ReqTutorialUpdate(m_nTutorialChapterID);
        for (const auto& fish : FishOnField()) {
            const auto hud = HudOf(fish);
            if (const auto widget = hud ? hud->GetHudPGUI() : nullptr) widget->OnClickIconLayer();
            ReportChapter();
        }
    }
    PlayOn(0);
}

// Waking a coral group.

NEROVA_COMPONENT(UITutorial_CoralGroupCreate);

void UITutorial_CoralGroupCreate::ShowTutorial() {
    UITutorial_Base::ShowTutorial();
    HudsOn(true);
    if (m_cHudSystem) {
        m_cHudSystem->SetHudOnOff(DEFINE_CORAL_GROUP_ONE_TABLE_ID, true);
        m_cHudSystem->SetHudOnOff(DEFINE_CORAL_GROUP_TWO_TABLE_ID, true);
        m_cHudSystem->SetHudOnOff(DEFINE_CORAL_FACTORY_TABLE_ID, false);
    }
    const int step = GetTutorialIdx();
    if (step >= 1 && step <= 4) {
        ShowButtons(true, {kProfile, kLife, kAO, kAir});
    } else {
        ShowButtons(true, {kProfile, kLife, kAO, kAir, kClean, kDecoPoint});
    }
}

void UITutorial_CoralGroupCreate::ShowTutorialGuide(const Ref<TutorialMessage_Data>& row) {
    UITutorial_Base::ShowTutorialGuide(row);
    // The window's Upgrade stands at its foot, with no room below it for the hand.
    if (GetTutorialIdx() != kWakeStep) return;
    const auto window = FindWindow<UIBuildingWindow>();
    PointAtTheEndOf(window ? window->GetNode() : nullptr, "Upgrade", kPointingLeft);
}

void UITutorial_CoralGroupCreate::ShowTutorialCutScene() {
    UITutorial_Base::ShowTutorialCutScene();
    if (GetTutorialIdx() == 5) Timer(kCoralGroupTimer);
}

std::vector<Handle<ActorEntity>> UITutorial_CoralGroupCreate::SpokenOfOnTheField() const {
    // The first two steps speak of the coral groups, and then of the one that the lesson wakes, while the camera still
    // follows the fish. The other sleeps beside it and calls to be brought to life in the same way, so a speech over
    // it would seem to cover the group it speaks of: both stay in sight.
    const int step = GetTutorialIdx();
    if (step != 1 && step != 2) return {};
    std::vector<Handle<ActorEntity>> groups;
    for (const int type : {DEFINE_CORAL_GROUP_TWO_TABLE_ID, DEFINE_CORAL_GROUP_ONE_TABLE_ID}) {
        if (const auto group = FirstBuildingOfType(type)) groups.push_back(group);
    }
    return groups;
}

void UITutorial_CoralGroupCreate::OnCoralGroupReached() {
    PlayOn(0);
}

void UITutorial_CoralGroupCreate::OnClickNext() {
    switch (GetTutorialIdx()) {
        case 2:
            // The camera's arrival plays on.
            SelectCoralGroup({this, &UITutorial_CoralGroupCreate::OnCoralGroupReached});
            return;
        case 3:
            for (const auto& building : BuildingsOfType(DEFINE_CORAL_GROUP_TWO_TABLE_ID)) {
                ShowWindow("UIBuildingWindow", {Define_UI::eMenu::Nature, static_cast<int>(building->uid()), true});
            }
            break;
        case 4:
            if (const auto window = FindWindow<UIBuildingWindow>()) window->OnClickUpgrade();
            ReportChapter();
            CloseWindow("UIBuildingWindow");
            break;
        case 14:
            if (m_cTutorialInfo) m_cTutorialInfo->SetLastTutorialChapterID(m_nTutorialChapterID);
            ShowButtons(true, {kAll});
            if (m_cUIFieldRoot) m_cUIFieldRoot->SetRedDotEndTuto();
            break;
        default:
            break;
    }
    PlayOn(0);
}

}  // namespace Game
