// The appreciation mode's gestures from the tracked fingers: drag, long touch, long drag, click, double click and
// finger up for one finger, and begin, pinch and tap for two. A drag or long touch is told apart by the finger's age
// and by how far it has moved against a share of the screen's size.
#pragma once

#include <vector>

#include "field/map/appreciation/finger_tracker.h"

namespace Game {

class NRVW_FingerEvents : public Component {
public:
    struct FingerData {
        Ref<TrackedFinger> finger;
        Vector2 TotalScaledDelta{0};
    };

    static void Describe(Type<NRVW_FingerEvents>& type);

    bool IgnoreStartedOverGui = true;
    bool IgnoreIsOverGui = false;
    int RequiredTapCount = 0;
    float maximumMovement = 0.5f;
    float minimumAge = 1;
    float maximumDistance = 0.1f;
    float resolutionDelta = 0;

    Handlers<Ref<TrackedFinger>> EventInputDrag;
    Handlers<Ref<TrackedFinger>> EventInputLongTouch;
    Handlers<Ref<TrackedFinger>> EventInputLongDrag;
    Handlers<Ref<TrackedFinger>> EventInputClick;
    Handlers<Ref<TrackedFinger>> EventInputDoubleClick;
    Handlers<Ref<TrackedFinger>> EventInputFingerUp;
    Handlers<Vector2, Vector2> EventInputTwoTouchBegin;
    Handlers<Vector2, Vector2, float> EventInputPinch;
    Handlers<Vector2, Vector2> EventInputTwoTouchEnd;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool CanTouch(const TrackedFinger& finger) const;
    FingerData* Find(const Ref<TrackedFinger>& finger, bool make);
    std::vector<Ref<TrackedFinger>> FingerList() const;
    void OnFingerDown(Ref<TrackedFinger> finger);
    void OnFingerSet(Ref<TrackedFinger> finger);
    void OnFingerUp(Ref<TrackedFinger> finger);
    void OnFingerTap(Ref<TrackedFinger> finger);

    std::vector<FingerData> fingerDatas;
    bool isDrag = false;
    bool isPinch = false;
};

}  // namespace Game
