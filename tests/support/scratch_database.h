// A game-data database file with every table and no rows, for a test to fill. It is removed with the object.
#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace SQLite::Data {

class ScratchDatabase {
public:
    // Without a path, the file lies in the temporary folder.
    explicit ScratchDatabase(std::filesystem::path path = {});
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;
    ~ScratchDatabase();

    std::string Path() const { return m_Path.string(); }

    void Execute(const std::string& statements);
    // Insert("Constant", "Constant_Type, Value", "(77, 99), (98, 5)"); the other columns are zero or NULL.
    void Insert(const std::string& table, const std::string& columns, const std::string& rows);

private:
    std::filesystem::path m_Path;
    sqlite3* m_Connection = nullptr;
};

}  // namespace SQLite::Data
