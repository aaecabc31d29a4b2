#include "framework/util/player_prefs.h"

namespace NN {

bool PlayerPrefsData::HasKey(const std::string& key) const {
    return Preferences::HasKey(_MakeAbsKey(key));
}

bool PlayerPrefsData::GetBoolean(const std::string& key, bool defaultValue) const {
    return PlayerPrefs::GetBoolean(_MakeAbsKey(key), defaultValue);
}

int PlayerPrefsData::GetInt(const std::string& key, int defaultValue) const {
    return PlayerPrefs::GetInt(_MakeAbsKey(key), defaultValue);
}

float PlayerPrefsData::GetFloat(const std::string& key, float defaultValue) const {
    return PlayerPrefs::GetFloat(_MakeAbsKey(key), defaultValue);
}

std::string PlayerPrefsData::GetString(const std::string& key, const std::string& defaultValue) const {
    return PlayerPrefs::GetString(_MakeAbsKey(key), defaultValue);
}

}  // namespace NN
