/*
 * Builds the paths of the downloaded data by joining fixed names to the persistent data folder;
 * only the database file's name depends on the data version.
 */
#include "data/tables/common.h"

#include "data/tables/version_data.h"
#include "platform/core/paths.h"

namespace SQLite::Common {
namespace {

std::string InDataFolder(const std::string& name) {
    return (Platform::Paths::PersistentData() / name).string();
}

}  // namespace

std::string Get_DbFileFolderPath() {
    return InDataFolder("SqliteData/");
}

// The version is looked up at each call, so the result changes with it, while a database already
// open stays on its old file.
std::string Get_DbFilePath() {
    return Get_DbFileFolderPath() + "/" + (*Game::VersionData::current)->GetSqliteName();
}

std::string Get_DbZipFilePath() {
    return InDataFolder("SqliteData.zip");
}

std::string Get_LocalStringFolderPath() {
    return InDataFolder("LocalString/");
}

std::string Get_LocalStringFileName() {
    return "LocalString.csv";
}

std::string Get_LocalStringZipFileName() {
    return "LocalString.zip";
}

std::string AssetBundlePath() {
    return InDataFolder("Assets/");
}

std::string assetDownloadListPath() {
    return InDataFolder("downloadList.json");
}

}  // namespace SQLite::Common
