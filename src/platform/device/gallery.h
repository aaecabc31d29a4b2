// The stand-in for the phone's gallery and share sheets. Pictures become PNG files in the folders "Gallery" and
// "Shared" of the saved data; the device says where each went, and `done` is told whether it could be written.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/action.h"

namespace Platform::Gallery {

void SaveScreenshot(Action<bool> done);
// The caption becomes the start of the file's name.
void ShareScreenshot(const std::string& caption, Action<bool> done);
void ShareFile(const std::filesystem::path& picture, const std::string& caption, Action<bool> done);

}  // namespace Platform::Gallery
