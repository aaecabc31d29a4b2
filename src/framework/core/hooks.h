// What the framework needs of the game, which it cannot link to. The owner of each service fills its hook beside its
// own code, and until then the hook does the least that works:
//
//     const Hooks::Fill kFillLocalText(Hooks::LocalText, LookUpText);
#pragma once

#include <string>
#include <type_traits>

#include "framework/core/object.h"

namespace Platform {
class AssetBundle;
}

namespace NN {

class ISceneLoader;

namespace Hooks {

struct Fill {
    template <class Function>
    Fill(Function*& hook, std::type_identity_t<Function*> function) {
        hook = function;
    }
};

extern std::string (*LocalText)(const std::string& key);
extern void (*MakeSceneEvent)();
extern Handle<ISceneLoader> (*MakeMainSceneLoader)();

// Makes the gateway client, unless it exists.
extern void (*CreateNetworkManager)();

// TODO(title): fill with GameNetworkConfig's UseLocalResource.
extern bool (*UseLocalResource)();
// TODO(title): fill with AssetBundleSystem::GetAssetBundle.
extern Ref<AssetBundle> (*GetAssetBundle)(const std::string& bundleName);
// TODO(title): fill with storing the flag as SocialHandler's isRebootLogin when the login type is platform code 2.
extern void (*MarkRebootLogin)(bool isRebooting);
// TODO(title): fill with Framework::MakeGameSystem<GamePlatformSystem>(false), initialised.
extern void (*MakePlatformSystem)();

}  // namespace Hooks
}  // namespace NN
