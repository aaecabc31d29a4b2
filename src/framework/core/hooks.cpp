/*
 * Gives each hook a default that does nothing or returns its input, false or an empty reference,
 * so that callers need no null check.
 */
#include "framework/core/hooks.h"

namespace NN::Hooks {

// Constant initialisation puts these in place before any Fill runs.
constinit std::string (*LocalText)(const std::string&) = [](const std::string& key) { return key; };
// A lambda converts to a plain function pointer only while it captures nothing.
constinit void (*MakeSceneEvent)() = [] {};
constinit Handle<ISceneLoader> (*MakeMainSceneLoader)() = [] { return Handle<ISceneLoader>(); };
constinit void (*CreateNetworkManager)() = [] {};
constinit bool (*UseLocalResource)() = [] { return false; };
constinit Ref<AssetBundle> (*GetAssetBundle)(const std::string&) = [](const std::string&) {
    return Ref<AssetBundle>();
};
constinit void (*MarkRebootLogin)(bool) = [](bool) {};
constinit void (*MakePlatformSystem)() = [] {};

}  // namespace NN::Hooks
