/*
 * Moves three models between memory and the preferences as JSON. A save writes the model that the
 * client configuration or the user database holds at that moment, and a load puts a new object in
 * its place, so a Ref taken before a load goes on pointing at the old one.
 */
#include "bootstrap/config/local_data_manager.h"

#include "bootstrap/config/game_config.h"
#include "bootstrap/config/setting_data_model.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "features/social/models/mail_data_model.h"
#include "platform/core/per_run.h"

namespace Game {
namespace {

constexpr const char* kSettingKey = "SettingData";
constexpr const char* kReviewKey = "ReviewData";

Handle<GameClientConfig> Config() {
    return Framework::GetConfiguration<GameClientConfig>();
}

// The account is part of the key, so accounts that share a device keep separate lists. It is read
// unchecked here, so callers test IsExistAccount first.
std::string MailKey() {
    return "OpenMailList_" + UserAccount()->accountID;
}

}  // namespace

Ref<LocalDataManager> LocalDataManager::Instance() {
    static PerRun<Ref<LocalDataManager>> instance;
    if (!*instance) *instance = MakeRef<LocalDataManager>();
    return *instance;
}

void LocalDataManager::SaveSettingData() {
    // Cleared before the write, so that the stored document carries it and the next load gives
    // false.
    Config()->settingDataModel->isFirst = false;
    SaveJsonFile(kSettingKey, *Config()->settingDataModel);
}

void LocalDataManager::LoadSettingData() {
    Config()->settingDataModel = LoadJsonFile<SettingDataModel>(kSettingKey);
}

void LocalDataManager::SaveReviewData() {
    SaveJsonFile(kReviewKey, *Config()->reviewDataModel);
}

void LocalDataManager::LoadReviewData() {
    Config()->reviewDataModel = LoadJsonFile<ReviewDataModel>(kReviewKey);
}

void LocalDataManager::SaveMailOpenList() {
    if (IsExistAccount()) SaveJsonFile(MailKey(), *UserDB()->m_cMailLocalModel);
}

void LocalDataManager::LoadMailOpenList() {
    if (!IsExistAccount()) return;
    Ref<MailLocalDataModel>& model = UserDB()->m_cMailLocalModel;
    // Whoever still holds the old model sees it emptied.
    if (model) model->Clear();
    model = LoadJsonFile<MailLocalDataModel>(MailKey());
}

bool LocalDataManager::IsExistAccount() const {
    return UserDB() && !UserAccount()->accountID.empty();
}

}  // namespace Game
