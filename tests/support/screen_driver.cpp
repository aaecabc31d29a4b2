/*
 * Plays a person at the screen by feeding input and running frames. Whatever takes time ends in
 * Step, which runs one frame after another and looks for new windows to picture after each.
 * Durations are counted in frames of game time, so a patience of 4 s is 120 frames however fast
 * they run. A press aimed by path first waits in AwaitTapPoint for a spot that can be reached.
 * PressAt, MoveTo and Release then make up the gesture and share the finger's place in m_Finger,
 * so they belong in that order.
 */
#include "tests/support/screen_driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/controls/scroll_view.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "tests/support/screen_search.h"

namespace Testing {

using namespace Platform;

namespace {

constexpr ScreenDriver::Duration kPatience = 4s;
constexpr int kFramesToSettle = 3;
constexpr int kFramesToRest = 8;
constexpr int kTwoFingerFrames = 10;
constexpr float kFingerReach = 120;
// About 0.8 s, in which an opening window can finish its animation. A press or Back does not wait
// for it.
constexpr int kFramesUntilPicture = 25;
constexpr int kPictured = -1;

// Rounds to whole frames, but never down to none: 0.3 s is 9 frames, and 0.01 s is still 1.
int FramesIn(ScreenDriver::Duration duration) {
    return std::max(1, RoundToInt(static_cast<float>(duration.count()) / ScreenDriver::kFrameSeconds));
}

// Null when the variable is not set, and then no pictures are taken at all.
const char* PictureFolder() {
    return std::getenv("NEROVA_SCREENS");
}

// Back to front, at or below `top`.
std::vector<Handle<Platform::Text>> ShownLabels(const Handle<Node>& top = nullptr) {
    std::vector<Handle<Platform::Text>> labels;
    const CanvasView view;
    for (const CanvasView::Item& item : view.Items()) {
        const auto label = item.node->GetComponent<Platform::Text>();
        if (!label || !label->IsEnabled() || label->GetText().empty() || !IsVisible(item)) continue;
        if (!top || item.node->IsChildOf(top)) labels.push_back(label);
    }
    return labels;
}

// Canvases are often anonymous children of the window's own node.
std::string WindowNameOf(Handle<Node> node) {
    // A canvas named "Canvas" below "UIShopWindow(Clone)" yields "UIShopWindow". The climb ends at
    // a root even if its name is one of these.
    const auto isAnonymous = [](const std::string& name) {
        return name == "canvas" || name == "Canvas" || name == "UIRoot";
    };
    while (node->Parent() && isAnonymous(node->Name())) node = node->Parent();
    return NameWithoutClone(*node);
}

}  // namespace

// The step keeps a reference to the engine, which therefore has to outlive the driver.
ScreenDriver::ScreenDriver(Engine& engine) : ScreenDriver([&engine] { engine.Step(kFrameSeconds); }) {}

ScreenDriver::ScreenDriver(std::function<void()> step) : m_Step(std::move(step)) {}

// Stands here because destroying m_Display needs the complete Display, which the header only
// declares.
ScreenDriver::~ScreenDriver() = default;

void ScreenDriver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        m_Step();
        // Looking once after each frame is what makes m_WindowAges a count of frames.
        PictureNewWindows(kFramesUntilPicture);
    }
}

void ScreenDriver::Wait(Duration duration) {
    Step(FramesIn(duration));
}

// Asks before it runs a frame, so a condition that already holds costs no time. With the default
// of 10 s it asks 301 times, with 300 frames in between, before it throws.
void ScreenDriver::WaitUntil(const std::string& what, const std::function<bool()>& isDone, Duration most) {
    for (int frame = 0; !isDone(); ++frame) {
        if (frame == FramesIn(most)) {
            Screenshot("failure");
            throw std::runtime_error(
                fmt::format("Waited in vain for {}. On the screen: {}", what, fmt::join(Texts(), " | ")));
        }
        Step();
    }
}

void ScreenDriver::WaitFor(const std::string& path, Duration most) {
    WaitUntil(path, [&] { return IsShown(path); }, most);
}

void ScreenDriver::WaitUntilGone(const std::string& path, Duration most) {
    WaitUntil(path + " to go", [&] { return !IsShown(path); }, most);
}

void ScreenDriver::SkipTime(Duration duration) {
    Time::SkipVirtualClock(std::llround(duration.count() * kTicksPerSecond));
    Wait(1s);
    Step(kFramesToSettle);
}

Handle<Node> ScreenDriver::TryFind(const std::string& path) const {
    const std::vector<Handle<Node>> nodes = FindNodes(path);
    return nodes.empty() ? nullptr : nodes.front();
}

Handle<Node> ScreenDriver::Find(const std::string& path) const {
    const Handle<Node> node = TryFind(path);
    if (!node) throw std::runtime_error(path + " does not exist");
    return node;
}

bool ScreenDriver::IsShown(const std::string& path) const {
    const Handle<Node> node = TryFind(path);
    if (!node || !node->IsActiveInHierarchy()) return false;
    // The node itself may draw nothing, as a mere container does; one visible item in its tree is
    // enough.
    return std::ranges::any_of(CanvasView().Items(), [&](const CanvasView::Item& item) {
        return item.node->IsChildOf(node) && IsVisible(item);
    });
}

// A path that leads nowhere gives false here, since FindTapSpot accepts a null node, whereas Find
// would throw.
bool ScreenDriver::CanTap(const std::string& path) const {
    return FindTapSpot(TryFind(path)).point.has_value();
}

// Works for a node that is not shown as well, but throws through Find if there is none.
Vector2 ScreenDriver::PositionOf(const std::string& path) const {
    return Canvas::ScreenBounds(Find(path)).Center();
}

std::vector<std::string> ScreenDriver::Texts(const std::string& path) const {
    std::vector<std::string> texts;
    for (const auto& label : ShownLabels(path.empty() ? nullptr : Find(path))) texts.push_back(label->PlainText());
    return texts;
}

std::string ScreenDriver::Text(const std::string& path) {
    // An empty label may have no size, and still reads as empty.
    const auto isEmptyLabel = [&] {
        const Handle<Node> node = TryFind(path);
        const auto label = node && node->IsActiveInHierarchy() ? node->GetComponent<Platform::Text>() : nullptr;
        return label && label->GetText().empty();
    };
    WaitUntil(path, [&] { return IsShown(path) || isEmptyLabel(); }, kPatience);
    // An input field answers with its own content, not with what its labels show.
    if (const auto field = Find(path)->GetComponent<InputField>()) return field->GetText();
    const std::vector<std::string> texts = Texts(path);
    // ShownLabels leaves empty labels out, so an empty label arrives here as no texts at all.
    return texts.empty() ? "" : texts.front();
}

bool ScreenDriver::Sees(const std::string& words) const {
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(words) != text.npos; });
}

std::vector<std::string> ScreenDriver::CutTexts() const {
    std::vector<std::string> paths;
    for (const auto& label : ShownLabels()) {
        if (label->IsCut()) paths.push_back(label->GetNode()->Path());
    }
    return paths;
}

// The path is looked up again in each frame of the wait, so a node that is made or replaced
// meanwhile is still found. The overload for a node keeps to that one node.
void ScreenDriver::Tap(const std::string& path) {
    TapAt(AwaitTapPoint(path, [&] { return TryFind(path); }));
}

void ScreenDriver::Tap(const Handle<Node>& node) {
    TapAt(AwaitTapPoint(node->Path(), [&] { return node; }));
}

void ScreenDriver::TapText(const std::string& text) {
    TapAt(AwaitTapPoint("The text \"" + text + "\"", [&] {
        Handle<Node> frontmost;
        // The labels run from back to front, so the last match is the frontmost. Without a match
        // the null handle makes AwaitTapPoint go on waiting.
        for (const auto& label : ShownLabels()) {
            if (label->PlainText() == text) frontmost = label->GetNode();
        }
        return frontmost;
    }));
}

void ScreenDriver::TapAt(Vector2 screen) {
    PressAt(screen);
    Release();
}

void ScreenDriver::BringIntoView(const Handle<Node>& node) {
    const Vector2 centre(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
    for (int attempt = 0; attempt < 12; ++attempt) {
        const Vector3 seen = Camera::Main()->WorldToScreenPoint(node->Position());
        const bool isBehind = seen.z <= 0;
        // A point behind the camera is projected through the centre onto the other side of the screen.
        const Vector2 away = (centre - Vector2(seen)) * (isBehind ? -1.0f : 1.0f);
        if (!isBehind && glm::length(away) < 120) return;
        const float most = Screen::Height() / 3.0f;
        // Dragging by `away` would bring the node to the centre in one go, but a drag covers at
        // most a third of the screen's height, so that it starts on the screen. At a height of
        // 720, a node 600 pixels off is brought 240 nearer, then looked at again. For a node
        // behind the camera the distance says little, so only the direction is used, with a full
        // stride.
        const Vector2 step = isBehind || glm::length(away) > most ? away * (most / glm::length(away)) : away;
        DragBetween(centre - step, centre, 0.5s);
        // The next round measures the position anew, so the view gets 30 frames to come to rest
        // first.
        Wait(1s);
    }
}

void ScreenDriver::TapInTheField(const Handle<Node>& node, Vector2 offset) {
    BringIntoView(node);
    constexpr float kOffsetsHeight = 720;
    // The position is read only now, as the drags have changed it. On a screen 1440 high the
    // factor is 2, so the default offset of 60 becomes 120 pixels.
    TapAt(Vector2(Camera::Main()->WorldToScreenPoint(node->Position())) + offset * (Screen::Height() / kOffsetsHeight));
}

bool ScreenDriver::TapWhere(Vector2 around, const std::function<bool(Vector2)>& picks) {
    // Rings 4 pixels apart on a screen 720 high, out to about the size of a small thing on the field.
    constexpr int kRings = 20;
    const float spacing = 4 * Screen::Height() / 720.0f;
    for (int ring = 0; ring <= kRings; ++ring) {
        // Ring 0 is the single point `around`. Ring n has 6n points on a circle of n spacings, so
        // neighbours stay about one spacing apart on every ring: 6 points at 4 pixels, 120 points
        // at 80 pixels on a screen 720 high.
        const int points = std::max(1, 6 * ring);
        for (int index = 0; index < points; ++index) {
            const float angle = 2 * std::numbers::pi_v<float> * index / points;
            const Vector2 point = around + ring * spacing * Vector2(std::cos(angle), std::sin(angle));
            const bool isOnScreen =
                point.x >= 0 && point.y >= 0 && point.x < Screen::Width() && point.y < Screen::Height();
            // `picks` is asked last, so it only gets points on the screen that no window covers.
            // The press follows without a frame in between, so the answer still holds when it is
            // fed.
            if (isOnScreen && !EventSystem::HitTest(point) && picks(point)) {
                TapAt(point);
                return true;
            }
        }
    }
    return false;
}

// The two frames that Press takes come on top of the duration: holding for 1 s keeps the finger
// down for 32 frames.
void ScreenDriver::Hold(const std::string& path, Duration duration) {
    Press(path);
    Wait(duration);
    Release();
}

void ScreenDriver::Drag(const std::string& path, Vector2 offset, Duration duration) {
    const Vector2 from = AwaitTapPoint(path, [&] { return TryFind(path); });
    DragBetween(from, from + offset, duration);
}

// The target's position is read before the wait for the dragged node begins, so the target has to
// exist and stand in its place by then.
void ScreenDriver::DragOnto(const std::string& path, const std::string& targetPath) {
    DragOnto(path, PositionOf(targetPath));
}

void ScreenDriver::DragOnto(const std::string& path, Vector2 target) {
    DragBetween(AwaitTapPoint(path, [&] { return TryFind(path); }), target);
}

void ScreenDriver::DragBetween(Vector2 from, Vector2 to, Duration duration) {
    PressAt(from);
    MoveTo(to, duration);
    Step(kFramesToRest);
    Release();
}

void ScreenDriver::ScrollUntil(const std::string& listPath, const std::function<bool()>& isThere) {
    WaitFor(listPath, kPatience);
    const Handle<ScrollView> view = Get<ScrollView>(listPath);
    // A wheel event carries no position of its own, so the pointer has to be over the list first.
    Input::FeedMouseMove(Canvas::ScreenBounds(view->GetNode()).Center());
    for (const float direction : {1.0f, -1.0f}) {
        // Wheels one way until a turn no longer changes the progress, which means that an end is
        // reached, then the other way to the other end. `before` starts out empty and so differs
        // from any progress, which gives each direction at least one turn. The condition is asked
        // before each turn, so the search can also end on the way to the first end.
        for (std::optional<float> before; before != view->Progress();) {
            if (isThere()) return;
            before = view->Progress();
            Input::FeedWheel(direction);
            Step();
        }
    }
    throw std::runtime_error("Scrolled through " + listPath + " in vain");
}

// The fingers start 240 pixels apart, each 120 from the centre. A factor of 2 ends with them 480
// apart, a factor of 0.5 with 120.
void ScreenDriver::Pinch(Vector2 centre, float factor) {
    MoveTwoFingers([&](float progress) {
        const Vector2 arm(kFingerReach * Lerp(1, factor, progress), 0);
        return std::pair(centre - arm, centre + arm);
    });
}

// With y upwards, positive degrees turn counter-clockwise: at 90 the right finger ends straight
// above the centre. The fingers keep their distance, so that this does not pinch as well.
void ScreenDriver::Twist(Vector2 centre, float degrees) {
    MoveTwoFingers([&](float progress) {
        const float angle = degrees * kDeg2Rad * progress;
        const Vector2 arm = Vector2(std::cos(angle), std::sin(angle)) * kFingerReach;
        return std::pair(centre - arm, centre + arm);
    });
}

// Both fingers stay level and 240 pixels apart, so the gesture neither twists nor pinches.
void ScreenDriver::Tilt(Vector2 centre, float pixelsUp) {
    MoveTwoFingers([&](float progress) {
        const float rise = pixelsUp * progress;
        return std::pair(centre + Vector2(-kFingerReach, rise), centre + Vector2(kFingerReach, rise));
    });
}

void ScreenDriver::Type(const std::string& path, const std::string& text) {
    Tap(path);
    // End puts the caret behind the last character, so that Backspace reaches them all. They are
    // counted as code points, not bytes: "né" takes two strokes, though it is three bytes long.
    Input::FeedKey(Key::End);
    for (size_t count = DecodeUtf8(Get<InputField>(path)->GetText()).size(); count > 0; --count) {
        Input::FeedKey(Key::Backspace);
    }
    for (const char32_t code : DecodeUtf8(text)) Input::FeedText(EncodeUtf8({&code, 1}));
    Step(kFramesToSettle);
}

void ScreenDriver::Back() {
    // Escape may close a window that is too young for its picture, so the picture is taken first,
    // as in PressAt.
    PictureNewWindows(0);
    Input::FeedKey(Key::Escape);
    Step(kFramesToSettle);
}

void ScreenDriver::Press(const std::string& path) {
    PressAt(AwaitTapPoint(path, [&] { return TryFind(path); }));
}

void ScreenDriver::PressAt(Vector2 screen) {
    // The press may close a window before its 25 frames are over, and it would then go without a
    // picture. With 0, any window not yet pictured is due at once.
    PictureNewWindows(0);
    m_Finger = screen;
    Input::FeedMouseButton(MouseButton::Left, true, screen);
    Step(2);
}

void ScreenDriver::MoveTo(Vector2 screen, Duration duration) {
    // m_Finger takes the target at once, while `from` keeps the start for the interpolation. In
    // 0.3 s there are 9 moves, and the last, at 9/9, lands exactly on the target.
    const Vector2 from = std::exchange(m_Finger, screen);
    const int frames = FramesIn(duration);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::FeedMouseMove(Lerp(from, screen, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

// Lifts the finger where PressAt or MoveTo last put it.
void ScreenDriver::Release() {
    Input::FeedMouseButton(MouseButton::Left, false, m_Finger);
    Step(kFramesToSettle);
}

void ScreenDriver::Screenshot(const std::string& name) {
    if (!PictureFolder()) return;
    if (!Display::IsOpen()) m_Display = std::make_unique<Display>(Display::Mode::Offscreen);

    // GoogleTest has a current test only while one runs, so with pictures turned on this must be
    // called from within a test.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string file = fmt::format("{}.{}-{:02}-{}.png", test.test_suite_name(), test.name(), ++m_PictureCount, name);
    // Parameterised tests have slashes in their names, which would otherwise be taken for folders.
    // A file is then called, for example, Shop.Opens-01-UIShopWindow.png.
    std::ranges::replace(file, '/', '_');
    std::filesystem::create_directories(PictureFolder());
    Display::Capture().SavePng(std::filesystem::path(PictureFolder()) / file);
}

// A target that is still sliding in would be gone from under the finger, so it also has to stand nearly still.
Vector2 ScreenDriver::AwaitTapPoint(const std::string& what, const std::function<Handle<Node>()>& find) {
    constexpr float kNearlyStill = 3;
    TapSpot spot = FindTapSpot(find());
    for (int frame = 0; frame < FramesIn(kPatience); ++frame) {
        Step();
        // Each round compares the spots of two successive frames. A frame without a spot leaves
        // `before` empty in the next round, so the target has to be reachable twice running, less
        // than 3 pixels apart.
        const std::optional<Vector2> before = std::exchange(spot, FindTapSpot(find())).point;
        if (before && spot.point && Distance(*before, *spot.point) < kNearlyStill) break;
    }
    // A target that can be reached but is still moving after 120 frames is tapped where it was
    // last seen. Only one without a spot ends in the exception, which gives the obstacle met at
    // the last look.
    if (spot.point) return *spot.point;
    Screenshot("failure");
    throw std::runtime_error(fmt::format("{} {}. On the screen: {}", what, spot.obstacle, fmt::join(Texts(), " | ")));
}

void ScreenDriver::MoveTwoFingers(const std::function<std::pair<Vector2, Vector2>(float)>& fingersAt) {
    // Both fingers are fed before the frame runs, so no frame sees one of them moved and the other
    // not yet.
    const auto feed = [&](TouchPhase phase, float progress) {
        const auto [first, second] = fingersAt(progress);
        Input::FeedFinger(0, phase, first);
        Input::FeedFinger(1, phase, second);
        Step();
    };
    // The gesture begins at progress 0, moves through 0.1, 0.2 and so on to 1, and lifts at 1, so
    // that lifting adds no movement.
    feed(TouchPhase::Began, 0);
    for (int frame = 1; frame <= kTwoFingerFrames; ++frame) {
        feed(TouchPhase::Moved, static_cast<float>(frame) / kTwoFingerFrames);
    }
    feed(TouchPhase::Ended, 1);
    Step(kFramesToSettle);
}

// Takes no frames of its own, so that a test runs the same with and without pictures.
void ScreenDriver::PictureNewWindows(int leastFramesShown) {
    if (!PictureFolder()) return;
    std::map<std::string, int> ages;
    std::string newest;
    for (const Handle<Canvas>& canvas : Node::FindComponents<Canvas>()) {
        // A manager's canvas holds nothing but windows.
        const auto isWindow = [](const Handle<Node>& child) { return bool(child->GetComponent<Canvas>()); };
        // all_of also holds for a canvas without children, so an empty one is passed over too.
        if (canvas->isInWorld || std::ranges::all_of(canvas->GetNode()->Children(), isWindow)) continue;
        const std::string name = WindowNameOf(canvas->GetNode());
        const int age = m_WindowAges[name];
        const bool isDue = age != kPictured && age >= leastFramesShown;
        // Of several windows due in the same call, the last one found names the picture. The
        // others count as pictured with it, since one picture shows the whole screen.
        if (isDue) newest = name;
        // Ages are read from the old map and written to the new one, so two canvases of one window
        // still age it by only one frame per call.
        ages[name] = age == kPictured || isDue ? kPictured : age + 1;
    }
    // Windows that were not found this time drop out here, so one that opens again later gets a
    // new picture.
    m_WindowAges = std::move(ages);
    if (!newest.empty()) Screenshot(newest);
}

}  // namespace Testing
