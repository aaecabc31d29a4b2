/*
 * Makes an SQLite file with the tables that AllTables describes. A statement that fails becomes a
 * test failure with its text and SQLite's message, and the test runs on.
 */
#include "tests/support/scratch_database.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "data/rows/table_description.h"

namespace SQLite::Data {

ScratchDatabase::ScratchDatabase(std::filesystem::path path) : m_Path(std::move(path)) {
    static int made = 0;
    // The process id keeps test programs that run side by side apart, and the counter keeps the
    // objects of one program apart: process 4711 makes nerova-tables-4711-1.db, then
    // nerova-tables-4711-2.db.
    if (m_Path.empty()) {
        m_Path = std::filesystem::temp_directory_path() / fmt::format("nerova-tables-{}-{}.db", getpid(), ++made);
    }
    std::filesystem::create_directories(m_Path.parent_path());
    // A file left at this path would bring its old tables and rows along.
    std::filesystem::remove(m_Path);
    sqlite3_open(m_Path.c_str(), &m_Connection);
    // One transaction for all tables saves a commit for each, and with synchronous off SQLite does
    // not wait for the disk.
    Execute("PRAGMA synchronous = OFF; BEGIN");
    for (const TableDescription* table : AllTables()) Execute(table->CreateText());
    Execute("COMMIT");
}

ScratchDatabase::~ScratchDatabase() {
    sqlite3_close(m_Connection);
    std::filesystem::remove(m_Path);
}

void ScratchDatabase::Execute(const std::string& statements) {
    const int result = sqlite3_exec(m_Connection, statements.c_str(), nullptr, nullptr, nullptr);
    EXPECT_EQ(result, SQLITE_OK) << sqlite3_errmsg(m_Connection) << " in: " << statements;
}

void ScratchDatabase::Insert(const std::string& table, const std::string& columns, const std::string& rows) {
    Execute(fmt::format("INSERT INTO {} ({}) VALUES {}", table, columns, rows));
}

}  // namespace SQLite::Data
