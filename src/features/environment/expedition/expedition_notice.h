// The short floating texts of the expedition windows, which all stand at one place and size.
#pragma once

#include <string>

namespace Game {

void ExpeditionNotice(const std::string& text);
// The time until the next advert, for an advert button while none is left.
void ExpeditionAdChargingNotice();

}  // namespace Game
