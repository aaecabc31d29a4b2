// The world file's neighbours, so that a lone player has somebody to visit and to compete with.
#pragma once

namespace Server {

class Call;

// Gives an account to each neighbour who has none yet.
void SettleNeighbours(Call& call);

}  // namespace Server
