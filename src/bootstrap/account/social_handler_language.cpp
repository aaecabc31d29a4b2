/*
 * Splits the device's locale into language and region and settles the languages of the game and of
 * web pages. The first run looks them up by the device's language, later runs start from the
 * settings, and unknown keys fall back to English.
 */
#include "bootstrap/account/social_handler.h"
#include "bootstrap/config/local_data_manager.h"
#include "bootstrap/config/setting_data_model.h"
#include "platform/device/device.h"
#include "platform/text/strings.h"

namespace Game {
namespace {

std::string LookUp(const SocialHandler::LanguageTable& table, const std::string& key) {
    return table.contains(key) ? table.at(key) : SocialHandler::defaultlanguage;
}

}  // namespace

void SocialHandler::InitSocialHandlerDevice() {
    // "ko_KR" gives "ko" and "KR". Without a '_' both front and back are the whole text.
    const std::vector<std::string> locale = Strings::Split(Device::Locale(), '_');
    DeviceLanguage = locale.front();
    Region = locale.back();

    const Ref<SettingDataModel> settings = Settings();
    InsideLanguage = settings->isFirst ? LookUp(InsidelanguageKeyTable, DeviceLanguage) : settings->language;
    OutsideLanguage = LookUp(OutsidelanguageKeyTable, settings->isFirst ? DeviceLanguage : settings->language);
    if (!IsValidLanguage(InsideLanguage)) InsideLanguage = OutsideLanguage = defaultlanguage;
    // Chinese is narrowed by region or script: "zh_Hant" becomes "tw". The keys are in lower case,
    // hence ToLower.
    if (InsideLanguage == "zh") InsideLanguage = LookUp(zhTable, Strings::ToLower(Region));
    // Only now, because the "region" may be a script such as "Hans".
    Region = Region.substr(0, 2);

    settings->language = InsideLanguage;
    if (settings->isFirst) LocalDataManager::Instance()->SaveSettingData();
}

bool SocialHandler::IsValidLanguage(const std::string& language) const {
    return InsidelanguageKeyTable.contains(language);
}

}  // namespace Game
