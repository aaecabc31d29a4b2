/*
 * Runs the packer from the command line: reads the content folder, packs it in memory, and writes
 * the pack folder only when no problem was found. Exits with 0 on success, 1 after problems or an
 * exception, and 2 for a wrong number of arguments.
 */
#include <iostream>

#include "tools/packer/packer.h"

int main(int count, char** arguments) try {
    if (count != 3) {
        std::cerr << "Usage: nerova-pack CONTENT_FOLDER PACK_FOLDER\n";
        return 2;
    }
    const std::filesystem::path contentFolder = arguments[1];
    const std::filesystem::path packFolder = arguments[2];

    Packer::Problems problems;
    const Packer::Files pack = Packer::Pack(Packer::ReadFolder(contentFolder), problems);
    // The empty part adds a trailing separator, so the folder and the line join into one path.
    for (const std::string& line : problems.Lines()) std::cerr << (contentFolder / "").string() << line << '\n';
    if (!problems.Lines().empty()) return 1;

    // Writing removes whatever else the folder holds, so make sure that it is a pack.
    if (exists(packFolder) && !is_empty(packFolder) && !exists(packFolder / "resources")) {
        throw std::runtime_error(packFolder.string() + " holds something other than a pack");
    }
    Packer::WriteFolder(packFolder, pack);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "nerova-pack: " << error.what() << '\n';
    return 1;
}
