// The unpacking of a downloaded archive, such as the string archive, into a folder. Nothing it holds may land outside.
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "framework/util/io.h"
#include "fuzz/support/target.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Sandbox() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "nerova-fuzz-archive-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return folder;
}

}  // namespace

NEROVA_FUZZ_TARGET(archive) {
    const fs::path target = Sandbox() / "target";
    for (const bool makeTargetFolder : {true, false}) {
        std::istringstream stream{std::string(bytes)};
        NN::IO::UnZipFiles(&stream, target.string() + "/", "", makeTargetFolder);
        for (const auto& entry : fs::directory_iterator(Sandbox())) {
            if (entry.path() != target) std::abort();
        }
        fs::remove_all(target);
    }
}
