// A node's place in the world, worked out without making the node's own matrix.
#pragma once

#include "platform/scene/node.h"

namespace Platform {

// The bits of `node.Position()`: the parent's matrix times the local place, summed in the order that making the
// node's own matrix sums. Position() makes and keeps the whole matrix of a node that has moved, which is wasted on a
// node that is read only for its place, or that moves again before anything else reads it. Nothing is kept here, so
// nothing can go stale.
Vector3 PlaceInWorld(const Node& node);

}  // namespace Platform
