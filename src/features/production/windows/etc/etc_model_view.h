// The model of an ETC object shown in a window: its body made from its bundle or template, hung under the window's
// model root, set on its collider's middle, turned as the row says and drawn on the UI layer.
#pragma once

#include <vector>

#include "features/production/tables/etc_data.h"
#include "framework/core/object.h"

namespace Platform {
class Animator;
class Node;
}  // namespace Platform

namespace Game {

// The window's animator takes over the body's own controller. Nothing when the object has no body.
Handle<Node> ShowEtcModel(const ETCData& etc, const Handle<Node>& modelRoot, const std::vector<float>& angles,
                          const Handle<Animator>& windowAnimator);

}  // namespace Game
