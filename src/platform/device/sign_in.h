// Stand-ins for two sign-in services. Each gives an identity that exists only on this machine, and changes its state a
// few frames after it was asked to.
#pragma once

#include <string>

#include "platform/core/action.h"

namespace Platform {

// Has to be signed in to again in every run.
namespace GamesService {

void Activate();
bool IsActive();
void Authenticate(Action<bool> done);
void SignOut();
bool IsAuthenticated();
// These are empty while nobody is authenticated.
std::string UserId();
std::string IdToken();
std::string ServerAuthCode();

}  // namespace GamesService

// Keeps its user logged in from run to run.
namespace SocialNetwork {

struct Result {
    std::string error;
    bool isCancelled = false;
    std::string raw;
};

void Initialize(Action<> done);
bool IsInitialized();
void ActivateApp();
void LogIn(const std::vector<std::string>& permissions, Action<Result> done);
void LogOut();
bool IsLoggedIn();
// These are empty while nobody is logged in.
std::string UserId();
std::string AccessToken();
std::string ClientToken();
// Knows "/me/friends", of whom there are none, "/me?fields=id,name", and "/<user>/picture", which is a plain PNG.
void Get(const std::string& path, Action<Result> done);

// For tests.
void CancelNextLogIn();

}  // namespace SocialNetwork
}  // namespace Platform
