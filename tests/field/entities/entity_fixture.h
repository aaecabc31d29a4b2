// A test of the field's entities: the real tables, texts and bundles, the factory that puts actors on nodes, and the
// databases that the world build fills.
#pragma once

#include "tests/support/window_fixture.h"

namespace Game {

class EntityFixture : public WindowFixture {
protected:
    EntityFixture();
};

}  // namespace Game
