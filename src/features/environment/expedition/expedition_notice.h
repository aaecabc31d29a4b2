// The short floating texts of the expedition windows, which all stand at one place and size.
#pragma once

#include <string>

#include "framework/core/object.h"

namespace Game {

class UIEventInteractiveSystem;

// On the bus that a window keeps, or on the game's own when it keeps none.
void ExpeditionNotice(const Handle<UIEventInteractiveSystem>& bus, const std::string& text);
void ExpeditionNotice(const std::string& text);
// The time until the next advert, for an advert button while none is left.
void ExpeditionAdChargingNotice(const Handle<UIEventInteractiveSystem>& bus);
void ExpeditionAdChargingNotice();

}  // namespace Game
