/*
 * Looks up loaded bundles by name and unloads them together, both when the system is initialized
 * and when it is destroyed.
 */
#include "bootstrap/content/asset_bundle_system.h"

#include "framework/core/framework.h"
#include "framework/core/hooks.h"
#include "platform/assets/asset_bundle.h"

namespace Game {
namespace {

// The system is looked up on each call, so the hook can be filled before the system exists and
// gives null until then.
const Hooks::Fill kFillGetAssetBundle(Hooks::GetAssetBundle, [](const std::string& bundleName) {
    const auto bundles = Framework::GetSystem<AssetBundleSystem>();
    return bundles ? bundles->GetAssetBundle(bundleName) : nullptr;
});

}  // namespace

Ref<AssetBundle> AssetBundleSystem::GetAssetBundle(const std::string& bundlename) const {
    return assetBundleTable.contains(bundlename) ? assetBundleTable.at(bundlename) : nullptr;
}

Handle<Node> AssetBundleSystem::LoadAsset(const std::string& bundlename, const std::string& filename) const {
    const Ref<AssetBundle> bundle = GetAssetBundle(bundlename);
    return bundle ? bundle->LoadTemplate(filename) : nullptr;
}

void AssetBundleSystem::UnLoadAll() {
    // The table is emptied before the first bundle is unloaded, so no lookup can return a bundle
    // that is already gone.
    for (const auto& [name, bundle] : std::exchange(assetBundleTable, {})) bundle->Unload(true);
}

void AssetBundleSystem::_OnDestroy() {
    SystemMonoBase::_OnDestroy();
    UnLoadAll();
}

}  // namespace Game
