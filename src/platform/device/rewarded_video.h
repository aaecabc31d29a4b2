// The stand-in for an advert service. Its "video" is the panel "Device/RewardedVideo", which counts down and then
// rewards, unless the player closes it first. Every event comes a few frames after its cause.
#pragma once

#include <string>

#include "platform/core/action.h"

namespace Platform::RewardedVideo {

// Each but the first two carries the ad unit; an impression carries its JSON text.
struct Events {
    Handlers<> initialized;
    Handlers<bool> consentChanged;
    Handlers<> consentDialogFailed;
    Handlers<std::string> loaded;
    Handlers<std::string> loadFailed;
    Handlers<std::string> expired;
    Handlers<std::string> shown;
    Handlers<std::string> failedToPlay;
    Handlers<std::string> rewarded;
    Handlers<std::string> closed;
    Handlers<std::string> impression;
};

Events& On();

void Initialize();
bool IsInitialized();
void Request(const std::string& adUnit);
bool HasVideo(const std::string& adUnit);
void Show(const std::string& adUnit);
// Whether a video plays over the game. On a phone the advert then has the back key, and the game does not hear it.
bool IsPlaying();

// No personal information is collected here, so consent changes nothing but these answers.
void SetConsent(bool isGiven);
bool CanCollectPersonalInfo();
bool DoConsentRulesApply();
void ForceConsentRules();

}  // namespace Platform::RewardedVideo
