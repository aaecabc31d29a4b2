// The root of something that is drawn over the 3D view. A screen canvas covers the screen at the reference scale; a
// world canvas stands in the field. A canvas inside another only gives its subtree a place in the drawing order.
#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/canvas_element.h"

namespace Platform {

class Camera;

class Canvas : public CanvasElement {
public:
    static inline const Vector2 kReferenceSize{1920, 1080};

    Canvas();

    static void Describe(Type<Canvas>& type);

    // The camera of every screen canvas that names none, so that all windows share one world space. Without any
    // camera, a screen canvas's world positions are screen pixels.
    static void SetDefaultCamera(const Handle<Camera>& camera);
    // Lays every canvas out now rather than at the end of the frame, for code that reads a node's world position.
    static void ForceUpdate();
    // The active canvases that are inside no other, oldest first.
    static std::vector<Handle<Canvas>> Roots();
    // The outermost canvas at or above the node.
    static Handle<Canvas> RootOf(const Handle<Node>& node);

    // Conversions between a node's own coordinates and screen pixels.
    static Matrix4 LocalToScreenMatrix(const Handle<Node>& node);
    static Vector2 LocalToScreen(const Handle<Node>& node, Vector2 local = Vector2(0));
    static Vector2 ScreenToLocal(const Handle<Node>& node, Vector2 screen);
    // ScreenToLocal of the canvas's own node, for those that ask it for many points a frame. A root canvas on the
    // screen maps points by the screen's size alone, so its matrix is kept while that stays, and its layout waits for
    // the end of the frame, as its own rectangle does not move it.
    Vector2 ScreenToOwnLocal(Vector2 screen);
    static Rect ScreenBounds(const Handle<Node>& node);
    static bool ContainsScreenPoint(const Handle<Node>& node, Vector2 screen);

    bool IsRoot() const { return Outermost() == this; }
    // The outermost canvas at or above this one, which may be this one.
    Handle<Canvas> Outermost() const;
    int SortingOrder() const { return m_SortingOrder.value_or(0); }
    // Higher orders are drawn later and tapped first. An inner canvas without one is drawn with its parent.
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    bool OverridesSorting() const { return m_SortingOrder.has_value(); }

    // The one that was set; or else the default camera, or the main one for a world canvas.
    Handle<Camera> GetCamera() const;
    void SetCamera(const Handle<Camera>& camera);
    // Pixels to a unit.
    float ScaleFactor() const;

    // Of a root canvas: puts its node in front of the camera and returns the screen's size in units.
    Vector2 CoverScreen();
    // Of a root canvas.
    Matrix4 ToScreenMatrix() const;

    bool isInWorld = false;
    float planeDistance = 100;
    // 0 scales with the screen's width and 1 with its height. Unset, the whole reference size is always visible.
    std::optional<float> matchWidthOrHeight;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnParentChanged() override;

private:
    // With the scale factor already known, which for the root is its own.
    Matrix4 ToScreenMatrix(float scaleFactor) const;

    // What the node's place in front of the camera was made from. The same again would change nothing.
    struct Cover {
        Vector2 screen;
        Handle<Canvas> outermost;
        std::optional<float> match;
        Handle<Camera> camera;
        uint32_t cameraVersion;
        bool orthographic;
        float viewSize;
        float planeDistance;
        uint32_t nodeVersion;

        bool operator==(const Cover&) const = default;
    };

    Cover CoverNow() const;

    // Another canvas can come above this one only by a move of its node or an ancestor, which changes the node's
    // transform version, or by a canvas that is made.
    struct Above {
        Handle<Canvas> outermost;
        uint32_t nodeVersion = 0;
        uint64_t canvasesMade = 0;
    };

    // What ScreenToOwnLocal's matrix was made from, and the matrix.
    struct ScreenMatrix {
        Vector2 screen;
        std::optional<float> match;
        Matrix4 toScreen;
    };

    std::optional<int> m_SortingOrder;
    Handle<Camera> m_Camera;
    bool m_HasCoveredScreen = false;
    std::optional<Cover> m_Cover;
    Vector2 m_CoveredSize{0};
    mutable Above m_Above;
    std::optional<ScreenMatrix> m_ScreenMatrix;
};

// Fades a subtree, and switches its controls or its taps off.
class CanvasGroup : public CanvasElement {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }
    void ApplyShade(Shade& shade) const override { shade.alpha *= IsEnabled() ? m_Alpha : 1; }

    bool interactable = true;
    bool blocksRaycasts = true;

private:
    float m_Alpha = 1;
};

}  // namespace Platform
