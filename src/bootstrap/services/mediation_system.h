// Rewarded adverts. It keeps one video loaded, and every advert button goes through IsShowVideo and ShowVideo.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/system_mono_base.h"

namespace NN {

class MediationSystem : public SystemMonoBase {
public:
    void Initialize() override;

    // Whether a video is ready.
    bool IsShowVideo() const;
    // Only a reward runs `end`. Without a video the player is told so, and `failAction` runs.
    void ShowVideo(Action<> end, Action<> failAction = {});

    void InitVideo() { RequestRewardVideo(FirstUnit()); }
    // The service has no plug-ins to load.
    void LoadRewardVideo() {}
    void RequestRewardVideo(const std::string& id);
    // Asks the service whatever the state. For the developers' tester.
    void RequestRewardVideo();

    // Carries the impression's JSON text.
    Handlers<std::string> ImpressionEvent;
    bool isshow = false;

protected:
    void _OnAddEventListener() override;

private:
    enum class LoadState { Idle, Requested, Loaded };

    const std::string& FirstUnit() const { return _rewardedVideoAdUnits.front(); }
    void OnLoaded(const std::string& id) { videoTable[id] = LoadState::Loaded; }
    void OnLoadFailed(const std::string& id);
    void OnExpired(const std::string& id);
    void OnShown(const std::string& id);
    void OnFailedToPlay(const std::string& id);
    void OnRewarded(const std::string& id);
    void OnClosed(const std::string& id);
    void OnImpression(const std::string& json) { ImpressionEvent(json); }
    void EndShow();

    std::vector<std::string> _rewardedVideoAdUnits = {"00000000000000000000000000000001"};
    std::map<std::string, LoadState> videoTable;
    Action<> showVideoCompleat;
    Action<> showVideoFail;
};

}  // namespace NN
