// The set of data tables that the game registers.
#pragma once

namespace Game {

// Makes and initialises every table, empty. The title flow builds them later, in this same order.
void MakeGameTables();

}  // namespace Game
