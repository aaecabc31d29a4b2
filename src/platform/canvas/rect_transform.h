// The rectangle of a node in a window. The node's position is the rectangle's pivot; y runs upwards. Whatever is read
// here is up to date, and only what has changed is laid out again: a change inside a node of a fixed size, or inside
// one that floats over a span of its parent, is laid out within it. Moving the node moves the anchored position with
// it.
#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/placement.h"
#include "platform/scene/component.h"

namespace Platform {

class Layout;

class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    // The node's rectangle. A node without one gets one that fills its parent.
    static Handle<RectTransform> Of(const Handle<Node>& node) { return node->GetOrAddComponent<RectTransform>(); }

    // In the node's own coordinates.
    Rect GetRect();
    Vector2 Size();
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    // Fixes the size, also in a row, column or list.
    void SetSize(Vector2 size);
    void SetWidth(float width) { Edit().SetSizing(kX, Sizing::Fixed, width); }
    void SetHeight(float height) { Edit().SetSizing(kY, Sizing::Fixed, height); }

    // The pivot's offset from the anchors. Rows, columns, grids and lists place their children without it.
    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 position);
    Vector3 AnchoredPosition3D() { return {AnchoredPosition(), GetNode()->LocalPosition().z}; }
    void SetAnchoredPosition3D(const Vector3& position);

    // Anchors are fractions of the parent. Setting them makes the node float.
    Vector2 AnchorMin() const { return m_Placement.anchorMin; }
    Vector2 AnchorMax() const { return m_Placement.anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return m_Placement.pivot.value_or(m_Placement.home); }
    void SetPivot(Vector2 pivot) { Edit().pivot = pivot; }
    // Covers the parent exactly.
    void Stretch();

    const Placement& GetPlacement() const { return m_Placement; }
    Placement& Edit();

    // The node's own placement, or its place in the tree, has changed.
    void Invalidate();
    // Something inside the node has changed: an element's content, or which children it has.
    void InvalidateContent();
    // Lays out whatever has changed, so that the node and everything below it are current.
    void UpdateLayout();
    // Lays out only what the node's own rectangle and place depend on.
    void Settle();
    // True for the node itself too.
    bool IsBelow(const RectTransform& ancestor) const;

    // Nothing below is drawn or tapped outside the rectangle.
    bool clip = false;
    // True takes taps even where nothing is drawn; false lets all taps through the node and everything below it.
    std::optional<bool> blocks;

    // For layouts and painting, which work with the results of the current pass.

    // The size that it asks for, margins included.
    float WantedWidth();
    float WantedHeight(float outerWidth);
    // Takes a slot, less its margins.
    void Place(const Rect& slot);
    // Goes where its anchors and anchored position put it in `frame`.
    void PlaceInFrame(const Rect& frame);
    // Like Place, but moved by the anchored position.
    void PlaceMovable(const Rect& slot);
    // The width, margins included, that PlaceInFrame gives it.
    float WidthInFrame(float frameWidth);
    Rect LastRect() const;
    Rect LastInnerRect() const { return m_Placement.padding.Shrink(LastRect()); }

protected:
    void OnEnable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    struct Children {
        Handle<Layout> layout;
        std::vector<RectTransform*> inFlow;
        std::vector<RectTransform*> others;
    };

    Vector2 LastAnchoredPosition() const;
    RectTransform* ParentRect() const;
    // Its size and its place in its parent do not depend on what it holds, so a change inside it is laid out in it.
    bool SettlesAlone() const;
    RectTransform& LayoutRoot();
    bool HasLayout() const;
    bool NeedsLayout() const { return m_IsDirty || !m_ChildrenToPlace.empty(); }
    void MarkDirty();
    void ForgetWants();
    // What it asks of its parent may have changed.
    void WantsMayChange();
    // The child's placement, or its place in the tree, has changed.
    void ChildChanged(RectTransform& child);
    void PlaceChangedChildren();
    void LinkToAncestors();
    Children GatherChildren();

    float NaturalWidth();
    float NaturalHeight(float width);
    float ContentWidth();
    float ContentHeight(float innerWidth);
    Vector2 SizeInFrame(Vector2 frameSize);

    void LayOutAsRoot();
    void MoveTo(Vector2 reference);
    void WritePosition(Vector2 position);
    void Resize(Vector2 size);

    // The node's position is `reference + anchored`, as long as it is still the one that was `written`.
    struct Position {
        Vector2 anchored{0};
        Vector2 reference{0};
        Vector2 written{0};
    };

    Placement m_Placement;
    Position m_Position;
    bool m_HasNewParent = true;
    Vector2 m_Size{0};
    bool m_IsDirty = true;
    // Of a node without a parent rectangle: those below it that settle alone and have changed inside.
    std::vector<Handle<RectTransform>> m_Pending;
    // The node in whose list this one is.
    Handle<RectTransform> m_PendingIn;
    // Children to place again, while the rest stays as it was.
    std::vector<Handle<RectTransform>> m_ChildrenToPlace;
    std::optional<float> m_NaturalWidth;
    std::optional<Vector2> m_NaturalHeightAtWidth;
};

}  // namespace Platform
