// What a frame of the game costs on a busy reef, drawn and undrawn, and what the reef holds in memory. Each plays a
// returning player's reef seeded on the local server, as the journeys do. A frame's time also shows as a ratio to a
// bare frame of as many swimmers and objects, timed in the same run, which carries from one machine to another.
#include <chrono>
#include <cstdlib>

#include "bench/game_session.h"
#include "bench/reference_frame.h"
#include "features/social/community/community_system.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "tests/support/player.h"

namespace Bench {
namespace {

using namespace std::chrono_literals;
using Testing::Player;

constexpr int kFish = 200;
constexpr int kObjects = 300;
constexpr int kLargeFactor = 10;
constexpr int kLogicFrames = 1000;
constexpr const char* kMainButton = "UIFieldRootPageWindow/Btn_Friend";

// Into the field, and long enough for the fish to leave their spawn and the windows of the start to have shown.
void Settle(Player& player) {
    player.LeaveTheTitle();
    player.WaitUntil("the main buttons", [&] { return player.CanTap(kMainButton); }, 60s);
    player.Wait(5s);
}

double MillisecondsOfAFrame(Player& player) {
    const auto start = std::chrono::steady_clock::now();
    player.Step(1);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Frames {
    std::vector<double> game;
    std::vector<double> reference;
};

// Times each frame, one an iteration, and a bare frame of as many swimmers and objects right after each, so that both
// meet the machine as it is at that moment.
Frames FrameMilliseconds(benchmark::State& state, Player& player, int fish, int objects) {
    ReferenceFrame reference(fish, objects);
    Frames frames;
    for (auto _ : state) {
        frames.game.push_back(MillisecondsOfAFrame(player));
        state.SetIterationTime(frames.game.back() / 1000);
        frames.reference.push_back(reference.Time());
    }
    return frames;
}

void ReportTheReference(benchmark::State& state, double median, const Frames& frames) {
    const double reference = Percentile(frames.reference, 0.5);
    state.counters["reference_median_ms"] = reference;
    state.counters["times_the_reference"] = reference > 0 ? median / reference : 0;
}

double smallFieldMedian = 0;

// Without a display, so only the game's own work: fish, objects, timers, the main screen.
void GameLogicPerFrame(benchmark::State& state) {
    const GameSession session(state);
    Player player(Reef(kFish, kObjects));
    Settle(player);
    const auto frames = FrameMilliseconds(state, player, kFish, kObjects);
    smallFieldMedian = Percentile(frames.game, 0.5);
    Report(state, "median_ms", smallFieldMedian, 0.4);
    Report(state, "p99_ms", Percentile(frames.game, 0.99), 2);
    ReportTheReference(state, smallFieldMedian, frames);
}
NEROVA_GAME_BENCHMARK(GameLogicPerFrame)->Iterations(kLogicFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// A world is meant to hold at most 200 fish (`World_Set_Fish_Max` among the game's constants), so the large field has
// as many as the small one and ten times its objects, and costs at most three times its frame: the objects cost little
// while nothing happens to them. It is timed over as many frames as the small field, so that both medians cover as
// long a stretch of the fish's swim.
void GameLogicPerFrameOnATenfoldField(benchmark::State& state) {
    const GameSession session(state);
    if (smallFieldMedian == 0) {
        Player small(Reef(kFish, kObjects));
        Settle(small);
        std::vector<double> frames;
        for (int i = 0; i < kLogicFrames; ++i) frames.push_back(MillisecondsOfAFrame(small));
        smallFieldMedian = Percentile(frames, 0.5);
    }
    Player player(Reef(kFish, kObjects * kLargeFactor));
    Settle(player);
    const auto frames = FrameMilliseconds(state, player, kFish, kObjects * kLargeFactor);
    const double median = Percentile(frames.game, 0.5);
    state.counters["median_ms"] = median;
    Report(state, "times_the_small_field", median / smallFieldMedian, 3);
    ReportTheReference(state, median, frames);
}
NEROVA_GAME_BENCHMARK(GameLogicPerFrameOnATenfoldField)
    ->Iterations(kLogicFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// On Mesa's software renderer, without a graphics card.
void DrawnFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const GameSession session(state);
    Platform::Screen::SetSize(1280, 720);
    const Platform::Display display(Platform::Display::Mode::Window);
    constexpr int kDrawnFish = 40;
    constexpr int kDrawnObjects = 60;
    Player player(Reef(kDrawnFish, kDrawnObjects));
    Settle(player);
    const auto frames = FrameMilliseconds(state, player, kDrawnFish, kDrawnObjects);
    const double median = Percentile(frames.game, 0.5);
    Report(state, "median_ms", median, 25);
    state.counters["p99_ms"] = Percentile(frames.game, 0.99);
    ReportTheReference(state, median, frames);
}
NEROVA_GAME_BENCHMARK(DrawnFrame)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// In a process of its own, as drawing and larger fields before it would leave their memory behind.
void ResidentMemoryOnTheField(benchmark::State& state) {
    if (!RunsAlone()) {
        for (auto _ : state) {
            if (const auto resident = RunAlone(state, "ResidentMemoryOnTheField", "resident_MB")) {
                Report(state, "resident_MB", *resident, 120);
            }
        }
        return;
    }
    const GameSession session(state);
    Player player(Reef(kFish, kObjects));
    Settle(player);
    for (auto _ : state) player.Wait(10s);
    Report(state, "resident_MB", ResidentMegabytes(), 120);
}
NEROVA_GAME_BENCHMARK(ResidentMemoryOnTheField)->Iterations(1)->Unit(benchmark::kMillisecond);

void VisitTheFriend(Player& player) {
    player.Tap(kMainButton);
    player.WaitFor("UICommunityWindow/ListPage/FriendCell/Visit");
    player.Tap("UICommunityWindow/ListPage/FriendCell/Visit");
    player.WaitUntil("the friend's field", [] { return !Game::CommunitySystem::Get()->IsMyField(); });
    player.WaitFor("UIFieldRootPageWindow/VisitButtons/Btn_MyHome", 30s);
    player.Tap("UIFieldRootPageWindow/VisitButtons/Btn_MyHome");
    player.WaitUntil("home", [] { return Game::CommunitySystem::Get()->IsMyField(); });
    player.WaitUntil("the main buttons", [&] { return player.CanTap(kMainButton); }, 30s);
}

void Reboot(Player& player) {
    Platform::Input::FeedKey(Platform::Key::F10);
    player.WaitUntil("the reboot", [&] { return static_cast<bool>(player.TryFind("Reboot")); });
    player.WaitFor("MakerLogo", 20s);
    player.EnterTheGame();
    player.WaitUntil("the main buttons", [&] { return player.CanTap(kMainButton); }, 60s);
}

// What is made once and kept, such as models, pictures and templates, is made during the first visit and reboot;
// what grows after that grows with every one.
void MemoryOverVisitsAndReboots(benchmark::State& state) {
    constexpr unsigned kNeighbour = 1001;
    const GameSession session(state);
    Player player(Reef(kFish, kObjects).Friend(kNeighbour));
    Settle(player);
    VisitTheFriend(player);
    Reboot(player);
    const double before = ResidentMegabytes();
    for (auto _ : state) {
        for (int visit = 0; visit < 50; ++visit) VisitTheFriend(player);
        for (int reboot = 0; reboot < 20; ++reboot) Reboot(player);
    }
    const double after = ResidentMegabytes();
    state.counters["before_MB"] = before;
    state.counters["after_MB"] = after;
    Report(state, "growth_percent", 100 * (after - before) / before, 5);
}
NEROVA_GAME_BENCHMARK(MemoryOverVisitsAndReboots)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Bench
