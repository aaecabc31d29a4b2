// Small values that are kept between runs, in one file of the persistent data folder.
#pragma once

#include <string>

// Every change is written at once and atomically. A key holds one kind of value: reading it as another gives the
// default. A damaged file is kept aside and leaves every key absent.
namespace Platform::Preferences {

bool HasKey(const std::string& key);

int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

void DeleteKey(const std::string& key);
void DeleteAll();

}  // namespace Platform::Preferences
