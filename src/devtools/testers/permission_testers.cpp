/*
 * Passes permission questions and requests to the device and turns its later answers into stored
 * flags or events. The answers arrive in callbacks, possibly after the asking function has
 * returned, so the callbacks hold copies or shared pointers and no references to the caller's
 * data. The yes-or-no checks ask the device directly and wait for nothing. The phone number is
 * read only while READ_PHONE_STATE is granted.
 */
#include "devtools/testers/permission_testers.h"

#include <memory>

#include "platform/device/device.h"
#include "platform/device/permissions.h"

namespace Game {
namespace {

constexpr int kGranted = 0;
constexpr int kDenied = -1;
// A plus and a two-digit country code.
constexpr size_t kCountryPrefix = 3;

}  // namespace

// Each handler becomes the first entry of its own list; the lists are public, so more listeners
// can be added beside it.
AndroidPermissionCallback::AndroidPermissionCallback(Handler granted, Handler denied, Handler deniedForGood) {
    OnPermissionGrantedAction.Add(std::move(granted));
    OnPermissionDeniedAction.Add(std::move(denied));
    OnPermissionDeniedAndDontAskAgainAction.Add(std::move(deniedForGood));
}

void PermissionTester::Init() {
    permissionTable[READ_PHONE_STATE] = Permissions::IsGranted(READ_PHONE_STATE);
}

// Asks the device on every call and overwrites the entry, so the table records the last answer and
// does not spare the question.
bool PermissionTester::IsPermission(const std::string& name) {
    permissionTable[name] = Permissions::IsGranted(name);
    return permissionTable[name];
}

// The answer is dropped, so permissionTable keeps its old value until IsPermission is called
// again.
void PermissionTester::RequestPermission(const std::string& name) {
    if (!IsPermission(name)) Permissions::Request(name, {kUnowned, [](Permissions::Answer) {}});
}

bool PermissionTester::IsCallPermission(const std::string& name) const {
    return Permissions::IsGranted(name);
}

void PermissionTester::RequestCallPermission(const std::vector<std::string>& names,
                                             std::shared_ptr<AndroidPermissionCallback> callback) {
    for (const std::string& name : names) {
        // The name is copied because the loop's reference points into the caller's vector. The
        // callback is shared, so it lives until the last pending answer lets go of it.
        Permissions::Request(name, {kUnowned, [name, callback](Permissions::Answer answer) {
                                        switch (answer) {
                                            case Permissions::Answer::Granted:
                                                callback->OnPermissionGranted(name);
                                                break;
                                            case Permissions::Answer::Denied:
                                                callback->OnPermissionDenied(name);
                                                break;
                                            case Permissions::Answer::DeniedForGood:
                                                callback->OnPermissionDeniedAndDontAskAgain(name);
                                                break;
                                        }
                                    }});
    }
}

void androidPermissionChecker::requestPermission(const std::string& permission) {
    // The answer writes through the shared map, which stays valid even if the checker is gone by
    // then. A grant and a plain refusal both store false.
    Permissions::Request(permission,
                         {kUnowned, [deniedForGood = m_DeniedForGood, permission](Permissions::Answer answer) {
                              (*deniedForGood)[permission] = answer == Permissions::Answer::DeniedForGood;
                          }});
}

int androidPermissionChecker::checkSelfPermission(const std::string& permission) const {
    return Permissions::IsGranted(permission) ? kGranted : kDenied;
}

bool androidPermissionChecker::shouldShowRequestPermissionRationale(const std::string& permission) const {
    // Looked up with find so that a permission never asked for here adds no entry. It then yields
    // false, as do a granted one and one denied for good; only a plain refusal yields true.
    const auto found = m_DeniedForGood->find(permission);
    return !Permissions::IsGranted(permission) && found != m_DeniedForGood->end() && !found->second;
}

std::string PhoneNumber::NationalForm(const std::string& line) {
    if (line.empty() || line[0] != '+') return line;
    // "+821234" loses its first three characters and becomes "01234"; "+82" alone has nothing left
    // and becomes "0".
    return line.size() > kCountryPrefix ? "0" + line.substr(kCountryPrefix) : "0";
}

std::string PhoneNumber::GetAndroidPhoneNumber() const {
    if (!Permissions::IsGranted(READ_PHONE_STATE)) return {};
    return NationalForm(Device::PhoneNumber());
}

void PhoneNumber::RequestPermission(const std::string& permission, Action<> done) {
    if (Permissions::IsGranted(permission)) return;
    // The answer comes later, so the caller's frame goes on meanwhile.
    Permissions::Request(permission, {kUnowned, [done](Permissions::Answer answer) {
                                          // Only a grant runs the action; a refusal of either kind
                                          // ends without a call.
                                          if (answer == Permissions::Answer::Granted) done();
                                      }});
}

void OpenApplicationSettings() {
    Permissions::OpenSettings();
}

}  // namespace Game
