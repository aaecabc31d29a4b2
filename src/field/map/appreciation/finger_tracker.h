// Follows each finger from its press to its release for the appreciation mode's gestures: its age, where it started,
// how far it moved, whether it began over the interface, and its taps. Each frame it tells its listeners of fingers
// that went down, are held and went up, and of taps.
#pragma once

#include <vector>

#include "framework/core/object.h"
#include "platform/scene/component.h"

namespace Game {

struct TrackedFinger {
    int index = 0;
    Vector2 ScreenPosition{0};
    Vector2 StartScreenPosition{0};
    Vector2 LastScreenPosition{0};
    Vector2 ScreenDelta{0};
    // Screen-independent: pixels over the shorter side of the screen, times 1000.
    Vector2 ScaledDelta{0};
    float Age = 0;
    int TapCount = 0;
    bool StartedOverGui = false;
    bool IsOverGui = false;
    bool Down = false;
    bool Set = true;
    bool Up = false;
};

// Something a finger may select. Gestures can be kept to the times when it is selected.
class FingerSelectable : public Component {
public:
    static void Describe(Type<FingerSelectable>& type);

    bool IsSelected = false;
};

class FingerTracker : public Component {
public:
    static Handlers<Ref<TrackedFinger>>& OnFingerDown();
    static Handlers<Ref<TrackedFinger>>& OnFingerSet();
    static Handlers<Ref<TrackedFinger>>& OnFingerUp();
    static Handlers<Ref<TrackedFinger>>& OnFingerTap();

    // The fingers that are down, or went up this frame.
    static std::vector<Ref<TrackedFinger>> Fingers(bool ignoreStartedOverGui, bool ignoreIsOverGui,
                                                   int requiredTapCount);
    // The spread of the fingers now over their spread in the previous frame.
    static float GetPinchScale(const std::vector<Ref<TrackedFinger>>& fingers);

private:
    void Update() override;
};

}  // namespace Game
