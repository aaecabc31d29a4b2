// Reads the content's CSV files: a header line, then records. Blank lines and lines that start with # are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/packer/problems.h"

namespace Packer {

struct CsvRecord {
    Place place;
    std::vector<std::string> cells;
};

struct Csv {
    CsvRecord header;
    // Each has as many cells as the header; a short line is filled with empty ones.
    std::vector<CsvRecord> records;
};

Csv ParseCsv(const std::string& file, std::string_view text, Problems& problems);

}  // namespace Packer
