// Reads the content network's version documents, and keeps a record of downloaded bundles on the device.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/tables/version_data.h"
#include "platform/scene/component.h"

namespace Game {

struct AssetBundleSaveData {
    std::vector<AssetBundleSaveItem> assets;
};

class VersionManager : public Component {
public:
    // Hashes by file name. A hash stays in its text form, the form in which the bundle cache keys a bundle.
    using Downloads = std::map<std::string, std::string>;

    static constexpr const char* versionFileName = "Version.json";

    static void Describe(Type<VersionManager>& type);
    static Handle<VersionManager> Instance() { return ms_Instance; }

    // The document becomes the current one. Nothing comes back for a text that is none, or whose names would lead out
    // of their folders.
    Ref<VersionData> LoadVersionData(const std::string& jsonData);
    Ref<VersionData> LoadVersionData();
    Ref<VersionData> currentVersionData() const { return *VersionData::current; }

    const Downloads& LoadAssetDownLoadData();
    void SaveAssetDownloadData();
    void OnClickLoad() { LoadAssetDownLoadData(); }
    void OnClickExport() { SaveAssetDownloadData(); }

    VersionData versionDataObj;  // Nothing reads it.
    Downloads downLoadDic;

private:
    void OnCreate() override;

    static inline Handle<VersionManager> ms_Instance;
};

// Sorts the bundles of the application's list and the content network's by where each is to be loaded from.
class AssetBundleFileManager {
public:
    // `local` is empty when the application has no list. The bundle cache knows a bundle by its name and hash, not by
    // the address it came from, so the lists' base addresses take no part here.
    void CalcFileList(const Ref<VersionData>& local, const Ref<VersionData>& cdn);

    std::vector<AssetBundleSaveItem> downloadFileList;
    std::vector<AssetBundleSaveItem> cachingFileList;
    // Those inside the application that are not in the cache yet.
    std::vector<AssetBundleSaveItem> firstLoadFileList;
    // In kilobytes.
    float totalDownloadSize = 0;

private:
    void TakeFromApplication(AssetBundleSaveItem item);
    void TakeFromNetwork(AssetBundleSaveItem item);
};

}  // namespace Game
