/*
 * Makes the game databases one at a time, each initialised before the next exists, so a later
 * Initialize finds the earlier ones ready.
 */
#include "data/player/system_databases.h"

#include "data/player/user_database.h"
#include "framework/core/framework.h"

namespace Game {

void MakeGameDatabases() {
    Framework::MakeGameDatabase<UserDatabase>()->Initialize();
    Framework::MakeGameDatabase<NetworkDatabase>()->Initialize();
    Framework::MakeGameDatabase<ContentsDatabase>()->Initialize();
    Framework::MakeGameDatabase<GameSystemDatabase>()->Initialize();
}

}  // namespace Game
