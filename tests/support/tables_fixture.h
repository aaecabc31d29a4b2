// A test with the game's tables, the user database and an empty game-data database. Insert rows, then Build.
#pragma once

#include "data/player/user_database.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/scratch_database.h"

namespace Game {

class TablesFixture : public FrameworkFixture {
protected:
    TablesFixture();

    void Insert(const std::string& table, const std::string& columns, const std::string& rows) {
        database.Insert(table, columns, rows);
    }

    // Builds every table from the rows inserted so far, and gives the one asked for.
    template <class T>
    Ref<T> Build() {
        framework->BuildTableDataManager();
        return Framework::GetTable<T>();
    }

    // Sets the server's clock to a moment such as "2030-05-01 12:00", plus some ticks.
    void SetServerTime(const std::string& moment, int64_t ticks = 0);

    SQLite::Data::ScratchDatabase database;
    Ref<UserDatabase> user;
};

}  // namespace Game
