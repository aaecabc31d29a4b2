// Turns the text of a CSV cell into the value that its column stores.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "data/rows/table_description.h"

namespace Packer {

// The alternatives are SQLite's storage classes: NULL, INTEGER, REAL and TEXT.
using Cell = std::variant<std::monostate, int64_t, double, std::string>;

// An empty text gives the column's default. Nothing when the text does not suit the column.
std::optional<Cell> ParseCell(const SQLite::Data::ColumnDescription& column, const std::string& text);

// What ParseCell accepts, for messages.
std::string Expectation(const SQLite::Data::ColumnDescription& column);

std::string CellText(const Cell& cell);

// The entries of a list cell, or the cell itself.
std::vector<std::string> CellEntries(const SQLite::Data::ColumnDescription& column, const Cell& cell);

}  // namespace Packer
