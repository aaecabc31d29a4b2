/*
 * Builds the two paths of the map file, which differ only in their root folder, and shortens class
 * names for finding window templates.
 */
#include "bootstrap/game_resource.h"

#include "platform/core/error.h"
#include "platform/core/paths.h"

namespace Game::GameResource {
namespace {

constexpr const char* kMapFile = "Map_001.json";

}  // namespace

std::string Get_MapPath() {
    return Platform::Paths::PersistentData().string() + MapDataPath + kMapFile;
}

std::string Get_LocalCachePath() {
    return Platform::Paths::Resources().string() + MapDataPath + kMapFile;
}

std::string WindowName(const std::type_info& type) {
    const std::string name = Platform::TypeName(type);
    // Everything up to the last colon is dropped: Game::PopupUI becomes PopupUI.
    const size_t separator = name.rfind(':');
    return separator == name.npos ? name : name.substr(separator + 1);
}

}  // namespace Game::GameResource
