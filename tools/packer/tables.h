// The rows of content/tables, and the game-data database that they become.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/packer/cell.h"
#include "tools/packer/files.h"
#include "tools/packer/problems.h"

namespace Packer {

struct Row {
    Place place;
    std::vector<Cell> cells;  // One for each column of the table.
};

// Rows by table name, in the order of their files' names and then of their lines.
using Tables = std::map<std::string, std::vector<Row>, std::less<>>;

Tables ReadTables(const Files& content, Problems& problems);

// The bytes of an SQLite file that has every table, empty or not.
std::string BuildDatabase(const Tables& tables);

}  // namespace Packer
