/*
 * Keeps the tree of nodes: creating, moving, switching on and off, and destroying them. Each node
 * is owned by the child list of its parent or by the root list of its scene, and Siblings finds
 * which. Changes to the tree come first, then RefreshActivity works out the active flags and
 * refreshes the components affected, and then the parents hear of changed children. Hooks may
 * change the tree again, so code that goes on after them holds Handles and tests them.
 */
#include "platform/scene/node.h"

#include "platform/scene/world.h"

namespace Platform {

Node::Node(std::string name) : m_Name(std::move(name)) {}

Node::~Node() = default;

Handle<Node> Node::Create(std::string name, const Handle<Node>& parent) {
    Node& node = CreateIn(parent ? *parent->GetScene() : *Scenes::Active(), parent.Get(), std::move(name));
    const Handle<Node> created = &node;
    // A new node starts with its active flag off; this turns it on if its place in the tree is
    // active.
    node.RefreshActivity();
    if (parent) parent->NotifyComponents(Reach::Self, "OnChildrenChanged", &Component::OnChildrenChanged);
    return created;
}

Node& Node::CreateIn(Scene& scene, Node* parent, std::string name) {
    Node* node = new Node(std::move(name));
    node->m_Parent = parent;
    node->m_Scene = parent ? nullptr : &scene;
    return *node->Siblings().emplace_back(node);
}

void Node::Destroy() {
    World::Get().doomedNodes.emplace_back(this);
}

void Node::DestroyImmediate() {
    // The flag stays set, so a second call, such as one from a hook run below, returns at once.
    if (std::exchange(m_IsFinishing, true)) return;
    // A hook may destroy an ancestor, or rescue a child by moving it away.
    const Handle<Node> self = this;
    // With the finishing flag set, the whole subtree counts as inactive, so its components are
    // refreshed as switched off before they are finished.
    RefreshActivity();
    for (const Handle<Component>& component : GetComponentsInChildren<Component>(true)) {
        if (component && component->GetNode()->IsChildOf(self)) component->Finish();
    }
    if (!self) return;

    // Detach clears m_Parent, so the parent is remembered before it.
    const Handle<Node> parent = m_Parent;
    Finish();
    World::Get().Bury(Detach());
    if (parent) parent->NotifyComponents(Reach::Self, "OnChildrenChanged", &Component::OnChildrenChanged);
}

void Node::Finish() {
    EndLife();
    for (const Slot& slot : m_Components) slot.component->EndLife();
    for (const auto& child : m_Children) child->Finish();
}

std::string Node::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void Node::SetLayer(int layer) {
    if (std::exchange(m_Layer, layer) == layer) return;
    for (INodeWatcher* watcher : m_Watchers) watcher->OnNodeChanged();
}

void Node::SetActive(bool active) {
    if (std::exchange(m_IsActiveSelf, active) == active) return;
    // Hooks run by RefreshActivity may move or destroy this node, so the parent to tell is taken
    // beforehand and no member is read afterwards.
    const Handle<Node> parent = m_Parent;
    RefreshActivity();
    if (parent) parent->NotifyComponents(Reach::Self, "OnChildrenChanged", &Component::OnChildrenChanged);
}

// All flags change before any hook runs, so that every hook sees the tree as it now is.
void Node::RefreshActivity() {
    std::vector<Handle<Component>> affected;
    UpdateActiveFlags(affected);
    for (const Handle<Component>& component : affected) {
        if (component) component->Refresh();
    }
}

void Node::UpdateActiveFlags(std::vector<Handle<Component>>& affected) {
    // A root is active only in a scene other than the dormant one; a detached node has neither
    // parent nor scene and is inactive.
    const bool isInActiveTree = m_Parent ? m_Parent->m_IsActive : m_Scene && m_Scene != &World::Get().dormant;
    const bool active = m_IsActiveSelf && !m_IsFinishing && isInActiveTree;
    // An unchanged flag ends the walk, since nothing below can change through it: switching on a
    // node under an inactive parent affects no component.
    if (std::exchange(m_IsActive, active) == active) return;
    for (const Slot& slot : m_Components) {
        if (!active) slot.component->StopAllRoutines();
        affected.emplace_back(slot.component.get());
    }
    for (const auto& child : m_Children) child->UpdateActiveFlags(affected);
}

void Node::NotifyComponents(Reach reach, const char* name, void (Component::*hook)()) {
    // The handles are a snapshot, so a hook may add or destroy components during the loop; those
    // destroyed are skipped.
    for (const Handle<Component>& component : All<Component>(reach, true)) {
        if (component && component->m_IsCreated && !component->m_IsFinishing) component->Notify(name, hook);
    }
}

Handle<Scene> Node::GetScene() const {
    return m_Parent ? m_Parent->GetScene() : m_Scene;
}

Handle<Node> Node::Root() {
    return m_Parent ? m_Parent->Root() : this;
}

void Node::SetParent(const Handle<Node>& parent, bool keepWorld) {
    if (parent.Get() == m_Parent) return;
    // IsChildOf is true for the node itself too, so this also stops a node from becoming its own
    // parent, which would make a cycle.
    if (parent && parent->IsChildOf(this)) throw Error("cannot put " + Path() + " below itself");

    // These depend on the ancestors, so they are read before the move.
    const Vector3 position = Position(), scale = LossyScale();
    const Quaternion rotation = Rotation();
    const Handle<Node> self = this, formerParent = m_Parent;
    // With no parent the node becomes a root of the scene it is already in.
    MoveTo(*GetScene(), parent.Get());
    if (keepWorld) {
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1);
        SetPosition(position);
        SetRotation(rotation);
        // Worked out for each axis: a world scale of 6 under a parent scale of 2 becomes 3. Where
        // the parent's scale is 0 no quotient is of use, and the local scale is kept.
        SetLocalScale(glm::mix(scale / parentScale, m_Scale, glm::equal(parentScale, Vector3(0))));
    }

    NotifyComponents(Reach::Down, "OnParentChanged", &Component::OnParentChanged);
    if (self) RefreshActivity();
    for (const Handle<Node>& changed : {formerParent, parent}) {
        if (changed) changed->NotifyComponents(Reach::Self, "OnChildrenChanged", &Component::OnChildrenChanged);
    }
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    if (!m_Parent && !m_Scene) throw Error("the node " + m_Name + " has been destroyed");
    return m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    // Ownership leaves the list before the empty slot is erased, so the node outlives its removal.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    m_Parent = nullptr;
    m_Scene = nullptr;
    return self;
}

void Node::MoveTo(Scene& scene, Node* parent) {
    std::unique_ptr<Node> self = Detach();
    m_Parent = parent;
    m_Scene = parent ? nullptr : &scene;
    // Siblings reads m_Parent and m_Scene, so both must already name the new place.
    Siblings().push_back(std::move(self));
    MarkMoved();
}

bool Node::IsChildOf(const Handle<Node>& ancestor) const {
    return ancestor == this || (m_Parent && m_Parent->IsChildOf(ancestor));
}

Handle<Node> Node::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error(Path() + " has no child " + std::to_string(index));
    return m_Children[index].get();
}

std::vector<Handle<Node>> Node::Children() const {
    std::vector<Handle<Node>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children) children.emplace_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    // Clamping lets the largest int stand for the last place and a negative index for the first.
    const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    if (from < to) {
        // The nodes between shift by one and keep their order: moving A to 2 in A B C D gives B C
        // A D.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    if (m_Parent) m_Parent->NotifyComponents(Reach::Self, "OnChildrenChanged", &Component::OnChildrenChanged);
}

Component& Node::AddComponent(Factory factory) {
    Component& component = *m_Components.emplace_back(factory(), factory).component;
    component.m_Node = this;
    // The component is in the list and knows its node by now, so hooks run from here can find
    // both.
    component.Refresh();
    return component;
}

bool Node::SendMessage(const std::string& method, const Values& arguments) {
    bool isReceived = false;
    for (const Handle<Component>& component : GetComponents<Component>()) {
        // The loop does not stop at the first receiver; each component still alive gets the call.
        if (component && component->CallByName(method, arguments)) isReceived = true;
    }
    return isReceived;
}

}  // namespace Platform
