// The phone's permissions and the few facts that they guard, and the bridge to its notification scheduler. The
// platform's services stand in for the phone's plug-ins, so no plug-in object or activity is kept here.
#pragma once

#include <string>
#include <vector>

#include "framework/core/system_base.h"
#include "platform/core/action.h"

namespace NN {

class NativeSystem : public SystemBase {
public:
    using PermissionAction = Action<std::string>;

    // Hears the permission service's answer and runs the action of its kind with the permission's name. A refusal
    // for good without an action of its own counts as a plain refusal.
    struct PermissionCallback {
        void OnPermissionGranted(const std::string& permission) const;
        void OnPermissionDenied(const std::string& permission) const;
        void OnPermissionDeniedAndDontAskAgain(const std::string& permission) const;

        PermissionAction OnPermissionGrantedAction;
        PermissionAction OnPermissionDeniedAction;
        PermissionAction OnPermissionDeniedAndDontAskAgainAction;
    };

    bool HasPermission(const std::string& permissionName) const;
    // Without `denieddontask`, a refusal for good counts as a plain one.
    void RequestPermission(const std::string& permissionName, Action<> sucess, Action<> denied, Action<> denieddontask);
    void RequestPermission(const std::vector<std::string>& permissionNames, PermissionAction sucess,
                           PermissionAction denied, PermissionAction denieddontask);
    void Denied(const std::string& permission) {}
    void DeniedDontAsk(const std::string& permission) {}
    void OpenSetting();

    bool IsPlayServicesAvailable() const { return true; }
    // Stores the number when the player allows it, and runs `end` either way.
    void RequestPhoneNumber(Action<> end);
    std::string GetPhoneNumber() const;
    // "+821012345678" becomes "01012345678".
    static std::string ToNationalNumber(const std::string& number);

    std::string cachingPhoneNumber;
};

}  // namespace NN

namespace Game::AndroidBinding {

void AddScheduls(const std::string& query);
void SetRunning(bool val);
void Resume();
void ClearPendingIntnets(const std::vector<int>& arry);

}  // namespace Game::AndroidBinding
