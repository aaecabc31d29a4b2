/*
 * Turns a path into nodes, and a node into a point where a tap would reach it. FindNodes takes the
 * path step by step, and each step searches the trees below the matches of the one before.
 * FindTapSpot tries spots across the visible part of the node and compares what each one hits with
 * the node. If none will do, it returns an obstacle worded to follow the target's name, as in
 * "UIShopWindow/Buy is hidden".
 */
#include "tests/support/screen_search.h"

#include "platform/canvas/controls/selectable.h"
#include "platform/scene/scene.h"

namespace Testing {

using namespace Platform;

namespace {

using Nodes = std::vector<Handle<Node>>;

constexpr float kLeastAlpha = 0.05f;
// The middle first; a badge may well cover it.
constexpr float kSpotsAcross[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

std::string_view BareName(const Node& node) {
    const std::string_view name = node.Name();
    // Cuts off whatever follows the mark too, so "Cell(Clone) 3" becomes "Cell". Without the mark,
    // find returns npos and the whole name stays.
    return name.substr(0, name.find("(Clone)"));
}

// Walks the trees as they stand and makes a handle only for a match: the busy reef has some 18,000 nodes, and a tap
// looks for its target again in every frame that it waits.
void Collect(Node& node, std::string_view name, Nodes& found) {
    // If a match lies inside another match, the next step searches the inner tree twice. Counting
    // a node only once keeps an index such as [2] right.
    if (BareName(node) == name && std::ranges::count(found, &node, &Handle<Node>::Get) == 0) found.emplace_back(&node);
    for (const auto& child : node.ChildList()) Collect(*child, name, found);
}

Nodes Matching(const Nodes& trees, const std::string& step) {
    const size_t bracket = step.find('[');
    const std::string_view name = std::string_view(step).substr(0, bracket);
    Nodes found;
    for (const Handle<Node>& tree : trees) Collect(*tree, name, found);
    // Happens before the index is applied, so the index counts active nodes first. Of three nodes
    // a, b and c with one name, where only a is inactive, [0] is b and [2] is a.
    std::ranges::stable_partition(found, [](const Handle<Node>& node) { return node->IsActiveInHierarchy(); });
    if (bracket == step.npos) return found;
    // stoul reads the digits and stops at the closing bracket. Without digits it throws; an index
    // past the end finds nothing.
    const size_t index = std::stoul(step.substr(bracket + 1));
    return index < found.size() ? Nodes{found[index]} : Nodes{};
}

// A label stands for the button that it is on.
bool Reaches(const Handle<Node>& hit, const Handle<Node>& target) {
    if (!hit) return false;
    // Compares the nodes that would handle the press, not the ones drawn at the point: a hit on a
    // button's icon also reaches the label on the same button.
    const Handle<Node> handler = NearestWith<PressHandler>(target);
    if (handler) {
        const Handle<Node> pressed = NearestWith<PressHandler>(hit);
        if (pressed == handler) return true;
        // A target that handles presses itself is not reached through another handler inside it,
        // such as a small button on a list cell. If the target has its handler further up, or
        // none, a hit within its own tree is enough.
        if (handler == target) return false;
    }
    return hit->IsChildOf(target);
}

bool IsSwitchedOff(const Handle<Node>& hit) {
    for (Handle<Node> node = hit; node; node = node->Parent()) {
        if (const auto control = node->GetComponent<Selectable>()) return !control->IsUsable();
        // The nearest Selectable decides. A press handler without one takes the press itself, so
        // controls further up have no say.
        if (!HandlersOn<PressHandler>(node).empty()) break;
    }
    return false;
}

}  // namespace

Nodes FindNodes(const std::string& path) {
    Nodes trees, found;
    for (const Handle<Scene>& scene : Scenes::All()) std::ranges::copy(scene->Roots(), std::back_inserter(trees));
    std::istringstream steps(path);
    // A step without matches leaves no trees, so the steps after it find nothing either. An empty
    // path has no steps and finds nothing.
    for (std::string step; std::getline(steps, step, '/');) {
        found = Matching(trees, step);
        trees.clear();
        for (const Handle<Node>& node : found) std::ranges::copy(node->Children(), std::back_inserter(trees));
    }
    return found;
}

std::string NameWithoutClone(const Node& node) {
    return std::string(BareName(node));
}

bool IsVisible(const CanvasView::Item& item) {
    const Rect bounds = item.VisibleBounds();
    return !item.isOverChildren && item.shade.alpha >= kLeastAlpha && bounds.width > 0 && bounds.height > 0;
}

TapSpot FindTapSpot(const Handle<Node>& node) {
    if (!node) return {.obstacle = "does not exist"};
    const CanvasView view;
    const CanvasView::Item* item = view.Find(node);
    if (!item || item->shade.alpha < kLeastAlpha) return {.obstacle = "is hidden"};
    if (!IsVisible(*item)) return {.obstacle = "is off the screen, scrolled out of view or without a size"};

    const Rect bounds = item->VisibleBounds();
    // Tries up to 49 points, the middle row first. The first one that reaches the node settles the
    // answer, even if the control there turns out to be switched off.
    for (const float y : kSpotsAcross) {
        for (const float x : kSpotsAcross) {
            const Vector2 point = bounds.Min() + bounds.Size() * Vector2(x, y);
            const Handle<Node> hit = view.HitTest(point);
            if (!Reaches(hit, node)) continue;
            if (IsSwitchedOff(hit)) return {.obstacle = "is not interactable"};
            return {.point = point};
        }
    }
    // No spot reached the node, so whatever is hit in its middle is named as the cover.
    const Handle<Node> cover = view.HitTest(bounds.Center());
    return {.obstacle = cover ? "is covered by " + cover->Path() : "takes no taps"};
}

}  // namespace Testing
