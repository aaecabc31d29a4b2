/*
 * Takes a snapshot of all visible canvases as one flat list, ordered from back to front, which
 * Paint walks forwards and HitTest backwards. The constructor lays out each root and visits its
 * tree, parents before children; every node hands its matrix, clip, shade and order down to the
 * next level. Because the layout is settled there, the later steps read the last rectangles
 * without laying out again. The free functions at the end map between a node's plane and the
 * screen.
 */
#include "platform/canvas/canvas_view.h"

#include <ranges>

#include "platform/canvas/canvas.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace Platform {
namespace {

using Item = CanvasView::Item;

// In pixels: how far a shadow or an outline may reach beyond its rectangle.
constexpr float kOverhang = 64;

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    // Rectangles that do not meet give an empty one, not a negative size: 0 to 10 and 20 to 30
    // give 20 to 20.
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

Rect AreaOf(const Item& item) {
    const Rect screen = Rect::FromCorners(Vector2(0), {Screen::Width(), Screen::Height()});
    return item.clip ? Intersection(screen, *item.clip) : screen;
}

std::vector<Handle<CanvasElement>> ElementsOf(const Node& node) {
    auto elements = node.GetComponents<CanvasElement>();
    std::erase_if(elements, [](const Handle<CanvasElement>& element) { return !element->IsEnabled(); });
    return elements;
}

float DistanceOf(const Handle<Canvas>& root) {
    return root->isInWorld ? root->ToScreenMatrix()[3].w : root->planeDistance;
}

// Of the three states of blocks, true catches the pointer by itself, false has already set
// letsPointerThrough in Visit, and unset leaves it to the elements and handlers. The second item
// of a clipping node is passed over, so the node stands behind its children.
bool TakesPointer(const Item& item) {
    if (!item.rect || item.letsPointerThrough || item.isOverChildren) return false;
    return item.rect->blocks.value_or(false) ||
           std::ranges::any_of(ElementsOf(*item.node), [](const auto& element) { return element->TakesPointer(); }) ||
           !HandlersOn<PressHandler>(item.node).empty() || !HandlersOn<DragHandler>(item.node).empty();
}

void PaintElements(const Item& item, DrawList& list) {
    const std::vector<Handle<CanvasElement>> elements = ElementsOf(*item.node);
    if (elements.empty()) return;
    const Rect rect = item.rect->LastRect();
    const Rect bounds = Project(item.toScreen, rect);
    if (!AreaOf(item).Overlaps(Rect::FromCorners(bounds.Min() - kOverhang, bounds.Max() + kOverhang))) return;

    // The length on screen of one unit along y. A matrix that flattens it to nothing leaves
    // nothing to draw.
    const float pixelsPerUnit = Distance(Project(item.toScreen, Vector2(0)), Project(item.toScreen, Vector2(0, 1)));
    if (pixelsPerUnit <= 0) return;
    const Painting painting{list, rect, item.rect->LastInnerRect(), item.shade, pixelsPerUnit};
    list.SetTransform(item.toScreen);
    if (item.isOverChildren) {
        for (const auto& element : elements) element->PaintOverChildren(painting);
        return;
    }
    for (const auto& element : elements) element->PaintBackground(painting);
    for (const auto& element : elements) element->Paint(painting);
}

void PaintModels(const Item& item, DrawList& list) {
    if (item.isOverChildren || item.root->isInWorld) return;
    for (const Handle<Renderer>& renderer : item.node->GetComponents<Renderer>()) {
        if (!renderer->IsEnabled()) continue;
        // Renderers are placed in world space, so the root's own world matrix is undone first and
        // its screen matrix then applied.
        const Matrix4 worldToScreen = item.root->ToScreenMatrix() * glm::inverse(item.root->GetNode()->LocalToWorld());
        list.AddRenderer(*renderer, worldToScreen, item.shade.alpha);
    }
}

}  // namespace

Rect CanvasView::Item::VisibleBounds() const {
    return Intersection(AreaOf(*this), Project(toScreen, rect ? rect->LastRect() : Rect()));
}

CanvasView::CanvasView() {
    std::vector<Handle<Canvas>> roots = Canvas::Roots();
    // Farthest first. The sort by order below is stable, so this order, and that of the visits,
    // survives among equals.
    std::ranges::stable_sort(roots, std::greater(), DistanceOf);
    for (const Handle<Canvas>& root : roots) {
        root->GetRectTransform()->UpdateLayout();
        const Matrix4 toScreen = root->ToScreenMatrix();
        const bool isInFront = toScreen[3].w > 0;
        if (isInFront) Visit({.node = root->GetNode(), .root = root, .toScreen = toScreen});
    }
    std::ranges::stable_sort(m_Items, {},
                             [](const Item& item) { return std::pair(!item.root->isInWorld, item.order); });
}

// The item is a copy, so what a node changes reaches its subtree but not its siblings.
void CanvasView::Visit(Item item) {
    if (const Handle<Canvas> canvas = item.node->GetComponent<Canvas>()) {
        // Leaves out the whole subtree, not just this node.
        if (!canvas->IsEnabled()) return;
        if (canvas->OverridesSorting()) item.order = canvas->SortingOrder();
    }
    const Handle<CanvasGroup> group = item.node->GetComponent<CanvasGroup>();
    item.rect = item.node->GetComponent<RectTransform>();
    // Can only be switched on along the way down, so a descendant cannot take the pointer again.
    item.letsPointerThrough |= (group && !group->blocksRaycasts) || (item.rect && item.rect->blocks == false);
    bool clips = item.rect && item.rect->clip;
    for (const auto& element : item.node->GetComponents<CanvasElement>()) {
        element->ApplyShade(item.shade);
        clips |= item.rect && element->ClipsChildren();
    }
    m_Items.push_back(item);

    Item inner = item;
    // The bounds are already cut to the inherited clip, so nested clips only get narrower.
    if (clips) inner.clip = item.VisibleBounds();
    for (const auto& child : item.node->ChildList()) {
        if (!child->IsActiveSelf()) continue;
        inner.node = child.get();
        inner.toScreen = item.toScreen * LocalMatrix(*child);
        Visit(inner);
    }
    item.isOverChildren = true;
    // A second entry after the children lets the elements paint over them. It keeps the clip from
    // outside, not the node's own.
    if (clips) m_Items.push_back(item);
}

const CanvasView::Item* CanvasView::Find(const Handle<Node>& node) const {
    // Finds the entry from before the children, as that was added first.
    const auto item = std::ranges::find_if(m_Items, [&](const Item& candidate) { return candidate.node == node; });
    return item == m_Items.end() ? nullptr : &*item;
}

Handle<Node> CanvasView::HitTest(Vector2 screen) const {
    for (const Item& item : m_Items | std::views::reverse) {
        if (!item.rect || !AreaOf(item).Contains(screen)) continue;
        const std::optional<Vector2> local = Unproject(item.toScreen, screen);
        // The rectangle is tested first, as TakesPointer has to collect the node's components.
        if (local && item.rect->LastRect().Contains(*local) && TakesPointer(item)) return item.node;
    }
    return nullptr;
}

void CanvasView::Paint(DrawList& list) const {
    for (const Item& item : m_Items) {
        // Fully faded nodes are not drawn, but HitTest does not look at alpha.
        if (item.shade.alpha <= 0) continue;
        list.SetClip(item.clip);
        if (item.rect) PaintElements(item, list);
        PaintModels(item, list);
    }
}

Matrix4 LocalMatrix(const Node& node) {
    Matrix4 matrix = node.LocalRotation() == Quaternion() ? Matrix4(1) : glm::mat4_cast(node.LocalRotation());
    // Scaling the columns of the rotation applies the scale before the rotation, as a product of
    // the two matrices would.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= node.LocalScale()[axis];
    matrix[3] = Vector4(node.LocalPosition(), 1);
    return matrix;
}

Vector2 Project(const Matrix4& toScreen, Vector2 local) {
    // Points lie in the node's plane, where z is 0, so the third column drops out.
    const Vector4 point = toScreen[0] * local.x + toScreen[1] * local.y + toScreen[3];
    return point.w == 0 ? Vector2(0) : Vector2(point) / point.w;
}

Rect Project(const Matrix4& toScreen, const Rect& local) {
    Vector2 min = Project(toScreen, local.Min());
    Vector2 max = min;
    // All four corners count, since under a rotation or perspective any of them may be the
    // outermost.
    for (const Vector2& corner : {local.Max(), Vector2(local.x, local.Max().y), Vector2(local.Max().x, local.y)}) {
        const Vector2 projected = Project(toScreen, corner);
        min = glm::min(min, projected);
        max = glm::max(max, projected);
    }
    return Rect::FromCorners(min, max);
}

// Without depth, the matrix maps (x, y, 1) on the plane to the screen point times w, and can be
// inverted. With scale 2 and offset (100, 50), screen (120, 70) gives (10, 10).
std::optional<Vector2> Unproject(const Matrix4& toScreen, Vector2 screen) {
    const auto withoutDepth = [&](int column) {
        return Vector3(toScreen[column].x, toScreen[column].y, toScreen[column].w);
    };
    const glm::mat3 plane(withoutDepth(0), withoutDepth(1), withoutDepth(3));
    // The plane is seen edge-on or the matrix is zero, so no single point lies under the pixel.
    if (glm::determinant(plane) == 0) return std::nullopt;
    const Vector3 point = glm::inverse(plane) * Vector3(screen, 1);
    // Here z is 1 / w of the point found, so it is positive only in front of the camera.
    return point.z > 0 ? std::optional(Vector2(point) / point.z) : std::nullopt;
}

}  // namespace Platform
