/*
 * Runs the built program as a child process on a fresh data folder, gathers what it prints through
 * a pipe, and then checks its exit status, its output and the folder it leaves behind.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace Testing {
namespace {

// The program built beside the tests, started as a user would, with a display that shows nothing.
TEST(PlayApp, ANewGuestReachesTheFieldInTheRealProgram) {
    const TempFolder data;
    // Resolving the test's own executable finds the program whatever the working directory is.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "nerova";
    const std::string command = "SDL_VIDEODRIVER=offscreen '" + program.string() + "' --data-dir '" +
                                data.Path().string() + "' --first-visit 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> chunk;
    while (const size_t read = fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), read);
    // Closing the pipe also waits for the child. The exit code has a meaning after a normal exit,
    // so WIFEXITED is asserted first.
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_THAT(output, testing::HasSubstr("nerova: a new guest has reached the field"));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Server")) << "the embedded server keeps its accounts there";
}

}  // namespace
}  // namespace Testing
