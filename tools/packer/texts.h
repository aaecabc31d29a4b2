// The texts of content/strings, and the string tables that they become.
#pragma once

#include <map>
#include <string>

#include "tools/packer/files.h"
#include "tools/packer/problems.h"

namespace Packer {

struct Text {
    Place place;
    std::string english;
    std::string korean;
    bool builtIn = false;  // Shown before the string table has been downloaded.
};

using Texts = std::map<std::string, Text>;

Texts ReadTexts(const Files& content, Problems& problems);

// The table in the layout that the game loads, with English where Korean is missing.
std::string BuildStringTable(const Texts& texts, bool builtInOnly);

}  // namespace Packer
