// The game's two ways to the preference store: directly, and behind a base key.
#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/core/object.h"
#include "platform/device/preferences.h"
#include "platform/text/strings.h"

namespace NN {

namespace PlayerPrefs {

using Preferences::GetFloat;
using Preferences::GetInt;
using Preferences::GetString;
using Preferences::SetFloat;
using Preferences::SetInt;
using Preferences::SetString;

inline bool GetBoolean(const std::string& key, bool defaultValue = false) {
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

inline void SetBoolean(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

// A plain record, stored as the Base64 text of its bytes. C++ has no general object serialiser, so only records that
// are their bytes can be kept this way.
template <class T>
    requires std::is_trivially_copyable_v<T>
void SetBinary(const std::string& key, const T& value) {
    SetString(key, Strings::ToBase64(std::string_view(reinterpret_cast<const char*>(&value), sizeof value)));
}

// Nothing when the key is absent or holds a record of another size.
template <class T>
    requires std::is_trivially_copyable_v<T>
std::optional<T> GetBinary(const std::string& key) {
    const std::string bytes = Strings::FromBase64(GetString(key));
    if (bytes.size() != sizeof(T)) return std::nullopt;
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

}  // namespace PlayerPrefs

class PlayerPrefsData {
public:
    // The version of the terms of use that the player accepted.
    static constexpr const char* termsVersion = "termsVersion";
    // The newest guest-book post seen; a format for the player's game user id.
    static constexpr const char* lastBBSSeq = "lastBBSSeq{0}";

    virtual ~PlayerPrefsData() = default;
    virtual void Initialize() {}

    bool HasKey(const std::string& key) const;
    bool GetBoolean(const std::string& key, bool defaultValue = false) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    void SetBoolean(const std::string& key, bool value) { PlayerPrefs::SetBoolean(_MakeAbsKey(key), value); }
    void SetInt(const std::string& key, int value) { PlayerPrefs::SetInt(_MakeAbsKey(key), value); }
    void SetFloat(const std::string& key, float value) { PlayerPrefs::SetFloat(_MakeAbsKey(key), value); }
    void SetString(const std::string& key, const std::string& text) { PlayerPrefs::SetString(_MakeAbsKey(key), text); }

    // Put in front of every key; empty unless a caller sets one.
    const std::string& baseKey() const { return m_BaseKey; }
    void baseKey(std::string value) { m_BaseKey = std::move(value); }

private:
    std::string _MakeAbsKey(const std::string& key) const { return m_BaseKey + key; }

    std::string m_BaseKey;
};

}  // namespace NN
