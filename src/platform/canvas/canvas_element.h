// The base of the components that give a rectangle something to show, a size of its own, or a way to place children.
#pragma once

#include <span>

#include "platform/scene/component.h"

namespace Platform {

class DrawList;
class RectTransform;

// What a node's ancestors do to its colours.
struct Shade {
    Color Apply(const Color& color) const { return color * Color{brightness, brightness, brightness, alpha}; }

    float alpha = 1;
    float grey = 0;
    float brightness = 1;
};

// One node's turn to draw, in its own coordinates.
struct Painting {
    DrawList& list;
    Rect rect;
    Rect inner;  // without the padding
    Shade shade;
    float pixelsPerUnit;
};

class CanvasElement : public Component {
public:
    Handle<RectTransform> GetRectTransform() const;

    // Panels come first, so that a text shows on a panel of its own node.
    virtual void PaintBackground(const Painting& painting) {}
    virtual void Paint(const Painting& painting) {}
    virtual void PaintOverChildren(const Painting& painting) {}
    // Changes the colours of the node and everything below it. A disabled element is asked too.
    virtual void ApplyShade(Shade& shade) const {}
    virtual bool TakesPointer() const { return false; }
    virtual bool ClipsChildren() const { return false; }

    // The room that the element's own content needs, without padding.
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float width) { return 0; }

protected:
    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }
    void InvalidateLayout() const;
};

// Sizes and places a node's children: those that are active and do not float. Without one they lie on top of each
// other.
class Layout : public CanvasElement {
public:
    using Children = std::span<RectTransform* const>;

    virtual float ChildrenWidth(Children children) = 0;
    virtual float ChildrenHeight(Children children, float width) = 0;
    virtual void Arrange(Children children, const Rect& inner) = 0;
    // False for a layout that is also given the inactive and floating children.
    virtual bool SkipsChildren() const { return true; }
};

}  // namespace Platform
