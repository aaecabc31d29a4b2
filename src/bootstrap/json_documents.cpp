/*
 * Turns the game's records into JSON text and back. Each record has one Members function that
 * pairs its keys with its fields, and Read and Write both walk that list, so the two directions
 * cannot drift apart. FromJson gives a new record, or null when the text does not fit, and ToJson
 * gives the text. Nested records and lists are handled by recursion. The callable types are fixed
 * by the instantiations at the end.
 */
#include "bootstrap/json_documents.h"

#include <nlohmann/json.hpp>

#include "bootstrap/account/social_handler.h"
#include "bootstrap/config/server_documents.h"
#include "bootstrap/config/setting_data_model.h"
#include "bootstrap/content/banner_json_data.h"
#include "bootstrap/content/version_manager.h"
#include "features/social/models/mail_data_model.h"
#include "framework/core/logger.h"

namespace Game {
namespace {

// Keeps the keys in the order of the members.
using Json = nlohmann::ordered_json;

// Calls member once for each key and field. A field that is not listed is neither read nor
// written, so a new one needs its line here. The record is not const because Read fills it through
// the same list.
void Members(CommonData& record, auto&& member) {
    member("AOSMarketURL", record.AOSMarketURL);
    member("IOSMarketURL", record.IOSMarketURL);
}

void Members(ServerVersionData& record, auto&& member) {
    member("serverIP", record.serverIP);
    member("port", record.port);
    member("clientDataUrl", record.clientDataUrl);
    member("maintenanceMessage", record.maintenanceMessage);
    member("termsVersion", record.termsVersion);
    member("reviewStatus", record.reviewStatus);
    member("maintenanceStart", record.maintenanceStart);
    member("maintenanceEnd", record.maintenanceEnd);
    member("ServerState", record.ServerState);
    member("whitelistIP", record.whitelistIP);
}

void Members(AssetBundleSaveItem& record, auto&& member) {
    member("fileName", record.fileName);
    member("hash", record.hash);
    member("capacity", record.capacity);
    member("IsLocal", record.IsLocal);
}

void Members(AssetBundleSaveData& record, auto&& member) {
    // A list of records needs nothing special here: Read and Write go into the vector and then use
    // the Members of each element.
    member("assets", record.assets);
}

void Members(VersionData& record, auto&& member) {
    member("buildType", record.buildType);
    member("assetPosition", record.assetPosition);
    member("dataVersion", record.dataVersion);
    member("clientVersion", record.clientVersion);
    member("assetVersion", record.assetVersion);
    member("revision", record.revision);
    member("assets", record.assets);
}

void Members(BannerJsonData& record, auto&& member) {
    member("seq", record.seq);
    member("type", record.type);
    member("title", record.title);
    member("os", record.os);
    member("exposure", record.exposure);
    member("rolling", record.rolling);
    member("rolling_sequence", record.rolling_sequence);
    member("rolling_term", record.rolling_term);
    member("click_move", record.click_move);
    member("start_time", record.start_time);
    member("end_time", record.end_time);
    member("kr_img_url", record.kr_img_url);
    member("us_img_url", record.us_img_url);
    member("cn_img_url", record.cn_img_url);
    member("tw_img_url", record.tw_img_url);
    member("jp_img_url", record.jp_img_url);
    member("kr_msg", record.kr_msg);
    member("us_msg", record.us_msg);
    member("cn_msg", record.cn_msg);
    member("tw_msg", record.tw_msg);
    member("jp_msg", record.jp_msg);
    member("banner_location", record.banner_location);
    member("banner_exposure_order", record.banner_exposure_order);
    member("trigger_type", record.trigger_type);
    member("trigger_var", record.trigger_var);
    member("kr_icon_url", record.kr_icon_url);
}

void Members(SettingDataModel& record, auto&& member) {
    member("isEffSoundOn", record.isEffSoundOn);
    member("isBgmSoundOn", record.isBgmSoundOn);
    member("isStoneTalkOn", record.isStoneTalkOn);
    member("isEventPushOn", record.isEventPushOn);
    member("isGamePushOn", record.isGamePushOn);
    member("graphicLevel", record.graphicLevel);
    member("language", record.language);
    member("textureQualityLevel", record.textureQualityLevel);
    member("antialisQualityLevel", record.antialisQualityLevel);
    member("isFirst", record.isFirst);
}

void Members(ReviewDataModel& record, auto&& member) {
    member("alreadyArea2", record.alreadyArea2);
    member("alreadyArea3", record.alreadyArea3);
    member("lastReview", record.lastReview);
    member("alreadyReview", record.alreadyReview);
}

void Members(MailLocalDataModel& record, auto&& member) {
    member("OpenMailList", record.OpenMailList);
}

void Members(TokenJsonData& record, auto&& member) {
    member("iss", record.iss);
    member("adu", record.adu);
    member("exp", record.exp);
    member("iat", record.iat);
    member("sub", record.sub);
    member("c_hash", record.c_hash);
    member("email", record.email);
    member("email_verified", record.email_verified);
    member("isPrivateEmail", record.isPrivateEmail);
    member("authTime", record.authTime);
    member("nonce_suppored", record.nonce_suppored);
}

// A type counts as a record when a Members function accepts it. Those functions must stand above
// this point: they are in an unnamed namespace, which lookup by argument does not search, so one
// added further down would not be found.
template <class T>
concept Record = requires(T& record) { Members(record, [](const char*, auto&) {}); };

// True for vectors only. A string also has a value_type, but it is not a vector of char; for a
// type without value_type, such as int, the concept is simply false.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

// Fills value according to its type and calls itself for members and elements. A mismatch throws,
// and FromJson turns that into null.
template <class T>
void Read(const Json& json, T& value) {
    if constexpr (Record<T>) {
        if (!json.is_object()) throw std::invalid_argument("an object was expected");
        Members(value, [&](const char* name, auto& member) {
            // A missing or null key leaves the field at its default, so a text written before a
            // field was added still loads. The test for the key must come first, because [] on a
            // const object requires that the key exists.
            if (json.contains(name) && !json[name].is_null()) Read(json[name], member);
        });
    } else if constexpr (List<T>) {
        value.clear();
        // get_ref throws when the value is not an array; looping over the JSON directly would
        // accept an object and take its values. A null element is not skipped as a null member is,
        // but goes to Read.
        for (const Json& element : json.get_ref<const Json::array_t&>()) Read(element, value.emplace_back());
    } else if constexpr (std::same_as<T, DateTime>) {
        value = DateTime::Parse(json.get<std::string>());
    } else if constexpr (std::same_as<T, std::string>) {
        // A number or boolean is accepted for a text field and kept as written in JSON: 8080
        // becomes "8080" and true becomes "true". An object or array still throws.
        value = json.is_number() || json.is_boolean() ? json.dump() : json.get<std::string>();
    } else {
        json.get_to(value);
    }
}

// Takes a copy because Members wants a record it could change, and ToJson has only a const one.
// Nested records are copied again at their own level.
template <class T>
Json Write(T value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        // Every listed field is written, also one that still has its default.
        Members(value, [&](const char* name, auto& member) { object[name] = Write(member); });
        return object;
    } else if constexpr (List<T>) {
        // Starting from an explicit array makes an empty list come out as [] and not as null.
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else if constexpr (std::same_as<T, DateTime>) {
        // Seconds are the smallest unit and no time zone is written, so a fraction of a second is
        // lost between writing and reading.
        return value.ToString("yyyy-MM-dd'T'HH:mm:ss");
    } else {
        return value;
    }
}

}  // namespace

// All or nothing: if one field fails, the half-filled record is dropped and the caller gets null.
// Empty text fails in the parser and gives null too, so callers have to test the result.
template <class T>
Ref<T> FromJson(const std::string& text) {
    try {
        const Ref<T> record = MakeRef<T>();
        Read(Json::parse(text), *record);
        return record;
    } catch (const std::exception&) {
        // The parser's complaint would quote the text, which may be a token.
        Logger::Warning("A text could not be read as {0}", TypeName(typeid(T)));
        return nullptr;
    }
}

// Unlike FromJson this catches nothing. A string that is not valid UTF-8 makes dump throw, and the
// exception reaches the caller.
template <class T>
std::string ToJson(const T& record, bool isPretty) {
    constexpr int kIndent = 4;
    constexpr int kOneLine = -1;
    return Write(record).dump(isPretty ? kIndent : kOneLine);
}

// The template bodies are visible in this source only, so a call with a type not listed here
// compiles elsewhere but fails to link.
template Ref<CommonData> FromJson(const std::string&);
template Ref<ServerVersionData> FromJson(const std::string&);
template Ref<AssetBundleSaveData> FromJson(const std::string&);
template Ref<VersionData> FromJson(const std::string&);
// The text must have an array at its top level; a single banner object gives null.
template Ref<std::vector<BannerJsonData>> FromJson(const std::string&);
template Ref<SettingDataModel> FromJson(const std::string&);
template Ref<ReviewDataModel> FromJson(const std::string&);
template Ref<MailLocalDataModel> FromJson(const std::string&);
template Ref<TokenJsonData> FromJson(const std::string&);

// Only these five types can be written. The other records above are read from text and have no way
// back.
template std::string ToJson(const AssetBundleSaveData&, bool);
template std::string ToJson(const VersionData&, bool);
template std::string ToJson(const SettingDataModel&, bool);
template std::string ToJson(const ReviewDataModel&, bool);
template std::string ToJson(const MailLocalDataModel&, bool);

}  // namespace Game
