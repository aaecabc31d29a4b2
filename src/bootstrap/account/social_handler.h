// The one object that talks to the sign-in services. It also knows the player's game id, language and region, and the
// facts about the device that a login reports. The title scene makes it, and it lives until the program ends.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/object.h"
#include "platform/device/sign_in.h"
#include "platform/scene/component.h"

namespace Platform {
class Image;
class Sprite;
}  // namespace Platform

namespace Game {

NEROVA_ENUM(ePlatformCode, None, Facebook, GooglePlayGameService, AppleID, Twitter, Guest = 99, Editor, Max);
enum class eDeviceOS { IOS, AOS, WINDOW };

// The claims of an identity token.
struct TokenJsonData {
    std::string iss;
    std::string adu;
    int exp = 0;
    int iat = 0;
    std::string sub;
    std::string c_hash;
    std::string email;
    std::string email_verified;
    std::string isPrivateEmail;
    int64_t authTime = 0;
    bool nonce_suppored = false;
};

struct FBFriendData {
    std::string id;
    std::string name;
    Ref<Sprite> profileImage;
};

class SocialHandler : public Component {
public:
    using Friends = std::map<std::string, FBFriendData>;
    using LanguageTable = std::map<std::string, std::string>;

    // The arguments of StartAuthenticate. Any other resumes the kind that was used last.
    static constexpr int kResumeLogin = 0;
    static constexpr int kAppleLogin = 1;
    static constexpr int kGoogleLogin = 2;
    static constexpr int kFacebookLogin = 3;
    static constexpr int kGuestLogin = 4;

    static constexpr const char* AppleUserIdKey = "AppleUserId";
    static constexpr const char* AppleUserTokenKey = "AppleUserToken";
    static constexpr const char* defaultlanguage = "en";
    // The game's languages by device language; the Chinese ones by region or script; the languages of web pages.
    static inline const LanguageTable InsidelanguageKeyTable = {
        {"ko", "ko"}, {"en", "en"}, {"zh", "zh"},  {"ja", "ja"},   {"de", "de"},   {"fr", "fr"},
        {"pt", "pt"}, {"es", "es"}, {"in", "ind"}, {"id", "ind"},  {"ind", "ind"}, {"ru", "ru"},
        {"mo", "tw"}, {"cn", "cn"}, {"tw", "tw"},  {"hans", "cn"}, {"hant", "tw"},
    };
    static inline const LanguageTable zhTable = {
        {"mo", "tw"}, {"cn", "cn"}, {"tw", "tw"}, {"hans", "cn"}, {"hant", "tw"}};
    static inline const LanguageTable OutsidelanguageKeyTable = {
        {"ko", "ko"}, {"en", "en"}, {"ja", "ja"}, {"zh", "zh"}};

    static void Describe(Type<SocialHandler>& type);
    static Handle<SocialHandler> Instance() { return instance; }
    // For code that may run without a handler, which then means no player and the default language.
    static uint64_t CurrentGameUID() { return instance ? instance->gameUID : 0; }
    static std::string CurrentLanguage() { return instance ? instance->GetLanguageCode() : defaultlanguage; }

    // An attempt has succeeded when getLoginResult is set. A failed one opens the login popup again.
    void StartAuthenticate(int selectLogin);
    void InitLoginState();
    // Signs out of both services and forgets the last kind, so that the title asks again.
    void ForgetSignIn();
    // Does nothing outside the title scene.
    void ShowLoginPopup();

    void GoogleLogIn(Action<> successAction = {}, Action<> failedAction = {});
    void GoogleSignOut() { GamesService::SignOut(); }
    bool isPlatformLogin() const { return GamesService::IsAuthenticated(); }
    std::string GetGoogleIDToken() const { return GamesService::IdToken(); }
    std::string GetGoogleAccessToken() const { return GamesService::ServerAuthCode(); }

    void InitFacebook();
    // False when the service has to be initialised first.
    bool StartFacebook();
    void FacebookLogIn();
    // The same, and `loggedIn` runs once the log-in has succeeded (not when the network was already logged in).
    void FacebookLogIn(Action<> loggedIn);
    void FacebookLogOut() { SocialNetwork::LogOut(); }
    bool isFBInitialized() const { return SocialNetwork::IsInitialized(); }
    bool isFBLoggedIn() const { return SocialNetwork::IsLoggedIn(); }
    bool isLoginFaceBook() const { return isFBLoggedIn(); }
    std::string GetFacebookUID() const { return SocialNetwork::UserId(); }
    std::string GetFacebookToken() const { return SocialNetwork::AccessToken(); }
    std::string GetFacebookClientToken() const { return SocialNetwork::ClientToken(); }
    void OnHideGame(bool isGameShown);
    void AuthStateChanged() {}

    void GetFacebookFriend();
    void FBFriendCallback(const SocialNetwork::Result& result);
    static Friends FriendListParsing(const std::string& rawResult);
    Routine GetFacebookPicture(Handle<Image> image, std::string userID, std::string type, int width, int height);

    void InitApple() {}
    void LoginApple();
    void LoginApple(const Action<>& end);
    // The browser comes back with a deep link that carries the identity token.
    void LoginAppleAtWeb();
    void OnDeepLinkURLOpened(const std::string& url);
    void ConvertJWTToData(const std::string& token);
    void OpenLoginFailPopup();
    void AppleSignOut();
    void CheckCredentialStatusForUserId(const std::string& appleUserId) { getLoginResult = false; }
    bool IsAppleLogin() const { return !AppleUID.empty(); }
    const std::string& GetAppleUID() const { return AppleUID; }
    std::string GetAppleIDToken() const { return IsAppleLogin() ? AppleIdToken : ""; }
    std::string GetIOSAccessToken() const { return {}; }

    // The kind of the last sign-in that reached an account, kept between runs, and the kind of this run.
    ePlatformCode GetLastLoginType() const { return lastConnectedPlatform; }
    void SetLastLoginType(ePlatformCode type);
    ePlatformCode GetLoginType() const { return currConnectPlatform; }
    void SetLoginType(ePlatformCode type) { currConnectPlatform = type; }

    // Of the games service, or else of the device as a guest.
    ePlatformCode GetPlatformCode() const;
    std::string GetPlatformUID() const;
    std::string GetLoginTypeUID() const;
    std::string GetLoginTypeToken() const;
    // The platform first, then the social network.
    std::vector<int16_t> GetPlatformCodeList() const;
    std::vector<std::string> GetPlatformIDList() const { return {GetPlatformUID(), GetFacebookUID()}; }

    void SetGameUID(uint64_t uid);
    // The low 32 bits of the id that was set last, in this run or an earlier one.
    uint32_t GetSavedGameUID() const;

    std::string GetDeviceModelName() const;
    std::string GetDeviceIP() const;
    std::string GetDeviceMacAddress() const;
    // The first of these physical addresses that has 6 bytes, as 12 hexadecimal digits. The walk ends at an interface
    // that has none, and gives an empty text when it finds nothing.
    static std::string MacAddressText(const std::vector<std::vector<uint8_t>>& addresses);
    eDeviceOS GetDeviceOS() const { return eDeviceOS::AOS; }
    std::string GetPushToken() const { return {}; }
    int GetGameVersion() const { return 0; }

    // Settles the language: the device's on the first run, and from then on that of the settings.
    void InitSocialHandlerDevice();
    const std::string& GetCountryCode() const { return Region; }
    const std::string& GetLanguageCode() const { return InsideLanguage; }
    bool IsValidLanguage(const std::string& language) const;

    Handlers<> OnSignOut;
    Handlers<> OnSignIn;
    Handlers<bool, std::string> OnSocialResult;
    Handlers<bool> OnPlatformResult;
    Handlers<bool> OnGuestResult;

    uint64_t gameUID = 0;
    bool isPlatformLoggedIn = false;
    bool getLoginResult = false;
    // The attempt passed without the games service.
    bool isPlatformLoginPass = false;
    bool isRebootLogin = false;
    bool isSendWebLogin = false;
    // The newest guest-book post that the player has seen.
    int lastBBSSeq = 0;

    std::string Region;
    std::string DeviceLanguage;
    // Of the game's texts, and of web pages.
    std::string InsideLanguage = defaultlanguage;
    std::string OutsideLanguage = defaultlanguage;
    Friends friendDic;
    // A decoded token; the sign-in reads the claims it needs straight from the token.
    TokenJsonData webTokenData;

    // Of the device's operating system.
    int majorVersion = 0;
    std::string AppleLoginUrl =
        "https://signin.example.com/auth/authorize?client_id=nerovaworld"
        "&redirect_uri=https://example.com/redirect&response_type=code%20id_token";

private:
    void OnCreate() override;
    void OnInitComplete();
    void HandleResult(const SocialNetwork::Result& result);
    void PassWithoutPlatform();

    static inline Handle<SocialHandler> instance;

    std::string AppleUID;
    std::string AppleIdToken;
    ePlatformCode lastConnectedPlatform = ePlatformCode::None;
    ePlatformCode currConnectPlatform = ePlatformCode::None;
    Action<> m_OnFacebookLogIn;
};

}  // namespace Game
