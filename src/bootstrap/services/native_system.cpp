/*
 * Answers permission questions for the game and passes the reminder calls of the binding namespace
 * on to the platform's notification service. Both forms of RequestPermission end in the vector
 * form, which asks for the names one by one and lets PermissionCallback turn the service's answer
 * into the caller's action. The phone number builds on this: it is read only while its permission
 * is held, and RequestPhoneNumber keeps it in cachingPhoneNumber.
 */
#include "bootstrap/services/native_system.h"

#include "platform/device/device.h"
#include "platform/device/notifications.h"
#include "platform/device/permissions.h"

namespace NN {
namespace {

constexpr const char* kPhoneStatePermission = "android.permission.READ_PHONE_STATE";

// An empty action stays empty instead of becoming a wrapper around nothing, because
// OnPermissionDeniedAndDontAskAgain tests for emptiness to fall back on the plain refusal.
NativeSystem::PermissionAction IgnoringName(const Action<>& action) {
    return action ? NativeSystem::PermissionAction(kUnowned, [action] { action(); }) : nullptr;
}

}  // namespace

bool NativeSystem::HasPermission(const std::string& permissionName) const {
    return Permissions::IsGranted(permissionName);
}

void NativeSystem::RequestPermission(const std::string& permissionName, Action<> sucess, Action<> denied,
                                     Action<> denieddontask) {
    RequestPermission(std::vector{permissionName}, IgnoringName(sucess), IgnoringName(denied),
                      IgnoringName(denieddontask));
}

void NativeSystem::PermissionCallback::OnPermissionGranted(const std::string& permission) const {
    OnPermissionGrantedAction(permission);
}

void NativeSystem::PermissionCallback::OnPermissionDenied(const std::string& permission) const {
    OnPermissionDeniedAction(permission);
}

void NativeSystem::PermissionCallback::OnPermissionDeniedAndDontAskAgain(const std::string& permission) const {
    if (OnPermissionDeniedAndDontAskAgainAction) return OnPermissionDeniedAndDontAskAgainAction(permission);
    OnPermissionDeniedAction(permission);
}

void NativeSystem::RequestPermission(const std::vector<std::string>& permissionNames, PermissionAction sucess,
                                     PermissionAction denied, PermissionAction denieddontask) {
    const PermissionCallback callback{sucess, denied, denieddontask};
    // Each name gets a request and an answer of its own, so the actions run per name, not once for
    // the whole list; an empty list runs none.
    for (const std::string& name : permissionNames) {
        // Holds copies of the callback and the name, since the answer may come after this function
        // has returned.
        const auto report = [callback, name](Permissions::Answer answer) {
            switch (answer) {
                case Permissions::Answer::Granted:
                    return callback.OnPermissionGranted(name);
                case Permissions::Answer::Denied:
                    return callback.OnPermissionDenied(name);
                case Permissions::Answer::DeniedForGood:
                    return callback.OnPermissionDeniedAndDontAskAgain(name);
            }
        };
        Permissions::Request(name, {this, report});
    }
}

void NativeSystem::OpenSetting() {
    Permissions::OpenSettings();
}

void NativeSystem::RequestPhoneNumber(Action<> end) {
    // The number is stored before end runs, so end can already read cachingPhoneNumber.
    const auto storeNumber = [this, end] {
        cachingPhoneNumber = GetPhoneNumber();
        end();
    };
    RequestPermission(kPhoneStatePermission, {this, storeNumber}, end, end);
}

std::string NativeSystem::GetPhoneNumber() const {
    return HasPermission(kPhoneStatePermission) ? ToNationalNumber(Device::PhoneNumber()) : "";
}

std::string NativeSystem::ToNationalNumber(const std::string& number) {
    constexpr size_t kPlusAndCountryCode = 3;
    // Drops the plus and two digits, so it fits two-digit country codes. The min keeps substr from
    // throwing on a shorter text: "+8" becomes "0". A number without a plus comes back unchanged.
    return number.starts_with('+') ? "0" + number.substr(std::min(kPlusAndCountryCode, number.size())) : number;
}

}  // namespace NN

namespace Game::AndroidBinding {

// The platform's notification service stands in for the phone's notification library on every system the game
// runs on, so these calls reach it off Android too; otherwise no reminder would ever be scheduled on a desktop.
void AddScheduls(const std::string& query) {
    if (!query.empty()) Notifications::Schedule(query);
}

void SetRunning(bool val) {
    Notifications::SetGameRunning(val);
}

void Resume() {
    Notifications::Resume();
}

void ClearPendingIntnets(const std::vector<int>& arry) {
    Notifications::Cancel(arry);
}

}  // namespace Game::AndroidBinding
