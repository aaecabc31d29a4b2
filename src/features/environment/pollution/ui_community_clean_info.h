// The clean helps that the player has for friends' fields, with their points and the wait for the next one.
#pragma once

#include <climits>

#include "framework/core/mono_base.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class PollutionSystem;
class UserAccountSystem;

class UICommunityCleanInfo : public Component {
public:
    static void Describe(Type<UICommunityCleanInfo>& type);

    Handle<Text> cleanPoint;
    Handle<Text> CleanHelpCount;
    Handle<Text> CleanHelpChargeTimer;
    Handle<Image> CleanHelpCountGauage;

private:
    void OnEnable() override;
    void Update() override;
    void UpdateUI();

    // Both are read from the rules the first time the panel shows.
    int CleanHelpChargingPerSecond = INT_MIN;
    int CleanHelpCountMax = INT_MIN;
    Handle<PollutionSystem> pollutionSystem;
    Handle<UserAccountSystem> userAccountSystem;
};

}  // namespace Game
