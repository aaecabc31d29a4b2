// The two documents that the device keeps for its player: the settings, and the state of the store-review prompt.
#pragma once

#include <string>
#include <vector>

#include "framework/core/object.h"
#include "platform/text/date_time.h"

namespace Game {

struct SettingDataModel {
    // Applies a level from 0 to 2, without storing it.
    void ChangeGraphicLevel(int level) const;

    bool isEffSoundOn = true;
    bool isBgmSoundOn = true;
    bool isStoneTalkOn = true;
    bool isEventPushOn = true;
    bool isGamePushOn = true;
    int graphicLevel = 1;
    std::string language = "en";
    // Both by graphic level.
    std::vector<int> textureQualityLevel = {3, 1, 0};
    std::vector<int> antialisQualityLevel = {0, 2, 4};
    // Until the first save.
    bool isFirst = true;
};

struct ReviewDataModel {
    bool alreadyArea2 = false;
    bool alreadyArea3 = false;
    DateTime lastReview;
    bool alreadyReview = false;
};

// The settings of the client configuration; the defaults until the title has loaded them.
Ref<SettingDataModel> Settings();

}  // namespace Game
