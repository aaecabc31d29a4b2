// A careless finger: random taps, drags, the wheel and two-finger gestures, back keys, typing and clock jumps, on a
// mid-game account and on a new player's from the title on. Most taps aim at what the screen shows and would take
// them, so that the run goes deep into the windows. Now and then the finger looks for the way back to the main screen,
// which the back key and the close buttons must always find; a new player's lessons keep the main screen away on
// purpose, so there the finger looks instead whether the lesson that plays can still go on.
//
// Whenever no request is on its way and nothing is held back, the client's state is compared with the server's, field
// by field; a difference is a finding, with the last reply and the inputs before it.
//
// CI makes a short run. A long one takes its seeds and its length from the environment:
//
//     NEROVA_ROUGH_SEED=7 NEROVA_ROUGH_INPUTS=50000 build/check/nerova-tests --gtest_filter='Rough.*'
//
// The seeds that found a fault play again, each as long as it played then, with NEROVA_ROUGH_FOUND=1 and the filter
// 'Rough/*'.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <regex>

#include "features/quests/systems/tutorial_system.h"
#include "features/quests/tutorial/tutorial_popup_manager.h"
#include "features/social/community/community_system.h"
#include "platform/canvas/canvas_view.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/text.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/support/lessons.h"
#include "tests/support/player.h"
#include "tests/support/screen_search.h"
#include "tests/support/state_comparison.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"

namespace Testing {
namespace {

using namespace Platform;

constexpr int kShortRun = 400;
constexpr int kInputsBetweenWaysHome = 150;
// The way home gives up when this many of its steps in a row have left the screen as it was, or after the most steps
// in all. A screen that still changes is on its way: a draw of ten pulls at the giant clam spins its reels for half a
// minute and more, and its window refuses the back key and hides its close button until the last prize has landed.
constexpr int kStillStepsOnTheWayHome = 40;
constexpr int kMostStepsOnTheWayHome = 240;
constexpr int kRecentInputs = 16;
constexpr int kMostFindingsShown = 20;
constexpr const char* kHomeButton = "UIFieldRootPageWindow/VisitButtons/Btn_MyHome";
constexpr const char* kLessonsNextArea = "UITutorialWindow/NextBtn";

// The reef of a player some days in: a few areas open, fish of several kinds, buildings, a bot and a decoration,
// pieces of recipes that are not complete yet (the random shop sells more of the eighth), items in storage, and enough
// of every currency that purchases go through. The event pass runs on the sample world's calendar.
Account MidGameAccount() {
    constexpr int kShopRecipe = 8;
    return Account()
        .Level(10)
        .TutorialsDone()
        .Areas(3)
        .StoneLevel(3)
        .Life(50'000)
        .Cash(3'000)
        .AO(200'000)
        .Coral(50'000)
        .Seaweed(50'000)
        .AdViews(5)
        .Fish(101, 3)
        .Fish(102, 2)
        .Fish(103)
        .Fish(104)
        .Recipe(1)
        .With([](Server::User& user) {
            user.AddRecipePieces(kShopRecipe, 1);
            user.AddRecipePieces(6, 2);
            user.AddRecipePieces(10, 1);
        })
        .Item(100, 2)
        .Item(101, 5)
        .Item(201, 12)
        .Item(202, 7)
        .Building(1001)
        .Building(3001)
        .Building(7002)
        .Decoration(5001, 3, 0, -5)
        .Decoration(5002, -3, 0, -4);
}

uint64_t Seed() {
    const char* text = std::getenv("NEROVA_ROUGH_SEED");
    return text ? std::stoull(text) : 1;
}

int Inputs() {
    const char* text = std::getenv("NEROVA_ROUGH_INPUTS");
    return text ? std::stoi(text) : kShortRun;
}

bool IsAtHome() {
    const auto community = Game::CommunitySystem::Get();
    return !community || community->IsMyField();
}

class CarelessFinger {
public:
    CarelessFinger(Player& player, uint64_t seed) : m_Player(player), m_Seed(seed), m_Dice(seed) {}

    // Stops early once `isDone` holds. Without `waysHome` the finger never looks for the main screen, as a new
    // player's lessons lead from one to the next.
    void Run(int inputs, const std::function<bool()>& isDone = {}, bool waysHome = true) {
        for (m_Input = 1; m_Input <= inputs && !(isDone && isDone()); ++m_Input) {
            Remember(Act());
            Step(Between(1, 4));
            TakeFaults();
            CompareWithTheServer();
            if (m_Input % kInputsBetweenWaysHome == 0 || m_Input == inputs) {
                if (waysHome) {
                    FindTheWayHome();
                } else {
                    HelpTheLessonOn();
                }
            }
        }
        Report();
    }

private:
    // One input, and what it was.
    std::string Act() {
        if (Engine::WantsToQuit()) return StartAgain("the game had quit");
        if (!m_Player.IsInMainScene()) return AnswerTheTitle();
        const int roll = Between(0, 99);
        if (roll < 60) return TapSomethingShown();
        if (roll < 68) return TapAFieldObject();
        if (roll < 74) return TapAt(RandomPoint(), "anywhere");
        if (roll < 83) return DragSomewhere();
        if (roll < 86) return TwoFingers();
        if (roll < 92) return Back();
        if (roll < 95) return Hold();
        if (roll < 97) return TypeSomething();
        return JumpTheClock();
    }

    // Mostly not what closes the window, so that the finger gets further in.
    std::string TapSomethingShown() {
        const std::vector<std::pair<Vector2, std::string>> targets = Targets<PressHandler>();
        if (targets.empty()) return TapAt(RandomPoint(), "anywhere, as nothing takes taps");
        for (int roll = 0;; ++roll) {
            const auto& [point, path] = targets.at(Between(0, static_cast<int>(targets.size()) - 1));
            if (roll < 3 && IsAWayOut(path) && Between(0, 3) > 0) continue;
            return TapAt(point, path);
        }
    }

    std::string TapAFieldObject() {
        const Handle<Camera> camera = Camera::Main();
        if (!camera) return TapAt(RandomPoint(), "anywhere, as there is no camera");
        std::vector<std::pair<Vector2, std::string>> objects;
        for (const Handle<Collider>& collider : Node::FindComponents<Collider>()) {
            if (!collider->IsActiveAndEnabled()) continue;
            const std::string_view layer = Layers::LayerToName(collider->GetNode()->Layer());
            if (layer == "Terrain" || layer == "Plane") continue;
            const Vector3 screen = camera->WorldToScreenPoint(collider->WorldBounds().center);
            if (screen.z <= 0 || !OnTheScreen(Vector2(screen))) continue;
            objects.emplace_back(Vector2(screen), collider->GetNode()->Path());
        }
        if (objects.empty()) return TapAt(RandomPoint(), "anywhere, as no field object is in view");
        const auto& [point, path] = objects.at(Between(0, static_cast<int>(objects.size()) - 1));
        return TapAt(point, "the field object " + path);
    }

    std::string TapAt(Vector2 point, const std::string& what) {
        Input::FeedMouseButton(MouseButton::Left, true, point);
        Step(Between(1, 2));
        Input::FeedMouseButton(MouseButton::Left, false, point);
        return fmt::format("tap {} at ({:.0f}, {:.0f})", what, point.x, point.y);
    }

    // From something that can be dragged, such as a list or a cell, or from anywhere, to anywhere.
    std::string DragSomewhere() {
        const std::vector<std::pair<Vector2, std::string>> targets = Targets<DragHandler>();
        const bool fromTarget = !targets.empty() && Between(0, 2) > 0;
        const auto [from, what] = fromTarget ? targets.at(Between(0, static_cast<int>(targets.size()) - 1))
                                             : std::pair(RandomPoint(), std::string("anywhere"));
        const Vector2 to = Between(0, 1) ? RandomPoint() : from + Vector2(Between(-400, 400), Between(-400, 400));
        const int frames = Between(2, 12);
        Input::FeedMouseButton(MouseButton::Left, true, from);
        Step(1);
        for (int frame = 1; frame <= frames; ++frame) {
            Input::FeedMouseMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            Step(1);
        }
        Input::FeedMouseButton(MouseButton::Left, false, to);
        return fmt::format("drag {} from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", what, from.x, from.y, to.x, to.y);
    }

    // What the README lists beside the tap and the drag: the wheel, two fingers that pinch, spread or twist, and the
    // right button's drag, which twists and tilts.
    std::string TwoFingers() {
        const Vector2 middle = RandomPoint();
        switch (Between(0, 2)) {
            case 0: {
                const int steps = Between(1, 3) * (Between(0, 1) ? 1 : -1);
                Input::FeedMouseMove(middle);
                for (int step = 0; step < std::abs(steps); ++step) {
                    Input::FeedWheel(steps > 0 ? 1.0f : -1.0f);
                    Step(1);
                }
                return fmt::format("roll the wheel by {} at ({:.0f}, {:.0f})", steps, middle.x, middle.y);
            }
            case 1: {
                const float from = static_cast<float>(Between(20, 300));
                const float to = static_cast<float>(Between(20, 300));
                const float turn = static_cast<float>(Between(-90, 90)) * 3.14159265f / 180;
                const int frames = Between(3, 12);
                const auto feed = [&](TouchPhase phase, float progress) {
                    const float reach = from + (to - from) * progress;
                    const float angle = turn * progress;
                    const Vector2 arm(std::cos(angle) * reach, std::sin(angle) * reach);
                    Input::FeedFinger(0, phase, middle - arm);
                    Input::FeedFinger(1, phase, middle + arm);
                    Step(1);
                };
                feed(TouchPhase::Began, 0);
                for (int frame = 1; frame <= frames; ++frame) {
                    feed(TouchPhase::Moved, static_cast<float>(frame) / static_cast<float>(frames));
                }
                feed(TouchPhase::Ended, 1);
                return fmt::format(
                    "two fingers at ({:.0f}, {:.0f}) from {:.0f} apart to {:.0f}, turning {:.0f} degrees", middle.x,
                    middle.y, 2 * from, 2 * to, turn * 180 / 3.14159265f);
            }
            default: {
                const Vector2 to = middle + Vector2(Between(-400, 400), Between(-400, 400));
                const int frames = Between(2, 12);
                Input::FeedMouseButton(MouseButton::Right, true, middle);
                Step(1);
                for (int frame = 1; frame <= frames; ++frame) {
                    Input::FeedMouseMove(Lerp(middle, to, static_cast<float>(frame) / static_cast<float>(frames)));
                    Step(1);
                }
                Input::FeedMouseButton(MouseButton::Right, false, to);
                return fmt::format("drag with the right button from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", middle.x,
                                   middle.y, to.x, to.y);
            }
        }
    }

    std::string Back() {
        Input::FeedKey(Key::Escape);
        return "back";
    }

    std::string Hold() {
        const std::vector<std::pair<Vector2, std::string>> targets = Targets<PressHandler>();
        const auto [point, what] = targets.empty() ? std::pair(RandomPoint(), std::string("anywhere"))
                                                   : targets.at(Between(0, static_cast<int>(targets.size()) - 1));
        Input::FeedMouseButton(MouseButton::Left, true, point);
        Step(Between(15, 45));
        Input::FeedMouseButton(MouseButton::Left, false, point);
        return fmt::format("hold {} at ({:.0f}, {:.0f})", what, point.x, point.y);
    }

    // Into whatever has the keyboard, if anything does.
    std::string TypeSomething() {
        static const char* const kTexts[] = {
            "Reef",    "12", "-1", "🐠🐙", "물고기", "a very long name indeed, much too long", "'; DROP TABLE x; --",
            "%s%n{0}", " "};
        const std::string text = kTexts[Between(0, std::size(kTexts) - 1)];
        Input::FeedText(text);
        if (Between(0, 1)) Input::FeedKey(Key::Backspace);
        if (Between(0, 2) == 0) Input::FeedKey(Key::Enter);
        return "type \"" + text + "\"";
    }

    std::string JumpTheClock() {
        static constexpr int kMinutes[] = {1, 10, 60, 5 * 60, 26 * 60};
        const int minutes = kMinutes[Between(0, std::size(kMinutes) - 1)];
        m_Player.SkipTime(std::chrono::minutes(minutes));
        m_ClockMoved = true;
        return fmt::format("jump the clock by {} minutes", minutes);
    }

    std::string StartAgain(const std::string& why) {
        m_Player.Restart();
        return AnswerTheTitle() + " after a start again, as " + why;
    }

    std::string AnswerTheTitle() {
        try {
            m_Player.EnterTheGame();
        } catch (const std::exception& failure) {
            Find(std::string("the title led nowhere: ") + failure.what());
        }
        return "answer the title";
    }

    // Once no request is on its way and no window holds back a reply, the client's copy of the player's state must be
    // the server's, field by field. Nothing can change it in between but a reply or the clock, so the two are compared
    // again only after one of those.
    void CompareWithTheServer() {
        if (!m_Player.IsInMainScene() || !m_Player.IsSettled()) return;
        const size_t requests = m_Player.server().Requests().size();
        if (requests == m_RequestsCompared && !m_ClockMoved) return;
        m_RequestsCompared = requests;
        m_ClockMoved = false;
        std::vector<Divergence> divergences;
        try {
            divergences = CompareWithServer(m_Player.server(), m_Player.uid());
        } catch (const std::exception& failure) {
            Find(std::string("the comparison with the server failed: ") + failure.what());
        }
        for (const Divergence& divergence : divergences) {
            Find(fmt::format("the client differs from the server at {}\n{}\nthe last reply: {}",
                             std::regex_replace(divergence.path, std::regex(R"(\[[^\]]*\])"), ""), divergence.Text(),
                             m_Player.server().LastAnswer()));
        }
    }

    // The back key and the close buttons lead back to the main screen from anywhere, once what plays out has ended. A
    // window that does not hear the back key, such as a box's pieces, offers a way on instead.
    void FindTheWayHome() {
        std::deque<std::string> steps;
        std::string picture = Picture();
        for (int step = 0, still = 0; still < kStillStepsOnTheWayHome && step < kMostStepsOnTheWayHome; ++step) {
            if (Engine::WantsToQuit()) steps.push_back(StartAgain("the game quit on the way home"));
            if (!m_Player.IsInMainScene()) steps.push_back(AnswerTheTitle());
            if (IsOnTheMainScreen()) return;
            if (!IsAtHome() && m_Player.CanTap(kHomeButton)) {
                steps.push_back(TapAt(m_Player.PositionOf(kHomeButton), kHomeButton));
            } else if (step % 2 == 1 && Game::TutorialPopupManager::IsShown()) {
                // A lesson may wait for the wheel or two fingers.
                steps.push_back(TwoFingers());
            } else if (const auto button =
                           step % 3 == 0 ? std::nullopt : Button(step % 3 == 1 ? IsAWayOut : IsAWayOn)) {
                steps.push_back(TapAt(button->first, button->second));
            } else {
                steps.push_back(Back());
            }
            while (steps.size() > kStillStepsOnTheWayHome) steps.pop_front();
            Step(15);
            TakeFaults();
            std::string now = Picture();
            still = now == picture ? still + 1 : 0;
            picture = std::move(now);
        }
        m_Player.Screenshot(fmt::format("stuck-{}-{}", m_Seed, m_Input));
        Find(fmt::format("no way back to the main screen; on the screen: {}\nthe last steps of the way home: {}",
                         fmt::join(m_Player.Texts(), " | "), fmt::join(steps, "; ")));
        StartAgain("the main screen could not be reached");
    }

    // A lesson that has waited at one step since the last look is given what a person would try: a tap on its Next
    // area, the way on, the wheel and two fingers, a drag, and time. One that still waits after all of that waits for
    // what the finger can no longer give, and the player would be held there for good.
    void HelpTheLessonOn() {
        const std::optional<int> step = LessonStep();
        if (std::exchange(m_LessonStepLooked, step) != step || !step) return;
        std::deque<std::string> steps;
        for (int attempt = 0; attempt < kMostStepsOnTheWayHome && LessonStep() == step; ++attempt) {
            if (Engine::WantsToQuit() || !m_Player.IsInMainScene()) return;
            switch (attempt % 6) {
                case 0:
                case 3:
                    steps.push_back(m_Player.CanTap(kLessonsNextArea)
                                        ? TapAt(m_Player.PositionOf(kLessonsNextArea), kLessonsNextArea)
                                        : TapSomethingShown());
                    break;
                case 1:
                    if (const auto button = Button(IsAWayOn)) {
                        steps.push_back(TapAt(button->first, button->second));
                    } else {
                        steps.push_back(TapSomethingShown());
                    }
                    break;
                case 2:
                    steps.push_back(TwoFingers());
                    break;
                case 4:
                    steps.push_back(DragSomewhere());
                    break;
                default:
                    steps.push_back(attempt % 12 == 5 ? JumpTheClock() : TapAFieldObject());
                    break;
            }
            while (steps.size() > kStillStepsOnTheWayHome) steps.pop_front();
            Step(15);
            TakeFaults();
        }
        if (LessonStep() != step) return;
        m_Player.Screenshot(fmt::format("lesson-{}-{}", m_Seed, m_Input));
        Find(
            fmt::format("a lesson waits at message {} for what the finger can no longer give; on the screen: {}\nthe "
                        "last steps tried: {}",
                        *step, fmt::join(m_Player.Texts(), " | "), fmt::join(steps, "; ")));
        m_LessonStepLooked.reset();
        StartAgain("the lesson could not go on");
    }

    // The message of the lesson that plays, if one does.
    std::optional<int> LessonStep() const {
        const auto tutorials = Game::TutorialSystem::Get();
        if (!m_Player.IsInMainScene() || !tutorials || !tutorials->IsPlayingTutorial()) return std::nullopt;
        return LessonMessage();
    }

    // What the screen shows: where each visible canvas node is, and its text.
    static std::string Picture() {
        std::string picture;
        const CanvasView view;
        for (const CanvasView::Item& item : view.Items()) {
            if (!IsVisible(item)) continue;
            const Rect bounds = item.VisibleBounds();
            const auto text = item.node->GetComponent<Text>();
            fmt::format_to(std::back_inserter(picture), "{} {:.0f} {:.0f} {:.0f} {:.0f} {}\n", item.node->Path(),
                           bounds.x, bounds.y, bounds.width, bounds.height, text ? text->GetText() : "");
        }
        return picture;
    }

    bool IsOnTheMainScreen() const {
        const auto windows = Game::GlobalPopupManager::Inst();
        const auto systemPopups = Game::SystemPopupManager::Inst();
        return IsAtHome() && windows && !windows->GetPopupAtLIFO() &&
               !(systemPopups && systemPopups->GetActiveSystemPopup()) &&
               m_Player.CanTap("UIFieldRootPageWindow/Btn_Storage");
    }

    static std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

    static bool IsAWayOut(const std::string& path) {
        const std::string name = NameOf(path);
        return name.find("Close") != name.npos || name.find("Back") != name.npos || name == "Dim";
    }

    static bool IsAWayOn(const std::string& path) {
        const std::string name = NameOf(path);
        return name == "Next" || name == "OK" || name == "Skip";
    }

    std::optional<std::pair<Vector2, std::string>> Button(bool (*isWanted)(const std::string&)) const {
        for (const auto& target : Targets<PressHandler>()) {
            if (isWanted(target.second)) return target;
        }
        return std::nullopt;
    }

    // The shown nodes that would take this kind of pointer event at the middle of their visible part, with their paths.
    template <class Handler>
    std::vector<std::pair<Vector2, std::string>> Targets() const {
        const CanvasView view;
        std::vector<std::pair<Vector2, std::string>> targets;
        for (const CanvasView::Item& item : view.Items()) {
            if (!IsVisible(item) || HandlersOn<Handler>(item.node).empty()) continue;
            const Vector2 point = item.VisibleBounds().Center();
            if (!OnTheScreen(point) || NearestWith<Handler>(view.HitTest(point)) != item.node) continue;
            targets.emplace_back(point, item.node->Path());
        }
        return targets;
    }

    static bool OnTheScreen(Vector2 point) {
        return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Screen::Width()) &&
               point.y < static_cast<float>(Screen::Height());
    }

    Vector2 RandomPoint() {
        return {static_cast<float>(Between(0, Screen::Width() - 1)),
                static_cast<float>(Between(0, Screen::Height() - 1))};
    }

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_Dice); }

    void Step(int frames) {
        try {
            m_Player.Step(frames);
        } catch (const std::exception& failure) {
            Find(std::string("a frame threw: ") + failure.what());
        }
    }

    void Remember(std::string input) {
        m_Recent.push_back(fmt::format("{}: {}", m_Input, std::move(input)));
        if (m_Recent.size() > kRecentInputs) m_Recent.pop_front();
    }

    void TakeFaults() {
        for (const std::string& fault : Log::TakeFaults()) Find(fault);
    }

    // A finding is reported once, with the inputs that led to its first appearance.
    void Find(const std::string& what) {
        const std::string key = what.substr(0, what.find('\n'));
        Finding& finding = m_Findings[key];
        if (finding.count++ == 0) {
            finding.first = fmt::format("{}\nseed {}, input {}; the inputs before it:\n  {}", what, m_Seed, m_Input,
                                        fmt::join(m_Recent, "\n  "));
        }
    }

    void Report() const {
        int shown = 0;
        for (const auto& [key, finding] : m_Findings) {
            if (++shown > kMostFindingsShown) break;
            ADD_FAILURE() << "found " << finding.count << " times: " << finding.first;
        }
        if (m_Findings.size() > kMostFindingsShown) ADD_FAILURE() << m_Findings.size() << " findings in all";
    }

    struct Finding {
        int count = 0;
        std::string first;
    };

    Player& m_Player;
    const uint64_t m_Seed;
    std::mt19937_64 m_Dice;
    int m_Input = 0;
    std::deque<std::string> m_Recent;
    std::map<std::string, Finding> m_Findings;
    std::optional<int> m_LessonStepLooked;
    size_t m_RequestsCompared = 0;
    bool m_ClockMoved = false;
};

// Seed 904 of a long run came to a new account's camera lesson, whose steps ask for the wheel and for two fingers,
// and no tap or back key could end it. With both, the finger gets through the lesson.
TEST(Rough, ACarelessFingerGetsThroughTheCameraLessonWithTheWheelAndTwoFingers) {
    constexpr int kCameraChapter = 2;
    constexpr int kMostInputs = 3000;
    Player player(Account().Level(1).Tutorial(kCameraChapter - 1));
    player.LeaveTheTitle();
    // The lesson reports its chapter as its last step ends.
    const auto chapter = [&] { return player.server().Read(player.uid()).tutorial(); };
    CarelessFinger(player, 904).Run(kMostInputs, [&] { return chapter() >= kCameraChapter; }, false);
    EXPECT_GE(chapter(), kCameraChapter);
}

// The seeds that once found a fault, each with the length of the run that found it. A run of 20,000 inputs takes
// minutes, so these play only when NEROVA_ROUGH_FOUND is set; CI's run stays short.
struct FoundBefore {
    bool isNewPlayer;
    uint64_t seed;
    int inputs;
    const char* fault;
};

const FoundBefore kFoundBefore[] = {
    {false, 7002, 20'000, "the expedition button, tapped again as the cut-scene ended, hid the main buttons for good"},
    {false, 7004, 20'000, "a pollutant grown back where a cleaned one was still disappearing was lost"},
    {false, 8603, 20'000, "the back key during an advert box's video closed the shop, and the box's reply was lost"},
    {false, 8606, 20'000, "of two held replies' experience, the one paid first made the other's look already counted"},
    {false, 8605, 20'000,
     "a window opened as the lighthouse's window faded was closed with it, and the main screen stayed hidden"},
    {false, 8610, 20'000,
     "the comparison took the day's turn by the client's clock, which runs the login reply's few frames behind"},
    {false, 8801, 3'000, "a sold-out package's card still took taps and asked for a purchase that the server refused"},
    {false, 9405, 20'000,
     "the premium pass bought while bought points filled the gauge left a window that would not close"},
    {false, 9003, 2'600,
     "a guest's log-in to the social network from the options made the next start sign in to a new, empty account"},
    {false, 9003, 5'600,
     "unlinking the games platform left the options' log-in, which linked nothing, to sign in with at the next start"},
    {false, 9801, 3'650,
     "a decoration bought on a nature object's top was kept a thousandth above where the server put it"},
    {true, 12114, 5'701,
     "a fish's level-up answered while the photo mode held the game still began a lesson that could never go on"},
    {true, 9918, 4'700,
     "a help counted back by the server a day late was given the asking's time, not its return's, unlike the client"},
    // The first quest's experience, held by its reward window under a lesson, counted as a difference at the end.
    {true, 7101, 8'000, "the experience that a reward window held was taken for a divergence"},
    {true, 7102, 8'000, "the experience that a reward window held was taken for a divergence"},
    {true, 7103, 8'000, "the experience that a reward window held was taken for a divergence"},
    {true, 7104, 8'000, "the experience that a reward window held was taken for a divergence"},
};

void PrintTo(const FoundBefore& found, std::ostream* out) {
    *out << found.fault;
}

class RoughSeeds : public testing::TestWithParam<FoundBefore> {};

TEST_P(RoughSeeds, EndWithNoFinding) {
    if (!std::getenv("NEROVA_ROUGH_FOUND")) GTEST_SKIP() << "a long run; NEROVA_ROUGH_FOUND=1 plays it";
    const FoundBefore& found = GetParam();
    RecordProperty("fault", found.fault);
    if (found.isNewPlayer) {
        Player player(Player::FreshDevice{});
        CarelessFinger(player, found.seed).Run(found.inputs, {}, false);
    } else {
        Player player(MidGameAccount());
        player.LeaveTheTitle();
        CarelessFinger(player, found.seed).Run(found.inputs);
    }
}

INSTANTIATE_TEST_SUITE_P(Rough, RoughSeeds, testing::ValuesIn(kFoundBefore),
                         [](const testing::TestParamInfo<FoundBefore>& info) {
                             return fmt::format("{}{}Inputs{}", info.param.isNewPlayer ? "NewPlayer" : "MidGame",
                                                info.param.seed, info.param.inputs);
                         });

// A new player from the title on, through the lessons and what they open. The lessons keep the player away from the
// main screen on purpose, so the finger looks for no way home; it helps a lesson on that stands still instead.
TEST(Rough, ACarelessFingerPlaysANewPlayersLessonsWithoutBreakingTheGameOrLosingALesson) {
    Player player(Player::FreshDevice{});
    CarelessFinger(player, Seed()).Run(Inputs(), {}, false);
}

TEST(Rough, ACarelessFingerNeitherBreaksTheGameNorLosesTheWayToTheMainScreen) {
    Player player(MidGameAccount());
    player.LeaveTheTitle();
    CarelessFinger(player, Seed()).Run(Inputs());
}

}  // namespace
}  // namespace Testing
