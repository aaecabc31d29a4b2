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

    using InputDrag = Handlers<Ref<TrackedFinger>>;
    using InputLongTouch = Handlers<Ref<TrackedFinger>>;
    using InputLongDrag = Handlers<Ref<TrackedFinger>>;
    using InputClick = Handlers<Ref<TrackedFinger>>;
    using InputDoubleClick = Handlers<Ref<TrackedFinger>>;
    using InputFingerUp = Handlers<Ref<TrackedFinger>>;
    using InputTwoTouchBegin = Handlers<Vector2, Vector2>;
    using InputPinch = Handlers<Vector2, Vector2, float>;
    using InputTwoTouchEnd = Handlers<Vector2, Vector2>;

    static void Describe(Type<NRVW_FingerEvents>& type);

    bool IgnoreStartedOverGui = true;
    bool IgnoreIsOverGui = false;
    int RequiredTapCount = 0;
    // When set, fingers count only while it is selected.
    Handle<FingerSelectable> RequiredSelectable;
    float maximumMovement = 0.5f;
    float minimumAge = 1;
    float maximumDistance = 0.1f;
    float resolutionDelta = 0;

    InputDrag EventInputDrag;
    InputLongTouch EventInputLongTouch;
    InputLongDrag EventInputLongDrag;
    InputClick EventInputClick;
    InputDoubleClick EventInputDoubleClick;
    InputFingerUp EventInputFingerUp;
    InputTwoTouchBegin EventInputTwoTouchBegin;
    InputPinch EventInputPinch;
    InputTwoTouchEnd EventInputTwoTouchEnd;

    bool CanTouch(const TrackedFinger& finger) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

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
