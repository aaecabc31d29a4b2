/*
 * Sets the data version before asking for the database's path, so the scratch database opens first
 * and the constructor's body then adds the tables and user database.
 */
#include "tests/support/tables_fixture.h"
#include "data/tables/common.h"
#include "data/tables/game_tables.h"
#include "data/tables/version_data.h"
#include "field/entities/models/environment_model.h"

namespace Game {
namespace {

std::string UseDataVersion(const std::string& version) {
    *VersionData::current = MakeRef<VersionData>(VersionData{.dataVersion = version});
    return SQLite::Common::Get_DbFilePath();
}

}  // namespace

TablesFixture::TablesFixture() : database(UseDataVersion("scratch")) {
    MakeGameTables();
    user = AddDatabase<UserDatabase>();
}

void TablesFixture::SetServerTime(const std::string& moment, int64_t ticks) {
    // The ticks are added after parsing, so -1 gives the last tick before the moment.
    user->environmentModel->Set_SserverData(DateTime::Parse(moment).Ticks() + ticks, "en-US");
}

}  // namespace Game
