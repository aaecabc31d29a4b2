// The asset bundles that are loaded, by name.
#pragma once

#include <map>
#include <string>

#include "framework/core/system_mono_base.h"

namespace Platform {
class AssetBundle;
}

namespace Game {

class AssetBundleSystem : public SystemMonoBase {
public:
    void Initialize() override { UnLoadAll(); }

    // A name keeps its first bundle.
    void AddAssetBundle(const std::string& filename, const Ref<AssetBundle>& ab) {
        assetBundleTable.emplace(filename, ab);
    }
    // Both give nothing for a name that is not registered.
    Ref<AssetBundle> GetAssetBundle(const std::string& bundlename) const;
    Handle<Node> LoadAsset(const std::string& bundlename, const std::string& filename) const;
    // Their templates go with them.
    void UnLoadAll();

protected:
    void _OnDestroy() override;

private:
    std::map<std::string, Ref<AssetBundle>> assetBundleTable;
};

}  // namespace Game
