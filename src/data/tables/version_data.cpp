/*
 * Tests downloaded names for anything that could lead to another folder, and builds the database
 * file name from a version that passes.
 */
#include "data/tables/version_data.h"

#include <stdexcept>

namespace Game {
namespace {

bool IsPlainName(const std::string& name) {
    // Single dots are allowed, so "1.2" passes, but "a..b" fails even without a slash.
    return name.find_first_of("/\\") == name.npos && name.find("..") == name.npos && name.find('\0') == name.npos;
}

}  // namespace

bool VersionData::HasSafeDataVersion() const {
    return IsPlainName(dataVersion);
}

bool VersionData::HasSafeNames() const {
    const auto isSafe = [](const AssetBundleSaveItem& item) {
        return IsPlainName(item.fileName) && IsPlainName(item.hash);
    };
    return HasSafeDataVersion() && std::ranges::all_of(assets, isSafe);
}

std::string VersionData::GetSqliteName() const {
    if (!HasSafeDataVersion()) throw std::invalid_argument("The data version is not a file name: " + dataVersion);
    return dataVersion + ".db";
}

}  // namespace Game
