/*
 * Looks up nodes by path, name or tag, and components by a test. Searches over the scenes start
 * from the active roots and walk active nodes only, while Find and FindDescendant go through the
 * children of one node, active or not. Component searches check the node itself first, then go
 * down or up as the reach asks.
 */
#include "platform/scene/world.h"

namespace Platform {
namespace {

// Offers the node and the active nodes below it, depth first, until `visit` returns true.
template <class Visit>
bool WalkActive(Node& node, const Visit& visit) {
    if (!node.IsActiveInHierarchy()) return false;
    return visit(node) || std::ranges::any_of(node.ChildList(), [&](auto& child) { return WalkActive(*child, visit); });
}

// "A/B/C" gives "A" and "B/C".
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    // Without a slash the rest is empty: "A" gives "A" and nothing, and so does "A/".
    const size_t slash = path.find('/');
    return {path.substr(0, slash), slash == path.npos ? std::string_view() : path.substr(slash + 1)};
}

}  // namespace

Handle<Node> Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const auto [name, rest] = SplitPath(path);
    for (const auto& child : m_Children) {
        if (child->m_Name != name) continue;
        // A namesake that lacks the rest of the path does not end the search: for "A/B", a first
        // "A" without a "B" is passed over for the next "A".
        if (Handle<Node> found = child->Find(rest)) return found;
    }
    return nullptr;
}

Handle<Node> Node::FindDescendant(std::string_view name) {
    for (const auto& child : m_Children) {
        if (child->m_Name == name) return child.get();
        // Each child's subtree is searched before the next child, so a match deep under the first
        // child wins over a second child of that name.
        if (Handle<Node> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::vector<Handle<Node>> Node::ActiveRoots() {
    std::vector<Handle<Node>> roots;
    for (const Handle<Scene>& scene : Scenes::All()) {
        for (const Handle<Node>& root : scene->Roots()) {
            if (root->m_IsActive) roots.push_back(root);
        }
    }
    return roots;
}

Handle<Node> Node::FindInScenes(std::string_view path) {
    // Plain names: the analyzer loses structured bindings that a lambda captures.
    const auto split = SplitPath(path);
    const std::string_view name = split.first;
    const std::string_view rest = split.second;
    Handle<Node> found;
    // The path may begin at any active node, not just at a root. If its end is inactive the walk
    // goes on; found is set anew at each node, so it holds the match when the walk stops.
    const auto matches = [&](Node& node) {
        found = node.m_Name == name ? node.Find(rest) : nullptr;
        return found && found->m_IsActive;
    };
    for (const Handle<Node>& root : ActiveRoots()) {
        if (WalkActive(*root, matches)) return found;
    }
    return nullptr;
}

Handle<Node> Node::FindWithTag(std::string_view tag) {
    const auto found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<Handle<Node>> Node::FindAllWithTag(std::string_view tag) {
    std::vector<Handle<Node>> found;
    for (const Handle<Node>& root : ActiveRoots()) {
        WalkActive(*root, [&](Node& node) {
            if (node.m_Tag == tag) found.emplace_back(&node);
            // False keeps the walk going past a match.
            return false;
        });
    }
    return found;
}

// An inactive child closes off its whole subtree, but an inactive ancestor is merely skipped and
// those above it are still tried. The limit counts what found already holds, as one vector serves
// the whole recursion.
void Node::Search(Reach reach, bool includeInactive, Test test, size_t most, std::vector<Component*>& found) const {
    for (const Slot& slot : m_Components) {
        if (found.size() < most && test(slot.component.get())) found.push_back(slot.component.get());
    }
    if (reach == Reach::Down) {
        for (const auto& child : m_Children) {
            if (found.size() == most) return;
            if (includeInactive || child->m_IsActiveSelf) child->Search(reach, includeInactive, test, most, found);
        }
    } else if (reach == Reach::Up) {
        for (const Node* above = m_Parent; above && found.size() < most; above = above->m_Parent) {
            if (includeInactive || above->m_IsActiveSelf) above->Search(Reach::Self, true, test, most, found);
        }
    }
}

Component* Node::SearchFirst(Reach reach, bool includeInactive, Test test) const {
    // The usual look-up, on the node itself, allocates nothing.
    for (const Slot& slot : m_Components) {
        if (test(slot.component.get())) return slot.component.get();
    }
    if (reach == Reach::Self) return nullptr;
    std::vector<Component*> found;
    Search(reach, includeInactive, test, 1, found);
    return found.empty() ? nullptr : found.front();
}

const Lifetime& Node::LifetimeOf(const Component& component) {
    return component.GetLifetime();
}

}  // namespace Platform
