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

extern bool (*UseLocalResource)();
extern Ref<AssetBundle> (*GetAssetBundle)(const std::string& bundleName);
extern void (*MarkRebootLogin)(bool isRebooting);
extern void (*MakePlatformSystem)();

}  // namespace Hooks
}  // namespace NN
