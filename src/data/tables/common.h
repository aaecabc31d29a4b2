// Where the downloaded game data lies in the persistent data folder.
#pragma once

#include <string>

namespace SQLite::Common {

inline constexpr char ResourceAtlasPath[] = "GUI/AssetBundle/";
// The folder under which the texts of the reads by key are kept, one per table. The texts are made from the row
// descriptions, so none is loaded from there.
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
