// The settings board: sound, music, the stone's talk, notifications, graphics and the text language, with the coupon,
// support and community links. It is a part of a window, not a window of its own: it reads the settings when its node
// shows and stores them when it hides.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/mono_base.h"
#include "framework/core/system_mono_base.h"

namespace Game {

class GameClientConfig;
class NRVWButton;
class NRVWToggle;
class UIEventInteractiveSystem;
class UILangSettingButton;
struct SettingDataModel;
struct Url_Data;

class UIGameSettingWindow : public MonoBase {
public:
    static void Describe(Type<UIGameSettingWindow>& type);

    // The address of the support contact for a language: a web page with the player's data for "ko", else a mail.
    static std::string SupportAddress(const std::string& language, const std::string& contact, uint64_t gameUID,
                                      const std::string& worldName, const std::string& serverType,
                                      const std::string& operatingSystem, const std::string& deviceModel,
                                      const std::string& clientVersion);

    void OnValueChangeEffectToggle(bool isOn);
    void OnValueChangeBgmToggle(bool isOn);
    void OnValueChangeStoneTalkToggle(bool isOn);
    void OnValueChangeGamePushToggle(bool isOn);
    void OnValueChangeEventPushToggle(bool isOn);
    void OnValueChangeGraphic(bool isOn, int level);
    void OnValueChangeLanguage(bool isOn, const std::string& language);
    void OnClickBtnCoupon();
    // The kinds of notification one by one.
    void OnClickPushDetail();
    void OnClickCS();
    void OnClickCommunity();
    void OnClickNaverCafe() { OnClickCommunity(); }
    void OnClickFacebook() { OnClickCommunity(); }
    void OnClickTwitter() { OnClickCommunity(); }
    void OnClickWeibo() { OnClickCommunity(); }
    void OnClickCommunityCommon();
    void OnClickInsta() { OnClickCommunityCommon(); }

protected:
    void _OnEnable() override;
    void _OnDisable() override;

private:
    // The settings of the client configuration taken when the board showed.
    Ref<SettingDataModel> Record() const;
    void Notice(const std::string& key, bool isOn);
    void SelectLanguageButton(const std::string& language, bool isOn);

    Handle<NRVWToggle> effSoundToggle;
    Handle<NRVWToggle> bgmSoundToggle;
    Handle<NRVWToggle> stoneTalkToggle;
    Handle<NRVWToggle> eventPushToggle;
    Handle<NRVWToggle> gamePushToggle;
    Handle<Node> pushDetailSetting;
    std::vector<Handle<NRVWToggle>> graphicLevelToggle;
    Handle<Node> graphicToggleGroup;
    Handle<Node> languageToggleGroup;
    Handle<UILangSettingButton> uiLanSettingTemplate;
    std::map<std::string, Handle<UILangSettingButton>> uiLangSettingButtonTable;
    std::vector<Handle<Node>> snsBtnSceneNodes;
    std::vector<std::string> snsBtnLanguageCodeList{"ko", "en", "ja", "cn"};
    Handle<Node> coupon;
    Ref<Url_Data> currentUrlData;
    Handle<GameClientConfig> gameClientConfig;
    Handle<UIEventInteractiveSystem> m_cUIEventInteractiveSystem;
};

// Switches the offer wall's push notifications by the event-push setting: once at start, and at each switch.
class OfferWallSystem : public SystemMonoBase {
public:
    void Initialize() override;
    void SetPushNotification(bool on);

    // The offer wall's keys, per platform; nothing in the game reads them.
    std::string iOSSDKKey;
    std::string AOSSDKKey;

private:
    Routine SetPushNotificationCo();

    bool m_IsPushOn = false;
};

}  // namespace Game
