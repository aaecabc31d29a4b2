// One run of the program, from its options to its last frame.
#pragma once

#include "app/options.h"

namespace App {

// Throws with a sentence for the user when the run cannot start or its picture cannot be saved.
void Run(const Options& options);

}  // namespace App
