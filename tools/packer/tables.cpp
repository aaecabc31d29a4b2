/*
 * Turns the CSV files below tables/ into typed rows, and the rows into the bytes of an SQLite
 * database. ReadTables goes through the files in a fixed order: MatchHeader maps the columns of a
 * file to those of its table, and ReadRow parses the cells. Keys are compared once all files are
 * in. BuildDatabase replays the rows through a DatabaseWriter, which works in memory and throws
 * when SQLite refuses something.
 */
#include "tools/packer/tables.h"

#include <sqlite3.h>

#include <memory>

#include "tools/packer/csv.h"

namespace Packer {
namespace {

using SQLite::Data::TableDescription;

// The position in the table of each column of the file; nothing when the header is wrong.
std::optional<std::vector<size_t>> MatchHeader(const TableDescription& table, const CsvRecord& header,
                                               Problems& problems) {
    std::vector<size_t> positions;
    for (const std::string& name : header.cells) {
        const auto* column = table.FindColumn(name);
        // An unknown or repeated name rejects the whole file, as its cells could not be assigned
        // for certain. The columns may come in any order and some may be left out: for a table of
        // id, name, price, the header price,id gives the positions 2, 0.
        if (!column || std::ranges::count(header.cells, name) > 1) {
            problems.Add(header.place, "{} has {} column {}", table.name, column ? "only one" : "no", name);
            return std::nullopt;
        }
        positions.push_back(column - table.columns.data());
    }
    return positions;
}

Row ReadRow(const TableDescription& table, const std::vector<size_t>& positions, const CsvRecord& record,
            Problems& problems) {
    Row row{record.place};
    // Every column starts with what empty text stands for, so those the file leaves out have a
    // value too. ParseCell must therefore accept empty text for every column.
    for (const auto& column : table.columns) row.cells.push_back(*ParseCell(column, ""));
    for (size_t i = 0; i < positions.size(); ++i) {
        const auto& column = table.columns[positions[i]];
        if (const auto cell = ParseCell(column, record.cells[i])) {
            row.cells[positions[i]] = *cell;
        } else {
            // The cell keeps its empty value and the row is still returned, so the other cells and
            // rows are checked in the same run.
            problems.Add(record.place, "{} is \"{}\", not {}", column.name, record.cells[i], Expectation(column));
        }
    }
    return row;
}

void ReadTableFile(const std::string& path, const std::string& text, Tables& tables, Problems& problems) {
    const std::string fileName = std::filesystem::path(path).filename();
    // The name ends at the first dot, so Item.csv and Item.bait.csv both add rows to the table
    // Item.
    const std::string name = fileName.substr(0, fileName.find('.'));
    const TableDescription* table = SQLite::Data::FindTable(name);
    if (!table) return problems.Add({path}, "there is no table {}", name);

    const Csv csv = ParseCsv(path, text, problems);
    const auto positions = MatchHeader(*table, csv.header, problems);
    if (!positions) return;
    for (const CsvRecord& record : csv.records) tables[name].push_back(ReadRow(*table, *positions, record, problems));
}

void CheckKeysAreDistinct(const std::vector<Row>& rows, Problems& problems) {
    std::map<Cell, Place> taken;
    for (const Row& row : rows) {
        // The first column is the key. emplace keeps the row that came first, and later ones are
        // reported against it.
        const auto [first, added] = taken.emplace(row.cells.front(), row.place);
        if (!added) problems.Add(row.place, "the key {} is taken by {}", CellText(first->first), first->second.Text());
    }
}

class DatabaseWriter {
public:
    DatabaseWriter() {
        sqlite3* connection = nullptr;
        const int status = sqlite3_open(":memory:", &connection);
        // SQLite may hand out a connection even when opening fails. It is stored before the check,
        // because the check reads its error message and it has to be closed either way.
        m_Connection.reset(connection);
        Check(status == SQLITE_OK);
    }

    void Run(const std::string& text, const std::vector<Cell>& values = {}) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(m_Connection.get(), text.c_str(), -1, &prepared, nullptr) == SQLITE_OK);
        // Finalizes the statement on every way out, also when the check below throws.
        // sqlite3_close does not close a connection that still has open statements.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
        // SQLite counts parameters from 1.
        for (int i = 0; i < std::ssize(values); ++i) Bind(prepared, i + 1, values[i]);
        // Only a statement that finishes without returning a row passes, which suits the CREATE
        // and INSERT statements run here.
        Check(sqlite3_step(prepared) == SQLITE_DONE);
    }

    std::string Bytes() const {
        sqlite3_int64 size = 0;
        // With no flags SQLite returns a copy in memory of its own, which the caller has to free
        // with sqlite3_free.
        const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
            sqlite3_serialize(m_Connection.get(), "main", &size, 0), sqlite3_free);
        Check(bytes != nullptr);
        return std::string(bytes.get(), bytes.get() + size);
    }

private:
    static void Bind(sqlite3_stmt* statement, int index, const Cell& cell) {
        if (const auto* number = std::get_if<int64_t>(&cell)) sqlite3_bind_int64(statement, index, *number);
        if (const auto* number = std::get_if<double>(&cell)) sqlite3_bind_double(statement, index, *number);
        if (const auto* text = std::get_if<std::string>(&cell)) {
            // SQLITE_STATIC makes no copy, so the text must live until the step is done. It
            // belongs to the values that the caller of Run holds.
            sqlite3_bind_text(statement, index, text->c_str(), -1, SQLITE_STATIC);
        }
    }

    void Check(bool succeeded) const {
        if (!succeeded) throw std::runtime_error(sqlite3_errmsg(m_Connection.get()));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_Connection{nullptr, sqlite3_close};
};

}  // namespace

Tables ReadTables(const Files& content, Problems& problems) {
    // Without the extension, Item.csv sorts before Item.bait.csv.
    std::map<std::filesystem::path, std::string> paths;
    for (const auto& [path, text] : content) {
        if (path.starts_with("tables/")) paths[std::filesystem::path(path).replace_extension()] = path;
    }
    Tables tables;
    for (const auto& [stem, path] : paths) ReadTableFile(path, content.at(path), tables, problems);
    // Waits until all files are read, because several files may fill one table and their keys must
    // differ from each other too.
    for (const auto& [name, rows] : tables) CheckKeysAreDistinct(rows, problems);
    return tables;
}

std::string BuildDatabase(const Tables& tables) {
    DatabaseWriter database;
    // Goes by the known tables and not by the rows, so a table without rows is created as well,
    // and the order does not depend on the content.
    for (const TableDescription* table : SQLite::Data::AllTables()) {
        database.Run(table->CreateText());
        const auto rows = tables.find(table->name);
        if (rows == tables.end()) continue;
        // One mark for each column: three columns give VALUES (?,?,?). The cells of a row are
        // bound in that same order.
        const std::vector<char> marks(table->columns.size(), '?');
        const std::string insert = fmt::format("INSERT INTO \"{}\" VALUES ({})", table->name, fmt::join(marks, ","));
        for (const Row& row : rows->second) database.Run(insert, row.cells);
    }
    return database.Bytes();
}

}  // namespace Packer
