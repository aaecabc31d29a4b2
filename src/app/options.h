// What the command line asks for.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace App {

struct Options {
    // The options, or the exit code once the help or a complaint has been printed.
    static std::variant<Options, int> Parse(int argc, const char* const* argv);

    std::optional<std::filesystem::path> dataDir;
    // The address of a server that runs elsewhere, in place of the embedded one.
    std::optional<std::string> server;
    int width = 1280;
    int height = 720;
    // Empty for the game itself.
    std::string scene;
    // Runs this many frames on a steady clock, without a window, and ends.
    std::optional<int> frames;
    std::optional<std::filesystem::path> screenshot;
    // Answers the title as a new guest does, and quits once the field is built.
    bool firstVisit = false;
};

}  // namespace App
