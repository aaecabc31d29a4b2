/*
 * Forwards opening and closing to DataManager and keeps no connection itself.
 */
#include "data/tables/sqlite_system.h"

#include "data/tables/data_manager.h"

namespace Game {

void SQLiteSystem::Open() {
    DataManager::OpenDb();
}

void SQLiteSystem::Close() {
    DataManager::CloseDB();
}

}  // namespace Game
