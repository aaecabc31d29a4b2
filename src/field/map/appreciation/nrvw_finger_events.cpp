/*
 * Sorts tracked fingers into gestures: clicks, drags, long touches, pinches and two-finger
 * touches. One-finger gestures arise in the tracker's callbacks, while Update derives the
 * two-finger ones from the flags of both fingers. Both paths measure movement by the travel summed
 * per finger in fingerDatas, against a threshold based on resolutionDelta, which is set on
 * enabling. isDrag and isPinch remember the gesture under way, hold back clicks, and are cleared
 * when a finger goes up.
 */
#include "field/map/appreciation/nrvw_finger_events.h"

#include "platform/core/screen.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(NRVW_FingerEvents, FIELDS(IgnoreStartedOverGui, IgnoreIsOverGui, RequiredTapCount, RequiredSelectable,
                                          maximumMovement, minimumAge, maximumDistance));
NEROVA_COMPONENT(NRVW_FingerEvents);

void NRVW_FingerEvents::OnEnable() {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // Half the screen diagonal: about 1101 for 1920 by 1080, so a maximumDistance of 0.1 allows
    // about 110 pixels between two fingers' starting points.
    resolutionDelta = 0.5f * std::sqrt(width * width + height * height);
    FingerTracker::OnFingerDown().Add(this, &NRVW_FingerEvents::OnFingerDown);
    FingerTracker::OnFingerSet().Add(this, &NRVW_FingerEvents::OnFingerSet);
    FingerTracker::OnFingerUp().Add(this, &NRVW_FingerEvents::OnFingerUp);
    FingerTracker::OnFingerTap().Add(this, &NRVW_FingerEvents::OnFingerTap);
}

void NRVW_FingerEvents::OnDisable() {
    FingerTracker::OnFingerDown().Remove(this, &NRVW_FingerEvents::OnFingerDown);
    FingerTracker::OnFingerSet().Remove(this, &NRVW_FingerEvents::OnFingerSet);
    FingerTracker::OnFingerUp().Remove(this, &NRVW_FingerEvents::OnFingerUp);
    FingerTracker::OnFingerTap().Remove(this, &NRVW_FingerEvents::OnFingerTap);
}

// A RequiredTapCount below 1 or an unset RequiredSelectable switches off its own check.
bool NRVW_FingerEvents::CanTouch(const TrackedFinger& finger) const {
    if (IgnoreStartedOverGui && finger.StartedOverGui) return false;
    if (IgnoreIsOverGui && finger.IsOverGui) return false;
    if (RequiredTapCount >= 1 && finger.TapCount != RequiredTapCount) return false;
    if (RequiredSelectable && !RequiredSelectable->IsSelected) return false;
    return true;
}

// Returns null only when make is false and the finger is unknown. Use the pointer before
// fingerDatas changes again.
NRVW_FingerEvents::FingerData* NRVW_FingerEvents::Find(const Ref<TrackedFinger>& finger, bool make) {
    for (FingerData& data : fingerDatas) {
        if (data.finger == finger) return &data;
    }
    if (!make) return nullptr;
    fingerDatas.push_back({finger});
    return &fingerDatas.back();
}

std::vector<Ref<TrackedFinger>> NRVW_FingerEvents::FingerList() const {
    return FingerTracker::Fingers(IgnoreStartedOverGui, IgnoreIsOverGui, RequiredTapCount);
}

void NRVW_FingerEvents::OnFingerDown(Ref<TrackedFinger> finger) {
    if (!CanTouch(*finger)) return;
    Find(finger, true)->TotalScaledDelta = Vector2(0);
}

void NRVW_FingerEvents::OnFingerSet(Ref<TrackedFinger> finger) {
    if (!CanTouch(*finger)) return;
    // Creates the record if needed, so a finger refused at its press starts to gather travel once
    // it is accepted.
    FingerData* data = Find(finger, true);
    if (!data) return;
    // Tested before this frame's delta is added, so a drag starts one frame after the threshold is
    // reached. The sum is a vector: moving out and back cancels out.
    const bool moved = glm::length(data->TotalScaledDelta) >= resolutionDelta * maximumMovement;
    data->TotalScaledDelta += finger->ScaledDelta;
    if (FingerList().size() != 1) return;
    // A finger resting past minimumAge raises a long touch every frame; one that moves after that
    // age raises long drags. A young finger that has not moved raises nothing yet.
    if (finger->Age >= minimumAge) {
        if (moved || isDrag) {
            isDrag = true;
            EventInputLongDrag(finger);
        } else {
            isDrag = false;
            EventInputLongTouch(finger);
        }
    } else if (moved || isDrag) {
        isDrag = true;
        // A drag that began young stays a drag.
        finger->Age = 0;
        EventInputDrag(finger);
    }
}

void NRVW_FingerEvents::OnFingerUp(Ref<TrackedFinger> finger) {
    std::erase_if(fingerDatas, [&](const FingerData& data) { return data.finger == finger; });
    // Raised for every lifted finger, even one that CanTouch would refuse.
    EventInputFingerUp(finger);
    isDrag = false;
    isPinch = false;
}

void NRVW_FingerEvents::OnFingerTap(Ref<TrackedFinger> finger) {
    if (FingerList().size() == 2 || !CanTouch(*finger) || isPinch || isDrag) return;
    // A double tap raises a click for its first tap and a double click for its second; a third
    // quick tap raises neither.
    if (finger->TapCount == 1) EventInputClick(finger);
    if (finger->TapCount == 2) EventInputDoubleClick(finger);
}

void NRVW_FingerEvents::Update() {
    const std::vector<Ref<TrackedFinger>> fingers = FingerList();
    for (const auto& finger : fingers) {
        // FingerList has already applied the other filters, so in effect this adds the
        // RequiredSelectable check.
        if (!CanTouch(*finger)) return;
    }
    bool moved = false;
    for (const FingerData& data : fingerDatas)
        moved = moved || glm::length(data.TotalScaledDelta) > resolutionDelta * maximumMovement;
    if (fingers.size() != 2) return;
    const Ref<TrackedFinger>& a = fingers[0];
    const Ref<TrackedFinger>& b = fingers[1];
    // Down lasts a single frame, so both fingers must land in the same one.
    if (a->Down && b->Down && !moved) {
        isPinch = false;
        EventInputTwoTouchBegin(a->ScreenPosition, b->ScreenPosition);
    } else if (a->Set && b->Set && moved) {
        isPinch = true;
        // Travel by either finger is enough to pinch. The scale compares this frame with the
        // previous one, not with the start of the pinch.
        EventInputPinch(a->ScreenPosition, b->ScreenPosition, FingerTracker::GetPinchScale(fingers));
    } else if (a->Up && b->Up && !isPinch && !moved) {
        if (glm::distance(a->StartScreenPosition, b->StartScreenPosition) < resolutionDelta * maximumDistance) {
            EventInputTwoTouchEnd(a->LastScreenPosition, b->LastScreenPosition);
        }
    }
}

}  // namespace Game
