/*
 * Lays out a tree of rectangles in two directions. Wishes travel up: a parent asks its children
 * for their width, then for their height at a given width, and caches the result. Sizes and
 * positions travel down, from Resize through a layout or PlaceInFrame into the children's own
 * Resize. A change only sets marks, which climb until they reach a node that settles alone; the
 * next read runs Settle, from the root down to the node. UpdateLayout also works off the root's
 * list of such lone nodes.
 */
#include "platform/canvas/rect_transform.h"

#include "platform/canvas/canvas.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

// The pivot is the origin: pivot (0, 1) and size (100, 40) give the corners (0, -40) and (100, 0).
Rect RectAround(Vector2 pivot, Vector2 size) {
    return Rect::FromCorners(-pivot * size, (1.0f - pivot) * size);
}

// Such a node begins a tree of its own: ParentRect does not look above it, and RectOf hides it
// from its parent's layout.
bool IsRootCanvas(const Node& node) {
    const Handle<Canvas> canvas = node.GetComponent<Canvas>();
    return canvas && canvas->IsRoot();
}

// The child's rectangle. A plain node gets one when it holds parts of a window, and not when it holds a model.
RectTransform* RectOf(Node& child) {
    if (IsRootCanvas(child)) return nullptr;
    if (const auto rect = child.GetComponent<RectTransform>()) return rect.Get();
    const bool isWindowPart =
        child.GetComponentInChildren<RectTransform>(true) || child.GetComponentInChildren<CanvasElement>(true);
    return isWindowPart ? RectTransform::Of(&child).Get() : nullptr;
}

}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
    for (const char* name : {"size", "width", "height", "minWidth", "minHeight", "maxWidth", "maxHeight", "flex",
                             "self", "anchor", "pivot", "margin", "padding"}) {
        // `name` is captured by value, as the handler outlives the loop. Going through Edit marks
        // the layout as out of date.
        type.Attribute(name, [name](RectTransform& rect, std::string_view value) { rect.Edit().Set(name, value); });
    }
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(clip, blocks));
    // The getter of "pos" is the one that does not settle, so reading the property starts no
    // layout.
    type.Copied(&RectTransform::m_Placement)
        .Copied(&RectTransform::m_Position)
        .Property("pos", &RectTransform::LastAnchoredPosition, &RectTransform::SetAnchoredPosition);
}
NEROVA_COMPONENT(RectTransform);

Rect RectTransform::GetRect() {
    Settle();
    return LastRect();
}

Rect RectTransform::LastRect() const {
    return RectAround(Pivot(), m_Size);
}

Vector2 RectTransform::Size() {
    Settle();
    return m_Size;
}

void RectTransform::SetSize(Vector2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

Vector2 RectTransform::AnchoredPosition() {
    Settle();
    return LastAnchoredPosition();
}

// An unmoved node returns the stored value, because `position - reference` could differ from it by
// a rounding error.
Vector2 RectTransform::LastAnchoredPosition() const {
    const Vector2 position = GetNode()->LocalPosition();
    return position == m_Position.written ? m_Position.anchored : position - m_Position.reference;
}

// Needs no new layout, as no size depends on it. `written` changes too, so the next MoveTo does
// not take this for a move from outside and keeps `anchored`.
void RectTransform::SetAnchoredPosition(Vector2 position) {
    m_Position.anchored = position;
    WritePosition(m_Position.reference + position);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& position) {
    // This is for z alone; x and y are then overwritten with the reference plus the offset. In the
    // other order the node would end at the bare offset.
    GetNode()->SetLocalPosition(position);
    SetAnchoredPosition(position);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Placement& placement = Edit();
    // Pinned before the anchors change: an unset pivot falls back on `home`, and would follow it.
    placement.pivot = Pivot();
    placement.Anchor((min + max) / 2.0f);
    for (const int axis : {kX, kY}) {
        if (min[axis] != max[axis]) {
            placement.SetSizing(axis, Sizing::Fill);
        } else if (placement.Stretches(axis)) {
            // Without a span, a stretching axis would come out at zero before its limits, so it
            // takes the size of its content. A fixed axis keeps its size.
            placement.SetSizing(axis, Sizing::Hug);
        }
    }
    // Written last, so that they hold whatever the calls above have set.
    placement.anchorMin = min;
    placement.anchorMax = max;
}

void RectTransform::Stretch() {
    SetAnchors(Vector2(0), Vector2(1));
    // Written without Edit, since SetAnchors has already marked the node and nothing has been laid
    // out in between.
    m_Placement.margin = {};
    SetAnchoredPosition(Vector2(0));
}

// The marks are set before the caller writes, which works because nothing is laid out until the
// next read. Use the reference at once: a write made through it after a later Settle would go
// unnoticed.
Placement& RectTransform::Edit() {
    Invalidate();
    return m_Placement;
}

// Tells the parent even if the node settles alone, because the parent reads the placement itself.
void RectTransform::Invalidate() {
    MarkDirty();
    if (RectTransform* parent = ParentRect()) parent->ChildChanged(*this);
}

void RectTransform::InvalidateContent() {
    MarkDirty();
    WantsMayChange();
}

// Up to the first node whose parent does not care; that one is laid out on its own, when it or anything below it is
// read, and with the rest of its canvas at the end of the frame.
void RectTransform::WantsMayChange() {
    RectTransform* parent = ParentRect();
    if (!parent) return;
    if (!SettlesAlone()) return parent->ChildChanged(*this);
    RectTransform& root = LayoutRoot();
    // Keeps a node from being listed twice under one root. After a move to another tree the roots
    // differ, and it is listed there as well.
    if (m_PendingIn != &root) {
        m_PendingIn = &root;
        root.m_Pending.emplace_back(this);
    }
}

// Without a layout each child is placed on its own, so the others keep their places.
void RectTransform::ChildChanged(RectTransform& child) {
    // A layout may shift the siblings too, so all children have to be arranged again. A dirty node
    // will place all of them anyway and needs no list.
    if (m_IsDirty || HasLayout()) return InvalidateContent();
    if (std::ranges::find(m_ChildrenToPlace, &child) == m_ChildrenToPlace.end()) m_ChildrenToPlace.emplace_back(&child);
    // The node stays clean but its wishes may differ. If its size then comes out the same, Resize
    // places just the listed children.
    ForgetWants();
    WantsMayChange();
}

// Lists no child: one that arrives with a rectangle reports itself through OnParentChanged, and
// one that leaves does not move the others.
void RectTransform::OnChildrenChanged() {
    if (m_IsDirty || HasLayout()) return InvalidateContent();
    ForgetWants();
    WantsMayChange();
}

bool RectTransform::HasLayout() const {
    const Handle<Layout> layout = GetComponent<Layout>();
    return layout && layout->IsEnabled();
}

void RectTransform::MarkDirty() {
    m_IsDirty = true;
    ForgetWants();
}

void RectTransform::ForgetWants() {
    m_NaturalWidth.reset();
    m_NaturalHeightAtWidth.reset();
}

// Whatever its parent reads of it comes from its placement alone: it has a size of its own, or it floats over a span of
// its parent and no layout takes it in.
bool RectTransform::SettlesAlone() const {
    const Placement& placement = m_Placement;
    if (placement.sizing[kX] == Sizing::Fixed && placement.sizing[kY] == Sizing::Fixed) return true;
    if (!placement.floats || !placement.Stretches(kX) || !placement.Stretches(kY)) return false;
    // The parent is not checked, so call this only for a node with a parent rectangle, as
    // WantsMayChange does. A layout that does not skip children takes floating ones too, and then
    // decides their size.
    const Handle<Layout> layout = GetNode()->Parent()->GetComponent<Layout>();
    return !layout || !layout->IsEnabled() || layout->SkipsChildren();
}

bool RectTransform::IsBelow(const RectTransform& ancestor) const {
    for (const RectTransform* rect = this; rect; rect = rect->ParentRect()) {
        if (rect == &ancestor) return true;
    }
    return false;
}

// Once the parent is current, a node that is still dirty settles alone, and its parent gives it the same rectangle as
// before.
void RectTransform::Settle() {
    if (RectTransform* parent = ParentRect()) {
        parent->Settle();
        // The parent's pass may already have placed this node and cleared its marks. If not, its
        // old size still holds, and Resize does only the work left inside it.
        if (NeedsLayout()) Resize(m_Size);
    } else {
        // Runs at every read, but costs little when nothing has changed: the wishes are cached,
        // and Resize stops at an equal size.
        LayOutAsRoot();
    }
}

void RectTransform::UpdateLayout() {
    Settle();
    RectTransform& root = LayoutRoot();
    auto& pending = root.m_Pending;
    // Settling one may list others, and move the list.
    for (size_t i = 0; i < pending.size(); ++i) {
        // A copy, as a reference into the list would dangle once it grows.
        const Handle<RectTransform> rect = pending[i];
        // Nodes elsewhere in the tree are left on the list for a later call.
        if (rect && rect->NeedsLayout() && rect->IsBelow(*this)) rect->Settle();
    }
    // Those that have moved to another tree have been laid out there, as a new parent lays out all below it.
    std::erase_if(pending, [&](const Handle<RectTransform>& rect) {
        if (rect && rect->NeedsLayout() && rect->IsBelow(root)) return false;
        // Cleared so that the next change can list the node again, but not if another root has
        // listed it since.
        if (rect && rect->m_PendingIn == &root) rect->m_PendingIn = nullptr;
        return true;
    });
}

RectTransform& RectTransform::LayoutRoot() {
    RectTransform* root = this;
    while (RectTransform* parent = root->ParentRect()) root = parent;
    return *root;
}

void RectTransform::OnEnable() {
    LinkToAncestors();
}

void RectTransform::OnParentChanged() {
    // The stored reference belongs to the old parent; MoveTo must not measure the position from
    // it.
    m_HasNewParent = true;
    LinkToAncestors();
}

RectTransform* RectTransform::ParentRect() const {
    const Handle<Node> parent = GetNode()->Parent();
    return parent && !IsRootCanvas(*GetNode()) ? parent->GetComponent<RectTransform>().Get() : nullptr;
}

// Plain nodes between two rectangles get one too, so that the layout reaches through them.
void RectTransform::LinkToAncestors() {
    const Handle<Node> parent = GetNode()->Parent();
    // This check also ends the loop: a rectangle is known to exist at or above the parent, so the
    // walk meets it before it runs out of nodes.
    if (parent && parent->GetComponentInParent<RectTransform>(true)) {
        for (Handle<Node> node = parent; !node->GetComponent<RectTransform>(); node = node->Parent()) Of(node);
    }
    // Comes after the loop, because ParentRect finds nothing while the parent is still a plain
    // node.
    Invalidate();
}

// A layout that takes all gets inactive and floating children as well. Otherwise only active ones
// that do not float are in the flow. The lists hold plain pointers, so they serve the current pass
// only.
RectTransform::Children RectTransform::GatherChildren() {
    Children children{.layout = GetComponent<Layout>()};
    if (children.layout && !children.layout->IsEnabled()) children.layout = nullptr;
    const bool takesAll = children.layout && !children.layout->SkipsChildren();
    for (const auto& child : GetNode()->ChildList()) {
        RectTransform* rect = RectOf(*child);
        if (!rect) continue;
        const bool isInFlow = takesAll || (child->IsActiveSelf() && !rect->m_Placement.floats);
        (isInFlow ? children.inFlow : children.others).push_back(rect);
    }
    return children;
}

float RectTransform::WantedWidth() {
    return NaturalWidth() + m_Placement.margin.Total().x;
}

float RectTransform::WantedHeight(float outerWidth) {
    const Vector2 margins = m_Placement.margin.Total();
    // Margins come off the width before measuring: with 4 on each side, an outer width of 108 asks
    // for the height at 100, and the upper and lower margins are added to that.
    return NaturalHeight(outerWidth - margins.x) + margins.y;
}

float RectTransform::NaturalWidth() {
    // A fixed size is taken as it stands, without padding or limits.
    if (m_Placement.sizing[kX] == Sizing::Fixed) return m_Placement.sizeDelta.x;
    // The limits apply to content and padding together: content of 80 with 10 on each side is
    // limited as 100.
    if (!m_NaturalWidth) m_NaturalWidth = m_Placement.Limit(kX, ContentWidth() + m_Placement.padding.Total().x);
    return *m_NaturalWidth;
}

float RectTransform::NaturalHeight(float width) {
    if (m_Placement.sizing[kY] == Sizing::Fixed) return m_Placement.sizeDelta.y;
    // Holds the answer for one width, the last one asked for. Another width measures again and
    // replaces it.
    if (!m_NaturalHeightAtWidth || m_NaturalHeightAtWidth->x != width) {
        const Vector2 padding = m_Placement.padding.Total();
        m_NaturalHeightAtWidth = Vector2(width, m_Placement.Limit(kY, ContentHeight(width - padding.x) + padding.y));
    }
    return m_NaturalHeightAtWidth->y;
}

float RectTransform::ContentWidth() {
    float width = 0;
    for (const auto& element : GetNode()->GetComponents<CanvasElement>()) {
        if (element->IsEnabled()) width = std::max(width, element->ContentWidth());
    }
    const Children children = GatherChildren();
    if (children.layout) return std::max(width, children.layout->ChildrenWidth(children.inFlow));
    // Without a layout the children share one box, so widths of 60 and 90 need 90, not 150.
    for (RectTransform* child : children.inFlow) width = std::max(width, child->WantedWidth());
    return width;
}

float RectTransform::ContentHeight(float innerWidth) {
    float height = 0;
    for (const auto& element : GetNode()->GetComponents<CanvasElement>()) {
        if (element->IsEnabled()) height = std::max(height, element->ContentHeight(innerWidth));
    }
    const Children children = GatherChildren();
    if (children.layout) return std::max(height, children.layout->ChildrenHeight(children.inFlow, innerWidth));
    for (RectTransform* child : children.inFlow) {
        // Measured at the width that PlaceInFrame will give the child, so that wrapped text gets
        // the height it will really need.
        height = std::max(height, child->WantedHeight(child->WidthInFrame(innerWidth)));
    }
    return height;
}

float RectTransform::WidthInFrame(float frameWidth) {
    const Placement& placement = m_Placement;
    const float margins = placement.margin.Total().x;
    if (placement.Stretches(kX)) {
        // In a frame of 300 with margins of 10 on each side, anchors at 0.25 and 0.75 give 280 *
        // 0.5 = 140, and 160 is returned with the margins.
        return placement.Limit(kX, (frameWidth - margins) * (placement.anchorMax.x - placement.anchorMin.x)) + margins;
    }
    // A hugging node in the flow narrows to its frame, from 400 to 300 say, so its text can wrap.
    // Fixed and floating ones may stick out.
    const bool givesWay = placement.sizing[kX] == Sizing::Hug && !placement.floats;
    return givesWay ? std::min(WantedWidth(), frameWidth) : WantedWidth();
}

// The result is without margins. Width comes first, because the height of content depends on it.
Vector2 RectTransform::SizeInFrame(Vector2 frameSize) {
    const Placement& placement = m_Placement;
    const Vector2 margins = placement.margin.Total();
    const float width = WidthInFrame(frameSize.x) - margins.x;
    const float span = (frameSize.y - margins.y) * (placement.anchorMax.y - placement.anchorMin.y);
    return {width, placement.Stretches(kY) ? placement.Limit(kY, span) : NaturalHeight(width)};
}

// Ignores the anchored position and overwrites a move made from outside; `anchored` itself is
// kept.
void RectTransform::Place(const Rect& slot) {
    const Rect rect = m_Placement.margin.Shrink(slot);
    m_Position.reference = rect.Min() + rect.Size() * Pivot();
    WritePosition(m_Position.reference);
    Resize(rect.Size());
}

void RectTransform::PlaceMovable(const Rect& slot) {
    const Rect rect = m_Placement.margin.Shrink(slot);
    MoveTo(rect.Min() + rect.Size() * Pivot());
    Resize(rect.Size());
}

void RectTransform::PlaceInFrame(const Rect& frame) {
    const Placement& placement = m_Placement;
    const Rect area = placement.margin.Shrink(frame);
    // Takes the whole frame, not `area`, since SizeInFrame subtracts the margins itself.
    const Vector2 size = SizeInFrame(frame.Size());
    // The pivot picks the point between the anchors: in an area from 0 to 200, anchors at 0.25 and
    // 0.75 with a pivot of 0.5 give 100.
    Vector2 reference = area.Min() + area.Size() * glm::mix(placement.anchorMin, placement.anchorMax, Pivot());
    // A node that does not float stays centred, whichever point it scales around.
    if (!placement.floats) reference = area.Center() + (Pivot() - 0.5f) * size;
    MoveTo(reference);
    Resize(size);
}

// A rectangle without a parent is sized as if it stood on the screen, and stays where it is.
void RectTransform::LayOutAsRoot() {
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    Resize(canvas && !canvas->isInWorld ? canvas->CoverScreen() : SizeInFrame(Canvas::kReferenceSize));
}

void RectTransform::MoveTo(Vector2 reference) {
    const Vector2 position = GetNode()->LocalPosition();
    if (position != m_Position.written) {
        // Turns a move from outside into an offset. With a reference of 100 and 105 written, a
        // node found at 120 gets an offset of 20; a new reference of 200 then puts it at 220.
        // Under a new parent the offset is taken from the new reference.
        m_Position.anchored = position - (m_HasNewParent ? reference : m_Position.reference);
    }
    m_HasNewParent = false;
    m_Position.reference = reference;
    WritePosition(reference + m_Position.anchored);
}

void RectTransform::WritePosition(Vector2 position) {
    m_Position.written = position;
    const Vector3 current = GetNode()->LocalPosition();
    // Keeps the depth, and leaves a node alone that is already in place.
    if (Vector2(current) != position) GetNode()->SetLocalPosition({position, current.z});
}

void RectTransform::Resize(Vector2 size) {
    // Margins wider than the slot would give a negative size.
    size = glm::max(size, Vector2(0));
    // This is where a pass stops: a clean subtree whose size is unchanged is not walked again.
    if (!m_IsDirty && size == m_Size) return PlaceChangedChildren();
    // Set before any child is placed, as LastRect and LastInnerRect are computed from it.
    m_Size = size;
    m_ChildrenToPlace.clear();

    const Children children = GatherChildren();
    const Rect inner = LastInnerRect();
    if (children.layout) {
        children.layout->Arrange(children.inFlow, inner);
    } else {
        for (RectTransform* child : children.inFlow) child->PlaceInFrame(inner);
    }
    for (RectTransform* child : children.others) {
        if (child->m_Placement.floats) {
            // Floating children span the whole rectangle, padding included: 200 wide, where those
            // in the flow get 180 with a padding of 10 on each side.
            child->PlaceInFrame(LastRect());
        } else if (!children.layout) {
            child->PlaceInFrame(inner);
        } else {
            // An inactive child that the layout skips gets its natural size and is not moved.
            child->Resize({child->NaturalWidth(), child->NaturalHeight(child->NaturalWidth())});
        }
    }
    m_IsDirty = false;
}

// As the whole pass would place them, without a layout.
void RectTransform::PlaceChangedChildren() {
    // The list is emptied first, so that children listed during the loop are kept for the next
    // pass and do not disturb this one.
    for (const Handle<RectTransform>& child : std::exchange(m_ChildrenToPlace, {})) {
        // A listed child may have been destroyed or moved to another parent since.
        if (child && child->ParentRect() == this)
            child->PlaceInFrame(child->m_Placement.floats ? LastRect() : LastInnerRect());
    }
}

}  // namespace Platform
