// What the main screen's windows read of the field they stand on.
#pragma once

#include "framework/core/framework.h"
#include "framework/entity/entity_uid.h"

namespace Game {

class DEZGameModeModel;

// The model of the home field or of the visited one; empty outside the field.
Ref<DEZGameModeModel> CurrentWorld();

// Window arguments name an entity by an EntityUID, a plain integer (a fish's server id among them) or the entity
// itself. 0 when the value is absent or of another kind.
EntityUID ReadEntityUID(const Values& values, size_t index);

}  // namespace Game
