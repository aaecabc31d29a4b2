// A window onto a larger first child, which is dragged, flung or wheeled past it. The content is never smaller than the
// view, and starts at the top left; one that scrolls both ways starts centred, and may be scaled.
#pragma once

#include "platform/canvas/canvas_element.h"
#include "platform/canvas/pointer.h"
#include "platform/scene/bindings.h"

namespace Platform {

class ScrollView : public Layout, public DragHandler, public WheelHandler {
public:
    NEROVA_NESTED_ENUM(Direction, horizontal, vertical, both);
    // What happens at the ends.
    NEROVA_NESTED_ENUM(Movement, elastic, clamped, unrestricted);

    static void Describe(Type<ScrollView>& type);

    virtual Handle<RectTransform> Content();
    bool IsHorizontal() const { return direction == Direction::horizontal; }

    // How far it is scrolled along its direction: 0 at the left or top, 1 at the far end.
    float Progress();
    void SetProgress(float progress);
    void ScrollToStart() { SetProgress(0); }
    void ScrollToEnd() { SetProgress(1); }
    // Moves the content by so many units, as far as its ends allow.
    void ScrollBy(Vector2 offset);

    bool IsDragging() const { return m_Drag && m_Drag->isDown; }
    // Of the content, in units a second.
    Vector2 Velocity() const { return m_Velocity; }
    virtual void StopMovement() { m_Velocity = Vector2(0); }

    // A cell that takes drags for itself may pass them on to these.
    void OnPrepareDrag(const Ref<PointerEvent>& pointer) override { m_Velocity = Vector2(0); }
    void OnBeginDrag(const Ref<PointerEvent>& pointer) override;
    void OnDrag(const Ref<PointerEvent>& pointer) override;
    void OnEndDrag(const Ref<PointerEvent>& pointer) override;
    void OnWheel(float steps) override;

    float ChildrenWidth(Children children) override;
    float ChildrenHeight(Children children, float width) override;
    void Arrange(Children children, const Rect& inner) override;
    bool ClipsChildren() const override { return true; }
    void PaintOverChildren(const Painting& painting) override;

    Direction direction = Direction::vertical;
    Movement movement = Movement::elastic;
    bool inertia = true;
    bool cancelDragIfFits = false;
    bool showsBar = true;
    // With the progress, in each frame in which the content has moved.
    Bindings<float> onValueChanged;
    Handlers<> onDrag;
    Handlers<> onEndDrag;

protected:
    // The limits of the content's anchored position.
    struct Range {
        Vector2 min{0};
        Vector2 max{0};
    };

    void OnDisable() override;
    // Drags and flings go through here.
    virtual void SetContentAnchoredPosition(Vector2 position);
    // Once a frame, after the content has moved.
    virtual void AfterScrolling() {}
    Range GetRange();
    // The axis of a view that scrolls one way.
    int Axis() const;
    // 1 when the content moves towards higher coordinates as the view advances, and otherwise -1.
    float Forward() const { return IsHorizontal() ? -1.0f : 1.0f; }

private:
    void LateUpdate() override;
    void Coast(float seconds);
    Vector2 Axes() const;

    Ref<PointerEvent> m_Drag;
    Vector2 m_LastDragPoint{0};
    Vector2 m_Dragged{0};  // in this frame
    Vector2 m_Velocity{0};
    Vector2 m_LastPosition{0};
};

}  // namespace Platform
