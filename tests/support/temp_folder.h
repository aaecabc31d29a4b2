// An empty folder for one test, removed with all its contents afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Testing {

// Makes a new, empty folder in the system's temporary folder whose name starts with `prefix`.
inline std::string MakeUniqueFolder(const std::string& prefix) {
    // mkdtemp replaces the last six characters, which must all be 'X', by a unique name.
    std::string path = std::filesystem::temp_directory_path() / (prefix + std::string(6, 'X'));
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
    return path;
}

class TempFolder {
public:
    TempFolder() : m_Path(MakeUniqueFolder("nerova-")) {}

    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace Testing
