// The text of the question that the back key asks.
#pragma once

#include <string>

namespace NN::STD {

// Reminds the player of the first thing that is waiting: a fish to summon, an expedition, a crop field or a landmark.
std::string SetQuitMsg();

}  // namespace NN::STD
