// A folder tree held in memory. The packer reads one, computes another and writes that.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Packer {

// Contents by path, relative and with forward slashes.
using Files = std::map<std::string, std::string>;

Files ReadFolder(const std::filesystem::path& folder);

// Makes the folder hold exactly these files, and leaves alone those that are already right.
void WriteFolder(const std::filesystem::path& folder, const Files& files);

// The same files always give the same bytes.
std::string Zip(const Files& files);

// 32 hexadecimal digits.
std::string Hash(std::string_view bytes);

}  // namespace Packer
