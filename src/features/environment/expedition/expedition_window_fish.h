// The model of a travelling fish as the expedition windows show it: made from the fish's own bundle at its window
// pose, and drawn so that it stands out of the window's canvas.
#pragma once

#include "framework/core/object.h"
#include "platform/core/math.h"

namespace Platform {
class MeshRenderer;
class Node;
}  // namespace Platform

namespace Game {

class FishCreationSystem;
struct Fish_Data;

// The fish's model under `root`, at the row's window position, scaled by the row's voyage scale times `scale`.
Handle<Node> MakeWindowFish(const Ref<Fish_Data>& row, const Handle<Node>& root, float scale, const Vector3& angles);

// A jellyfish keeps its own see-through material and is drawn just above the window; any other fish takes the
// window material of the fish creation system, when one is given.
void DressWindowFish(const Handle<MeshRenderer>& renderer, int canvasOrder,
                     const Handle<FishCreationSystem>& creationSystem);

}  // namespace Game
