// What the game asks of the machine that it runs on.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/action.h"

namespace Platform::Device {

// Random, made on first use and kept with the saved data. A guest's account is found by it.
std::string UniqueId();
std::string Model();
std::string OperatingSystem();
// Language and region, such as "en_US".
std::string Locale();
// In the folder of the saved data.
int64_t FreeMegabytes();

void CopyToClipboard(const std::string& text);
std::string Clipboard();

// Opens an http, https or mailto address in the user's own program, and refuses anything else.
bool OpenAddress(const std::string& address);
// Raised for every accepted address. Nothing is launched unless the game has a window.
Handlers<std::string>& OnAddressOpened();

}  // namespace Platform::Device
