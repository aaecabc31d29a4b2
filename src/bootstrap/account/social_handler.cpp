/*
 * Signs the player in through a platform or as a guest, and supplies the identifiers that describe
 * the account and the device. StartAuthenticate clears the login flags and picks a route; the
 * guest route sets its flags at once, while Google's result arrives later in a callback. The
 * platform used last and the game UID are kept in the preferences, so they outlast a restart. The
 * UID and token getters choose their source by the sign-in in use.
 */
#include "bootstrap/account/social_handler.h"

#include <fmt/format.h>

#include "bootstrap/title/title_scene.h"
#include "bootstrap/windows/title_windows.h"

#include "framework/core/hooks.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/scene/describe.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr const char* kLastLoginTypeKey = "lastLoginType";
constexpr const char* kGameUIDKey = "GameUID";

const Hooks::Fill kFillMarkRebootLogin(Hooks::MarkRebootLogin, [](bool isRebooting) {
    const auto handler = SocialHandler::Instance();
    // The mark applies to a Google sign-in only; with another login type, or before the handler
    // exists, the call does nothing.
    if (handler && handler->GetLoginType() == ePlatformCode::GooglePlayGameService) {
        handler->isRebootLogin = isRebooting;
    }
});

}  // namespace

NEROVA_DESCRIBE(SocialHandler, FIELDS(majorVersion, AppleLoginUrl));
NEROVA_COMPONENT(SocialHandler);

void SocialHandler::OnCreate() {
    instance = this;
    // Without this the node would go with its scene, and later scenes could not reach the handler
    // through the instance.
    Scenes::KeepAcrossScenes(GetNode());
    // Read at creation, so that StartAuthenticate can fall back on it.
    lastConnectedPlatform = static_cast<ePlatformCode>(Preferences::GetInt(kLastLoginTypeKey));
    GamesService::Activate();
    InitFacebook();
}

// One of the four known choices goes straight to its route. Any other number repeats the last
// sign-in: Guest and Facebook pass at once, and everything else, including None, tries Google.
void SocialHandler::StartAuthenticate(int selectLogin) {
    InitLoginState();
    switch (selectLogin) {
        case kAppleLogin:
            return LoginApple();
        case kGoogleLogin:
            return GoogleLogIn();
        case kFacebookLogin:
            return FacebookLogIn();
        case kGuestLogin:
            return PassWithoutPlatform();
        default:
            break;
    }
    // For these two, the account check that follows does the real work.
    if (lastConnectedPlatform == ePlatformCode::Guest || lastConnectedPlatform == ePlatformCode::Facebook) {
        return PassWithoutPlatform();
    }
    GoogleLogIn();
}

// Reports success without contacting a platform. isPlatformLoggedIn stays as it was, so passing is
// not the same as being signed in.
void SocialHandler::PassWithoutPlatform() {
    getLoginResult = isPlatformLoginPass = true;
}

void SocialHandler::InitLoginState() {
    isPlatformLoggedIn = getLoginResult = isPlatformLoginPass = false;
}

void SocialHandler::ForgetSignIn() {
    if (isPlatformLogin()) GoogleSignOut();
    if (isFBLoggedIn()) FacebookLogOut();
    InitLoginState();
    // Saving None makes the next start without a choice go to Google.
    SetLastLoginType(ePlatformCode::None);
}

void SocialHandler::ShowLoginPopup() {
    const auto scene = TitleScene::Get();
    if (!scene) return;
    const auto popup = scene->GetPopupWindow<UITitleLoginPopupWindow>("UITitleLoginPopupWindow");
    // The popup is prepared before it is opened, so it does not appear with old contents.
    popup->SetLoginPlatform();
    scene->OpenPopupWindow("UITitleLoginPopupWindow");
}

void SocialHandler::GoogleLogIn(Action<> successAction, Action<> failedAction) {
    getLoginResult = false;
    // The two actions are captured by copy because the answer can come after this function has
    // returned. Until then getLoginResult stays false, just as it does after a refusal.
    GamesService::Authenticate({this, [=, this](bool success) {
                                    isPlatformLoggedIn = getLoginResult = success;
                                    if (success) return successAction();
                                    // A refusal brings the choice of sign-ins back first and only
                                    // then tells the caller.
                                    ShowLoginPopup();
                                    failedAction();
                                }});
}

void SocialHandler::SetLastLoginType(ePlatformCode type) {
    lastConnectedPlatform = type;
    Preferences::SetInt(kLastLoginTypeKey, ToInt(type));
}

// Tells only Google from guest; a Facebook sign-in is recognised by currConnectPlatform instead.
ePlatformCode SocialHandler::GetPlatformCode() const {
    return isPlatformLogin() ? ePlatformCode::GooglePlayGameService : ePlatformCode::Guest;
}

// A guest has no platform account, so the device's own ID stands for the player.
std::string SocialHandler::GetPlatformUID() const {
    return isPlatformLogin() ? GamesService::UserId() : Device::UniqueId();
}

std::string SocialHandler::GetLoginTypeUID() const {
    return currConnectPlatform == ePlatformCode::Facebook ? GetFacebookUID() : GetPlatformUID();
}

std::string SocialHandler::GetLoginTypeToken() const {
    if (currConnectPlatform == ePlatformCode::Facebook) return GetFacebookToken();
    if (currConnectPlatform == ePlatformCode::GooglePlayGameService) return GetGoogleIDToken();
    // The other sign-ins are the device's own, and its id is no secret: its secret proves it.
    return Device::UniqueIdSecret();
}

std::vector<int16_t> SocialHandler::GetPlatformCodeList() const {
    // Facebook is listed whether or not it is signed in, always after the current platform.
    return {static_cast<int16_t>(GetPlatformCode()), static_cast<int16_t>(ePlatformCode::Facebook)};
}

void SocialHandler::SetGameUID(uint64_t uid) {
    gameUID = uid;
    // The preference holds 32 bits: 3000000000 is stored as -1294967296, and GetSavedGameUID turns
    // it back. Above 4294967295 only the low 32 bits are saved, while gameUID keeps the whole
    // value.
    Preferences::SetInt(kGameUIDKey, static_cast<int>(uid));
}

uint32_t SocialHandler::GetSavedGameUID() const {
    return static_cast<uint32_t>(Preferences::GetInt(kGameUIDKey));
}

std::string SocialHandler::GetDeviceModelName() const {
    return Device::Model();
}

std::string SocialHandler::GetDeviceIP() const {
    // That of the device's first interface: the host name's own entry is on many machines only the loopback address.
    const std::string address = Device::Ipv4Address();
    return address.empty() ? "no IPv4 Address" : address;
}

std::string SocialHandler::GetDeviceMacAddress() const {
    const std::string address = MacAddressText(Device::HardwareAddresses());
    return address.empty() ? "nob" : address;
}

// Returns the first address of exactly six bytes as upper-case hex without separators, so 0A 1B 2C
// 3D 4E 5F becomes "0A1B2C3D4E5F". Other lengths are skipped, and no match gives an empty string.
std::string SocialHandler::MacAddressText(const std::vector<std::vector<uint8_t>>& addresses) {
    constexpr size_t kMacLength = 6;
    for (const std::vector<uint8_t>& address : addresses) {
        // An empty entry ends the search, so addresses after it are not considered.
        if (address.empty()) break;
        if (address.size() == kMacLength) return fmt::format("{:02X}", fmt::join(address, ""));
    }
    return {};
}

}  // namespace Game
