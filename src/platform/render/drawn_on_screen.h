// Where the meshes under a node are drawn by a camera.
#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Platform {

class Camera;
class Node;

// The screen box round the corners of the meshes' boxes under `root`, turned as the meshes are; with `shownOnly`,
// only the renderers that draw now. Nothing while none of it lies in front of the camera.
std::optional<Rect> DrawnOnScreen(const Handle<Node>& root, const Handle<Camera>& camera, bool shownOnly);

}  // namespace Platform
