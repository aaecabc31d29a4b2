/*
 * Reads version documents, keeps the record of downloaded bundles, and sorts bundles by where they
 * are to be loaded from. VersionManager makes an accepted document the current one and holds the
 * record in downLoadDic between loading and saving. AssetBundleFileManager compares two such
 * documents and asks the bundle cache about each entry.
 */
#include "bootstrap/content/version_manager.h"

#include "bootstrap/json_documents.h"
#include "framework/util/io.h"
#include "platform/assets/asset_bundle.h"
#include "platform/core/paths.h"
#include "platform/scene/describe.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

std::filesystem::path DownloadRecord() {
    return Paths::PersistentData() / "downloadList.json";
}

// The pointer leads into the list's own vector, so it holds only while that list lives and is not
// changed.
const AssetBundleSaveItem* Named(const Ref<VersionData>& list, const std::string& fileName) {
    if (!list) return nullptr;
    const auto found = std::ranges::find(list->assets, fileName, &AssetBundleSaveItem::fileName);
    return found == list->assets.end() ? nullptr : &*found;
}

}  // namespace

NEROVA_DESCRIBE(VersionManager, METHODS(OnClickLoad, OnClickExport));
NEROVA_COMPONENT(VersionManager);

void VersionManager::OnCreate() {
    ms_Instance = this;
    Scenes::KeepAcrossScenes(GetNode());
}

Ref<VersionData> VersionManager::LoadVersionData(const std::string& jsonData) {
    const Ref<VersionData> data = FromJson<VersionData>(jsonData);
    // A rejected text leaves the current document as it was.
    if (!data || !data->HasSafeNames()) return nullptr;
    return *VersionData::current = data;
}

Ref<VersionData> VersionManager::LoadVersionData() {
    return LoadVersionData(IO::ReadAllBytes(Paths::PersistentData().string() + versionFileName));
}

const VersionManager::Downloads& VersionManager::LoadAssetDownLoadData() {
    // Cleared first, so a missing or unreadable record gives an empty map and not the earlier
    // entries.
    downLoadDic.clear();
    if (!exists(DownloadRecord())) return downLoadDic;
    if (const auto record = FromJson<AssetBundleSaveData>(IO::ReadAllBytes(DownloadRecord()))) {
        for (const AssetBundleSaveItem& item : record->assets) downLoadDic[item.fileName] = item.hash;
    }
    return downLoadDic;
}

void VersionManager::SaveAssetDownloadData() {
    AssetBundleSaveData record;
    for (const auto& [fileName, hash] : downLoadDic) record.assets.push_back({fileName, hash});
    IO::WriteAllBytes(DownloadRecord(), ToJson(record, true));
}

// A bundle is taken from the application unless the network publishes another hash for it. With
// a:1 and b:1 in the local list and a:2 and c:1 in the network's, a is taken with hash 2 and c as
// new, both from the network, while b comes from the application.
void AssetBundleFileManager::CalcFileList(const Ref<VersionData>& local, const Ref<VersionData>& cdn) {
    downloadFileList.clear();
    cachingFileList.clear();
    firstLoadFileList.clear();
    if (local) {
        for (const AssetBundleSaveItem& item : local->assets) {
            const AssetBundleSaveItem* published = Named(cdn, item.fileName);
            if (published && published->hash != item.hash) {
                TakeFromNetwork(*published);
            } else {
                TakeFromApplication(item);
            }
        }
    }
    for (const AssetBundleSaveItem& item : cdn->assets) {
        if (!Named(local, item.fileName)) TakeFromNetwork(item);
    }
}

void AssetBundleFileManager::TakeFromApplication(AssetBundleSaveItem item) {
    item.IsLocal = true;
    (BundleCache::Contains(item.fileName, item.hash) ? cachingFileList : firstLoadFileList).push_back(item);
}

void AssetBundleFileManager::TakeFromNetwork(AssetBundleSaveItem item) {
    item.IsLocal = false;
    // A cached bundle needs no transfer, so its capacity stays out of the total.
    if (BundleCache::Contains(item.fileName, item.hash)) return cachingFileList.push_back(item);
    downloadFileList.push_back(item);
    totalDownloadSize += static_cast<float>(item.capacity);
}

}  // namespace Game
