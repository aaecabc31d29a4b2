#include "features/quests/tutorial/ui_tutorial_base.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "features/fish/creation/stone_hud_part.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/models/building_model.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/tutorial_system.h"
#include "features/quests/tables/tutorial_tables.h"
#include "features/quests/tutorial/ui_tutorial_window.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/hud/hud_system.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "framework/core/framework.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "platform/text/strings.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

constexpr const char* kNone = "None";
constexpr const char* kDelayAnimTrigger = "DelayAnimTrigger";
constexpr const char* kKeepTheSpokenOfInSight = "KeepTheSpokenOfInSight";
constexpr const char* kShowWhenATapCounts = "ShowWhenATapCounts";
constexpr const char* kPointingAtARoundSign = "PointingAtARoundSign";
// How far inside a round sign's edge the fingertip rests, as a share of the sign's radius.
constexpr float kFingertipInsideARoundSign = 0.12f;
// How strongly the hand and the frame are drawn while a tap on what they point at would only complete the text.
constexpr float kPointerWhileTyping = 0.35f;
// How much more the first object that a step speaks of counts than each of the others, when a box must hide one.
constexpr int kFirstSpokenOf = 100;
constexpr int kCoralGroupStoneTalkStep = 7;

// A text being typed keeps the room of its whole text, so that its box has its final size from the first letter
// and does not grow line by line. A label that has not been laid out yet takes its room at the next letter.
void ReserveRoom(const Handle<Text>& label, const std::string& text) {
    if (!label) return;
    const auto rect = RectTransform::Of(label->GetNode());
    const float width = rect->LastInnerRect().width;
    float height = 0;
    if (label->GetNode()->IsActiveInHierarchy() && width > 0) {
        const std::string shown = label->GetText();
        label->SetText(text);
        height = label->ContentHeight(width);
        label->SetText(shown);
    }
    if (rect->GetPlacement().minSize.y != height) rect->Edit().minSize.y = height;
}

const char* AnchorName(int anchor) {
    static constexpr const char* kNames[] = {"None",          "Top_Left",      "Top_Center",   "Top_Right",
                                             "Middle_Left",   "Middle_Center", "Middle_Right", "Bottom_Left",
                                             "Bottom_Center", "Bottom_Right"};
    return anchor >= 0 && anchor < 10 ? kNames[anchor] : kNames[0];
}

int At(const std::vector<int>& values, size_t index) {
    return index < values.size() ? values[index] : 0;
}

Vector3 Place(const std::vector<int>& values) {
    return {static_cast<float>(At(values, 0)), static_cast<float>(At(values, 1)), 0};
}

Vector2 Size(const std::vector<int>& values) {
    return {static_cast<float>(At(values, 0)), static_cast<float>(At(values, 1))};
}

// Puts an indicator under an anchor of the window at a position.
void Hang(const Handle<Node>& node, const Handle<Node>& anchor, const Vector3& position) {
    if (!node || !anchor) return;
    node->SetParent(anchor, false);
    RectTransform::Of(node)->SetAnchoredPosition(Vector2(position));
}

Rect Union(const std::optional<Rect>& a, const Rect& b) {
    return a ? Rect::FromCorners(glm::min(a->Min(), b.Min()), glm::max(a->Max(), b.Max())) : b;
}

// Where a field object is seen on the screen: its models' boxes, turned as the models are, and the widgets that float
// over it. Nothing when none of it is on the screen.
std::optional<Rect> SeenOnScreen(const Handle<ActorEntity>& actor) {
    const auto camera = Camera::Main();
    if (!actor || !camera) return std::nullopt;
    std::optional<Rect> seen;
    for (const auto& renderer : actor->GetNode()->GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const Bounds box = renderer->mesh->LocalBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 local = box.Min() + box.size * Vector3(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
            const Vector3 point = camera->WorldToScreenPoint(renderer->GetNode()->TransformPoint(local));
            if (point.z > 0) seen = Union(seen, Rect{point.x, point.y, 0, 0});
        }
    }
    if (const auto hudPart = actor->HudPart()) {
        for (const auto& widget : {hudPart->hud, hudPart->sechud}) {
            if (!widget) continue;
            for (const Handle<Node>& layer :
                 {widget->NonButton_Layer, widget->ActiveTextU ? widget->ActiveTextU->GetNode() : Handle<Node>()}) {
                if (layer && layer->IsActiveInHierarchy()) seen = Union(seen, Canvas::ScreenBounds(layer));
            }
        }
    }
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (!seen || !seen->Overlaps(screen)) return std::nullopt;
    return seen;
}

// Where the text box's backgrounds are drawn, or nothing while neither shows.
std::optional<Rect> TextBoxOnScreen(const Handle<UITutorialWindow>& window) {
    std::optional<Rect> shown;
    for (const auto& background : {window->m_goTextBg, window->m_goScenarioTextBg}) {
        if (background && background->IsActiveInHierarchy()) shown = Union(shown, Canvas::ScreenBounds(background));
    }
    return shown;
}

// The counters of the main screen hang from the top of the screen, over the field and under the lesson's window: a box
// that would cover one stands below it, and below the next one that it meets there.
Rect BelowTheCounters(Rect box) {
    constexpr float kMargin = 8;
    const std::vector<Rect> counters = UIUserDataWindow::MainScreensCountersOnScreen();
    for (size_t step = 0; step < counters.size(); ++step) {
        const auto covered = std::ranges::find_if(counters, [&](const Rect& counter) {
            return Rect{counter.x - kMargin, counter.y - kMargin, counter.width + 2 * kMargin,
                        counter.height + 2 * kMargin}
                .Overlaps(box);
        });
        if (covered == counters.end()) break;
        box.y = std::min(box.y, covered->y - kMargin - box.height - 1);
    }
    return box;
}

// A window can fill the screen from top to foot, so that the box stands over it wherever it stands. It then leaves in
// sight the parts of the window that its text speaks of: where it would cover one, it goes up or down to the nearest
// place that covers none, on the screen and below the counters; where there is none, it stays.
Rect ClearOfTheWindowsParts(const Rect& box, const std::vector<Handle<Node>>& parts) {
    constexpr float kMargin = 8;
    std::vector<Rect> spoken;
    for (const auto& part : parts) {
        if (part && part->IsActiveInHierarchy()) spoken.push_back(Canvas::ScreenBounds(part));
    }
    const auto isClear = [&](const Rect& at) {
        return std::ranges::none_of(spoken, [&](const Rect& part) {
            return Rect{part.x - kMargin, part.y - kMargin, part.width + 2 * kMargin, part.height + 2 * kMargin}
                .Overlaps(at);
        });
    };
    if (isClear(box)) return box;
    const float height = static_cast<float>(Screen::Height());
    std::optional<Rect> nearest;
    for (const Rect& part : spoken) {
        for (const float y : {part.Max().y + kMargin + 1, part.y - kMargin - box.height - 1}) {
            const Rect at{box.x, y, box.width, box.height};
            const bool fits = at.y >= kMargin && at.Max().y <= height - kMargin && BelowTheCounters(at).y == at.y;
            if (fits && isClear(at) && (!nearest || std::abs(y - box.y) < std::abs(nearest->y - box.y))) nearest = at;
        }
    }
    return nearest.value_or(box);
}

// Draws the hand and the highlight frames of the window at that strength.
void DrawPointerAt(const Handle<UITutorialWindow>& window, float alpha) {
    if (!window) return;
    for (const auto& node : {window->m_goHand, window->m_rtEffectSquare, window->m_rtEffectCircle}) {
        if (!node) continue;
        auto group = node->GetComponent<CanvasGroup>();
        if (!group) group = node->AddComponent<CanvasGroup>();
        group->SetAlpha(alpha);
    }
}

Handle<ActorEntity> StoneEntityOnField() {
    const auto entities = FieldEntities();
    return entities ? entities->FindEntityByType(eEntityType::Stone).As<ActorEntity>() : nullptr;
}

// Moves a node by so much on the screen, in the units of the node it hangs from.
void MoveOnScreen(const Handle<Node>& node, Vector2 by) {
    if (!node || !node->Parent() || glm::length(by) <= 0.5f) return;
    const auto rect = RectTransform::Of(node);
    const Vector2 at = Canvas::LocalToScreen(node->Parent(), rect->AnchoredPosition());
    rect->SetAnchoredPosition(Canvas::ScreenToLocal(node->Parent(), at + by));
}

}  // namespace

Handle<Node> UITutorial_Base::CentreOrTop(const Handle<ActorEntity>& actor) {
    if (!actor) return nullptr;
    if (const auto centre = actor->AttachPoint(ePosition::Center)) return centre;
    if (const auto top = actor->AttachPoint(ePosition::Top)) return top;
    return actor->GetNode();
}

Handle<ActorEntity> UITutorial_Base::FirstBuildingOfType(int typeID) {
    const auto entities = FieldEntities();
    if (!entities) return nullptr;
    for (const auto& actor : entities->EntitiesOf<ActorEntity>(eEntityType::Building)) {
        const auto model = actor->GetModel<BuildingModel>();
        if (model && model->BuildingData() && model->BuildingData()->typeID == typeID) return actor;
    }
    return nullptr;
}

NEROVA_DESCRIBE(UITutorial_Base,
                FIELDS(m_eTutorialChapterType, m_eTutorialContinueType, m_eTutorialTriggerType, m_fTypeWriterSpeed),
                METHODS(OnClickNext));
NEROVA_COMPONENT(UITutorial_Base);

void UITutorial_Base::_OnAwake() {
    m_cUserInfo = UserDB();
    m_cTutorialSystem = TutorialSystem::Get();
    m_cUIEventInteractiveSystem = UIBus();
    m_cTutorialInfo = m_cUserInfo ? m_cUserInfo->m_cTutorialDataModel : nullptr;
    m_cUIFieldRoot = UIFieldRootPageWindow::GetInstance();
    m_cHudSystem = Framework::GetGameSystem<HudSystem>();
    const auto chapters = Framework::RequireTable<TutorialChapter_Table>();
    if (const auto row = chapters->GetDataTutoByContinueType(eTutoContinueType::TutoNature)) {
        m_nCoralGroupTutoChapterID = row->ID;
    }
    if (const auto row = chapters->GetDataTutoByContinueType(eTutoContinueType::TutoFishCreate)) {
        m_nFishSummonStartTutoChapterID = row->ID;
    }
}

void UITutorial_Base::_OnStart() {
    _AddEventListener();
}

bool UITutorial_Base::Serves(eTutoChapterType chapter, eTutoContinueType scenario, eTutoTriggerType trigger) const {
    return m_eTutorialChapterType == chapter && m_eTutorialContinueType == scenario &&
           m_eTutorialTriggerType == trigger;
}

void UITutorial_Base::Open(const Handle<UITutorialWindow>& window, int nTutorialChapterID, int nTutorialID) {
    GetNode()->SetActive(true);
    m_cUITutorialWindow = window;
    m_nTutorialChapterID = nTutorialChapterID;
    m_nTutorialID = nTutorialID;
    const auto row = MessageRow();
    m_nTutorialMsgLength = row ? static_cast<int>(row->Tutorial_Type.size()) : 0;
    ShowTutorial();
}

Ref<TutorialMessage_Data> UITutorial_Base::MessageRow() const {
    const auto messages = Framework::RequireTable<TutorialMessage_Table>();
    return messages->GetData(m_nTutorialID);
}

bool UITutorial_Base::IsLastMessage() const {
    const auto chapters = Framework::RequireTable<TutorialChapter_Table>();
    return chapters->GetLastTutoMessageID(m_nTutorialChapterID) == m_nTutorialID;
}

int UITutorial_Base::CurrentStep() const {
    const auto row = MessageRow();
    const int count = row ? static_cast<int>(row->Tutorial_Type.size()) : 0;
    return std::max(0, count - m_nTutorialMsgLength);
}

std::string UITutorial_Base::StepText(const Ref<TutorialMessage_Data>& row, int index) const {
    return row && index >= 0 && index < static_cast<int>(row->Tutorial_Local.size()) ? row->Tutorial_Local[index]
                                                                                     : std::string();
}

std::string UITutorial_Base::StepLayout(const Ref<TutorialMessage_Data>& row, int index) const {
    return row && index >= 0 && index < static_cast<int>(row->Tutorial_Type.size()) ? row->Tutorial_Type[index]
                                                                                    : std::string();
}

void UITutorial_Base::ShowTutorial() {
    const auto window = m_cUITutorialWindow;
    if (!window) return;
    if (window->m_goDim) window->m_goDim->SetActive(true);

    for (size_t i = 0; i < window->m_arrFingerType.size(); ++i) {
        if (window->m_arrFingerType[i]) window->m_arrFingerType[i]->SetActive(i == 0);
    }
    Finger("Touch");

    // The stone speaks from the coral group's seventh step on.
    if (const auto stone = StoneEntityOnField()) {
        const auto part = stone->HudPart().As<StoneHudPart>();
        const auto message = part ? part->GetMessageHudPGUI() : nullptr;
        if (message) {
            const bool talks =
                m_nCoralGroupTutoChapterID < m_nTutorialChapterID ||
                (m_nCoralGroupTutoChapterID == m_nTutorialChapterID && GetTutorialIdx() == kCoralGroupStoneTalkStep);
            const auto bubble = message->messageObject;
            if (const auto animator = bubble ? bubble->GetComponentInChildren<Animator>(true) : nullptr) {
                animator->SetEnabled(talks);
            }
            if (message->message_TextU) message->message_TextU->GetNode()->SetActive(talks);
            // A bubble already up would stay on without its words.
            if (!talks && bubble) bubble->SetActive(false);
        }
    }

    const auto row = MessageRow();
    if (!row) return;
    ShowStep(row);
}

void UITutorial_Base::StartTyping(const std::string& key) {
    StopRoutine(m_coTextTyping);
    m_coTextTyping = nullptr;
    // A stopped routine never ends its typing, so its flag goes with it. Left set under a step that types nothing, the
    // next tap would only complete a text that is not there and use up the step, also on a cut scene that takes no tap.
    m_isTextTyping = false;
    if (key == kNone) return;
    m_coTextTyping = StartRoutine(TypeWriterEffect(LocalString::Get(key)));
}

Routine UITutorial_Base::TypeWriterEffect(std::string text) {
    const auto window = m_cUITutorialWindow;
    m_isTextTyping = true;
    const std::vector<Handle<Text>> labels = {window->m_txtDesc, window->m_txtScenarioDesc, window->m_txtDialogDesc};
    for (const auto& label : labels) {
        if (label) label->SetText("");
        ReserveRoom(label, text);
    }
    const std::u32string letters = Platform::Strings::ToUtf32(text);
    std::u32string typed;
    size_t index = 0;
    while (true) {
        if (!window->m_txtDesc || window->m_txtDesc->GetText() == text || index >= letters.size()) {
            for (const auto& label : labels) {
                if (label) label->SetText(text);
            }
            m_isTextTyping = false;
            m_coTextTyping = nullptr;
            --m_nTutorialMsgLength;
            co_return;
        }
        typed.push_back(letters[index++]);
        const std::string shown = Platform::Strings::ToUtf8(typed);
        for (const auto& label : labels) {
            ReserveRoom(label, text);
            if (label) label->SetText(shown);
        }
        co_await Seconds(m_fTypeWriterSpeed);
    }
}

void UITutorial_Base::StopTextTyping() {
    StopRoutine(m_coTextTyping);
    const auto row = MessageRow();
    const std::string key = StepText(row, CurrentStep());
    if (m_cUITutorialWindow && !key.empty() && key != kNone) {
        const std::string text = LocalString::Get(key);
        for (const auto& label : {m_cUITutorialWindow->m_txtDesc, m_cUITutorialWindow->m_txtScenarioDesc,
                                  m_cUITutorialWindow->m_txtDialogDesc}) {
            if (label) label->SetText(text);
        }
    }
    m_isTextTyping = false;
    m_coTextTyping = nullptr;
    --m_nTutorialMsgLength;
}

Routine UITutorial_Base::DelayAnimTrigger(Handle<Animator> animator, std::string trigger) {
    co_await EndOfFrame();
    if (animator) animator->SetTrigger(trigger);
}

Routine UITutorial_Base::FollowTarget(Handle<Node> target, Handle<Node> follower) {
    while (follower && follower->IsActiveInHierarchy()) {
        co_await NextFrame();
        if (!target || !follower) co_return;
        follower->SetPosition(target->Position());
    }
}

void UITutorial_Base::SetIndicatorPos(const Ref<TutorialMessage_Data>& row) {
    const auto window = m_cUITutorialWindow;
    if (!window || !window->m_goOffsetRoot) return;
    const auto anchor = [&](auto type) { return window->m_goOffsetRoot->Find(AnchorName(static_cast<int>(type))); };
    Hang(window->m_goHand, anchor(row->Hand_Offset_Type), Place(row->HandPointer_XY));
    // The hand points up at its full size, unless a page turns or shrinks it for its step.
    if (window->m_goHand) {
        window->m_goHand->SetLocalEulerAngles(Vector3(0));
        window->m_goHand->SetLocalScale(Vector3(1));
    }
    Hang(window->m_goTextBoxArea, anchor(row->Offset_Type), Place(row->Ballon_XY));

    const std::vector<Handle<Node>> frames = {window->m_rtEffectSquare, window->m_rtEffectCircle};
    for (const auto& frame : frames) {
        if (frame) frame->SetActive(false);
    }
    Handle<Node> frame;
    if (row->Effect_Type == eTutoEffectType::Square) frame = window->m_rtEffectSquare;
    if (row->Effect_Type == eTutoEffectType::Circle) frame = window->m_rtEffectCircle;
    if (frame) {
        Hang(frame, anchor(row->Effect_Offset_Type), Place(row->Effect_XY));
        RectTransform::Of(frame)->SetSize(Size(row->Effect_Size));
        frame->SetActive(true);
    }

    if (window->m_goNextBtn) {
        if (StepLayout(row, CurrentStep()) == "Guide") {
            Hang(window->m_goNextBtn, anchor(row->Btn_Offset_Type), Place(row->Btn_XY));
            RectTransform::Of(window->m_goNextBtn)->SetSize(Size(row->Btn_Size));
            window->m_goNextBtn->SetActive(true);
        } else {
            window->m_goNextBtn->SetActive(false);
        }
    }
}

void UITutorial_Base::ShowTutorialCutScene() {
    m_isTouchable = false;
    const auto window = m_cUITutorialWindow;
    for (const auto& node : {window->m_goHand, window->m_goTextBoxArea, window->m_goCloseBtn, window->m_goNextBtn,
                             window->m_goTextBg, window->m_goScenarioTextBg, window->m_goDialog}) {
        if (node) node->SetActive(false);
    }
}

void UITutorial_Base::ShowTutorialScenario() {
    m_isTouchable = true;
    const auto window = m_cUITutorialWindow;
    for (const auto& node : {window->m_goHand, window->m_goNextBtn, window->m_goTextBg, window->m_goDialog}) {
        if (node) node->SetActive(false);
    }
    for (const auto& node : {window->m_goTextBoxArea, window->m_goCloseBtn, window->m_goScenarioTextBg}) {
        if (node) node->SetActive(true);
    }
    if (window->m_goTextBoxArea) {
        RectTransform::Of(window->m_goTextBoxArea)->SetAnchoredPosition(window->m_vt2ScenarioTextBoxPos);
    }
}

void UITutorial_Base::ShowTutorialDialogue(const Ref<TutorialMessage_Data>&) {
    m_isTouchable = true;
    const auto window = m_cUITutorialWindow;
    for (const auto& node : {window->m_goHand, window->m_goTextBoxArea, window->m_goNextBtn, window->m_goTextBg,
                             window->m_goScenarioTextBg}) {
        if (node) node->SetActive(false);
    }
    for (const auto& node : {window->m_goCloseBtn, window->m_goDialog}) {
        if (node) node->SetActive(true);
    }
    if (m_cUIFieldRoot) m_cUIFieldRoot->SetMainQuestBtnVisible(false);
}

void UITutorial_Base::ShowTutorialGuide(const Ref<TutorialMessage_Data>&) {
    m_isTouchable = true;
    const auto window = m_cUITutorialWindow;
    for (const auto& node : {window->m_goCloseBtn, window->m_goScenarioTextBg, window->m_goDialog}) {
        if (node) node->SetActive(false);
    }
    for (const auto& node : {window->m_goHand, window->m_goTextBoxArea, window->m_goNextBtn, window->m_goTextBg}) {
        if (node) node->SetActive(true);
    }
}

void UITutorial_Base::SetDefaultCustomCamera() {
    if (const auto camera = FieldCamera()) {
        camera->ChangeCameraState(CustomCamera::CameraState::Normal);
        camera->SetDefaultPos();
    }
}

void UITutorial_Base::SelectStone() {
    const auto stone = StoneEntityOnField();
    if (!stone || !m_cUIEventInteractiveSystem) return;
    m_cUIEventInteractiveSystem->Send_FollowCamEvent(
        CentreOrTop(stone), static_cast<int>(stone->uid()),
        static_cast<float>(GameConstant(eConstantType::Camera_Zoom_Building)), {}, false);
}

void UITutorial_Base::SelectCoralFactory(Action<> end) {
    const auto building = FirstBuildingOfType(DEFINE_CORAL_FACTORY_TABLE_ID);
    if (!building || !m_cUIEventInteractiveSystem) return;
    m_cUIEventInteractiveSystem->Send_FollowCamEvent(
        CentreOrTop(building), static_cast<int>(building->uid()),
        static_cast<float>(GameConstant(eConstantType::Camera_Zoom_Building)), end, false);
}

void UITutorial_Base::SelectCoralGroup(Action<> end) {
    const auto building = FirstBuildingOfType(DEFINE_CORAL_GROUP_TWO_TABLE_ID);
    if (!building || !m_cUIEventInteractiveSystem) return;
    m_cUIEventInteractiveSystem->Send_FollowCamEvent(
        CentreOrTop(building), static_cast<int>(building->uid()),
        static_cast<float>(GameConstant(eConstantType::Camera_Zoom_Building)), end, false);
}

int UITutorial_Base::GetEntityModelUID(int nTableID) const {
    const auto building = FirstBuildingOfType(nTableID);
    return building ? static_cast<int>(building->uid()) : 0;
}

Handle<ObjectEntity> UITutorial_Base::GetLandMarkEntity(int nTableID) const {
    const auto entities = FieldEntities();
    return entities ? entities->GetLandMarkEntity(nTableID) : nullptr;
}

void UITutorial_Base::ShowButtons(bool visible, const std::vector<int>& buttons) {
    if (!m_cUIFieldRoot) m_cUIFieldRoot = UIFieldRootPageWindow::GetInstance();
    if (!m_cUIFieldRoot) return;
    std::vector<Define_UI::eMainUIBtns> keys;
    for (const int button : buttons) keys.push_back(static_cast<Define_UI::eMainUIBtns>(button));
    m_cUIFieldRoot->SetMainUIBtnVisible(visible, keys);
}

void UITutorial_Base::HudsOn(bool on) {
    if (m_cUIEventInteractiveSystem) m_cUIEventInteractiveSystem->Send_HudActiveEvent(on);
}

void UITutorial_Base::QuietProductionHuds() {
    if (!m_cHudSystem) return;
    for (const int type :
         {DEFINE_CORAL_FACTORY_TABLE_ID, DEFINE_CORAL_GROUP_ONE_TABLE_ID, DEFINE_CORAL_GROUP_TWO_TABLE_ID}) {
        m_cHudSystem->SetHudOnOff(type, false);
    }
}

void UITutorial_Base::QuestWindowAway() {
    const auto window = FindWindow("UIQuestManageWindow");
    if (window && window->GetNode()->IsActiveInHierarchy()) window->Hide();
}

void UITutorial_Base::Timer(float seconds) {
    CancelDelayedCall("OnClickNext");
    CallLater(seconds, {this, [this] { OnClickNext(); }}, "OnClickNext");
}

void UITutorial_Base::Finger(const std::string& trigger) {
    const auto window = m_cUITutorialWindow;
    if (!window || window->m_arrFingerType.empty() || !window->m_arrFingerType[0]) return;
    StopRoutine(kDelayAnimTrigger);
    const auto animator = window->m_arrFingerType[0]->GetComponentInChildren<Animator>(true);
    StartRoutine(DelayAnimTrigger(animator, trigger), kDelayAnimTrigger);
}

void UITutorial_Base::CameraToFish(const Handle<FishEntity>& fish) {
    if (!fish || !m_cUIEventInteractiveSystem) return;
    const auto model = fish->GetModel<FishModel>();
    const auto row = model ? model->fishData() : nullptr;
    const eConstantType size = row ? row->GetSizeType() : eConstantType::Camera_Zoom_Fish_Normal;
    m_cUIEventInteractiveSystem->Send_FollowCamEvent(CentreOrTop(fish), static_cast<int>(fish->uid()),
                                                     static_cast<float>(GameConstant(size)), {}, false);
}

void UITutorial_Base::ReportChapter() {
    if (m_cUITutorialWindow) m_cUITutorialWindow->ReqTutorialUpdate(m_nTutorialChapterID);
}

void UITutorial_Base::ReportChapterAtEnd() {
    if (IsLastMessage()) ReportChapter();
}

void UITutorial_Base::ReportTrigger(eTutoTriggerType type) {
    if (m_cUITutorialWindow) m_cUITutorialWindow->ReqTutorialTriggerUpdate(type);
}

void UITutorial_Base::MarkTrigger(eTutoTriggerType type) {
    if (m_cTutorialInfo) m_cTutorialInfo->SetTriggerTuto(type, true);
}

void UITutorial_Base::PlayOn(int argument) {
    const auto system = m_cTutorialSystem ? m_cTutorialSystem : TutorialSystem::Get();
    if (system && system->Play(argument)) return;
    if (m_cUITutorialWindow) m_cUITutorialWindow->OnClickBtnClose();
}

void UITutorial_Base::HidePointer() {
    if (!m_cUITutorialWindow) return;
    if (m_cUITutorialWindow->m_goHand) m_cUITutorialWindow->m_goHand->SetActive(false);
    if (m_cUITutorialWindow->m_goTextBoxArea) m_cUITutorialWindow->m_goTextBoxArea->SetActive(false);
    HideFrames();
}

void UITutorial_Base::PointAtARoundSign(const Handle<Node>& root, const std::string& sign, float turn) {
    StopRoutine(kPointingAtARoundSign);
    if (root)
        StartRoutine(PointingAtARoundSign(root, sign, turn, GetTutorialIdx(), false, false), kPointingAtARoundSign);
}

void UITutorial_Base::PointAlongABarAt(const Handle<Node>& root, const std::string& sign, float turn) {
    StopRoutine(kPointingAtARoundSign);
    if (root) {
        StartRoutine(PointingAtARoundSign(root, sign, turn, GetTutorialIdx(), false, true), kPointingAtARoundSign);
    }
}

void UITutorial_Base::PointAtTheEndOf(const Handle<Node>& root, const std::string& button, float turn) {
    StopRoutine(kPointingAtARoundSign);
    if (root)
        StartRoutine(PointingAtARoundSign(root, button, turn, GetTutorialIdx(), true, false), kPointingAtARoundSign);
}

Routine UITutorial_Base::PointingAtARoundSign(Handle<Node> root, std::string sign, float turn, int step, bool atItsEnd,
                                              bool level) {
    const auto hand = m_cUITutorialWindow ? m_cUITutorialWindow->m_goHand : nullptr;
    const auto fingertip = hand ? hand->Find("One/Ring") : nullptr;
    if (!fingertip) co_return;
    hand->SetLocalEulerAngles(Vector3(0, 0, turn));
    while (root && hand->IsActiveInHierarchy() && GetTutorialIdx() == step) {
        const Handle<Node> found = root->FindDescendant(sign);
        if (found && found->IsActiveInHierarchy()) {
            const Rect bounds = Canvas::ScreenBounds(found);
            const Vector2 tip = Canvas::ScreenBounds(fingertip).Center();
            // The hand lies on the side of the fingertip away from where it points.
            const Vector2 handward = glm::normalize(Canvas::ScreenBounds(hand).Center() - tip);
            const float inside = std::min(bounds.width, bounds.height) / 2 * kFingertipInsideARoundSign;
            const float edge = atItsEnd
                                   ? std::abs(handward.x) * bounds.width / 2 + std::abs(handward.y) * bounds.height / 2
                                   : std::min(bounds.width, bounds.height) / 2;
            const float reach = edge - inside;
            Vector2 by = bounds.Center() + handward * reach - tip;
            // Along a bar, the hand lies level with the sign, in the bar's middle; the fingertip moves with it and
            // stays on the sign.
            if (level) by.y += bounds.Center().y - (Canvas::ScreenBounds(hand).Center().y + by.y);
            MoveOnScreen(hand, by);
        }
        co_await NextFrame();
    }
}

void UITutorial_Base::HideFrames() {
    if (!m_cUITutorialWindow) return;
    // The frame goes with the hand: while the lesson waits for the game, a frame left on the control just used would
    // ask for a tap that nothing takes.
    for (const auto& node : {m_cUITutorialWindow->m_rtEffectSquare, m_cUITutorialWindow->m_rtEffectCircle}) {
        if (node) node->SetActive(false);
    }
}

Ref<NetFishData> UITutorial_Base::FirstFish() const {
    const auto house = UserHouse();
    return house && !house->user_FishDataList.empty() ? house->user_FishDataList.front() : nullptr;
}

Handle<FishEntity> UITutorial_Base::FirstFishEntity() const {
    const auto fish = FirstFish();
    const auto entities = FieldEntities();
    return fish && entities ? entities->FindFishEntity(fish->fishUID) : nullptr;
}

void UITutorial_Base::ShowStep(const Ref<TutorialMessage_Data>& row) {
    const int index = CurrentStep();
    const std::string key = StepText(row, index);
    if (!key.empty()) StartTyping(key);
    SetIndicatorPos(row);
    const std::string layout = StepLayout(row, index);
    if (layout == "CutScene") {
        ShowTutorialCutScene();
    } else if (layout == "Scenario") {
        ShowTutorialScenario();
    } else if (layout == "Guide") {
        ShowTutorialGuide(row);
    } else if (layout == "Dialogue") {
        ShowTutorialDialogue(row);
    }

    StopRoutine(kShowWhenATapCounts);
    DrawPointerAt(m_cUITutorialWindow, 1);
    if (layout == "Guide") StartRoutine(ShowWhenATapCounts(), kShowWhenATapCounts);

    StopRoutine(kKeepTheSpokenOfInSight);
    m_isTextBoxMirrored = false;
    const auto box = m_cUITutorialWindow ? m_cUITutorialWindow->m_goTextBoxArea : nullptr;
    if (box && box->IsActiveInHierarchy() && (!SpokenOfOnTheField().empty() || !SpokenOfInAWindow().empty())) {
        m_goTextBoxAnchor = box->Parent();
        m_vt2TextBoxPos = RectTransform::Of(box)->AnchoredPosition();
        PlaceTheTextBox();
        StartRoutine(KeepTheSpokenOfInSight(), kKeepTheSpokenOfInSight);
    }
}

// The first tap while the text is typed only completes it, so a tap on the control that the hand points at is lost
// until then. The hand and the frame say so: faint while the words come, full once the tap counts, which the tap that
// completes the text brings at once.
Routine UITutorial_Base::ShowWhenATapCounts() {
    while (m_isTextTyping) {
        DrawPointerAt(m_cUITutorialWindow, kPointerWhileTyping);
        co_await NextFrame();
    }
    DrawPointerAt(m_cUITutorialWindow, 1);
}

Routine UITutorial_Base::KeepTheSpokenOfInSight() {
    while (true) {
        co_await NextFrame();
        PlaceTheTextBox();
    }
}

// The message row fixes the side of the screen on which the text box stands, and that is where it goes. But while the
// camera follows a swimming fish, the objects that a step speaks of drift over the screen and may come to lie under
// the box, on either side at times. So when the other side hides less of them than the row's side, the box stands on
// the other side, as far from that edge as the row puts it from its own, and comes back only when that side hides
// more in turn, so that it does not jump to and fro as an object passes. Each step starts on the row's side.
// On either side the box stands below the counters at the top of the screen, which it would hide.
void UITutorial_Base::PlaceTheTextBox() {
    const auto window = m_cUITutorialWindow;
    const auto box = window ? window->m_goTextBoxArea : nullptr;
    if (!box || !box->IsActiveInHierarchy() || !m_goTextBoxAnchor || box->Parent() != m_goTextBoxAnchor) return;
    const std::optional<Rect> shown = TextBoxOnScreen(window);
    if (!shown) return;
    // How much a place of the box hides of what the step speaks of: the first object counts more than all the others,
    // so that where the box must hide one, it leaves the first in sight.
    std::vector<std::pair<Rect, int>> spoken;
    for (const auto& actor : SpokenOfOnTheField()) {
        if (const auto seen = SeenOnScreen(actor)) spoken.emplace_back(*seen, spoken.empty() ? kFirstSpokenOf : 1);
    }
    const auto hides = [&](const Rect& box) {
        int hidden = 0;
        for (const auto& [seen, weight] : spoken) {
            if (seen.Overlaps(box)) hidden += weight;
        }
        return hidden;
    };

    // The box keeps its shape wherever it is hung, so it stands on the row's side by as much as it was moved off it.
    const Vector2 hungAt = Canvas::LocalToScreen(box);
    const Vector2 rowsPoint = Canvas::LocalToScreen(m_goTextBoxAnchor, m_vt2TextBoxPos);
    const Rect atRowsPoint{shown->x + rowsPoint.x - hungAt.x, shown->y + rowsPoint.y - hungAt.y, shown->width,
                           shown->height};
    const Rect onRowsSide = BelowTheCounters(atRowsPoint);
    Rect mirrored = atRowsPoint;
    mirrored.y = static_cast<float>(Screen::Height()) - atRowsPoint.y - atRowsPoint.height;
    const Rect onOtherSide = BelowTheCounters(mirrored);

    const int hiddenOnRowsSide = hides(onRowsSide);
    const int hiddenOnOtherSide = hides(onOtherSide);
    if (!m_isTextBoxMirrored && hiddenOnOtherSide < hiddenOnRowsSide) m_isTextBoxMirrored = true;
    if (m_isTextBoxMirrored && hiddenOnRowsSide < hiddenOnOtherSide) m_isTextBoxMirrored = false;

    const Rect chosen = ClearOfTheWindowsParts(m_isTextBoxMirrored ? onOtherSide : onRowsSide, SpokenOfInAWindow());
    const Vector2 wanted = Canvas::ScreenToLocal(m_goTextBoxAnchor, rowsPoint + Vector2(0, chosen.y - atRowsPoint.y));
    const auto rect = RectTransform::Of(box);
    if (glm::distance(rect->AnchoredPosition(), wanted) > 0.5f) rect->SetAnchoredPosition(wanted);
}

}  // namespace Game
