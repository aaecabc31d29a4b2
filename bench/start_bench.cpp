// What starting costs: a returning player's way to the field, the tables made from the game data, and the first
// opening of each window.
#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/game_session.h"
#include "bootstrap/game_framework.h"
#include "data/rows/table_description.h"
#include "data/tables/common.h"
#include "framework/core/framework.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/web/web_workers.h"
#include "tests/support/player.h"
#include "ui/window/popup_manager.h"

namespace Bench {
namespace {

using namespace std::chrono_literals;
using Testing::Player;

constexpr const char* kMainButton = "UIFieldRootPageWindow/Btn_Friend";
constexpr const char* kWindows = "templates/Window/Popup2";
constexpr int kMostFrames = 3000;
constexpr double kSlowestOpeningLimit = 12;

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool IsTitleLoaded() {
    const auto title = Platform::Scenes::Find("Title_Scene");
    return title && title->IsLoaded();
}

// Lets frames go by until the condition holds, looking at nothing else, so that the time is the game's own.
void StepUntil(Player& player, const std::string& what, const std::function<bool()>& isDone) {
    for (int frame = 0; frame < kMostFrames && !isDone(); ++frame) player.Step(1);
    if (!isDone()) throw std::runtime_error(fmt::format("{} did not come in {} frames", what, kMostFrames));
}

// The title's button that starts the game, looked for in the title alone. The test driver's search of the whole screen
// would walk the busy reef's nodes, up to 18,000, in each of the hundred or so frames that a tap waits for the button
// to show and hold still, which is the driver's work and not the game's.
Platform::Handle<Platform::Node> TouchToStart() {
    const auto title = Platform::Scenes::Find("Title_Scene");
    if (!title) return nullptr;
    for (const auto& root : title->Roots()) {
        if (const auto window = root->FindDescendant("UITitleTouchStartWindow")) return window->FindDescendant("Touch");
    }
    return nullptr;
}

constexpr const char* kDeviceVariable = "NEROVA_BENCH_DEVICE";
constexpr const char* kClockVariable = "NEROVA_BENCH_CLOCK";

// From the start of the program to the field without the title, on the busy reef, with the game data downloaded at
// an earlier start. The program is a process of its own, as a launch is, so that nothing worked out by an earlier
// start in the same process is found ready, and the embedded server starts with it. Its work counts too, as it does
// for `./play`; the test driver's search of the screen does not.
void ProcessorTimeToTheField(benchmark::State& state) {
    const GameSession session(state);
    if (!RunsAlone()) {
        {
            Player player(Reef(200, 300));
            player.LeaveTheTitle();
            player.WaitUntil("the main buttons", [&] { return player.CanTap(kMainButton); }, 60s);
        }
        setenv(kDeviceVariable, Platform::Paths::PersistentData().c_str(), 1);
        setenv(kClockVariable, std::to_string(Platform::Time::UtcNowTicks()).c_str(), 1);
        for (auto _ : state) {
            if (const auto seconds = RunAlone(state, "ProcessorTimeToTheField", "processor_s")) {
                Report(state, "processor_s", *seconds, 0.7);
            }
        }
        return;
    }
    // The device and the server as the earlier start left them.
    Platform::Paths::SetPersistentData(getenv(kDeviceVariable));
    Platform::Time::UseVirtualClock(std::stoll(getenv(kClockVariable)));
    double seconds = 0;
    for (auto _ : state) {
        Player player(Player::FreshDevice{});
        StepUntil(player, "the field's build",
                  [] { return Game::GameFramework::Get() && Game::GameFramework::Get()->m_FinishLoading; });
        Platform::Handle<Platform::Node> touch;
        StepUntil(player, "the touch to start", [&] { return static_cast<bool>(touch = TouchToStart()); });
        player.Tap(touch);
        StepUntil(player, "the title's end", [] { return !IsTitleLoaded(); });
        // Counted from the start of the process.
        seconds = ProcessorSeconds();
        player.WaitUntil("the main buttons", [&] { return player.CanTap(kMainButton); }, 60s);
    }
    Report(state, "processor_s", seconds, 0.7);
}
NEROVA_GAME_BENCHMARK(ProcessorTimeToTheField)->Iterations(1)->Unit(benchmark::kMillisecond);

// Reads every cell of every row that the table descriptions select, and nothing more.
void ScanTheRows(const std::string& path) {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        throw std::runtime_error("cannot open " + path);
    }
    int64_t sum = 0;
    for (const auto* table : SQLite::Data::AllTables()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, table->SelectText().c_str(), -1, &statement, nullptr) != SQLITE_OK) continue;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
                    sum += std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column))).size();
                } else {
                    sum += sqlite3_column_int64(statement, column);
                }
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
    benchmark::DoNotOptimize(sum);
}

// The records that the game makes of its rows, against what SQLite alone takes to hand them over.
void BuildingAllTables(benchmark::State& state) {
    const GameSession session(state);
    Player player(Server::Account().Level(5));
    const std::string path = SQLite::Common::Get_DbFilePath();
    std::vector<double> builds;
    std::vector<double> scans;
    for (auto _ : state) {
        builds.push_back(MillisecondsOf([] { NN::Framework::Get()->BuildTableDataManager(); }));
        scans.push_back(MillisecondsOf([&] { ScanTheRows(path); }));
    }
    const double build = Percentile(builds, 0.5);
    const double scan = Percentile(scans, 0.5);
    state.counters["build_ms"] = build;
    state.counters["scan_ms"] = scan;
    Report(state, "times_the_scan", build / scan, 4);
}
NEROVA_GAME_BENCHMARK(BuildingAllTables)->Iterations(20)->Unit(benchmark::kMillisecond);

// The slowest first opening of a pass over the windows, and how many there were.
struct Openings {
    double slowest = 0;
    std::string slowestName;
    int windows = 0;
    int faulted = 0;
};

// Each window made from its template and shown, and its first frame, in a field where none was open before. Those
// that need arguments from their caller are shown without them, and their faults are counted, not reported. Before
// each frame the test driver waits for the web workers, so that runs repeat; the game never does, so that wait is not
// the window's time.
Openings OpenEachWindow(Player& player) {
    Openings openings;
    for (const std::filesystem::path file : Platform::Resources::List(kWindows)) {
        // The folders below hold parts of windows, such as list cells.
        if (file.parent_path() != kWindows) continue;
        const std::string name = file.stem();
        const double shown = MillisecondsOf([&] {
            try {
                Game::ShowWindow(name);
            } catch (const std::exception&) {
            }
        });
        Platform::WebWorkers::WaitForAll();
        const double took = shown + MillisecondsOf([&] { player.Step(1); });
        ++openings.windows;
        if (!Platform::Log::TakeFaults().empty()) ++openings.faulted;
        if (took > openings.slowest) openings.slowest = took, openings.slowestName = name;
        Game::GlobalPopupManager::Inst()->AllPopupClose();
        player.Wait(1s);
        Platform::Log::TakeFaults();
    }
    return openings;
}

// The windows' first openings on a new device, which downloads their pictures, and again after a restart, as a
// returning player meets them: the banners' pictures are then kept on the device and decoded as their windows open.
// The restart stays in this process, which keeps some of what it had worked out, such as the font that draws each
// letter, so the other windows open faster in the second pass than they would at a real restart; the first pass
// holds their cost.
void FirstOpeningOfEachWindow(benchmark::State& state) {
    const GameSession session(state);
    Player player(Reef(40, 60));
    player.LeaveTheTitle();
    player.WaitUntil("the main buttons", [&] { return player.CanTap(kMainButton); }, 60s);
    Openings fresh;
    Openings returning;
    for (auto _ : state) {
        fresh = OpenEachWindow(player);
        player.Restart();
        player.EnterTheGame();
        player.WaitUntil("the main buttons", [&] { return player.CanTap(kMainButton); }, 60s);
        returning = OpenEachWindow(player);
    }
    // Each pass opens the same windows, so each figure is of one pass.
    state.counters["windows"] = fresh.windows;
    state.counters["new_device_shown_with_faults"] = fresh.faulted;
    state.counters["returning_shown_with_faults"] = returning.faulted;
    state.counters["new_device_slowest_ms"] = fresh.slowest;
    state.counters["returning_slowest_ms"] = returning.slowest;
    const bool isReturningSlower = returning.slowest > fresh.slowest;
    const Openings& slowest = isReturningSlower ? returning : fresh;
    Report(state, "slowest_ms", slowest.slowest, kSlowestOpeningLimit);
    state.SetLabel(slowest.slowestName + (isReturningSlower ? " after a restart" : " on a new device") +
                   (slowest.slowest > kSlowestOpeningLimit ? ", over the limit" : ""));
}
NEROVA_GAME_BENCHMARK(FirstOpeningOfEachWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
