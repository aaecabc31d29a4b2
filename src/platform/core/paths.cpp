/*
 * Works out where data lies: the saved-data folder is set by the caller or derived from the
 * environment on first use and then remembered, while the pack folder is read once from the
 * location of the running executable.
 */
#include "platform/core/paths.h"

#include <cstdlib>

namespace Platform {
namespace {

std::filesystem::path g_PersistentData;

std::filesystem::path XdgDataHome() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) return folder;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share";
}

}  // namespace

std::filesystem::path Paths::PersistentData() {
    // Setting an empty path clears the remembered folder, so the next call here derives the
    // default again.
    if (g_PersistentData.empty()) g_PersistentData = XdgDataHome() / "nerova-world";
    std::filesystem::create_directories(g_PersistentData);
    return g_PersistentData;
}

void Paths::SetPersistentData(std::filesystem::path folder) {
    // Made absolute at once, so that a later change of working directory does not move the folder.
    g_PersistentData = folder.empty() ? folder : std::filesystem::absolute(folder);
}

std::filesystem::path Paths::Pack() {
    static const std::filesystem::path pack = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pack";
    return pack;
}

}  // namespace Platform
