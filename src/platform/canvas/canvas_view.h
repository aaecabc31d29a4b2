// The active canvases as they appear on the screen at one moment, back to front. Drawing and hit-testing both go
// through it, so what is on top is what is tapped.
#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/canvas_element.h"

namespace Platform {

class Canvas;

class CanvasView {
public:
    struct Item {
        // The part of its rectangle's bounds that the screen and the clips leave, in pixels; empty when none is left.
        Rect VisibleBounds() const;

        Handle<Node> node;
        Handle<RectTransform> rect;  // none for a part of a model
        Handle<Canvas> root;
        Matrix4 toScreen{1};
        std::optional<Rect> clip;
        Shade shade;
        int order = 0;
        bool letsPointerThrough = false;
        bool isOverChildren = false;  // the node's second turn, after its subtree
    };

    CanvasView();

    const std::vector<Item>& Items() const { return m_Items; }
    // Null when the node is not shown.
    const Item* Find(const Handle<Node>& node) const;
    // The frontmost node that takes a tap at that pixel.
    Handle<Node> HitTest(Vector2 screen) const;
    void Paint(DrawList& list) const;

private:
    void Visit(Item item);

    std::vector<Item> m_Items;
};

Matrix4 LocalMatrix(const Node& node);
Vector2 Project(const Matrix4& toScreen, Vector2 local);
// The bounds of the projected rectangle.
Rect Project(const Matrix4& toScreen, const Rect& local);
// The point of the plane z = 0 that is seen at a pixel; none when the plane is edge on, or behind the camera.
std::optional<Vector2> Unproject(const Matrix4& toScreen, Vector2 screen);

}  // namespace Platform
