/*
 * Copies a node and everything below it in two passes. The first builds the nodes and components
 * and records which copy stands for which original; the second fills the component fields with
 * that record at hand. The finished tree then goes under the given parent or becomes a root of the
 * active scene.
 */
#include "platform/scene/field_codec.h"
#include "platform/scene/world.h"

namespace Platform {

// Builds the copy dormant, so that none of its hooks runs before all of its fields are set.
class NodeCopier {
public:
    Handle<Node> Copy(Node& original, const Handle<Node>& parent, bool keepWorld) {
        Node& copy = CopyTree(original, nullptr);
        // Fields wait until the whole tree exists: a field of the first component may refer to a
        // node that is copied last, and m_Copies must hold it by then.
        for (const auto& [from, to] : m_Components) CopyFields(*from, *to);
        copy.m_Name += "(Clone)";
        // The copy has no parent yet, so its local values are its world values.
        if (keepWorld) {
            copy.SetLocalPosition(original.Position());
            copy.SetLocalRotation(original.Rotation());
            copy.SetLocalScale(original.LossyScale());
        }

        const Handle<Node> handle = &copy;
        if (parent) {
            copy.SetParent(parent, keepWorld);
        } else {
            Scenes::MoveTo(handle, Scenes::Active());
        }
        return handle;
    }

private:
    Node& CopyTree(const Node& original, Node* parent) {
        Node& copy = Node::CreateIn(World::Get().dormant, parent, original.m_Name);
        m_Copies.Add(original, copy);
        copy.m_Tag = original.m_Tag;
        copy.m_Layer = original.m_Layer;
        copy.m_IsActiveSelf = original.m_IsActiveSelf;
        copy.m_IsStatic = original.m_IsStatic;
        copy.m_Position = original.m_Position;
        copy.m_Rotation = original.m_Rotation;
        copy.m_Scale = original.m_Scale;
        for (const Node::Slot& slot : original.m_Components) {
            Component& component = copy.AddComponent(slot.factory);
            component.SetEnabled(slot.component->IsEnabled());
            m_Copies.Add(*slot.component, component);
            m_Components.emplace_back(slot.component.get(), &component);
        }
        for (const auto& child : original.m_Children) CopyTree(*child, &copy);
        return copy;
    }

    void CopyFields(Component& from, Component& to) const {
        const std::vector<TypeInfo*>& types = TypeInfo::AllOf(from);
        for (auto type = types.rbegin(); type != types.rend(); ++type) {
            // A field casts its void pointer straight back to the class that described it, so the
            // pointer must come from that type's own cast.
            void* source = (*type)->cast(&from);
            void* target = (*type)->cast(&to);
            for (const auto& field : (*type)->fields) field->Copy(source, target, m_Copies);
        }
    }

    CopyMap m_Copies;
    std::vector<std::pair<Component*, Component*>> m_Components;
};

Handle<Node> Instantiate(const Handle<Node>& original, const Handle<Node>& parent, bool keepWorld) {
    return NodeCopier().Copy(*original, parent, keepWorld);
}

}  // namespace Platform
