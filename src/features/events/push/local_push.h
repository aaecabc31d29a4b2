// The reminders for the time away. When the game is paused in the field, it hands the phone's scheduler one list of
// what the player waits for (full life, landmarks, a fish delivery, expeditions, boxes, the random shop), each kind
// behind the player's switch. The switches start from the push rule table and are kept in the preferences.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "data/rows/enums.h"
#include "framework/core/system_mono_base.h"

namespace Game {

class GameClientConfig;

class LocalPush : public NN::SystemMonoBase {
public:
    enum class ePushIndex {
        FullHeart,
        LandmarkTime1,
        LandmarkTime5,
        LandmarkTime4,
        DeliveryFish,
        ExpeditionEnd1,
        ExpeditionEnd2,
        ExpeditionEnd3,
        ExpeditionEnd4,
        ExpeditionEnd5,
        ExpeditionEnd6,
        ExpeditionEnd7,
        EtcBoxTime1,
        EtcBoxTime2,
        RendomShopReflash,
        MaxValue,
    };

    struct PushSendSetting {
        ePushType pushType = ePushType::None;
        // A switch for a plain kind, one per parameter for landmarks and expeditions.
        std::variant<bool, std::map<int, bool>> pushValue;
    };

    struct PushData {
        int index = 0;
        int remainsec = 0;
        std::string title;
        std::string description;
    };

    static Handle<LocalPush> Get();
    // "{0}_{1}" of "LocalPushKey" and the kind's name.
    static std::string PreferenceKey(ePushType type);
    // The scheduler's text: "{0},{1},{2},{3}" for each entry, joined by "&".
    static std::string ScheduleText(const std::vector<PushData>& list, int64_t unixNow);

    void Initialize() override;
    void InitLocalPushSetting();
    bool IsLocalPushOn(ePushType type, int parameter = 0) const;
    // A parameter for landmarks and expeditions, whose switch it flips; the new switch for the other kinds.
    void SetLocalPushSetting(ePushType type, int value);
    void Send_Local_Notification();
    std::vector<PushData> MakePushList() const;

    bool isInitialize_AOS = false;
    std::function<void()> initializePlatform;
    std::function<void(const std::vector<PushData>&)> send_Notificaiton;
    std::function<void()> clear_Notification;
    Handle<GameClientConfig> gameClientConfig;
    bool isGameScene = false;
    float minFireTime = 2;
    bool notiIsOn = false;
    std::vector<PushSendSetting> pushSendSetting;

protected:
    void _OnEnable() override;
    void _OnDisable() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void _OnApplicationPause(bool pauseStatus) override;

private:
    void Initialize_AOS();
    void Send_Notification_AOS(const std::vector<PushData>& list);
    void Clear_Notification_AOS();
    void OnFinishLoading();
    Routine WaitForTheLoadingSystem();
    const PushSendSetting* SettingOf(ePushType type) const;
};

}  // namespace Game
