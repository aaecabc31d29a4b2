// An empty folder for one test, removed with all its contents afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Testing {

class TempFolder {
public:
    TempFolder() {
        std::string path = std::filesystem::temp_directory_path() / "nerova-XXXXXX";
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
        m_Path = path;
    }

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
