// Where the program reads its content and keeps what it saves.
#pragma once

#include <filesystem>

namespace Platform {

class Paths {
public:
    // The folder for saved data, which exists once this returns. By default it lies in the XDG data folder.
    static std::filesystem::path PersistentData();
    static void SetPersistentData(std::filesystem::path folder);

    // The packed content beside the executable.
    static std::filesystem::path Pack();
    // The built-in resources, within the pack.
    static std::filesystem::path Resources() { return Pack() / "resources"; }
};

}  // namespace Platform
