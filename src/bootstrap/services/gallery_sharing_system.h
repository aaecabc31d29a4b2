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
    // When the permission is missing, asks for it and runs `retry` once it is granted, or `refused` when it is not.
    bool HasPermissionOrAsk(Action<> retry, Action<> refused);
    void OfferSettings();
};

}  // namespace Game
