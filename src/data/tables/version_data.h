// A version document of the content network: the version of the table data, or the list of asset bundles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/object.h"
#include "platform/core/per_run.h"

namespace Game {

struct AssetBundleSaveItem {
    std::string fileName;
    std::string hash;
    int64_t capacity = 0;
    bool IsLocal = false;
};

struct VersionData {
    // The document read last, which names the database file.
    static inline PerRun<Ref<VersionData>> current;

    // The version is downloaded and becomes part of a path, so it must not lead to another folder.
    bool HasSafeDataVersion() const;
    // The same for the names and hashes of its bundles too.
    bool HasSafeNames() const;
    // Throws std::invalid_argument unless HasSafeDataVersion.
    std::string GetSqliteName() const;

    std::string buildType;
    int assetPosition = 0;
    std::string dataVersion;
    std::string clientVersion;
    std::string assetVersion;
    std::string revision;
    std::vector<AssetBundleSaveItem> assets;
};

}  // namespace Game
