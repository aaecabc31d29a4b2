/*
 * Holds all values as one JSON object in memory and writes the whole object after a change.
 * Getters and setters go through Stored, which loads the file when needed; Save relies on this, as
 * it takes its path from the store.
 */
#include "platform/device/preferences.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/per_run.h"

namespace Platform::Preferences {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kFileName = "preferences.json";

struct Store {
    fs::path file;
    Json values;
};

PerRun<Store> g_Store;

Json Load(const fs::path& file) {
    std::error_code ignored;
    if (!fs::exists(file, ignored)) return Json::object();
    Json values = Json::parse(std::ifstream(file), nullptr, false);
    // With exceptions off, a failed parse gives a discarded value, which is no object. Valid JSON
    // of another shape, such as "[1]", is turned away by the same test.
    if (values.is_object()) return values;

    const std::string aside = file.string() + ".damaged";
    // Moved away so that the next Save does not overwrite it.
    fs::rename(file, aside, ignored);
    Log::Warning("The preferences could not be read and were moved to " + aside);
    return Json::object();
}

Json& Stored() {
    const fs::path file = Paths::PersistentData() / kFileName;
    // The remembered path starts out empty, so the first call loads. A later change of the data
    // folder loads the file found there.
    if (file != g_Store->file) {
        g_Store->values = Load(file);
        g_Store->file = file;
    }
    return g_Store->values;
}

void Save() {
    std::error_code error;
    fs::create_directories(g_Store->file.parent_path(), error);
    const std::string draft = g_Store->file.string() + ".new";
    std::ofstream stream(draft);
    // By default, dump throws on text that is not valid UTF-8; here the bad bytes are replaced.
    stream << g_Store->values.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    // Closing flushes, so that a full disk shows in the stream's state before the rename replaces
    // the good file.
    stream.close();
    if (stream) fs::rename(draft, g_Store->file, error);
    if (!stream || error) Log::Error("The preferences could not be written to " + g_Store->file.string());
}

Json Get(const std::string& key) {
    return Stored().value(key, Json());
}

void Set(const std::string& key, const Json& value) {
    // A new key starts as null, which equals no number or string, so its first value is saved.
    Json& stored = Stored()[key];
    // JSON counts 1 and 1.0 as equal, but GetFloat accepts only floats. Without the second test,
    // setting 1.0 over the integer 1 would be skipped and GetFloat would go on giving the default.
    if (stored == value && stored.is_number_float() == value.is_number_float()) return;
    stored = value;
    Save();
}

}  // namespace

bool HasKey(const std::string& key) {
    return Stored().contains(key);
}

int GetInt(const std::string& key, int defaultValue) {
    const Json value = Get(key);
    return value.is_number_integer() ? value.get<int>() : defaultValue;
}

float GetFloat(const std::string& key, float defaultValue) {
    const Json value = Get(key);
    return value.is_number_float() ? value.get<float>() : defaultValue;
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
    const Json value = Get(key);
    return value.is_string() ? value.get<std::string>() : defaultValue;
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void DeleteKey(const std::string& key) {
    // Deleting an absent key writes nothing.
    if (Stored().erase(key) > 0) Save();
}

void DeleteAll() {
    Stored().clear();
    Save();
}

}  // namespace Platform::Preferences
