// The way to a landmark from a window that names it, such as the fish windows for a fish that a landmark calls.
#pragma once

#include "framework/core/object.h"

namespace Game {

class StructureEntity;

// Closes the windows, flies the camera to the landmark and opens its menu once the camera is there.
void GoToLandmark(const Handle<StructureEntity>& landmark);

}  // namespace Game
