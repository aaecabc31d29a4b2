/*
 * Converts CSV text to stored cells and back, guided by the column's type and, for text columns,
 * its format. ParseCell sends numeric types through NumberCell and the rest through TextCell,
 * which checks the format and rewrites lists in one uniform form. An empty optional means the text
 * was refused, while a cell holding monostate is a valid NULL. CellText and CellEntries go the
 * other way and rely on that uniform form only loosely, since Split accepts any mix of separators.
 */
#include "tools/packer/cell.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Packer {
namespace {

using SQLite::Data::ColumnDescription;
using SQLite::Data::ColumnType;
using SQLite::Data::TextFormat;

constexpr char kNoDate[] = "0001-01-01 00:00:00";

// The whole text must be one number: "12a" and " 12" fail because characters are left over or none
// match. A value outside Number's range is an error too, such as 256 for uint8_t, and the finite
// check refuses "inf" and "nan".
template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Number sets the accepted range and Stored the alternative of Cell: a byte is checked as uint8_t
// but kept as int64_t. Empty text becomes 0.
template <class Number, class Stored = int64_t>
std::optional<Cell> NumberCell(const std::string& text) {
    const auto number = text.empty() ? std::optional<Number>(0) : ParseNumber<Number>(text);
    return number ? std::optional<Cell>(static_cast<Stored>(*number)) : std::nullopt;
}

// Any run of commas and spaces is one separator, so "1, 2,,3" gives three entries and no empty
// ones. After the last entry end is npos, the next search returns npos as well, and the loop
// stops.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> entries;
    for (size_t start = text.find_first_not_of(", "); start != text.npos;) {
        const size_t end = text.find_first_of(", ", start);
        entries.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(", ", end);
    }
    return entries;
}

// True for no entries at all, so a list cell holding only separators is accepted and stored as an
// empty text.
template <class Number>
bool AreNumbers(const std::vector<std::string>& entries) {
    return std::ranges::all_of(entries, [](const auto& entry) { return ParseNumber<Number>(entry).has_value(); });
}

// Works by exclusion: a format added to the enumeration counts as a list unless it is named here.
bool IsList(TextFormat format) {
    return format != TextFormat::Plain && format != TextFormat::IntText && format != TextFormat::Date;
}

bool Suits(TextFormat format, const std::string& text) {
    // Static, so the pattern is compiled once. The time is optional, but when present it needs
    // hours, minutes and seconds.
    static const RE2 date(R"(\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])( ([01]\d|2[0-3]):[0-5]\d:[0-5]\d)?)");
    switch (format) {
        case TextFormat::IntText:
            return ParseNumber<int>(text).has_value();
        case TextFormat::IntList:
            return AreNumbers<int>(Split(text));
        case TextFormat::FloatList:
            return AreNumbers<double>(Split(text));
        case TextFormat::Vector2:
            return AreNumbers<double>(Split(text)) && Split(text).size() == 2;
        case TextFormat::Vector3:
            return AreNumbers<double>(Split(text)) && Split(text).size() == 3;
        case TextFormat::Date:
            return RE2::FullMatch(text, date);
        default:
            return true;
    }
}

// Nullability is tested first, so an empty nullable date becomes NULL and not the placeholder
// date.
Cell DefaultText(const ColumnDescription& column) {
    if (column.type == ColumnType::NullableText) return {};
    if (column.format == TextFormat::IntText) return "0";
    return column.format == TextFormat::Date ? kNoDate : "";
}

std::optional<Cell> TextCell(const ColumnDescription& column, const std::string& text) {
    // Must come before Suits, which would refuse an empty whole number, vector or date.
    if (text.empty()) return DefaultText(column);
    if (!Suits(column.format, text)) return std::nullopt;
    // Lists are joined again with single commas: "1, 2 3" is stored as "1,2,3". Other texts are
    // kept unchanged.
    return IsList(column.format) ? fmt::format("{}", fmt::join(Split(text), ",")) : text;
}

}  // namespace

std::optional<Cell> ParseCell(const ColumnDescription& column, const std::string& text) {
    switch (column.type) {
        case ColumnType::Byte:
            return NumberCell<uint8_t>(text);
        case ColumnType::Short:
            return NumberCell<int16_t>(text);
        case ColumnType::Int:
            return NumberCell<int32_t>(text);
        case ColumnType::Float:
            return NumberCell<double, double>(text);
        case ColumnType::Bool:
            if (text == "true" || text == "false") return int64_t{text == "true"};
            return NumberCell<uint8_t>(text);
        case ColumnType::Enum:
            // Member names are tried first; a text that is no name may still be the member's
            // number.
            if (const auto value = column.enumeration->ValueOf(text)) return int64_t{*value};
            return NumberCell<int32_t>(text);
        default:
            return TextCell(column, text);
    }
}

std::string Expectation(const ColumnDescription& column) {
    switch (column.type) {
        case ColumnType::Byte:
            return "a whole number from 0 to 255";
        case ColumnType::Short:
            return "a whole number of 16 bits";
        case ColumnType::Int:
            return "a whole number";
        case ColumnType::Float:
            return "a number";
        case ColumnType::Bool:
            return "true or false";
        case ColumnType::Enum:
            return "a member of its enumeration";
        default:
            // Text columns go on to the second switch, where their format decides the wording.
            break;
    }
    switch (column.format) {
        case TextFormat::IntText:
            return "a whole number";
        case TextFormat::IntList:
            return "a list of whole numbers";
        case TextFormat::Vector2:
            return "two numbers";
        case TextFormat::Vector3:
            return "three numbers";
        case TextFormat::Date:
            return "a date like 2030-12-31 23:59:59";
        default:
            return "a list of numbers";
    }
}

// NULL and an empty text both come out as an empty string, so the result alone cannot tell them
// apart.
std::string CellText(const Cell& cell) {
    if (const auto* number = std::get_if<int64_t>(&cell)) return std::to_string(*number);
    if (const auto* number = std::get_if<double>(&cell)) return fmt::format("{}", *number);
    const auto* text = std::get_if<std::string>(&cell);
    return text ? *text : "";
}

// An empty list gives no entries, but an empty cell that is not a list gives one empty entry.
std::vector<std::string> CellEntries(const ColumnDescription& column, const Cell& cell) {
    return IsList(column.format) ? Split(CellText(cell)) : std::vector{CellText(cell)};
}

}  // namespace Packer
