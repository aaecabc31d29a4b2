// A choice of profile picture and what unlocks it.
#pragma once

#include "framework/core/object.h"
#include "platform/scene/component.h"

namespace Game {

enum class eProfileType { None, SNS_FACEBOOK, SNS_TWITTER, Fish, CostumeSet, MaxCount };

struct AccountProfile_Data {
    int id = 0;
    eProfileType profileTYpe = eProfileType::None;
    int unlockFishID = 0;
    int unlockCostumeSet = 0;
};

class AccountProfile_Table : public Component {};

}  // namespace Game
