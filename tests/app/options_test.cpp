/*
 * Checks that command line parsing yields either filled Options or an exit code. Both tests go
 * through Parse, and std::get throws if the result is of the other kind.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace App {
namespace {

std::variant<Options, int> Parse(std::vector<const char*> arguments) {
    // The first argument is the program's name, as in main, so the cases list just the options.
    arguments.insert(arguments.begin(), "nerova");
    return Options::Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, ReadsEachOption) {
    const auto options = std::get<Options>(Parse(
        {"--size", "800x600", "--scene", "Deep", "--data-dir", "saves", "--frames", "3", "--screenshot", "a.png"}));
    EXPECT_EQ(std::pair(options.width, options.height), std::pair(800, 600));
    EXPECT_EQ(options.scene, "Deep");
    EXPECT_EQ(options.dataDir, "saves");
    EXPECT_EQ(options.frames, 3);
    EXPECT_EQ(options.screenshot, "a.png");
}

TEST(Options, ABadOptionGivesOneLineAndFails) {
    // The screenshot case fails although its file name is fine: it has no frame count, which the
    // passing test above gives.
    const std::vector<const char*> cases[] = {
        {"--size", "big"}, {"--size", "0x0"}, {"--frames", "-1"}, {"--screenshot", "a.png"}, {"--fullscreen"}};
    for (const auto& arguments : cases) {
        testing::internal::CaptureStderr();
        const auto result = Parse(arguments);
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << arguments[0];
        EXPECT_NE(std::get<int>(result), 0) << arguments[0];
    }
}

}  // namespace
}  // namespace App
