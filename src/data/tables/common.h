// Where the downloaded game data lies in the persistent data folder.
#pragma once

#include <string>

namespace SQLite::Common {

inline constexpr char ResourceAtlasPath[] = "GUI/AssetBundle/";
// Where the texts of the reads by key would lie. The reads make their texts from the row descriptions, so nothing
// looks there.
inline constexpr char SelectSingleKeyQueryResourcesDirectoryPath[] = "SqliteQuery/SelectSingleKey/";

std::string Get_DbFileFolderPath();
// The file of the current data version. Throws when there is no such version or it is not a file name.
std::string Get_DbFilePath();
std::string Get_DbZipFilePath();
std::string Get_LocalStringFolderPath();
std::string Get_LocalStringFileName();
std::string Get_LocalStringZipFileName();
std::string AssetBundlePath();
std::string assetDownloadListPath();

}  // namespace SQLite::Common
