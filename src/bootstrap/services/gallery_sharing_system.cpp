/*
 * Saves the screen to the gallery or shares it, with the storage permission checked first. When
 * the permission is missing, an operation asks for it and passes itself along as the retry, so a
 * grant starts it again from the top. The caller's completion travels inside those closures, and a
 * refusal calls it with false.
 */
#include "bootstrap/services/gallery_sharing_system.h"

#include "bootstrap/services/native_system.h"
#include "platform/core/paths.h"
#include "platform/device/gallery.h"
#include "platform/render/display.h"
#include "ui/text/local_string.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

}  // namespace

bool GallerySharingSystem::HoldsStoragePermission() const {
    return Framework::GetSystem<NativeSystem>()->HasPermission(kStoragePermission);
}

void GallerySharingSystem::AskStoragePermission(Action<> retry, Action<> refused) {
    // The third action serves a refusal for good: it offers the settings and still runs `refused`,
    // so a waiting caller is released on that path too.
    RequestPermission(kStoragePermission, retry, refused, {this, [this, refused] {
                                                               OfferSettings();
                                                               if (refused) refused();
                                                           }});
}

void GallerySharingSystem::SaveScreenshotToGallery(Action<bool> end) {
    if (HoldsStoragePermission()) {
        Gallery::SaveScreenshot(end);
        return;
    }
    // The answer can come after this call has returned, so the closures hold their own copies of
    // `end`.
    AskStoragePermission({this, [=, this] { SaveScreenshotToGallery(end); }}, {this, [end] { end(false); }});
}

void GallerySharingSystem::SharingScreenShot(eSharingType type, Action<bool> end) {
    const auto retry = [=, this] {
        SaveScreenshotToGallery(nullptr);
        SharingScreenShot(type, end);
    };
    if (!HoldsStoragePermission()) {
        AskStoragePermission({this, retry}, {this, [end] { end(false); }});
        return;
    }
    Gallery::SaveScreenshot(nullptr);
    // `none` and `twitter` open the general share sheet, `facebook` a view of its own.
    if (type == eSharingType::none || type == eSharingType::twitter) Gallery::ShareScreenshot("ShareSheet", end);
    if (type == eSharingType::facebook) Gallery::ShareScreenshot("FBShare", end);
}

void GallerySharingSystem::SharingScreenShotbyInsta(Action<bool, std::string> end) {
    const auto retry = [=, this] {
        SaveScreenshotToGallery(nullptr);
        SharingScreenShotbyInsta(end);
    };
    if (!HoldsStoragePermission()) {
        AskStoragePermission({this, retry}, {this, [end] { end(false, "The storage permission was refused"); }});
        return;
    }
    Gallery::SaveScreenshot(nullptr);
    // This path hands over a file, so the screen is captured again into a temporary picture, apart
    // from the one saved to the gallery.
    const std::filesystem::path file = Paths::PersistentData() / "tempinstaImage.png";
    Display::Capture().SavePng(file);
    // Deletes the temporary picture once the share has reported back, whatever the result, and
    // after `end` has run. The unqualified `remove` is the one of std::filesystem, found through
    // the path argument.
    const auto finish = [end, file](bool isShared) {
        end(isShared, isShared ? "" : "The picture could not be written");
        remove(file);
    };
    Gallery::ShareFile(file, "Story", {this, finish});
}

void GallerySharingSystem::RequestPermission(const std::string& permission, Action<> sucess, Action<> denied,
                                             Action<> dontask) {
    const Ref<NativeSystem> native = Framework::GetSystem<NativeSystem>();
    // With the permission already held, none of the three actions runs. Callers therefore check
    // HoldsStoragePermission first and come here only without it.
    if (native->HasPermission(permission)) return;
    native->RequestPermission(permission, sucess, denied, dontask);
}

void GallerySharingSystem::OfferSettings() {
    // Saying yes just opens the settings. No retry is attached, so the player has to start the
    // save or share again.
    AskYesNo(
        LocalString::Get("UIPermissionStorageDesc"), [] { Framework::GetSystem<NativeSystem>()->OpenSetting(); },
        LocalString::Get("UIPermissionTitle"));
}

}  // namespace Game
