/*
 * Carries out one run of the program, either in a window until something asks to quit or for a
 * fixed number of frames. Run settles the data folder, the server and the screen size, then passes
 * the content network's address to Play or RunFrames. Both create the engine before Start launches
 * the game or loads a single scene. Play follows the real clock, while RunFrames steps by a
 * constant interval. Failures leave as exceptions whose text is meant for the user.
 */
#include "app/application.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "app/first_visit.h"
#include "bootstrap/game_framework.h"
#include "platform/assets/resources.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/display.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "server/local_server.h"

namespace App {
namespace {

using namespace Platform;
using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr const char* kTitle = "Nerova World";
// After a stall the world goes on from where it was, instead of leaping ahead.
constexpr Duration kLongestFrame{1.0f / 3};
// Even a build with the sanitizers on a busy machine gets there well within this.
constexpr std::chrono::minutes kLongestFirstVisit{4};

// A target rate of 30 gives about 33 ms; zero or less counts as no limit and gives 1/60 s.
Duration FrameInterval() {
    constexpr int kWithoutLimit = 60;
    return Duration(1.0f /
                    static_cast<float>(Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : kWithoutLimit));
}

// The clock is passed as a function, not a reading, so the server can ask for the time whenever it
// needs it.
Server::Options EmbeddedServerOptions() {
    return {.pack = Paths::Pack(),
            .dataFolder = Paths::PersistentData() / "Server",
            .clock = Time::UtcNowTicks,
            .seed = static_cast<uint64_t>(Random::Range(0, std::numeric_limits<int>::max()))};
}

void Start(const Options& options, const std::string& contentNetwork) {
    if (options.scene.empty()) return Game::GameFramework::Launch(contentNetwork);
    // Checked before loading, so that a mistyped name ends the run with a clear sentence.
    if (!Resources::Exists("scenes/" + options.scene + ".xml")) {
        throw std::runtime_error("there is no scene " + options.scene);
    }
    Scenes::Load(options.scene);
}

void Play(const Options& options, const std::string& contentNetwork) {
    Display display(Display::Mode::Window, kTitle);
    Engine engine;
    Start(options, contentNetwork);
    std::optional<FirstVisit> firstVisit;
    if (options.firstVisit) firstVisit.emplace();
    // Taken after Start, so loading counts neither towards the first step nor towards the limit on
    // a first visit.
    const Clock::time_point launch = Clock::now();
    Clock::time_point lastStart = launch;
    while (!Engine::WantsToQuit()) {
        // The wait runs from the previous frame's start, so 10 ms of work at 60 frames a second
        // leaves about 6.7 ms to sleep. A late frame does not wait at all.
        std::this_thread::sleep_until(lastStart + std::chrono::duration_cast<Clock::duration>(FrameInterval()));
        const Clock::time_point start = Clock::now();
        display.PumpEvents();
        if (firstVisit) {
            firstVisit->Frame();
            if (start - launch > kLongestFirstVisit) throw std::runtime_error("a new guest never reached the field");
        }
        // The exchange yields the previous start and stores this one for the next round. A gap of
        // 2 s still advances the world by only a third of a second.
        engine.Step(std::min<Duration>(start - std::exchange(lastStart, start), kLongestFrame).count());
    }
    // The loop also ends when the window is closed early, which must not pass for a completed
    // visit.
    if (firstVisit && !firstVisit->HasReachedTheField()) throw std::runtime_error("quit before the field was built");
}

void RunFrames(const Options& options, const std::string& contentNetwork) {
    std::optional<Display> display;
    if (options.screenshot) display.emplace(Display::Mode::Offscreen);
    Engine engine;
    Start(options, contentNetwork);
    // There is no sleep here: frames run as fast as the machine allows, yet each advances the
    // world by the same interval.
    for (int frame = 0; frame < *options.frames && !Engine::WantsToQuit(); ++frame)
        engine.Step(FrameInterval().count());
    if (options.screenshot && !Display::Capture().SavePng(*options.screenshot)) {
        throw std::runtime_error("cannot write " + options.screenshot->string());
    }
}

}  // namespace

void Run(const Options& options) {
    // This must come before the embedded server's options are made, because its folder lies inside
    // the persistent data folder.
    if (options.dataDir) Paths::SetPersistentData(*options.dataDir);
    std::optional<Server::LocalServer> embedded;
    if (!options.server) embedded.emplace(EmbeddedServerOptions());
    // The content network leads to the gateway, and its address is also the base of the banners and shop images.
    std::string contentNetwork = embedded ? embedded->Url() : *options.server;
    if (!contentNetwork.ends_with('/')) contentNetwork += '/';
    Screen::SetSize(options.width, options.height);
    if (options.frames) {
        RunFrames(options, contentNetwork);
    } else {
        Play(options, contentNetwork);
    }
}

}  // namespace App
