// Turns content/ into a pack, which has three folders:
//
//     cdn/        what the content network serves
//     resources/  what is built into the game
//     server/     what only the server reads: the game-data database and its own documents
#pragma once

#include "tools/packer/files.h"
#include "tools/packer/problems.h"

namespace Packer {

// The same content always gives the same bytes. The result is of no use when there are problems.
Files Pack(const Files& content, Problems& problems);

}  // namespace Packer
