/*
 * Reads the command line into Options by binding each option to a field of one local object.
 * Checks on single values run during the parse, and their complaints end in the same catch as the
 * parser's own. The caller gets either the filled options or an exit code, after the text has been
 * printed.
 */
#include "app/options.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <CLI/CLI.hpp>

namespace App {
namespace {

// Differs from the usual value of EXIT_FAILURE, so a script can tell a mistyped command from a
// failed run.
constexpr int kUsageError = 2;
constexpr int kShortestSide = 180;
constexpr int kLongestSide = 8192;

void ReadSize(const std::string& text, Options& options) {
    const bool isSize = RE2::FullMatch(text, R"((\d+)x(\d+))", &options.width, &options.height);
    // Sorting the sides lets one comparison check each limit, in portrait or landscape: 100x720
    // fails because 100 is below 180.
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (isSize && shorter >= kShortestSide && longer <= kLongestSide) return;
    throw CLI::ValidationError(
        "--size", fmt::format("expected a size like 1280x720, each side from {} to {}", kShortestSide, kLongestSide));
}

}  // namespace

std::variant<Options, int> Options::Parse(int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Nerova World: build and tend a world under the sea.", "./play");
    parser.add_option("--data-dir", options.dataDir, "Keep saved data here instead of in the XDG data folder")
        ->option_text("DIR");
    parser.add_option("--server", options.server, "Play on this nerova-server instead of the embedded one")
        ->option_text("URL");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadSize(text, options); }, "The window's size (1280x720)")
        ->option_text("WxH");
    parser.add_option("--scene", options.scene, "Show this scene of content/scenes instead of starting the game")
        ->option_text("NAME");
    // Zero and negative counts are refused, so a run with a screenshot has at least one frame to
    // ask for.
    CLI::Option* frames = parser.add_option("--frames", options.frames, "Run N frames without a display, then end")
                              ->option_text("N")
                              ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    parser.add_option("--screenshot", options.screenshot, "With --frames, save the last frame as a PNG")
        ->option_text("FILE")
        ->needs(frames);

    parser.add_flag("--first-visit", options.firstVisit,
                    "Answer the title as a new guest, and quit once the field is built (exit 1 if it never is)");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // A request for help also derives from ParseError, so it has to be caught first or it
        // would be reported as a usage error.
        return parser.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "nerova: {} (see --help)\n", error.what());
        return kUsageError;
    }
    return options;
}

}  // namespace App
