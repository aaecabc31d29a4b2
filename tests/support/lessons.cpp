#include "tests/support/lessons.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "features/fish/creation/stone_hud_part.h"
#include "features/fish/entities/fish_bot_entity.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/entities/fish_hud_part.h"
#include "features/fish/school/school_child.h"
#include "features/production/models/building_model.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/tutorial_system.h"
#include "features/quests/tutorial/tutorial_popup_manager.h"
#include "features/quests/tutorial/ui_tutorial_base.h"
#include "features/quests/tutorial/ui_tutorial_window.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_view.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "tests/support/field_steps.h"
#include "tests/support/quest_steps.h"
#include "tests/support/screen_search.h"

namespace Testing {
namespace {

constexpr const char* kNext = "UITutorialWindow/NextBtn";
constexpr const char* kText = "UITutorialWindow/ScenarioBg";
constexpr const char* kDialogue = "UITutorialWindow/Dialog";
constexpr const char* kLevelUp = "UILevelupPopup/Confirm";
constexpr const char* kGuideText = "UITutorialWindow/GuideBg";
constexpr const char* kSquare = "UITutorialWindow/Square";
constexpr const char* kCircle = "UITutorialWindow/Circle";
// The ring at the tip of the hand's finger.
constexpr const char* kFingertip = "UITutorialWindow/Hand/Ring";

using Game::ActorEntity;
using Platform::Canvas;
using Platform::Rect;

constexpr int kCoralGroupToWake = 3002;
// How much of a button's words the hand that points at it may hide: the tip of a letter.
constexpr float kMostOfTheWordsUnderTheHand = 0.1f;
constexpr int kTheLessonsFishBot = 7002;

Rect BoundsOf(Player& player, const std::string& path) {
    player.WaitFor(path);
    return Canvas::ScreenBounds(player.Find(path));
}

// Where a field object stands on the screen, as a person sees it: its middle, and a finger's width around it.
Rect FieldObjectBounds(const Handle<ActorEntity>& actor) {
    constexpr float kFinger = 40;
    if (!actor) throw std::runtime_error("the field object that the lesson names is not on the field");
    const Handle<Node> centre = actor->AttachPoint(Game::ePosition::Center);
    const Platform::Vector3 world = (centre ? centre : actor->GetNode())->Position();
    const Vector2 point(Platform::Camera::Main()->WorldToScreenPoint(world));
    return {point.x - kFinger, point.y - kFinger, 2 * kFinger, 2 * kFinger};
}

Handle<ActorEntity> Stone() {
    return Game::FieldEntities()->FindEntityByType(Game::eEntityType::Stone).As<ActorEntity>();
}

// The first fish of the player's list that swims on the field.
Handle<ActorEntity> FirstFish() {
    for (const auto& fish : Game::UserHouse()->user_FishDataList) {
        if (const auto entity = Game::FieldEntities()->FindFishEntity(fish->fishUID)) return entity;
    }
    return nullptr;
}

// Where a step's text names what floats over a field object, the hand's finger rests on it, and there a tap counts.
void ExpectTheHandOn(Player& player, const Rect& icon, const std::string& step) {
    const Vector2 fingertip = BoundsOf(player, kFingertip).Center();
    EXPECT_TRUE(icon.Contains(fingertip)) << "the hand points beside the icon that the text names at " << step;
    EXPECT_TRUE(BoundsOf(player, kNext).Contains(fingertip)) << "the hand points beside the Next area at " << step;
}

// The icon over the fish that a step names stands above it, so that the fish is seen where it swims, and the icon is
// seen too, whole inside the ring, and lies in the lesson's Next area, where a tap on it counts.
void ExpectTheFishBesideItsIcon(Player& player, const std::string& step) {
    const Handle<ActorEntity> fish = FirstFish();
    const auto hud = fish ? fish->HudPart().As<Game::FishHudPart>() : nullptr;
    const auto widget = hud ? hud->GetHudPGUI() : nullptr;
    if (!widget || !widget->IconLayer || !widget->IconLayer->IsActiveInHierarchy()) return;
    const Rect icon = Canvas::ScreenBounds(widget->IconLayer);
    EXPECT_FALSE(icon.Overlaps(BodyOnScreen(fish))) << "the fish's icon covers the fish at " << step;
    EXPECT_TRUE(BoundsOf(player, kNext).Contains(icon.Center()))
        << "the fish's icon lies beside the Next area at " << step;
    const Rect ring = BoundsOf(player, kCircle);
    EXPECT_LE(glm::distance(ring.Center(), icon.Center()) + icon.width / 2, ring.width / 2)
        << "the fish's icon reaches out of the ring at " << step;
    // Where the text names the icon, the ring rings the icon.
    if (LessonMessage() == 1002) {
        EXPECT_LE(glm::distance(ring.Center(), icon.Center()), icon.width * 0.75f)
            << "the ring sits off the icon at " << step;
        EXPECT_LE(ring.width, 2.5f * icon.width) << "the ring is far wider than the icon at " << step;
    }
    if (player.IsShown(kGuideText)) {
        EXPECT_FALSE(Canvas::ScreenBounds(player.Find(kGuideText)).Overlaps(icon))
            << "the text covers the fish's icon at " << step;
    }
    // The AO lesson's text names the icon itself.
    if (LessonMessage() == 1002) ExpectTheHandOn(player, icon, step);
}

bool TheCameraFollowsAFish() {
    const auto camera = Game::FieldCamera();
    return camera && camera->FollowTarget() && camera->FollowTarget()->GetComponentInParent<Game::FishEntity>(true);
}

// Where a control stands once it shows; a control of a window also has its path, a field object has none.
struct NamedControl {
    std::function<Rect(Player&)> bounds;
    std::string path;
    Handle<ActorEntity> (*onTheField)() = nullptr;
};

NamedControl Control(const std::string& path) {
    return {[path](Player& player) { return BoundsOf(player, path); }, path};
}

NamedControl OnTheField(Handle<ActorEntity> (*find)()) {
    return {[find](Player&) { return FieldObjectBounds(find()); }, {}, find};
}

// The icon that floats over the first fish, which a person taps where the text names it.
NamedControl OverTheFirstFish() {
    return {[](Player&) {
                const Handle<ActorEntity> fish = FirstFish();
                const auto hud = fish ? fish->HudPart().As<Game::FishHudPart>() : nullptr;
                const auto widget = hud ? hud->GetHudPGUI() : nullptr;
                if (!widget || !widget->IconLayer || !widget->IconLayer->IsActiveInHierarchy()) {
                    throw std::runtime_error("the first fish shows no icon");
                }
                return Canvas::ScreenBounds(widget->IconLayer);
            },
            {},
            FirstFish};
}

// What the text of a step names, by message: a person taps it where it stands, and the lesson's Next area over it
// takes the tap, while a tap on the dim beside it is lost.
const std::map<int, NamedControl>& NamedControls() {
    static const std::map<int, NamedControl> kNamed = {
        {103, OnTheField(Stone)},
        {106, OnTheField(Stone)},
        {506, Control(kMainQuestButton)},
        {507, Control("UIQuestManageWindow/Claim")},
        {508, Control("UIItemresultWindow/Next")},
        {605, OnTheField(Stone)},
        {606, Control("UIStoneHudWindow/Slot_Fish")},
        {608, Control("UIRecipeSelectWindow/Cards/RecipeCard/Body")},
        {610, Control("UIRecipeWindow/InputAll")},
        {611, Control("UIRecipeWindow/Confirm")},
        {703, OnTheField(Stone)},
        {705, Control("UIWatchModeWindow/Close")},
        {803, OnTheField(FirstFish)},
        {902, OnTheField(FirstFish)},
        {903, OnTheField(FirstFish)},
        {1002, OverTheFirstFish()},
        {1103, OnTheField(TheCoralGroupToWake)},
        {1104, Control("UIBuildingWindow/Upgrade")},
        {1205, Control("UIBuildingWindow/Upgrade")},
        {1210, Control("UIBuildingWindow/Close")},
        {1305, Control("UIAreaExpandWindow/Close")},
        {1404, Control("UIFieldRootPageWindow/Btn_Expedition")},
        {1411, Control("UIExpeditionHudWindow/Send")},
        {1414, Control("UIExpeditionHudWindow/Cell")},
        {1417, Control("UIExpeditionSystemWindow/SendButton")},
        {1502, Control("UIFieldRootPageWindow/Btn_Shop")},
        {1503, Control("UICashShopWindow/Tap_ETC")},
        {1510, Control("UIFieldRootPageWindow/Btn_EtcObj")},
        {1514, Control("UIETCManageInfoWindow/Upgrade")},
        {1515, Control("UIETCManageInfoWindow/Place")},
        {1516, Control("UIStoneHudWindow/CloseButton")},
        {1606, Control("UIItemresultWindow/Next")},
        {1702, Control("UIFieldRootPageWindow/Btn_Shop")},
        {1706, Control("UIObjectShopWindow/Tap_ObjToy")},
    };
    return kNamed;
}

// What a speech or a text speaks of, by message, where that is a part of a window: it stays in sight beside them.
const std::map<int, std::vector<std::string>>& SpokenOf() {
    static const std::map<int, std::vector<std::string>> kSpokenOf = {
        // The AO just earned, and the tasks that earn more: the next quest, its reward and its Claim.
        {509,
         {"UIQuestManageWindow/QuestTitle", "UIQuestManageWindow/QuestDesc", "UIQuestManageWindow/Reward0",
          "UIQuestManageWindow/Claim"}},
        {608, {"UIRecipeSelectWindow/FilterTitle", "UIRecipeSelectWindow/FilterCount"}},
        {609, {"UIRecipeWindow/RecipeName", "UIRecipeWindow/Materials"}},
    };
    return kSpokenOf;
}

// What a speech or a text speaks of, by message, where that is a field object: the text leaves its body in sight.
const std::map<int, Handle<ActorEntity> (*)()>& SpokenOfOnTheField() {
    static const std::map<int, Handle<ActorEntity> (*)()> kSpokenOf = {
        {606, Stone},
        {1102, TheCoralGroupToWake},
    };
    return kSpokenOf;
}

// How much of `part` lies inside `whole`, as a share of `part`.
float ShareInside(const Rect& part, const Rect& whole) {
    const Vector2 low = glm::max(part.Min(), whole.Min());
    const Vector2 high = glm::min(part.Max(), whole.Max());
    if (high.x <= low.x || high.y <= low.y || part.width <= 0 || part.height <= 0) return 0;
    return (high.x - low.x) * (high.y - low.y) / (part.width * part.height);
}

// How much of a field object is seen inside a rectangle of the screen: the share of its models' points seen there. The
// box around a fish seen from the side is half water, so it would count the water too.
float ShareOfTheModelInside(const Handle<ActorEntity>& actor, const Rect& rect) {
    size_t points = 0;
    size_t inside = 0;
    for (const auto& renderer : actor->GetNode()->GetComponentsInChildren<Platform::MeshRenderer>()) {
        if (!renderer->mesh || !renderer->IsActiveAndEnabled()) continue;
        for (const Platform::MeshVertex& vertex : renderer->mesh->GetGeometry().vertices) {
            const Vector2 point(
                Platform::Camera::Main()->WorldToScreenPoint(renderer->GetNode()->TransformPoint(vertex.position)));
            ++points;
            if (rect.Contains(point)) ++inside;
        }
    }
    return points ? static_cast<float>(inside) / static_cast<float>(points) : 0;
}

void ExpectWhatItSpeaksOfBeside(Player& player, const Rect& text, const std::string& step) {
    if (const auto spoken = SpokenOfOnTheField().find(LessonMessage()); spoken != SpokenOfOnTheField().end()) {
        const Handle<ActorEntity> actor = spoken->second();
        const Rect body = actor ? BodyOnScreen(actor) : Rect{};
        const Rect screen{0, 0, static_cast<float>(Platform::Screen::Width()),
                          static_cast<float>(Platform::Screen::Height())};
        if (actor && body.Overlaps(screen)) {
            EXPECT_LT(ShareInside(body, text), 0.1f)
                << "the lesson's text covers the field object it names at " << step;
        }
    }
    if (const auto spoken = SpokenOf().find(LessonMessage()); spoken != SpokenOf().end()) {
        for (const std::string& path : spoken->second) {
            EXPECT_FALSE(BoundsOf(player, path).Overlaps(text))
                << "the lesson's text covers " << path << " at " << step;
        }
    }
}

// A speech stands wholly on the screen and leaves the titles of the framed windows beneath it in sight, the close
// buttons of the windows, what it speaks of, and the control that the next step waits for where that is shown already.
void ExpectTheSpeechInSight(Player& player) {
    if (!player.IsShown(kText)) return;
    const Rect speech = Canvas::ScreenBounds(player.Find(kText));
    const Rect screen{0, 0, static_cast<float>(Platform::Screen::Width()),
                      static_cast<float>(Platform::Screen::Height())};
    const std::string step = "message " + std::to_string(LessonMessage());
    EXPECT_TRUE(screen.Contains(speech.Min()) && screen.Contains(speech.Max() - Vector2(1)))
        << "the speech leaves the screen at " << step;
    for (const auto& counter : player.Find("UIUserDataWindow/UIRoot")->ChildList()) {
        if (counter->IsActiveInHierarchy() && Canvas::ScreenBounds(counter.get()).Overlaps(speech)) {
            ADD_FAILURE() << "the speech covers the counter " << counter->Name() << " at " << step;
        }
    }
    for (const Handle<Node>& title : FindNodes("UIRoot/Panel/Title")) {
        if (title->IsActiveInHierarchy() && title->Parent()->Parent()->Name() == "UIRoot") {
            EXPECT_FALSE(Canvas::ScreenBounds(title).Overlaps(speech))
                << "the speech covers the title \"" << title->GetComponent<Platform::Text>()->PlainText() << "\" at "
                << step;
        }
    }
    for (const Handle<Node>& close : FindNodes("Close")) {
        if (close->IsActiveInHierarchy() && !close->IsChildOf(player.Find("UITutorialWindow"))) {
            EXPECT_FALSE(Canvas::ScreenBounds(close).Overlaps(speech))
                << "the speech covers " << close->Path() << " at " << step;
        }
    }
    // The coral group lesson speaks first of the coral groups on the field, whose calls to life stay in sight: the
    // speech leaves them clear, and their words stand whole on the screen, clear of the counters at its top.
    if (LessonMessage() == 1101 || LessonMessage() == 1102) {
        std::vector<Rect> counters;
        for (const auto& counter : player.Find("UIUserDataWindow/UIRoot")->ChildList()) {
            if (counter->IsActiveInHierarchy()) counters.push_back(Canvas::ScreenBounds(counter.get()));
        }
        for (const Handle<Node>& call : FindNodes("ActivatePoint")) {
            const Rect bounds = Canvas::ScreenBounds(call);
            if (!call->IsActiveInHierarchy() || !bounds.Overlaps(screen)) continue;
            EXPECT_FALSE(bounds.Overlaps(speech)) << "the speech covers a coral group's call at " << step;
            const Handle<Node> words = call->Find("ActiveText");
            if (!words || !words->IsActiveInHierarchy()) continue;
            const Rect said = Canvas::ScreenBounds(words);
            EXPECT_TRUE(screen.Contains(said.Min()) && screen.Contains(said.Max() - Vector2(1)))
                << "a coral group's call runs off the screen at " << step << ", at " << said.x << "," << said.y << " "
                << said.width << " x " << said.height;
            for (const Rect& counter : counters) {
                EXPECT_FALSE(counter.Overlaps(said)) << "a coral group's call lies under a counter at " << step;
            }
        }
    }
    ExpectWhatItSpeaksOfBeside(player, speech, step);
    const auto next = NamedControls().find(LessonMessage() + 1);
    if (next != NamedControls().end() && !next->second.path.empty() && player.IsShown(next->second.path)) {
        EXPECT_FALSE(Canvas::ScreenBounds(player.Find(next->second.path)).Overlaps(speech))
            << "the speech covers " << next->second.path << ", which the next step waits for, at " << step;
    }
}

// Whether the hand hides that point of the screen: the hand drawn behind its fingertip, below it as the hand points
// up or beside it as the hand points from a side, or the ring round the fingertip with what it rings.
bool UnderTheHand(Player& player, Vector2 point) {
    const Rect ring = BoundsOf(player, kFingertip);
    const Vector2 tip = ring.Center();
    const Rect drawn = Canvas::ScreenBounds(
        player.Find("UITutorialWindow/Hand/One")->GetComponentInChildren<Platform::Text>()->GetNode());
    const Vector2 pointing = tip - drawn.Center();
    bool behind = false;
    if (std::abs(pointing.y) >= std::abs(pointing.x)) {
        behind = pointing.y > 0 ? point.y <= tip.y : point.y >= tip.y;
    } else {
        behind = pointing.x < 0 ? point.x >= tip.x : point.x <= tip.x;
    }
    return (drawn.Contains(point) && behind) || glm::distance(point, tip) <= ring.width / 2;
}

// How much of a part of the screen the hand hides.
float ShareUnderTheHand(Player& player, const Rect& part) {
    constexpr int kAcross = 24;
    int hidden = 0;
    for (int row = 0; row < kAcross; ++row) {
        for (int column = 0; column < kAcross; ++column) {
            const Vector2 point =
                part.Min() + part.Size() * (Vector2(column, row) + 0.5f) / static_cast<float>(kAcross);
            if (UnderTheHand(player, point)) ++hidden;
        }
    }
    return static_cast<float>(hidden) / (kAcross * kAcross);
}

// Where the hand points at a button of a window that has words or a sign on it, its finger rests on the button, below
// or beside them, and the hand, which hangs below the fingertip, leaves them to be read.
void ExpectTheWordsOfTheControlInSight(Player& player, const NamedControl& named, const Rect& control,
                                       const std::string& step) {
    if (named.path.empty() || !player.IsShown("UITutorialWindow/Hand/One")) return;
    const Vector2 fingertip = BoundsOf(player, kFingertip).Center();
    for (const char* name : {"Label", "Sign"}) {
        const Handle<Node> words = player.Find(named.path)->FindDescendant(name);
        if (!words || !words->IsActiveInHierarchy()) continue;
        const Rect label = Canvas::ScreenBounds(words);
        // A round button's caption hangs below it, outside it, where the finger does not rest.
        if (control.Contains(label.Center())) {
            EXPECT_TRUE(control.Contains(fingertip)) << "the finger points beside the control at " << step;
        }
        EXPECT_LT(ShareUnderTheHand(player, label), kMostOfTheWordsUnderTheHand)
            << "the hand covers the words \"" << words->GetComponent<Platform::Text>()->PlainText() << "\" at " << step;
    }
}

// The steps whose hand points at a button of a framed window that leaves room for it: the hand and the ring at its
// fingertip lie inside the window's frame, not hanging over its edge onto what lies behind it.
const std::set<int> kHandInsideItsWindow = {508, 610, 611, 1104, 1205, 1411, 1417, 1606};

void ExpectTheHandInsideTheWindow(Player& player, const NamedControl& named, const std::string& step) {
    if (!kHandInsideItsWindow.contains(LessonMessage())) return;
    if (named.path.empty() || !player.IsShown("UITutorialWindow/Hand/One")) return;
    const std::string panel = named.path.substr(0, named.path.find('/')) + "/Panel";
    if (!player.IsShown(panel)) return;
    const Rect frame = BoundsOf(player, panel);
    const Rect hand = Canvas::ScreenBounds(
        player.Find("UITutorialWindow/Hand/One")->GetComponentInChildren<Platform::Text>()->GetNode());
    const Rect ring = BoundsOf(player, kFingertip);
    for (const Rect& part : {hand, ring}) {
        EXPECT_TRUE(frame.Contains(part.Min()) && frame.Contains(part.Max()))
            << "the hand reaches out of its window's frame at " << step << ": the hand from " << part.Min().x << ","
            << part.Min().y << " to " << part.Max().x << "," << part.Max().y << ", the frame from " << frame.Min().x
            << "," << frame.Min().y << " to " << frame.Max().x << "," << frame.Max().y;
    }
}

bool IsTyping() {
    const auto window = Game::TutorialPopupManager::Inst();
    const auto page = window && window->m_cUITutorialWindow ? window->m_cUITutorialWindow->CurrentPage() : nullptr;
    return page && page->IsTextTyping();
}

// A picture of each message, once its text has been typed out (the first tap on a text only completes it).
void PictureTheLesson(Player& player) {
    static int pictured = 0;
    if (IsTyping()) return;
    if (std::exchange(pictured, LessonMessage()) != LessonMessage()) {
        player.Screenshot("lesson_" + std::to_string(LessonMessage()));
    }
}

// Taps what the step's text names, if it names something, and says whether it did. The frame and the Next area lie
// over it, and the text lies beside it.
bool TapTheNamedControl(Player& player) {
    const auto named = NamedControls().find(LessonMessage());
    if (named == NamedControls().end() || !player.IsShown(kNext)) return false;
    // The frame and the Next area may wait for the camera to reach a field object.
    player.Wait(0.5s);
    const Rect control = named->second.bounds(player);
    const Vector2 centre = control.Center();
    const std::string step = "message " + std::to_string(LessonMessage()) + ", the control's middle at " +
                             std::to_string(static_cast<int>(centre.x)) + "," +
                             std::to_string(static_cast<int>(centre.y));
    EXPECT_TRUE(BoundsOf(player, kNext).Contains(centre)) << "the Next area lies beside the control at " << step;
    for (const char* frame : {kSquare, kCircle}) {
        if (player.IsShown(frame)) {
            const Rect ring = Canvas::ScreenBounds(player.Find(frame));
            EXPECT_TRUE(ring.Contains(centre)) << "the frame lies beside the control at " << step;
            // A square as large as the control of a window frames it whole, not a place a little off it.
            const Rect around{ring.x - 4, ring.y - 4, ring.width + 8, ring.height + 8};
            if (frame == kSquare && around.width >= control.width && around.height >= control.height) {
                EXPECT_TRUE(around.Contains(control.Min()) && around.Contains(control.Max()))
                    << "the frame stands off the control at " << step;
            }
        }
    }
    if (player.IsShown(kGuideText)) {
        const Rect text = Canvas::ScreenBounds(player.Find(kGuideText));
        EXPECT_FALSE(text.Overlaps(control)) << "the text covers the control at " << step;
        ExpectWhatItSpeaksOfBeside(player, text, step);
    }
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty()) << "at " << step;
    ExpectTheWordsOfTheControlInSight(player, named->second, control, step);
    ExpectTheHandInsideTheWindow(player, named->second, step);
    // A step that waits for a tap on a field object says so.
    if (named->second.onTheField && player.IsShown(kGuideText) && !IsTyping()) {
        const std::string said = testing::PrintToString(player.Texts(kGuideText));
        EXPECT_TRUE(said.find("Tap") != std::string::npos || said.find("Touch") != std::string::npos)
            << "the text does not ask for the tap that the step waits for at " << step << ": " << said;
    }
    if (named->second.onTheField == FirstFish) {
        ExpectTheFishBesideItsIcon(player, step);
        if (LessonMessage() != 1002) ExpectTheRingOnTheFish(player, step);
    }
    PictureTheLesson(player);
    player.TapAt(centre);
    return true;
}

bool HasReportedLesson(Player& player, Game::eTutoTriggerType lesson) {
    return player.server().Read(player.uid()).tutorial_triggers() & 1 << static_cast<int>(lesson);
}

int ReportedChapter(Player& player) {
    return player.server().Read(player.uid()).tutorial();
}

}  // namespace

Handle<ActorEntity> TheCoralGroupToWake() {
    for (const auto& actor : Game::FieldEntities()->EntitiesOf<ActorEntity>(Game::eEntityType::Building)) {
        const auto model = actor->GetModel<Game::BuildingModel>();
        if (model && model->BuildingData() && model->BuildingData()->typeID == kCoralGroupToWake) {
            return actor;
        }
    }
    return nullptr;
}

void SwimTheFishTo(Player& player, const Handle<Game::FishEntity>& fish, const Platform::Vector3& to) {
    fish->GetNode()->SetPosition(to);
    fish->schoolchild->SetCustomWaypoint(1, to, nullptr);
    player.Wait(1s);
}

Rect BodyOnScreen(const Handle<ActorEntity>& actor) {
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (const auto& renderer : actor->GetNode()->GetComponentsInChildren<Platform::MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const Platform::Bounds box = renderer->mesh->LocalBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Platform::Vector3 local =
                box.Min() + box.size * Platform::Vector3(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
            const Vector2 point(
                Platform::Camera::Main()->WorldToScreenPoint(renderer->GetNode()->TransformPoint(local)));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void ExpectTheRingOnTheFish(Player& player, const std::string& step) {
    const Handle<ActorEntity> fish = FirstFish();
    ASSERT_TRUE(fish) << "the first fish is not on the field at " << step;
    const Rect body = BodyOnScreen(fish);
    Rect seen = body;
    const auto hud = fish->HudPart().As<Game::FishHudPart>();
    const auto widget = hud ? hud->GetHudPGUI() : nullptr;
    if (widget && widget->IconLayer && widget->IconLayer->IsActiveInHierarchy()) {
        const Rect icon = Canvas::ScreenBounds(widget->IconLayer);
        seen = Rect::FromCorners(glm::min(seen.Min(), icon.Min()), glm::max(seen.Max(), icon.Max()));
    }
    const Vector2 middle = FieldObjectBounds(fish).Center();
    const Rect screen{0, 0, static_cast<float>(Platform::Screen::Width()),
                      static_cast<float>(Platform::Screen::Height())};
    const Rect ring = BoundsOf(player, kCircle);
    EXPECT_TRUE(ring.Contains(middle)) << "the ring lies beside the fish at " << step;
    EXPECT_LE(ring.width, 1.3f * glm::length(seen.Size())) << "the ring is far wider than the fish and its icon, "
                                                           << seen.width << " x " << seen.height << ", at " << step;
    EXPECT_TRUE(screen.Contains(ring.Center())) << "the ring leaves the screen at " << step;
    // The finger rests on the fish, nearer its middle than its edge, and the hand beside it leaves it in sight.
    const Vector2 fingertip = BoundsOf(player, kFingertip).Center();
    EXPECT_LE(glm::distance(fingertip, middle), 0.4f * glm::length(body.Size()))
        << "the finger points beside the fish, at " << fingertip.x << "," << fingertip.y << ", at " << step;
    // The hand hangs from the fingertip, under it, and covers a little of the fish that the finger touches: it leaves
    // at least two thirds of it in sight.
    Rect hand = BoundsOf(player, "UITutorialWindow/Hand/One");
    hand.height = std::max(0.0f, fingertip.y - hand.y);
    EXPECT_LT(ShareOfTheModelInside(fish, hand), 1.0f / 3) << "the hand hides the fish at " << step;
}

int LessonMessage() {
    return Game::UserDB()->m_cTutorialDataModel->m_nLastTutorialID;
}

bool IsLessonShown() {
    return Game::TutorialPopupManager::IsShown();
}

Vector2 ScreenCentre() {
    return {static_cast<float>(Platform::Screen::Width()) / 2, static_cast<float>(Platform::Screen::Height()) / 2};
}

void StartAsANewPlayer(Player& player) {
    player.EnterTheGame();
    player.WaitUntil("the first lesson", [] { return IsLessonShown() && LessonMessage() > 0; }, 60s);
}

void TapTheLesson(Player& player) {
    // While the lesson waits for the game and offers nothing to tap, no frame stays to point at something to tap; one
    // may linger for the few frames in which the next step comes.
    constexpr int kLingeringFrames = 20;
    int framedFrames = 0;
    int framedWait = 0;
    player.WaitUntil(
        "something of the lesson to tap",
        [&] {
            const bool offered =
                player.CanTap(kNext) || player.CanTap(kText) || player.CanTap(kDialogue) || player.CanTap(kLevelUp);
            const bool framed = IsLessonShown() && (player.IsShown(kSquare) || player.IsShown(kCircle));
            framedFrames = !offered && framed ? framedFrames + 1 : 0;
            if (framedFrames > kLingeringFrames) framedWait = LessonMessage();
            return offered;
        },
        30s);
    EXPECT_EQ(framedWait, 0) << "a frame stays while the lesson waits, at message " << framedWait;
    // A quest's experience may raise the level, whose notice comes before the lesson goes on.
    if (player.CanTap(kLevelUp)) return player.Tap(kLevelUp);
    if (TapTheNamedControl(player)) return;
    // A frame stands still on the screen, so while the camera follows a swimming fish it rings only that fish, which
    // the steps that name it frame.
    for (const char* frame : {kSquare, kCircle}) {
        EXPECT_FALSE(player.IsShown(frame) && TheCameraFollowsAFish())
            << "a frame stands still on the moving field at message " << LessonMessage();
    }
    ExpectTheSpeechInSight(player);
    PictureTheLesson(player);
    for (const char* path : {kNext, kText, kDialogue}) {
        if (player.CanTap(path)) return player.Tap(path);
    }
}

void TapTheLessonUntil(Player& player, int message, int mostTaps) {
    for (int taps = 0; LessonMessage() != message; ++taps) {
        ASSERT_LT(taps, mostTaps) << "the lesson stays at message " << LessonMessage();
        TapTheLesson(player);
        player.Wait(0.5s);
    }
}

void FinishTheLesson(Player& player) {
    TapTheLesson(player);
    // The first tap only completes a text that is still being typed.
    player.Wait(0.5s);
    if (IsLessonShown() && (player.CanTap(kNext) || player.CanTap(kText) || player.CanTap(kDialogue))) {
        TapTheLesson(player);
    }
    player.WaitUntil("the lesson's end", [] { return !IsLessonShown(); });
}

void WaitForTheReport(Player& player, int chapter) {
    player.WaitUntil("the report of chapter " + std::to_string(chapter),
                     [&] { return ReportedChapter(player) == chapter; });
}

void WakeTheStone(Player& player) {
    const int vibrations = Platform::Device::VibrationCount();
    TapTheLessonUntil(player, 103);
    player.Wait(2s);
    player.Screenshot("wake_the_stone");
    TapTheLessonUntil(player, 201);
    EXPECT_EQ(Platform::Device::VibrationCount() - vibrations, 6);
    WaitForTheReport(player, 1);
}

void MoveTheCamera(Player& player) {
    TapTheLessonUntil(player, 202);
    // Typed out, the step's text fits its box.
    player.Wait(3s);
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
    player.Screenshot("drag_the_camera");
    const auto camera = Game::FieldCamera();
    const Vector2 centre = ScreenCentre();
    const Vector2 down{0, 250};
    player.DragBetween(centre, centre + Vector2(300, 0));
    player.Wait(1s);
    EXPECT_EQ(LessonMessage(), 202);
    Teach(player, 202, [&] { player.DragBetween(centre + down, centre - down); });
    Teach(player, 203, [&] { player.DragBetween(centre - down, centre + down); });
    EXPECT_EQ(camera->currentMovePos.z, 0);
    Teach(player, 204, [&] { player.Pinch(centre, 2); });
    Teach(player, 205, [&] { player.Pinch(centre, 0.5f); });
    EXPECT_EQ(LessonMessage(), 206);
    TapTheLessonUntil(player, 301);
    WaitForTheReport(player, 2);
}

void TellTheFirstChapter(Player& player) {
    TapTheLessonUntil(player, 302);
    // The chapter's dialogue speaks of the stone, which stays in sight above it, from its foot to its middle.
    player.WaitFor("UIQuestDialog/Panel", 30s);
    player.Wait(1s);
    const Rect panel = Canvas::ScreenBounds(player.Find("UIQuestDialog/Panel"));
    for (const Handle<Node>& point : {Stone()->GetNode(), Stone()->AttachPoint(Game::ePosition::Center)}) {
        EXPECT_FALSE(panel.Contains(Vector2(Platform::Camera::Main()->WorldToScreenPoint(point->Position()))))
            << "the chapter's dialogue covers the stone";
    }
    ReadTheDialogue(player);
    player.WaitUntil("the Life lesson", [] { return LessonMessage() == 401; }, 30s);
    EXPECT_EQ(player.server().Read(player.uid()).main_quests().id(), 1);
    EXPECT_EQ(ReportedChapter(player), 3);

    const int64_t life = player.server().Read(player.uid()).items().at(1);
    TapTheLessonUntil(player, 402);
    player.Wait(2s);
    player.Screenshot("collect_life");
    // The Life that the text speaks of floats over the stone, in the ring, where a tap on it counts.
    const Rect made = Canvas::ScreenBounds(Stone()->HudPart().As<Game::StoneHudPart>()->GetHudPGUI()->IconLayer);
    EXPECT_TRUE(BoundsOf(player, kNext).Contains(made.Center())) << "the stone's Life lies beside the Next area";
    EXPECT_FALSE(BoundsOf(player, kGuideText).Overlaps(made)) << "the text covers the stone's Life";
    ExpectTheHandOn(player, made, "message 402");
    EXPECT_LT(ShareUnderTheHand(player, made), 0.25f) << "the hand hides the stone's Life at message 402";
    for (int taps = 0; LessonMessage() == 402; ++taps) {
        ASSERT_LT(taps, 5) << "the Life lesson stays at its tap";
        TapTheLesson(player);
        player.Wait(0.5s);
    }
    // With the Life taken, the stone may chatter again until its next Life is ready.
    EXPECT_TRUE(Stone()->HudPart().As<Game::StoneHudPart>()->TalkSwichOnOff);
    TapTheLessonUntil(player, 501, 30);
    EXPECT_GT(player.server().Read(player.uid()).items().at(1), life);
    WaitForTheReport(player, 4);
}

void ClaimTheFirstReward(Player& player) {
    TapTheLessonUntil(player, 601, 60);
    EXPECT_TRUE(player.server().Read(player.uid()).main_quests().quests(0).rewarded());
    EXPECT_EQ(ReportedChapter(player), 5);
}

void OpenTheFirstChapter(Player& player) {
    TellTheFirstChapter(player);
    ClaimTheFirstReward(player);
}

void OpenTheFirstFish(Player& player) {
    StartAsANewPlayer(player);
    WakeTheStone(player);
    MoveTheCamera(player);
    OpenTheFirstChapter(player);
    TapTheLessonUntil(player, 703, 60);
    // The tap on the stone opens the waiting fish.
    const auto waits = [&] { return player.server().Read(player.uid()).delivery().fishid() > 0; };
    for (int taps = 0; waits(); ++taps) {
        ASSERT_LT(taps, 5) << "the taps on the stone open no fish";
        TapTheLesson(player);
        player.Wait(0.1s);
    }
}

// Where the bubble of a called fish that waits in the stone is drawn: a square that faces the camera, empty while none
// shows.
Rect TheWaitingFishOnScreen() {
    for (const Handle<Node>& bubble : FindNodes("RecipeCompleteAni/Image/Bubble")) {
        if (!bubble->IsActiveInHierarchy()) continue;
        const auto seen = [](const Platform::Vector3& world) {
            return Vector2(Platform::Camera::Main()->WorldToScreenPoint(world));
        };
        const Vector2 centre = seen(bubble->Position());
        // The sprite is a square of the node's unit.
        const float half = std::max(glm::distance(centre, seen(bubble->TransformPoint({0.5f, 0, 0}))),
                                    glm::distance(centre, seen(bubble->TransformPoint({0, 0.5f, 0}))));
        return {centre.x - half, centre.y - half, 2 * half, 2 * half};
    }
    return {};
}

// The fish that has just arrived waits in the stone, in a bubble over it: the text of the step leaves it in sight, and
// the stone's Life, which floats over the stone in front of it, lets it show through.
void ExpectTheArrivingFishInSight(Player& player, int message) {
    // As soon as the step shows: its box has the room of its whole text from the first letter, and the play goes on as
    // it would without the look.
    TapTheLessonUntil(player, message, 10);
    const std::string step = "message " + std::to_string(message) + " on " + std::to_string(Platform::Screen::Width()) +
                             " x " + std::to_string(Platform::Screen::Height());
    const Rect body = TheWaitingFishOnScreen();
    ASSERT_GT(body.width, 0) << "no fish waits in the stone at " << step;
    for (const char* text : {kText, kGuideText}) {
        if (player.IsShown(text)) {
            EXPECT_FALSE(Canvas::ScreenBounds(player.Find(text)).Overlaps(body))
                << "the text touches the fish at " << step;
        }
    }
    const Platform::CanvasView view;
    const auto life = Stone()->HudPart()->hud;
    const auto* seen = life && life->IconLayer ? view.Find(life->IconLayer) : nullptr;
    if (seen && IsVisible(*seen) && seen->VisibleBounds().Overlaps(body)) {
        EXPECT_LT(seen->shade.alpha, 0.5f) << "the stone's Life hides the fish that has arrived at " << step;
    }
    player.Screenshot("the fish arrived at " + std::to_string(message));
}

void RaiseTheFirstFish(Player& player) {
    TapTheLessonUntil(player, 701, 60);
    WaitForTheReport(player, 6);
    ExpectTheArrivingFishInSight(player, 702);
    ExpectTheArrivingFishInSight(player, 703);
    TapTheLessonUntil(player, 801, 60);
    WaitForTheReport(player, 7);
    ASSERT_EQ(player.server().Read(player.uid()).fishes_size(), 1);
    const int growth = player.server().Read(player.uid()).fishes(0).growthlevel();
    TapTheLessonUntil(player, 901, 60);
    WaitForTheReport(player, 8);
    TapTheLessonUntil(player, 1002, 60);
    const auto ao = [&] {
        const auto save = player.server().Read(player.uid());
        return save.items().count(Game::ItemId::kAO) ? save.items().at(Game::ItemId::kAO) : 0;
    };
    const int64_t aoBefore = ao();
    WaitForTheReport(player, 9);
    player.Wait(2s);
    player.Screenshot("collect_ao");
    TapTheLessonUntil(player, 1101, 60);
    WaitForTheReport(player, 10);
    // The tap on the AO over the fish, where the hand points, took it.
    EXPECT_GT(ao(), aoBefore);
    EXPECT_GT(player.server().Read(player.uid()).fishes(0).growthlevel(), growth);
    // The coral group's window is titled with its look, which is the coral group's own until another is bought.
    TapTheLessonUntil(player, 1104, 20);
    EXPECT_EQ(player.Text("UIBuildingWindow/Title"), "Rose Reef");
    TapTheLessonUntil(player, 1114, 60);
    FinishTheLesson(player);

    const auto save = player.server().Read(player.uid());
    EXPECT_EQ(save.tutorial(), 11);
    const auto coralGroup =
        std::ranges::find_if(save.buildings(), [](const auto& b) { return b.buildingid() == 3002; });
    ASSERT_NE(coralGroup, save.buildings().end());
    EXPECT_EQ(coralGroup->level(), 1);
    EXPECT_TRUE(Game::TutorialSystem::Get()->IsCompleteScenarioTutorial());
}

void PlayTheCropFieldLesson(Player& player) {
    EXPECT_EQ(LessonMessage(), 1201);
    TapTheLessonUntil(player, 1211, 60);
    EXPECT_TRUE(HasReportedLesson(player, Game::eTutoTriggerType::TutoFactory));
    player.WaitFor("UITutorialWindow/CropItem");
    player.DragBetween(player.PositionOf("UITutorialWindow/CropItem"), ScreenCentre(), 1s);
    player.WaitUntil("the planting's lesson", [] { return LessonMessage() == 1212; });
    FinishTheLesson(player);
}

void PlayTheExpandLesson(Player& player) {
    EXPECT_EQ(LessonMessage(), 1301);
    TapTheLessonUntil(player, 1304, 30);
    EXPECT_TRUE(HasReportedLesson(player, Game::eTutoTriggerType::TutoExpand));
    EXPECT_TRUE(player.IsShown("UIAreaExpandWindow"));
    TapTheLessonUntil(player, 1307, 30);
    EXPECT_FALSE(player.IsShown("UIAreaExpandWindow"));
    FinishTheLesson(player);
}

void PlayTheExpeditionLessons(Player& player) {
    EXPECT_EQ(LessonMessage(), 1401);
    // The lesson has marked itself done on the client, and the server hears of it only as the lesson's voyage goes.
    TapTheLessonUntil(player, 1402, 10);
    EXPECT_TRUE(
        Game::UserDB()->m_cTutorialDataModel->m_dicTriggerTutoInfos.Get(Game::eTutoTriggerType::TutoExpeditionStart));
    EXPECT_FALSE(HasReportedLesson(player, Game::eTutoTriggerType::TutoExpeditionStart));
    player.ExpectInStep();
    TapTheLessonUntil(player, 1601, 80);
    EXPECT_FALSE(player.IsShown("UIFieldRootPageWindow/Btn_Expedition/Lock"));
    EXPECT_TRUE(HasReportedLesson(player, Game::eTutoTriggerType::TutoExpeditionStart));
    EXPECT_EQ(player.server().Read(player.uid()).expeditions_size(), 1);
    // The tutorial's voyage is back when the reward lesson claims it.
    TapTheLessonUntil(player, 1606, 40);
    EXPECT_TRUE(HasReportedLesson(player, Game::eTutoTriggerType::TutoExpeditionReward));
    FinishTheLesson(player);
}

void PlayTheBoxLesson(Player& player) {
    EXPECT_EQ(LessonMessage(), 1501);
    TapTheLessonUntil(player, 1511, 60);
    EXPECT_TRUE(player.IsShown("UIETCManageWindow"));
    TapTheLessonUntil(player, 1517, 40);
    // The box's pieces made the fish bot, and the lesson placed it: the camera meets it on the field.
    EXPECT_TRUE(Game::FieldEntities()->FindFishBotEntityByTID(kTheLessonsFishBot));
    FinishTheLesson(player);
    // The free box's purchase marks the lesson done, as the client never reports it.
    EXPECT_TRUE(HasReportedLesson(player, Game::eTutoTriggerType::TutoETCGet));
}

void PlayTheDecorationLessonsUntilTheToysTab(Player& player) {
    EXPECT_EQ(LessonMessage(), 1701);
    TapTheLessonUntil(player, 1703, 30);
    EXPECT_TRUE(HasReportedLesson(player, Game::eTutoTriggerType::TutoDecoPlace));
    EXPECT_TRUE(player.IsShown("UIObjectShopWindow"));
    TapTheLessonUntil(player, 1706, 30);
}

void PlayTheDecorationLessonsFromTheToysTab(Player& player) {
    EXPECT_EQ(LessonMessage(), 1706);
    TapTheLessonUntil(player, 1707, 30);
    player.Wait(2s);
    player.Screenshot("drag_a_decoration");

    // The lesson waits for a decoration dragged out of the shop, and closes when its placing begins.
    DragOutOfTheShop(player, ShopCellNamed(player));
    player.WaitFor("UIEditPanelWindow/Confirm", 10s);
    player.WaitUntil("the lesson's close", [] { return !IsLessonShown(); });

    // Placing it brings the lesson on what decorations do: a moment's pause, then its sentence, which stays until the
    // player has read it and taps on.
    player.Tap("UIEditPanelWindow/Confirm");
    player.WaitUntil("the decoration effect lesson", [] { return LessonMessage() == 1801; }, 20s);
    constexpr const char* kWhatDecorationsDo = "Decorations near your fish make them happier.";
    player.WaitUntil("what decorations do", [&] { return player.Sees(kWhatDecorationsDo); }, 10s);
    player.Wait(3s);
    EXPECT_TRUE(player.Sees(kWhatDecorationsDo));
    player.Screenshot("what_decorations_do");
    TapTheLesson(player);
    player.WaitUntil("its end", [] { return !IsLessonShown(); }, 10s);
    EXPECT_TRUE(HasReportedLesson(player, Game::eTutoTriggerType::TutoDecoEffect));
    LeaveTheShop(player);
}

void PlayTheDecorationLessons(Player& player) {
    PlayTheDecorationLessonsUntilTheToysTab(player);
    PlayTheDecorationLessonsFromTheToysTab(player);
}

void PlayTheLessonThatOpens(Player& player) {
    player.WaitUntil("a lesson", [] { return IsLessonShown() && LessonMessage() > 0; }, 30s);
    switch (LessonMessage()) {
        case 1201:
            return PlayTheCropFieldLesson(player);
        case 1301:
            return PlayTheExpandLesson(player);
        case 1401:
            return PlayTheExpeditionLessons(player);
        case 1501:
            return PlayTheBoxLesson(player);
        case 1701:
            return PlayTheDecorationLessons(player);
        default:
            FAIL() << "no lesson starts at message " << LessonMessage();
    }
}

}  // namespace Testing
