/*
 * Turns a graphic level into render quality and frame rate, and gives access to the current
 * settings.
 */
#include "bootstrap/config/setting_data_model.h"

#include "bootstrap/config/game_config.h"
#include "platform/core/screen.h"
#include "platform/render/quality.h"

namespace Game {

void SettingDataModel::ChangeGraphicLevel(int level) const {
    constexpr std::array kFrameRates = {30, 60, 60};
    if (level < 0 || level >= std::ssize(kFrameRates)) return;
    // With the default lists, level 1 gives texture quality 1, antialiasing 2 and 60 frames.
    Quality::Current() = {textureQualityLevel.at(level), antialisQualityLevel.at(level)};
    Screen::SetTargetFrameRate(kFrameRates[level]);
}

Ref<SettingDataModel> Settings() {
    const auto config = Framework::GetConfiguration<GameClientConfig>();
    // The fallback is a new object on each call, so changes made to it are lost.
    return config && config->settingDataModel ? config->settingDataModel : MakeRef<SettingDataModel>();
}

}  // namespace Game
