// The lists of the object management window. The fish kind's window and the family rows carry the one they came from,
// so all three name this one type.
#pragma once

#include "base/enum_names.h"

namespace Game {

NEROVA_ENUM(ObjectManageToggleType, Fish, Fish_Event, Deco, Etc);

}  // namespace Game
