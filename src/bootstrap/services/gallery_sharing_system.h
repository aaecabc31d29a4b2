// Saves and shares screenshots, after asking for the storage permission. A refusal ends in the completion with false,
// so that a caller that waits for it, a window with its buttons locked, goes on.
#pragma once

#include <string>

#include "framework/core/system_mono_base.h"

namespace Game {

enum class eSharingType { none, facebook, instargram, twitter };

class GallerySharingSystem : public SystemMonoBase {
public:
    void SaveScreenshotToGallery(Action<bool> end);
    // Both also save the picture to the gallery. The first has no view for `instargram`, and then never ends.
    void SharingScreenShot(eSharingType type, Action<bool> end);
    void SharingScreenShotbyInsta(Action<bool, std::string> end);

    bool isActiveSharing() const { return false; }
    bool IsFBShareServiceAvailable() const { return true; }
    bool IsTwitterShareServiceAvailable() const { return true; }
    bool IsInstaServiceAvailable() const { return true; }

private:
    // Asks for the permission when it is not held, and runs the action of the answer's kind.
    void RequestPermission(const std::string& permission, Action<> sucess, Action<> denied, Action<> dontask);
    bool HoldsStoragePermission() const;
    // Runs `retry` once the storage permission is granted, or `refused` when it is not; a refusal for good also
    // offers the settings screen.
    void AskStoragePermission(Action<> retry, Action<> refused);
    void OfferSettings();
};

}  // namespace Game
