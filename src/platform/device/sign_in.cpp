/*
 * Answers for two sign-in services out of local identities, each with a State of its own.
 * GamesService keeps its sign-in as a flag in memory. SocialNetwork works it out instead:
 * IsLoggedIn asks AccessToken, which needs both a finished Initialize and a stored token, and
 * UserId, ClientToken and Get build on that. Changes of sign-in go through AnswerLater and take
 * effect before the caller's callback runs, so the callback already reads the new state.
 */
#include "platform/device/sign_in.h"

#include <nlohmann/json.hpp>

#include "platform/core/per_run.h"
#include "platform/device/credential_store.h"
#include "platform/device/device.h"
#include "platform/device/service_support.h"
#include "platform/render/texture.h"

namespace Platform {

using ServiceSupport::AnswerLater;

namespace GamesService {
namespace {

struct State {
    bool isActive = false;
    bool isAuthenticated = false;
};

constexpr const char* kIdentity = "GamesServiceId";

PerRun<State> g_State;

// The argument is worked out before the check, so the local identity or secret is looked up even
// while nobody is authenticated; only the result is held back.
std::string WhileAuthenticated(std::string value) {
    return IsAuthenticated() ? value : "";
}

}  // namespace

void Activate() {
    g_State->isActive = true;
}

bool IsActive() {
    return g_State->isActive;
}

void Authenticate(Action<bool> done) {
    AnswerLater({kUnowned, [done] {
                     g_State->isAuthenticated = true;
                     done(g_State->isAuthenticated);
                 }});
}

void SignOut() {
    // Until this answer runs, the user still counts as authenticated and the ids are still given
    // out.
    AnswerLater([] { g_State->isAuthenticated = false; });
}

bool IsAuthenticated() {
    return g_State->isAuthenticated;
}

std::string UserId() {
    return WhileAuthenticated(Device::LocalIdentity(kIdentity));
}

std::string IdToken() {
    return WhileAuthenticated(Device::LocalSecret(kIdentity));
}

std::string ServerAuthCode() {
    return WhileAuthenticated("local-auth-code");
}

}  // namespace GamesService

namespace SocialNetwork {
namespace {

constexpr const char* kTokenKey = "SocialNetworkToken";
constexpr const char* kIdentity = "SocialNetworkId";
constexpr int kPictureSide = 64;
constexpr Pixel kPictureColor{22, 104, 168, 255};

struct State {
    bool isInitialized = false;
    bool cancelsNext = false;
};

PerRun<State> g_State;

// Get calls this when the answer is due, not when it is asked, so a Get made right after a
// successful LogIn already finds the user logged in.
Result Answer(const std::string& path) {
    if (!IsLoggedIn()) return {.error = "Nobody is logged in"};
    if (path == "/me/friends") return {.raw = R"({"data":[]})"};
    if (path == "/me?fields=id,name") return {.raw = nlohmann::json{{"id", UserId()}, {"name", "Player"}}.dump()};
    // Any path with "/picture" somewhere in it gets the picture, whichever user it names. The
    // exact paths have to be compared before this.
    if (path.find("/picture") == path.npos) return {.error = "Unknown path"};
    // Here raw holds the bytes of a PNG and not JSON text.
    return {.raw = Bitmap(kPictureSide, kPictureSide, kPictureColor).EncodePng()};
}

}  // namespace

void Initialize(Action<> done) {
    AnswerLater({kUnowned, [done] {
                     g_State->isInitialized = true;
                     done();
                 }});
}

bool IsInitialized() {
    return g_State->isInitialized;
}

void ActivateApp() {}

void LogIn(const std::vector<std::string>& permissions, Action<Result> done) {
    AnswerLater({kUnowned, [done] {
                     // The flag is read when the answer is due and cleared by the same step, so it
                     // cancels one login only, even one asked for shortly before CancelNextLogIn.
                     // A cancelled login leaves the stored token as it was.
                     if (std::exchange(g_State->cancelsNext, false)) return done({.isCancelled = true});
                     CredentialStore::Set(kTokenKey, Device::LocalSecret(kIdentity));
                     // The permissions are not looked at, and success carries an empty JSON
                     // object.
                     done({.raw = "{}"});
                 }});
}

void LogOut() {
    AnswerLater([] { CredentialStore::Delete(kTokenKey); });
}

bool IsLoggedIn() {
    // Before Initialize has been answered this is false even with a token stored by an earlier
    // run.
    return !AccessToken().empty();
}

std::string UserId() {
    return IsLoggedIn() ? Device::LocalIdentity(kIdentity) : "";
}

std::string AccessToken() {
    // The stored token serves only as the mark of a login; its value is never handed out.
    if (!IsInitialized() || CredentialStore::Get(kTokenKey).empty()) return "";
    // What older builds kept here was one token that every device shared, and the server takes the first token it sees
    // for good: the identity's own secret is the only one to send.
    return Device::LocalSecret(kIdentity);
}

std::string ClientToken() {
    return IsLoggedIn() ? "local-client-token" : "";
}

void Get(const std::string& path, Action<Result> done) {
    AnswerLater({kUnowned, [path, done] { done(Answer(path)); }});
}

void CancelNextLogIn() {
    g_State->cancelsNext = true;
}

}  // namespace SocialNetwork
}  // namespace Platform
