// The sign-in that goes through the browser and comes back with an identity token.
#include "bootstrap/account/social_handler.h"

#include "bootstrap/json_documents.h"
#include "bootstrap/title/title_scene.h"
#include "bootstrap/windows/title_windows.h"
#include "platform/device/credential_store.h"
#include "platform/device/device.h"
#include "platform/text/strings.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

constexpr int kLastVersionWithoutSignIn = 12;
// Header, payload and signature.
constexpr size_t kTokenParts = 3;

// A token's parts use '-' and '_' where ordinary base64 has '+' and '/', and they drop the
// padding. Both are put back before decoding: a text of 10 characters gets two '=' to reach 12.
std::string FromBase64Url(std::string text) {
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    while (text.size() % 4 != 0) text += '=';
    return Strings::FromBase64(text);
}

// Reads only what follows the first '?': "state=1&id_token=a.b.c" gives two entries. An address
// without '?' gives an empty map, an item without '=' is skipped, and a repeated name keeps its
// last value.
std::map<std::string, std::string> QueryOf(const std::string& url) {
    std::map<std::string, std::string> query;
    const size_t mark = url.find('?');
    if (mark == url.npos) return query;
    for (const std::string& item : Strings::Split(url.substr(mark + 1), '&')) {
        const std::vector<std::string> pair = Strings::Split(item, '=');
        if (pair.size() > 1) query[pair[0]] = pair[1];
    }
    return query;
}

}  // namespace

void SocialHandler::LoginApple() {
    getLoginResult = IsAppleLogin();
    if (IsAppleLogin()) {
        AppleUID = CredentialStore::Get(AppleUserIdKey);
    } else if (majorVersion <= kLastVersionWithoutSignIn) {
        OpenLoginFailPopup();
    }
}

void SocialHandler::LoginApple(const Action<>& end) {
    if (!IsAppleLogin()) getLoginResult = false;
}

void SocialHandler::OpenLoginFailPopup() {
    const auto scene = TitleScene::Get();
    if (!scene) return;
    const auto popup = scene->GetPopupWindow<UITitlePopupWindow>("UITitlePopupWindow");
    popup->SetPopupData(LocalString::Get("UILoginiosFailTitle"), "", "", LocalString::Get("UILoginiosFailDesc"), "", "",
                        {}, {});
    // The button does not leave the game here: it brings back the choice of sign-in and then
    // closes this popup.
    popup->SetExitGame(LocalString::Get("UILoginiosFailButton"), {this, [this, popup] {
                                                                      ShowLoginPopup();
                                                                      popup->Close();
                                                                  }});
    scene->OpenPopupWindow("UITitlePopupWindow");
}

// With no id in memory, a stored token is tried first and the browser stays closed. Otherwise the
// attempt remains open, with getLoginResult false, until OnDeepLinkURLOpened gets the answer.
void SocialHandler::LoginAppleAtWeb() {
    if (IsAppleLogin()) return;
    getLoginResult = false;
    const std::string token = CredentialStore::Get(AppleUserTokenKey);
    if (!token.empty()) return ConvertJWTToData(token);
    isSendWebLogin = true;
    Device::OpenAddress(AppleLoginUrl);
}

void SocialHandler::OnDeepLinkURLOpened(const std::string& url) {
    isSendWebLogin = false;
    const auto query = QueryOf(url);
    // The names are tested before they are read, because at() throws on a missing key. A "state"
    // of "0" counts as a failure, just like a missing one.
    if (!query.contains("state") || query.at("state") == "0" || !query.contains("id_token")) {
        return OpenLoginFailPopup();
    }
    ConvertJWTToData(query.at("id_token"));
}

// Serves both the stored token and the one from the deep link. With fewer than three parts, or a
// payload that does not parse, it returns before changing anything.
void SocialHandler::ConvertJWTToData(const std::string& token) {
    const std::vector<std::string> parts = Strings::Split(token, '.');
    if (parts.size() < kTokenParts) return;
    const Ref<TokenJsonData> claims = FromJson<TokenJsonData>(FromBase64Url(parts[1]));
    if (!claims) return;
    AppleUID = claims->sub;
    AppleIdToken = Strings::ToBase64(token);
    // Stored as it came, not in the base64 form of AppleIdToken, because LoginAppleAtWeb passes it
    // back to this method, which splits it at the dots.
    CredentialStore::Set(AppleUserTokenKey, token);
    getLoginResult = true;
}

void SocialHandler::AppleSignOut() {
    if (!IsAppleLogin()) return;
    CredentialStore::Delete(AppleUserIdKey);
    // IsAppleLogin tests nothing but this text, so clearing it also makes GetAppleIDToken answer
    // with an empty text.
    AppleUID.clear();
    AppleIdToken.clear();
}

}  // namespace Game
