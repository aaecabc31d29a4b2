// Small records of game data, each kept as one line of JSON in the folder "MapData" of the persistent data folder.
#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "framework/core/object.h"
#include "platform/core/math.h"

namespace NN {

namespace Cached_Data {

NEROVA_ENUM(eCachedDataType, Cached_Map, Cached_Fishbook, Cached_Profile);

// With a closing slash.
std::string FolderPath();
// "Cached_Profile.json"
std::string FileName(eCachedDataType type);

}  // namespace Cached_Data

struct CachedBaseData {
    virtual ~CachedBaseData() = default;
};

struct ProfileDataInfo : CachedBaseData {
    int profileFishID = 0;
    std::string worldName;
    bool profileIconUse = false;
};

struct FishbookdataInfo : CachedBaseData {
    std::string versionInfo;
    // The fish whose book reward has been taken, and those met whose reward has not.
    std::vector<int> rewardFishIds;
    std::vector<int> notRewardFishIds;
};

namespace CachedData {

struct MapdataInfo {
    int TID = 0;
    // The building kind as its number: the file layer lies below the game's enumerations, and the file holds the
    // number either way.
    int buildingType = 0;
    Vector3 pos;
    int rotY = 0;
    int itemTID = 0;
};

// A cached area entry; no cached document holds one yet.
struct ExpanddataInfo {
    std::vector<int> tilePos;
    int rotY = 0;
    bool opened = false;
};

struct MapdataInfoDatas : CachedBaseData {
    std::vector<MapdataInfo> datas;
};

}  // namespace CachedData

// The map tool's form of a map.
namespace Tool::DataKeeper {

struct MapdataInfo {
    int TID = 0;
    // The building kind as its number, as in the cached map data.
    int buildingType = 0;
    std::vector<int> tilePos;
    int rotY = 0;
};

struct MapdataInfoDatas {
    std::vector<MapdataInfo> datas;
};

}  // namespace Tool::DataKeeper

// Reading ignores unknown keys and leaves missing ones at their defaults. A file that cannot be written, read or
// understood throws, except that _ReadFileJson gives nothing for a missing one.
namespace Util_CachedDataIO {

void _WriteFileJson(const std::string& folderPath, const std::string& fileName, const CachedBaseData& record);
Ref<CachedBaseData> _ReadJson(Cached_Data::eCachedDataType type, const std::string& filePath);
Ref<CachedData::MapdataInfoDatas> _ReadFileJson(const std::string& filePath, bool loadAllData);
inline void _JsonToExcel(const std::string& filePath) {}

}  // namespace Util_CachedDataIO

namespace Util_MapDataIO {

void _WriteFileJson(const std::string& folderPath, const std::string& fileName,
                    const Tool::DataKeeper::MapdataInfoDatas& record);
Ref<Tool::DataKeeper::MapdataInfoDatas> _ReadFileJson(const std::string& filePath, bool loadAllData);
inline void _JsonToExcel(const std::string& filePath) {}

}  // namespace Util_MapDataIO

}  // namespace NN
