/*
 * Turns paths and bundle names into templates and icon atlases, and remembers what has been read.
 * Templates from bundles go into a cache shared by the whole run, which path lookups consult
 * before the built-in resources; icon atlases are handed on to GUI, which holds the sprites. The
 * local-resources switch bypasses the template cache and sends single atlases to the resources
 * instead of downloaded files. Bundles opened here from a file are also unloaded here, while those
 * obtained through the hook are left loaded.
 */
#include "framework/util/go_assets.h"

#include <filesystem>
#include <set>
#include <unordered_map>

#include "framework/core/hooks.h"
#include "framework/core/logger.h"
#include "framework/util/go.h"
#include "framework/util/gui.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/resources.h"
#include "platform/core/paths.h"
#include "platform/core/per_run.h"
#include "platform/render/sprite.h"

namespace NN::GO {
namespace {

constexpr const char* kAssetBundleFolder = "/Assets/";
constexpr const char* kResourceAtlasPath = "GUI/AssetBundle/";

// assetObjectDic maps a template's name to the template. assetbundleList holds the paths already
// taken up, both of bundle files and of local atlases.
struct TemplateCache {
    std::unordered_map<std::string, Handle<Node>> assetObjectDic;
    std::set<std::string> assetbundleList;
};

PerRun<TemplateCache> g_Cache;

void CacheTemplates(const Ref<AssetBundle>& bundle) {
    if (!bundle) return;
    // A later bundle replaces a cached template of the same name.
    for (const Handle<Node>& source : bundle->LoadAllTemplates()) g_Cache->assetObjectDic[source->Name()] = source;
}

// The framework cannot name the game's network configuration, so the local-resources switch is asked through a hook
// at every use rather than kept; a configuration made again on a reset is seen at once.
Handle<Node> CachedTemplate(const std::string& path) {
    if (Hooks::UseLocalResource()) return nullptr;
    // Only the stem counts: "ui/Shop.prefab" looks up "Shop", so paths in different folders share
    // one entry if their file names match.
    const auto found = g_Cache->assetObjectDic.find(std::filesystem::path(path).stem());
    return found == g_Cache->assetObjectDic.end() ? nullptr : found->second;
}

// Nothing for a file that is missing or was opened before.
Ref<AssetBundle> OpenOnce(const std::string& path) {
    // Existence is tested first, so a missing file is not recorded and can be tried again once it
    // is there. An existing one is recorded before loading and is not opened again until ClearAll.
    if (!std::filesystem::exists(path) || !g_Cache->assetbundleList.insert(path).second) return nullptr;
    return AssetBundle::LoadFromFile(path);
}

void LoadLocalAtlas(const std::string& path) {
    if (!g_Cache->assetbundleList.insert(path).second) return;
    const Ref<SpriteAtlas> atlas = SpriteAtlas::Find(path);
    if (Checker::Assert(atlas, "There is no icon atlas {0}", path)) GUI::LoadIconAtlas(atlas);
}

}  // namespace

Handle<Node> MakeSceneNodeFromTemplate(const std::string& path, bool resetTransform) {
    Handle<Node> source = CachedTemplate(path);
    if (!source) source = Resources::LoadTemplate(path);
    Checker::Assert(source, "There is no template {0}", path);
    return MakeSceneNodeFromTemplate(source, resetTransform);
}

// Goes straight to the named bundle without the cache. A bundle that is not loaded gives an empty
// handle, with no assertion here.
Handle<Node> MakeSceneNodeFromAssetBundle(const std::string& bundleName, const std::string& assetName,
                                          bool resetTransform) {
    const Ref<AssetBundle> bundle = Hooks::GetAssetBundle(bundleName);
    return bundle ? MakeSceneNodeFromTemplate(bundle->LoadTemplate(assetName), resetTransform) : nullptr;
}

Ref<TemplateRequest> MakeAsyncSceneNodeFromTemplate(const std::string& path, bool resetTransform) {
    return MakeRef<TemplateRequest>(Resources::LoadTemplate(path));
}

void LoadAssetBundle(const std::string& path) {
    if (Hooks::UseLocalResource()) return;
    const Ref<AssetBundle> bundle = OpenOnce(path);
    if (!bundle) return;
    CacheTemplates(bundle);
    // The false keeps what was loaded from the bundle alive; the cache still refers to those
    // templates.
    bundle->Unload(false);
}

void LoadAllSceneNodeAssetBundle(const std::string& bundleName) {
    if (!Hooks::UseLocalResource()) CacheTemplates(Hooks::GetAssetBundle(bundleName));
}

// The name is taken by value because the routine still needs it after the wait, when a caller's
// string may be gone.
Routine LoadAllSceneNodeAssetBundleAsync(std::string bundleName) {
    if (Hooks::UseLocalResource()) co_return;
    co_await NextFrame();
    LoadAllSceneNodeAssetBundle(bundleName);
}

void LoadIconAssetBundle(const std::string& atlasName) {
    if (Hooks::UseLocalResource()) return LoadLocalAtlas(kResourceAtlasPath + atlasName);
    // Recorded under its full file path, so it does not clash with the resource path that
    // LoadLocalAtlas records for the same atlas.
    const Ref<AssetBundle> bundle = OpenOnce(Paths::PersistentData().string() + kAssetBundleFolder + atlasName);
    if (!bundle) return;
    GUI::LoadIconAtlas(SpriteAtlas::Of(*bundle));
    bundle->Unload(false);
}

void LoadAllIconAssetBundle(const std::string& bundleName) {
    if (const auto bundle = Hooks::GetAssetBundle(bundleName)) GUI::LoadIconAtlas(SpriteAtlas::Of(*bundle));
}

Routine LoadAllIconAssetBundleAsync(std::string bundleName) {
    co_await NextFrame();
    LoadAllIconAssetBundle(bundleName);
}

// The icons in GUI are not touched. After GUI::ClearAll, this must run too before
// LoadIconAssetBundle will read an atlas a second time.
void ClearAll() {
    *g_Cache = {};
}

}  // namespace NN::GO
