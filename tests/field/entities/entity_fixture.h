// A test of the field's entities: the real tables, texts and bundles, the factory that puts actors on nodes, and the
// databases that the world build fills.
#pragma once

#include "tests/support/window_fixture.h"

namespace Game {

class GameEntitySystem;

class EntityFixture : public WindowFixture {
protected:
    EntityFixture();

    // The entity system of a home field, on six attach nodes of its own, with the effect and HUD systems its entities
    // use. Entity ids start again from 1.
    Handle<GameEntitySystem> MakeHomeField();

    std::vector<Handle<Node>> nodes;
};

}  // namespace Game
