/*
 * Keeps a rewarded video on hand and carries a show from the button to its reward. ShowVideo
 * stores the two callbacks and starts the advert; the rest happens in the handlers that
 * _OnAddEventListener connects to the service. They move a unit's entry in videoTable between
 * Idle, Requested and Loaded, and EndShow takes back what ShowVideo set.
 */
#include "bootstrap/services/mediation_system.h"

#include "platform/device/rewarded_video.h"
#include "ui/text/local_string.h"
#include "ui/window/loading/loading_manager.h"
#include "ui/window/system_popup_manager.h"

namespace NN {

using Game::LoadingManager;
using Game::LocalString;

void MediationSystem::Initialize() {
    _AddEventListener();
    // When the service is not ready, this pass just starts it. Its initialized event calls this
    // method again, and that pass requests the first video.
    if (!RewardedVideo::IsInitialized()) return RewardedVideo::Initialize();
    InitVideo();
}

void MediationSystem::_OnAddEventListener() {
    RewardedVideo::Events& on = RewardedVideo::On();
    on.initialized.Add(this, &MediationSystem::Initialize);
    on.loaded.Add(this, &MediationSystem::OnLoaded);
    on.loadFailed.Add(this, &MediationSystem::OnLoadFailed);
    on.expired.Add(this, &MediationSystem::OnExpired);
    on.shown.Add(this, &MediationSystem::OnShown);
    on.failedToPlay.Add(this, &MediationSystem::OnFailedToPlay);
    on.rewarded.Add(this, &MediationSystem::OnRewarded);
    on.closed.Add(this, &MediationSystem::OnClosed);
    on.impression.Add(this, &MediationSystem::OnImpression);
}

bool MediationSystem::IsShowVideo() const {
    return RewardedVideo::HasVideo(FirstUnit());
}

void MediationSystem::ShowVideo(Action<> end, Action<> failAction) {
    showVideoCompleat = std::move(end);
    showVideoFail = std::move(failAction);
    // The request made here does not resume the show: once the video has loaded, the player has to
    // press the button again.
    if (!IsShowVideo()) {
        Game::ShowMessage(LocalString::Get("UiPopupADDelay"));
        RequestRewardVideo(FirstUnit());
        return showVideoFail();
    }
    isshow = true;
    if (const auto loading = LoadingManager::Instance()) loading->ShowIndicator(LoadingManager::ShowVideo);
    RewardedVideo::Show(FirstUnit());
}

void MediationSystem::RequestRewardVideo(const std::string& id) {
    // An id seen for the first time gets an Idle entry from the lookup and passes. One that is
    // requested or loaded, or whose video the service already holds, is not requested twice.
    if (videoTable[id] != LoadState::Idle || RewardedVideo::HasVideo(id)) return;
    videoTable[id] = LoadState::Requested;
    RewardedVideo::Request(id);
}

void MediationSystem::RequestRewardVideo() {
    RewardedVideo::Request(FirstUnit());
}

void MediationSystem::OnLoadFailed(const std::string& id) {
    OnExpired(id);
    showVideoFail();
}

void MediationSystem::OnExpired(const std::string& id) {
    // Set to Idle before the request, which would otherwise be turned away by its own state check.
    videoTable[id] = LoadState::Idle;
    RequestRewardVideo(FirstUnit());
}

void MediationSystem::OnShown(const std::string& id) {
    // The check keeps an unknown id from gaining an entry through the lookup.
    if (videoTable.contains(id)) videoTable[id] = LoadState::Idle;
}

void MediationSystem::OnFailedToPlay(const std::string& id) {
    // No advert plays any longer, so the back key and the screen take taps again.
    EndShow();
    Game::ShowMessage(LocalString::Get("UIPopupADErrorDesc"), LocalString::Get("UIPopupADErrorTitle"));
    videoTable[id] = LoadState::Idle;
}

void MediationSystem::OnRewarded(const std::string& id) {
    // The show ends before the callback, so the reward runs with the indicator down and the next
    // video already requested.
    EndShow();
    videoTable[id] = LoadState::Idle;
    RequestRewardVideo(id);
    showVideoCompleat();
}

// An advert closed before its reward would otherwise leave the indicator up and the back key locked for good.
void MediationSystem::OnClosed(const std::string& id) {
    // After a reward or a failed play, EndShow has already cleared the flag, and the close event
    // that follows changes nothing.
    if (!isshow) return;
    EndShow();
    RequestRewardVideo(id);
}

void MediationSystem::EndShow() {
    isshow = false;
    if (const auto loading = LoadingManager::Instance()) loading->HideIndicator(LoadingManager::ShowVideo);
}

}  // namespace NN
