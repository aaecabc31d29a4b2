/*
 * Shows the stored game settings as toggles, applies some changes at once, and writes the toggles
 * back when the window is disabled. Enabling picks the settings record, fills the toggles from it
 * and then attaches the handlers, and builds one button per offered language. The handlers and the
 * disabling step share that record through Record(), so both see the same values. A language
 * change passes through a confirmation popup and ends in a reboot, while a refusal puts the old
 * button back on. The support and community buttons open addresses from the row chosen on
 * enabling, and a small system at the end holds the push switch that the event toggle also sets.
 */
#include "mainscreen/settings/ui_game_setting_window.h"

#include <cctype>

#include "bootstrap/account/social_handler.h"
#include "bootstrap/config/game_config.h"
#include "bootstrap/config/game_network_config.h"
#include "bootstrap/config/local_data_manager.h"
#include "bootstrap/config/server_documents.h"
#include "bootstrap/config/setting_data_model.h"
#include "bootstrap/game_framework.h"
#include "data/player/account_model.h"
#include "data/tables/url_table.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "framework/util/go.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/text/glyph_cache.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_toggle.h"
#include "ui/widgets/controls/ui_lang_setting_button.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

constexpr int kTitleMusicID = 20001;
constexpr float kNoticeSize = 30;
constexpr const char* kMailSubject = "[Zuduvavedozadir] Support Team";

// Form encoding, with blanks as %20: what a mail program and a web page both read back.
std::string EscapeURL(const std::string& text) {
    // Works on bytes, not letters, so a UTF-8 "é" (C3 A9) becomes "%C3%A9". The loop variable is
    // unsigned because std::isalnum is undefined for negative values, which bytes above 7F would
    // be in a signed char.
    std::string escaped;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            escaped += static_cast<char>(c);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

// The support page's query drops blanks and writes dots as underscores. The values are escaped too, so that a world
// name holding "&", "=" or "#" cannot add a field to the query or cut it short.
std::string QueryValue(std::string text) {
    // Blanks and dots must go before the escaping, or a blank would already have become "%20". The
    // underscore passes EscapeURL unchanged, so "v1.2 GB" comes out as "v1_2GB".
    std::erase(text, ' ');
    std::ranges::replace(text, '.', '_');
    return EscapeURL(text);
}

}  // namespace

NEROVA_DESCRIBE(UIGameSettingWindow,
                FIELDS(effSoundToggle, bgmSoundToggle, stoneTalkToggle, eventPushToggle, gamePushToggle,
                       pushDetailSetting, graphicLevelToggle, graphicToggleGroup, languageToggleGroup,
                       uiLanSettingTemplate, snsBtnSceneNodes, coupon),
                METHODS(OnClickBtnCoupon, OnClickPushDetail, OnClickCS, OnClickCommunity, OnClickNaverCafe,
                        OnClickFacebook, OnClickTwitter, OnClickWeibo, OnClickCommunityCommon, OnClickInsta));
NEROVA_COMPONENT(UIGameSettingWindow);

void UIGameSettingWindow::_OnEnable() {
    const auto framework = GameFramework::Get();
    const auto version = framework ? framework->serverVersionData : nullptr;
    // Hidden only when version data is present and reports a review. With no framework or no
    // version data the coupon entry stays visible.
    if (coupon) coupon->SetActive(!(version && version->IsInReview()));

    const std::string language = SocialHandler::CurrentLanguage();
    const auto known = std::ranges::find(snsBtnLanguageCodeList, language);
    // The position in the language list selects the group of social buttons, so the nodes must
    // stand in the same order as the list. A language that is not listed falls back to group 1,
    // the second one.
    const size_t shownGroup = known == snsBtnLanguageCodeList.end() ? 1 : known - snsBtnLanguageCodeList.begin();
    for (size_t index = 0; index < snsBtnSceneNodes.size(); ++index)
        snsBtnSceneNodes[index]->SetActive(index == shownGroup);

    // Has to come before Record(), which reads this member and otherwise turns to Settings().
    gameClientConfig = Framework::GetConfiguration<GameClientConfig>();
    const auto settings = Record();
    // The state is set before the handler is attached, so on the first opening showing a stored
    // value does not count as a change by the player. A toggle missing from the template is
    // skipped.
    const auto bind = [](const Handle<NRVWToggle>& toggle, bool isOn, Action<bool> handler) {
        if (!toggle) return;
        toggle->SetToggleOn(isOn);
        toggle->ToggleOnAction(std::move(handler));
    };
    bind(effSoundToggle, settings->isEffSoundOn, {this, &UIGameSettingWindow::OnValueChangeEffectToggle});
    bind(bgmSoundToggle, settings->isBgmSoundOn, {this, &UIGameSettingWindow::OnValueChangeBgmToggle});
    bind(stoneTalkToggle, settings->isStoneTalkOn, {this, &UIGameSettingWindow::OnValueChangeStoneTalkToggle});
    bind(eventPushToggle, settings->isEventPushOn, {this, &UIGameSettingWindow::OnValueChangeEventPushToggle});
    bind(gamePushToggle, settings->isGamePushOn, {this, &UIGameSettingWindow::OnValueChangeGamePushToggle});
    // Follows the toggle rather than the record, so without a game push toggle the detail entry is
    // hidden.
    if (pushDetailSetting) pushDetailSetting->SetActive(gamePushToggle && gamePushToggle->IsOn());

    // The position in the list is the graphic level itself. Each handler captures its own copy of
    // the level, since the loop variable is gone by the time a toggle is pressed.
    for (int level = 0; level < std::ssize(graphicLevelToggle); ++level) {
        graphicLevelToggle[level]->SetToggleOn(level == settings->graphicLevel);
        graphicLevelToggle[level]->ToggleOnAction(
            {this, [this, level](bool isOn) { OnValueChangeGraphic(isOn, level); }});
    }

    uiLangSettingButtonTable.clear();
    const auto handler = SocialHandler::Instance();
    if (uiLanSettingTemplate && languageToggleGroup) {
        for (const std::string& code : LocalString::knownLanguages()) {
            // Without a social handler nothing is filtered out and each known language gets a
            // button.
            if (handler && !handler->IsValidLanguage(code)) continue;
            // These copies belong to this opening of the window: _OnDisable destroys them, and the
            // next enabling builds new ones.
            const Handle<Node> copy = Instantiate(uiLanSettingTemplate->GetNode(), languageToggleGroup);
            copy->SetActive(true);
            copy->SetLocalScale(Vector3(1));
            const auto button = copy->GetComponent<UILangSettingButton>();
            button->SetGroup(languageToggleGroup->GetComponent<ToggleGroup>());
            button->SetLangType(code);
            button->SetToggleOn(code == settings->language);
            // The capture copies the code string, so the handler does not depend on the loop's
            // reference.
            button->ToggleOnAction({this, [this, code](bool isOn) { OnValueChangeLanguage(isOn, code); }});
            uiLangSettingButtonTable[code] = button;
        }
    }

    const auto urls = Framework::RequireTable<Url_Table>();
    // Looked up by the social handler's current language, not by the language in the settings
    // record. If the "en" row is missing too, the pointer stays null and the support and community
    // buttons do nothing.
    currentUrlData = urls->GetData(language);
    if (!currentUrlData) currentUrlData = urls->GetData("en");
    m_cUIEventInteractiveSystem = UIBus();
}

// Looked up anew on each call instead of being kept. Callers use the result without a null check,
// so one of the two sources must yield a record.
Ref<SettingDataModel> UIGameSettingWindow::Record() const {
    return gameClientConfig && gameClientConfig->settingDataModel ? gameClientConfig->settingDataModel : Settings();
}

void UIGameSettingWindow::_OnDisable() {
    const auto settings = Record();
    // A toggle that the template lacks keeps its stored value instead of being saved as off.
    const auto stateOf = [](const Handle<NRVWToggle>& toggle, bool fallback) {
        return toggle ? toggle->IsOn() : fallback;
    };
    settings->isEffSoundOn = stateOf(effSoundToggle, settings->isEffSoundOn);
    settings->isBgmSoundOn = stateOf(bgmSoundToggle, settings->isBgmSoundOn);
    settings->isStoneTalkOn = stateOf(stoneTalkToggle, settings->isStoneTalkOn);
    settings->isEventPushOn = stateOf(eventPushToggle, settings->isEventPushOn);
    settings->isGamePushOn = stateOf(gamePushToggle, settings->isGamePushOn);
    // If several entries are on, the last one wins, and if none is on the level becomes 0.
    int level = 0;
    for (int index = 0; index < std::ssize(graphicLevelToggle); ++index) {
        if (graphicLevelToggle[index]->IsOn()) level = index;
    }
    settings->graphicLevel = level;
    // Stores whichever language button is on, which is why a refused change must already have put
    // the old button back on.
    for (const auto& [code, button] : uiLangSettingButtonTable) {
        if (button && button->IsOn()) settings->language = code;
    }
    // The buttons are destroyed only after their states were read above. Clearing the table
    // afterwards keeps SelectLanguageButton from finding a destroyed button.
    for (const auto& [code, button] : uiLangSettingButtonTable) {
        if (button) button->GetNode()->Destroy();
    }
    uiLangSettingButtonTable.clear();
    // Saved last, so that one write covers all the values gathered above.
    LocalDataManager::Instance()->SaveSettingData();
}

void UIGameSettingWindow::Notice(const std::string& key, bool isOn) {
    // Joins the setting's own text and the on or off text with a blank, both in the current
    // language. With no bus the notice is dropped and the setting still changes.
    const std::string text =
        LocalString::Get(key) + " " + LocalString::Get(isOn ? "UIPopUpSettingOn" : "UIPopUpSettingOff");
    if (const auto& bus = m_cUIEventInteractiveSystem)
        bus->Send_Event_TextNoti(GetNode(), Vector3(0), text, kNoticeSize);
}

void UIGameSettingWindow::OnValueChangeEffectToggle(bool isOn) {
    Notice("UIPopUpSettingFxDesc", isOn);
    Record()->isEffSoundOn = effSoundToggle ? effSoundToggle->IsOn() : isOn;
}

void UIGameSettingWindow::OnValueChangeBgmToggle(bool isOn) {
    Notice("UIPopUpSettingBgmDesc", isOn);
    // Recorded before the sound system is looked up, so the choice is kept even when there is no
    // sound system to act on it.
    Record()->isBgmSoundOn = isOn;
    const auto sound = GameSound();
    if (!sound) return;
    if (isOn) {
        sound->FadeInNOutBgm(kTitleMusicID, GameSoundSystem::eFadeInoutType::Default);
    } else {
        sound->player->StopOneShotBGM();
    }
}

// Only announces the change. The value reaches the record when _OnDisable reads the toggle.
void UIGameSettingWindow::OnValueChangeStoneTalkToggle(bool isOn) {
    Notice("UIPopupSettingBuildingTalkDesc", isOn);
}

void UIGameSettingWindow::OnValueChangeGamePushToggle(bool isOn) {
    Notice("UIPopUpSettingLocalPush", isOn);
    if (pushDetailSetting) pushDetailSetting->SetActive(isOn);
}

void UIGameSettingWindow::OnValueChangeEventPushToggle(bool isOn) {
    Notice("UIPopUpSettingSeverPush", isOn);
    // The switch takes effect at once, while the stored preference follows in _OnDisable.
    if (const auto offerWall = Framework::GetSystem<OfferWallSystem>()) offerWall->SetPushNotification(isOn);
}

void UIGameSettingWindow::OnValueChangeGraphic(bool isOn, int level) {
    // Moving from one level to another can report both the toggle going off and the one coming on.
    // Only the latter carries the new level.
    if (!isOn) return;
    const auto settings = Record();
    settings->graphicLevel = level;
    settings->ChangeGraphicLevel(level);
    LocalDataManager::Instance()->SaveSettingData();
    const auto manager = NerovaMainManager::Inst;
    // The main manager's camera rig is preferred, and the field camera stands in when there is no
    // manager or it has no rig.
    const Handle<CustomCamera> rig = manager && manager->CustomCam() ? manager->CustomCam() : FieldCamera();
    // Level 0 turns multisampling off, and any higher level turns it on.
    if (rig && rig->mainCamera) rig->mainCamera->allowMSAA = level > 0;
}

void UIGameSettingWindow::SelectLanguageButton(const std::string& language, bool isOn) {
    const auto found = uiLangSettingButtonTable.find(language);
    if (found != uiLangSettingButtonTable.end() && found->second) found->second->SetToggleOn(isOn);
}

void UIGameSettingWindow::OnValueChangeLanguage(bool isOn, const std::string& language) {
    const auto settings = Record();
    // Also stops the calls made when a change is refused, should setting a toggle run its handler.
    // With "en" stored and "ko" refused, switching "en" on ends here because it equals the stored
    // language, and switching "ko" off ends because isOn is false. Without this check the refusal
    // could open the popup again.
    if (!isOn || language == settings->language) return;
    const auto popups = SystemPopupManager::Inst();
    if (!popups) return;
    const auto popup =
        popups->ShowSystemPopupUI(UISystemPopup::PopupType::TwoButton, LocalString::Get("SytemPopupNoticeTitle"),
                                  LocalString::Get("SystemMessageLanguageChange"));
    // Anything but the confirmation, the back key and the close mark included, keeps the old language.
    popup->SetOnClickButtonAction({this, [this, language](UISystemPopup::ButtonType button) {
                                       const auto record = Record();
                                       if (button != UISystemPopup::ButtonType::Confirm) {
                                           SelectLanguageButton(record->language, true);
                                           SelectLanguageButton(language, false);
                                           return;
                                       }
                                       // The order matters: the record takes the new language
                                       // first, then it is saved, and only then does the game
                                       // reboot. With the record updated, the hide action below
                                       // also sees the change as accepted.
                                       record->language = language;
                                       // The game's text draws with one family of fonts whose letters share one
                                       // cache, so that cache is what the new language's letters replace.
                                       GlyphCache::Clear();
                                       LocalDataManager::Instance()->SaveSettingData();
                                       Framework::Get()->Rebooting(true);
                                   }});
    // Covers a popup that closes without a button action. After a confirmation the record already
    // holds the new language and nothing is undone. After a refusal by button this repeats the
    // same two switches, which changes nothing more.
    popup->AddHideAction({this, [this, language](const Handle<PopupUI>&) {
                              if (Record()->language == language) return;
                              SelectLanguageButton(Record()->language, true);
                              SelectLanguageButton(language, false);
                          }});
}

void UIGameSettingWindow::OnClickPushDetail() {
    ShowWindow("UIAlarmPopupWindow");
}

void UIGameSettingWindow::OnClickBtnCoupon() {
    ShowWindow("UICouponNumberWindow");
}

std::string UIGameSettingWindow::SupportAddress(const std::string& language, const std::string& contact,
                                                uint64_t gameUID, const std::string& worldName,
                                                const std::string& serverType, const std::string& operatingSystem,
                                                const std::string& deviceModel, const std::string& clientVersion) {
    // Korean gets a web form and the other languages a mail draft. The operating system and client
    // version go only into the mail.
    if (language == "ko") {
        std::string base = contact;
        // Makes the base end in a question mark: "help" becomes "help/?", "help/" becomes
        // "help/?", and "help?" stays as it is. An empty contact gives "/?".
        if (base.empty() || base.back() != '?') base += !base.empty() && base.back() == '/' ? "?" : "/?";
        return base + "user_app_id=" + std::to_string(gameUID) + "&user_name=" + QueryValue(worldName) +
               "&server=" + QueryValue(serverType) + "&device_info=" + QueryValue(deviceModel);
    }
    const std::string body = "User ID : " + std::to_string(gameUID) + "\nNock Name : " + worldName +
                             "\nServer : " + serverType + "\nOS : " + operatingSystem + "\nDevice : " + deviceModel +
                             "\nVersion : " + clientVersion + "\n";
    // Subject and body are escaped as a whole, so line breaks travel as "%0A" and an "&" in a
    // world name cannot start a new mail field. The contact itself is inserted unescaped.
    return "mailto:" + contact + "?subject=" + EscapeURL(kMailSubject) + "&body=" + EscapeURL(body);
}

void UIGameSettingWindow::OnClickCS() {
    if (!currentUrlData) return;
    const auto network = Framework::GetConfiguration<GameNetworkConfig>();
    const auto client = Framework::GetConfiguration<GameClientConfig>();
    // A missing network or client configuration leaves its field empty, and the address still
    // opens.
    Device::OpenAddress(SupportAddress(
        SocialHandler::CurrentLanguage(), currentUrlData->CS, SocialHandler::CurrentGameUID(), UserAccount()->worldName,
        network ? std::string(EnumName(network->serverType())) : std::string(), Device::OperatingSystem(),
        Device::Model(), client ? client->ShowClientVersion() : std::string()));
}

void UIGameSettingWindow::OnClickCommunity() {
    if (currentUrlData) Device::OpenAddress(currentUrlData->Community);
}

void UIGameSettingWindow::OnClickCommunityCommon() {
    if (currentUrlData) Device::OpenAddress(currentUrlData->Community_Common);
}

// ---------------------------------------------------------------------------------------------------------------

void OfferWallSystem::Initialize() {
    StartRoutine(SetPushNotificationCo());
}

Routine OfferWallSystem::SetPushNotificationCo() {
    // The stored preference lives in the settings model, so the routine checks once a frame until
    // the model is there and only then sets the switch.
    const auto client = Framework::GetConfiguration<GameClientConfig>();
    while (!client || !client->settingDataModel) co_await NextFrame();
    SetPushNotification(client->settingDataModel->isEventPushOn);
}

// Called both by the startup routine and by the settings window's event toggle, and the later call
// decides the state.
void OfferWallSystem::SetPushNotification(bool on) {
    // The offer wall is a service outside the game; its switch is all that the game holds of it.
    m_IsPushOn = on;
}

NEROVA_COMPONENT(OfferWallSystem);

}  // namespace Game
