// Puts a building on the layer of its kind. It adds to the framework's GO, which cannot see the tables.
#pragma once

#include "framework/util/go.h"

namespace Game {
struct Building_BaseData;
}

namespace NN::GO {

// A living decoration goes on "BuildingBio", any other on "Deco", and every other building on "Building".
void SetBuildingLayer(const Handle<Node>& node, const Ref<Game::Building_BaseData>& building);

}  // namespace NN::GO
