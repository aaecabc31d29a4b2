// A scroll view whose content zooms with two fingers or the wheel. It does not pan from a pinch until all fingers lift.
#pragma once

#include "framework/core/object.h"
#include "platform/canvas/controls/scroll_view.h"

namespace Game {

class NRVWPinchableScrollRect : public ScrollView {
public:
    static void Describe(Type<NRVWPinchableScrollRect>& type);
    // The rectangle stays where it is.
    static void SetPivot(const Handle<RectTransform>& rect, Vector2 pivot);

    void OnPinchStart();
    void OnPinch();
    // Between two pixels, in the content's units.
    float Distance(Vector2 first, Vector2 second);
    Routine KeepsInLimits();

    void OnBeginDrag(const Ref<PointerEvent>& pointer) override;
    void OnWheel(float steps) override;

    // Called as a drag begins, after the view's own handling.
    const Action<>& DragAction() const { return dragAction; }
    void DragAction(Action<> action) { dragAction = std::move(action); }

    float zoomLerpSpeed = 10;
    float currentZoom = 1;
    float mouseWheelSensitivity = 1;
    float minZoom = 0.5f;
    float maxZoom = 2;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetContentAnchoredPosition(Vector2 position) override;
    float FingerSpan();

    bool isPinching = false;
    float startPinchDist = 0;
    float startPinchZoom = 0;
    // Kept for a pinch that would zoom about its centre; the zoom keeps the content's pivot.
    Vector2 startPinchCenterPosition{0};
    Vector2 startPinchScreenPosition{0};
    bool blockPan = false;
    Action<> dragAction;
    bool cachedTouch = false;
};

}  // namespace Game
