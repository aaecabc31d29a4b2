// A line that the machine itself shows for a few seconds at the foot of the screen, above every window of the game.
// The stand-ins say with it what a phone would show by itself, such as where a picture went.
#pragma once

#include <string>

namespace Platform::DeviceNotice {

// The text of the key, with "{0}" replaced by the detail. A new notice takes the place of the one that shows.
void Show(const std::string& key, const std::string& detail = {});

}  // namespace Platform::DeviceNotice
