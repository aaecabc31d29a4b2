#include "framework/util/cached_data.h"

#include <nlohmann/json.hpp>

#include "framework/core/logger.h"
#include "framework/util/io.h"
#include "platform/core/paths.h"

namespace NN {
namespace {

// Keeps the keys in the order of the fields.
using Document = nlohmann::ordered_json;

// Each record's keys and fields, for writing and for reading.
void Fields(Vector3& record, auto&& field) {
    // The key strings are the file format. After a key is renamed, files already saved still load,
    // but the old key is ignored and the field keeps its default.
    field("x", record.x);
    field("y", record.y);
    field("z", record.z);
}

void Fields(ProfileDataInfo& record, auto&& field) {
    field("profileFishID", record.profileFishID);
    field("worldName", record.worldName);
    field("profileIconUse", record.profileIconUse);
}

void Fields(FishbookdataInfo& record, auto&& field) {
    field("versionInfo", record.versionInfo);
    field("rewardFishIds", record.rewardFishIds);
    field("notRewardFishIds", record.notRewardFishIds);
}

void Fields(CachedData::MapdataInfo& record, auto&& field) {
    field("TID", record.TID);
    field("buildingType", record.buildingType);
    field("pos", record.pos);
    field("rotY", record.rotY);
    field("itemTID", record.itemTID);
}

void Fields(CachedData::MapdataInfoDatas& record, auto&& field) {
    field("datas", record.datas);
}

void Fields(Tool::DataKeeper::MapdataInfo& record, auto&& field) {
    // The cached form has "pos" and "itemTID" where this one has "tilePos". Both lists sit under
    // "datas", so a cached map read in this form parses without an error but leaves each tilePos
    // empty.
    field("TID", record.TID);
    field("buildingType", record.buildingType);
    field("tilePos", record.tilePos);
    field("rotY", record.rotY);
}

void Fields(Tool::DataKeeper::MapdataInfoDatas& record, auto&& field) {
    field("datas", record.datas);
}

// A string is also a range, so it has to count as a scalar, and the scalar branch has to be tested
// first. Otherwise text would be written as a list of character codes.
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

// The value is taken by copy because Fields needs a record it may change; a const record would not
// bind to it.
template <class T>
Document ToDocument(T value) {
    if constexpr (Scalar<T>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        Document list = Document::array();
        for (const auto& item : value) list.push_back(ToDocument(item));
        return list;
    } else {
        Document object = Document::object();
        Fields(value, [&](const char* key, const auto& field) { object[key] = ToDocument(field); });
        return object;
    }
}

// Fills a value in place. A document of the wrong type throws, and so does a null inside a list;
// only a null directly under a record's key is skipped.
template <class T>
void Overwrite(T& value, const Document& document) {
    if constexpr (Scalar<T>) {
        document.get_to(value);
    } else if constexpr (std::ranges::range<T>) {
        // Items are appended, so the list must be empty beforehand, as it is in the new record
        // that Read makes.
        for (const Document& item : document.get_ref<const Document::array_t&>()) Overwrite(value.emplace_back(), item);
    } else {
        if (!document.is_object()) throw FormatError("A cached record is not a JSON object");
        Fields(value, [&](const char* key, auto& field) {
            // Looking up a missing key in a const document is undefined, so contains has to come
            // first. For {"TID": 7, "rotY": null} TID becomes 7 and rotY stays 0.
            if (document.contains(key) && !document[key].is_null()) Overwrite(field, document[key]);
        });
    }
}

void Write(const std::string& folderPath, const std::string& fileName, const Document& document) {
    IO::CreateFolder(folderPath);
    // An indent of -1 keeps the document on one line. Invalid UTF-8 in a name is written as the
    // replacement character, where the default handler would throw and save nothing.
    IO::WriteAllBytes(folderPath + "/" + fileName, document.dump(-1, ' ', false, Document::error_handler_t::replace));
    Logger::Error("Save Complete !!!!!");
}

// The record reaches the caller only after the whole document has been read; an error on the way
// discards the half-filled one.
template <class T>
Ref<T> Read(const std::string& filePath) {
    const Ref<T> record = MakeRef<T>();
    Overwrite(*record, Document::parse(IO::ReadAllBytes(filePath)));
    return record;
}

template <class T>
Ref<T> ReadIfPresent(const std::string& filePath, bool isQuiet) {
    if (std::filesystem::exists(filePath)) return Read<T>(filePath);
    if (!isQuiet) Logger::Error("No file Exhist !");
    return nullptr;
}

// Fields is chosen by static type, so the real type has to be found first. Any type but these
// three ends in std::bad_cast, before Write has touched the folder. A new record type needs a line
// here and a case in _ReadJson.
Document RecordDocument(const CachedBaseData& record) {
    if (const auto* profile = dynamic_cast<const ProfileDataInfo*>(&record)) return ToDocument(*profile);
    if (const auto* fishBook = dynamic_cast<const FishbookdataInfo*>(&record)) return ToDocument(*fishBook);
    return ToDocument(dynamic_cast<const CachedData::MapdataInfoDatas&>(record));
}

}  // namespace

std::string Cached_Data::FolderPath() {
    return Paths::PersistentData().string() + "/MapData/";
}

// The enumerator's name is the file name, so renaming an enumerator makes the game look for
// another file.
std::string Cached_Data::FileName(eCachedDataType type) {
    return EnumName(type) + ".json";
}

void Util_CachedDataIO::_WriteFileJson(const std::string& folderPath, const std::string& fileName,
                                       const CachedBaseData& record) {
    Write(folderPath, fileName, RecordDocument(record));
}

Ref<CachedBaseData> Util_CachedDataIO::_ReadJson(Cached_Data::eCachedDataType type, const std::string& filePath) {
    switch (type) {
        case Cached_Data::eCachedDataType::Cached_Map:
            return Read<CachedData::MapdataInfoDatas>(filePath);
        case Cached_Data::eCachedDataType::Cached_Fishbook:
            return Read<FishbookdataInfo>(filePath);
        case Cached_Data::eCachedDataType::Cached_Profile:
            return Read<ProfileDataInfo>(filePath);
    }
    throw Error("there is no cached record of kind " + EnumName(type));
}

// loadAllData decides only whether a missing file is logged; what is read is the same either way.
Ref<CachedData::MapdataInfoDatas> Util_CachedDataIO::_ReadFileJson(const std::string& filePath, bool loadAllData) {
    return ReadIfPresent<CachedData::MapdataInfoDatas>(filePath, loadAllData);
}

void Util_MapDataIO::_WriteFileJson(const std::string& folderPath, const std::string& fileName,
                                    const Tool::DataKeeper::MapdataInfoDatas& record) {
    Write(folderPath, fileName, ToDocument(record));
}

Ref<Tool::DataKeeper::MapdataInfoDatas> Util_MapDataIO::_ReadFileJson(const std::string& filePath, bool loadAllData) {
    return ReadIfPresent<Tool::DataKeeper::MapdataInfoDatas>(filePath, loadAllData);
}

}  // namespace NN
