// Keeps the settings, the state of the review prompt and the list of opened mails as JSON among the preferences.
#pragma once

#include <string>

#include "bootstrap/json_documents.h"
#include "framework/util/player_prefs.h"

namespace Game {

class LocalDataManager {
public:
    static Ref<LocalDataManager> Instance();

    // Each load replaces the model. Saving the settings clears their isFirst.
    void SaveSettingData();
    void LoadSettingData();
    void SaveReviewData();
    void LoadReviewData();
    // Both do nothing until there is an account.
    void SaveMailOpenList();
    void LoadMailOpenList();
    bool IsExistAccount() const;

    template <class T>
    void SaveJsonFile(const std::string& strFileName, const T& obj) {
        m_cPlayerPrefs.SetString(strFileName, ObjectToJson(obj));
    }
    // A missing or damaged document gives the defaults.
    template <class T>
    Ref<T> LoadJsonFile(const std::string& strFileName) const {
        const Ref<T> stored = JsonToObject<T>(m_cPlayerPrefs.GetString(strFileName, "{}"));
        return stored ? stored : MakeRef<T>();
    }
    static std::string ObjectToJson(const auto& obj) { return ToJson(obj); }
    template <class T>
    static Ref<T> JsonToObject(const std::string& strJsonData) {
        return FromJson<T>(strJsonData);
    }

private:
    PlayerPrefsData m_cPlayerPrefs;
};

}  // namespace Game
