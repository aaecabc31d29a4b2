// The social network: its log-in, and the player's friends there.
#include <nlohmann/json.hpp>

#include <utility>

#include "bootstrap/account/social_handler.h"
#include "framework/util/std.h"
#include "platform/canvas/image.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"

namespace Game {
namespace {

constexpr float kPictureDelay = 0.1f;

// A missing name or a value of another type gives an empty text, so an id sent as the number 12
// does not throw. The test with contains must come first, as reading an absent key of a constant
// object is undefined.
std::string TextOf(const nlohmann::json& object, const char* name) {
    return object.contains(name) && object[name].is_string() ? object[name].get<std::string>() : "";
}

}  // namespace

void SocialHandler::InitFacebook() {
    SocialNetwork::Initialize({this, &SocialHandler::OnInitComplete});
}

// OnInitComplete does not activate the app, so after a false the caller has to call again once the
// service is initialised.
bool SocialHandler::StartFacebook() {
    if (!isFBInitialized()) {
        InitFacebook();
        return false;
    }
    SocialNetwork::ActivateApp();
    return true;
}

void SocialHandler::OnInitComplete() {
    if (isFBLoggedIn()) GetFacebookFriend();
}

// False stops scaled game time; true sets the scale to 1, whatever it was before.
void SocialHandler::OnHideGame(bool isGameShown) {
    Time::SetTimeScale(isGameShown ? 1 : 0);
}

void SocialHandler::FacebookLogIn() {
    // Already signed in to the social network, the attempt has succeeded: the title would otherwise wait for good.
    if (isFBLoggedIn()) {
        getLoginResult = true;
        return;
    }
    SocialNetwork::LogIn({"public_profile", "email"}, {this, &SocialHandler::HandleResult});
}

// When already logged in, the action is not stored, so it cannot run after some later log-in. A
// second call before the answer replaces the first one's action.
void SocialHandler::FacebookLogIn(Action<> loggedIn) {
    if (isFBLoggedIn()) return FacebookLogIn();
    m_OnFacebookLogIn = std::move(loggedIn);
    FacebookLogIn();
}

void SocialHandler::HandleResult(const SocialNetwork::Result& result) {
    // Taken out before the result is examined, so that a failed or cancelled attempt drops its
    // action too, and the next log-in does not run it.
    Action<> loggedIn = std::exchange(m_OnFacebookLogIn, {});
    if (!result.error.empty() || result.isCancelled || result.raw.empty()) return ShowLoginPopup();
    getLoginResult = true;
    GetFacebookFriend();
    // Runs last, so the action already finds getLoginResult set.
    loggedIn();
}

void SocialHandler::GetFacebookFriend() {
    SocialNetwork::Get("/me/friends", {this, &SocialHandler::FBFriendCallback});
}

// An error keeps the old list; a good answer replaces it whole, including pictures that
// GetFacebookPicture put there.
void SocialHandler::FBFriendCallback(const SocialNetwork::Result& result) {
    if (result.error.empty()) friendDic = FriendListParsing(result.raw);
}

SocialHandler::Friends SocialHandler::FriendListParsing(const std::string& rawResult) {
    // With exceptions turned off, unreadable text gives a discarded value, which contains nothing,
    // and the result is an empty list.
    const auto document = nlohmann::json::parse(rawResult, nullptr, false);
    Friends friends;
    if (!document.contains("data")) return friends;
    for (const auto& entry : document["data"]) {
        friends[TextOf(entry, "id")] = {.id = TextOf(entry, "id"), .name = TextOf(entry, "name")};
    }
    return friends;
}

// The texts are taken by value because the routine is suspended before it uses them. `show` copies
// them again, since the answer may come after the routine has ended.
Routine SocialHandler::GetFacebookPicture(Handle<Image> image, std::string userID, std::string type, int width,
                                          int height) {
    co_await Seconds(kPictureDelay);
    const auto show = [=, this](const SocialNetwork::Result& result) {
        const std::optional<Bitmap> picture = Bitmap::Decode(result.raw);
        if (!picture) return;
        const auto sprite = MakeRef<Sprite>(userID, Vector2(width, height), [picture] { return *picture; });
        // The image may be gone by the time the picture arrives; the sprite is still kept in
        // friendDic.
        if (image) image->SetSprite(sprite);
        friendDic[userID] = {.id = userID, .name = userID, .profileImage = sprite};
    };
    SocialNetwork::Get(STD::Format("/{0}/picture?type={1}", userID, type), {this, show});
}

}  // namespace Game
