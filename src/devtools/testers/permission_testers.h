// The device side of the platform testers: runtime permissions asked through the device, a callback object that
// turns the device's answers into events, the phone number in its national form, and the app's settings page.
// There is no Android runtime on this machine, so no native object is made or held: each question that the phone's
// plugins would answer goes to the device stand-in (platform/device), which answers the same questions.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/action.h"

namespace Game {

using namespace Platform;

inline constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";

// No native interface stands behind it here: the device's answers reach it through RequestCallPermission.
class AndroidPermissionCallback {
public:
    using Handler = Action<std::string>;

    AndroidPermissionCallback(Handler granted, Handler denied, Handler deniedForGood);
    void OnPermissionGranted(const std::string& name) { OnPermissionGrantedAction(name); }
    void OnPermissionDenied(const std::string& name) { OnPermissionDeniedAction(name); }
    void OnPermissionDeniedAndDontAskAgain(const std::string& name) { OnPermissionDeniedAndDontAskAgainAction(name); }

    Handlers<std::string> OnPermissionGrantedAction;
    Handlers<std::string> OnPermissionDeniedAction;
    Handlers<std::string> OnPermissionDeniedAndDontAskAgainAction;
};

// The device answers what the native permission object would, so there is no such object or activity to keep.
class PermissionTester {
public:
    void Init();
    bool IsPermission(const std::string& name);
    void RequestPermission(const std::string& name);
    bool IsCallPermission(const std::string& name) const;
    // Asks for each permission in turn and tells the callback every answer.
    void RequestCallPermission(const std::vector<std::string>& names,
                               std::shared_ptr<AndroidPermissionCallback> callback);

    std::map<std::string, bool> permissionTable;
};

// Answers from the device as the native plugin would, without a plugin object or an activity to keep.
class androidPermissionChecker {
public:
    void requestPermission(const std::string& permission);
    // 0 when granted, -1 when not, as the device's own check answers.
    int checkSelfPermission(const std::string& permission) const;
    // Whether a refusal may be explained and asked again.
    bool shouldShowRequestPermissionRationale(const std::string& permission) const;

private:
    // Shared with the answers that are still to come.
    std::shared_ptr<std::map<std::string, bool>> m_DeniedForGood = std::make_shared<std::map<std::string, bool>>();
};

// The device gives the line number itself, so there is no player class, activity or telephony service to look up.
class PhoneNumber {
public:
    // Empty without the permission; a number with a plus and a two-digit country code comes in its national form.
    std::string GetAndroidPhoneNumber() const;
    void RequestPermission(const std::string& permission, Action<> done);
    // The conversion alone.
    static std::string NationalForm(const std::string& line);

    bool isrequest = false;
};

// Opens the app's details page of the device's settings. The stand-in has no such page; opening it stands for the
// player allowing there what was refused.
void OpenApplicationSettings();

}  // namespace Game
