// Turning elements into nodes and components.
#include <fmt/format.h>

#include <charconv>
#include <map>
#include <optional>

#include "platform/assets/markup.h"
#include "platform/assets/resources.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

struct Vocabulary {
    std::map<std::string, std::vector<std::string>> shorthands{{"node", {}}, {"scene", {}}};
    std::map<std::string, std::string> componentOfAttribute;
    std::vector<void (*)(Element&)> rewriters;
};

Vocabulary& GetVocabulary() {
    static Vocabulary vocabulary;
    return vocabulary;
}

// The trimmed pieces between separators; none for a blank text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    constexpr std::string_view kBlanks = " \t\n";
    std::vector<std::string_view> pieces;
    while (text.find_first_not_of(kBlanks) != text.npos) {
        std::string_view piece = text.substr(0, text.find(separator));
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
        piece.remove_prefix(std::min(piece.size(), piece.find_first_not_of(kBlanks)));
        pieces.push_back(piece.substr(0, piece.find_last_not_of(kBlanks) + 1));
    }
    return pieces;
}

// The number that the whole text spells, if it spells one.
std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// A reference "#Cell{0..9}" in a list stands for "#Cell0" to "#Cell9"; any other item stands for itself.
std::vector<std::string> ExpandRange(std::string_view item) {
    const size_t open = item.find('{');
    if (!item.starts_with('#') || open == item.npos) return {std::string(item)};
    const size_t close = item.find('}', open);
    const size_t dots = item.find("..", open);
    if (close == item.npos || dots == item.npos || dots > close) throw Error("a range is written {first..last}");
    const auto first = WholeNumber(item.substr(open + 1, dots - open - 1));
    const auto last = WholeNumber(item.substr(dots + 2, close - dots - 2));
    if (!first || !last || *last < *first) throw Error("a range is written {first..last}, with first <= last");
    std::vector<std::string> items;
    for (int index = *first; index <= *last; ++index) {
        items.push_back(fmt::format("{}{}{}", item.substr(0, open), index, item.substr(close + 1)));
    }
    return items;
}

Value ParseArgument(std::string_view text) {
    if (text == "true" || text == "false") return text == "true";
    int number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ptr == text.data() + text.size()) return number;
    return std::string(text);
}

// Resolves "#Name": the nearest node of that name, looking down from the referring node and then from each of its
// ancestors. Names written in the same file come first, so that the inside of a used template does not get in the way.
class NodeNames {
public:
    void Add(const Node& node, int scope) { m_Scopes[&node] = scope; }

    Handle<Node> Resolve(std::string_view path, const Handle<Node>& from, int scope) const {
        const std::vector<std::string_view> names = Split(path, '/');
        if (names.empty()) return from;
        Handle<Node> node = Nearest(names.front(), from, scope);
        if (!node) node = Nearest(names.front(), from, std::nullopt);
        for (size_t i = 1; node && i < names.size(); ++i) node = node->FindDescendant(names[i]);
        if (!node) throw Error(fmt::format("there is no node \"{}\"", path));
        return node;
    }

private:
    // The subtree searched from one level holds no match, so the next level up passes over it: each node is looked
    // at once, and the first match in the same order is found as by searching every ancestor's whole tree.
    Handle<Node> Nearest(std::string_view name, const Handle<Node>& from, std::optional<int> scope) const {
        const Node* searched = nullptr;
        for (Handle<Node> top = from; top; top = top->Parent()) {
            if (Node* found = Search(*top, name, scope, searched)) return found;
            searched = top.Get();
        }
        return nullptr;
    }

    Node* Search(Node& node, std::string_view name, std::optional<int> scope, const Node* searched) const {
        if (node.Name() == name && (!scope || IsInScope(node, *scope))) return &node;
        for (const auto& child : node.ChildList()) {
            if (child.get() == searched) continue;
            if (Node* found = Search(*child, name, scope, searched)) return found;
        }
        return nullptr;
    }

    bool IsInScope(const Node& node, int scope) const {
        const auto found = m_Scopes.find(&node);
        return found != m_Scopes.end() && found->second == scope;
    }

    std::unordered_map<const Node*, int> m_Scopes;
};

// A value written as an attribute, or as an element when `element` is set.
class Source final : public FieldSource {
public:
    Source(const NodeNames& names, Handle<Node> node, const Element::Attribute& attribute)
        : m_Names(names),
          m_Node(std::move(node)),
          m_Name(attribute.name),
          m_Text(attribute.value),
          m_Origin(attribute.origin) {}
    Source(const NodeNames& names, Handle<Node> node, const Element& element)
        : m_Names(names),
          m_Node(std::move(node)),
          m_Name(element.tag),
          m_Text(element.text),
          m_Origin(element.origin),
          m_Element(&element) {}

    std::string_view Name() const { return m_Name; }
    std::string_view Text() const override { return m_Text; }

    // Gives whatever goes wrong the place of this value.
    template <class Work>
    void Attempt(Work work) const {
        try {
            work();
        } catch (const MarkupError&) {
            throw;
        } catch (const std::exception& exception) {
            ThrowAt(m_Origin, fmt::format("{}: {}", m_Name, exception.what()));
        }
    }

    void ForEachItem(const std::function<void(const FieldSource&)>& read) const override {
        if (m_Element && !m_Element->children.empty()) {
            for (const Element& child : m_Element->children) read(Source(m_Names, m_Node, child));
            return;
        }
        Source item = *this;
        item.m_Element = nullptr;
        for (const std::string_view text : Split(m_Text, ',')) {
            for (const std::string& expanded : ExpandRange(text)) {
                item.m_Text = expanded;
                read(item);
            }
        }
    }

    void ReadRecord(void* record, const TypeInfo& type) const override {
        if (!m_Element) Refuse("an element");
        const auto read = [&](const Source& source) {
            source.Attempt([&] {
                const FieldInfo* field = type.FindField(source.m_Name);
                if (!field) throw Error("unknown field");
                field->Read(record, source);
            });
        };
        for (const Element::Attribute& attribute : m_Element->attributes) read({m_Names, m_Node, attribute});
        for (const Element& child : m_Element->children) read({m_Names, m_Node, child});
    }

    Handle<Node> ToNode() const override {
        if (m_Text.empty()) return nullptr;
        if (m_Text.starts_with('#')) return m_Names.Resolve(m_Text.substr(1), m_Node, m_Origin.scope);
        const Handle<Node> loaded = Resources::LoadTemplate(std::string(m_Text));
        if (!loaded) Refuse("\"#Name\" or the path of a template");
        return loaded;
    }

    std::vector<BoundCall> ToCalls() const override {
        std::vector<BoundCall> calls;
        for (const std::string_view call : Split(m_Text, ';')) calls.push_back(ToCall(call));
        return calls;
    }

private:
    BoundCall ToCall(std::string_view text) const {
        BoundCall call;
        if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
            for (const std::string_view argument : Split(text.substr(open + 1, text.size() - open - 2), ',')) {
                call.arguments.Add(ParseArgument(argument));
            }
            text = text.substr(0, open);
        }
        Handle<Node> node = m_Node;
        if (const size_t dot = text.find('.'); text.starts_with('#') && dot != text.npos) {
            node = m_Names.Resolve(text.substr(1, dot - 1), m_Node, m_Origin.scope);
            text.remove_prefix(dot + 1);
        }
        call.method = text;
        for (; node; node = node->Parent()) {
            for (const Handle<Component>& component : node->GetComponents<Component>()) {
                call.target = component;
                if (TypeInfo::FindMethod(*component, call.method)) return call;
            }
        }
        throw Error(fmt::format("no component here or above describes a method \"{}\"", call.method));
    }

    const NodeNames& m_Names;
    Handle<Node> m_Node;
    std::string_view m_Name;
    std::string_view m_Text;
    const Element::Origin& m_Origin;
    const Element* m_Element = nullptr;
};

// Makes all nodes and components first and sets the fields afterwards, so that a field can name any node.
class Builder {
public:
    void Build(Element& root, const Handle<Node>& node) {
        Fill(root, node);
        for (const auto& field : m_Fields) field.second.Attempt([&] { SetField(*field.first, field.second); });
    }

private:
    void Fill(Element& element, const Handle<Node>& node) {
        if (!Markup::IsNodeTag(element.tag)) ThrowAt(element.origin, "expected a node, not " + element.tag);
        for (const auto rewrite : GetVocabulary().rewriters) rewrite(element);
        const Element::Attribute* name = element.Find("name");
        m_Names.Add(*node, (name ? name->origin : element.origin).scope);

        const std::vector<std::pair<Component*, const Element*>> written = AddComponents(element, node);
        for (const Element::Attribute& attribute : element.attributes) {
            const Source source(m_Names, node, attribute);
            source.Attempt([&] {
                if (!SetOnNode(*node, source)) m_Fields.emplace_back(&OwnerOfField(node, attribute), source);
            });
        }
        for (const auto& [component, fields] : written) {
            for (const auto& attribute : fields->attributes)
                m_Fields.emplace_back(component, Source(m_Names, node, attribute));
            for (const Element& field : fields->children)
                m_Fields.emplace_back(component, Source(m_Names, node, field));
        }

        for (Element& child : element.children) {
            if (!Markup::IsNodeTag(child.tag)) continue;
            const Handle<Node> childNode = Node::Create(child.tag, node);
            childNode->SetLayer(node->Layer());
            Fill(child, childNode);
        }
    }

    // Returns the components that have an element of their own, which may be ones that the tag implies.
    static std::vector<std::pair<Component*, const Element*>> AddComponents(const Element& element,
                                                                            const Handle<Node>& node) {
        // A tag implies a component or two, so a list serves better than a map, which would allocate for each.
        using Implied = std::pair<std::string_view, Component*>;
        const std::vector<std::string>& shorthand = GetVocabulary().shorthands.at(element.tag);
        std::vector<Implied> implied;
        implied.reserve(shorthand.size());
        for (const std::string& type : shorthand) {
            Component& component = Add(node, type, element.origin);
            const auto same = std::ranges::find(implied, std::string_view(type), &Implied::first);
            if (same == implied.end()) {
                implied.emplace_back(type, &component);
            } else {
                same->second = &component;
            }
        }
        std::vector<std::pair<Component*, const Element*>> written;
        for (const Element& child : element.children) {
            if (Markup::IsNodeTag(child.tag)) continue;
            const auto existing = std::ranges::find(implied, std::string_view(child.tag), &Implied::first);
            if (existing != implied.end()) {
                written.emplace_back(existing->second, &child);
                implied.erase(existing);
            } else {
                written.emplace_back(&Add(node, child.tag, child.origin), &child);
            }
        }
        return written;
    }

    static Component& Add(const Handle<Node>& node, const std::string& name, const Element::Origin& origin) {
        const TypeInfo* type = TypeInfo::Find(name);
        if (!type || !type->factory) ThrowAt(origin, "unknown component " + name);
        return node->AddComponent(type->factory);
    }

    static Component& OwnerOfField(const Handle<Node>& node, const Element::Attribute& attribute) {
        const auto components = node->GetComponents<Component>();
        for (auto component = components.rbegin(); component != components.rend(); ++component) {
            if (TypeInfo::FindField(**component, attribute.name)) return **component;
        }
        const auto implied = GetVocabulary().componentOfAttribute.find(attribute.name);
        if (implied == GetVocabulary().componentOfAttribute.end())
            throw Error("no component of this node has such a field");
        return Add(node, implied->second, attribute.origin);
    }

    template <class V>
    static V Read(const Source& source) {
        V value{};
        FieldCodec<V>::Read(value, source);
        return value;
    }

    static bool SetOnNode(Node& node, const Source& source) {
        const std::string_view name = source.Name();
        if (name == "name") {
            node.SetName(Read<std::string>(source));
        } else if (name == "tag") {
            node.SetTag(Read<std::string>(source));
        } else if (name == "layer") {
            if (Layers::NameToLayer(source.Text()) < 0) source.Refuse("the name of a layer");
            node.SetLayer(Layers::NameToLayer(source.Text()));
        } else if (name == "active") {
            node.SetActive(source.ToBool());
        } else if (name == "position") {
            node.SetLocalPosition(Read<Vector3>(source));
        } else if (name == "rotation") {
            node.SetLocalRotation(Read<Quaternion>(source));
        } else if (name == "scale") {
            node.SetLocalScale(Read<Vector3>(source));
        } else {
            return false;
        }
        return true;
    }

    static void SetField(Component& component, const Source& source) {
        if (source.Name() == "enabled") return component.SetEnabled(source.ToBool());
        const auto field = TypeInfo::FindField(component, source.Name());
        if (!field) throw Error(TypeName(typeid(component)) + " describes no such field");
        field.member->Read(field.object, source);
    }

    NodeNames m_Names;
    std::vector<std::pair<Component*, Source>> m_Fields;
};

}  // namespace

Markup::Shorthand::Shorthand(const char* tag, std::vector<std::string> components) {
    GetVocabulary().shorthands[tag] = std::move(components);
}

Markup::NodeAttributes::NodeAttributes(const char* component, std::vector<std::string> attributes) {
    for (std::string& attribute : attributes) GetVocabulary().componentOfAttribute[std::move(attribute)] = component;
}

Markup::Rewriter::Rewriter(void (*rewrite)(Element&)) {
    GetVocabulary().rewriters.push_back(rewrite);
}

bool Markup::IsNodeTag(const std::string& tag) {
    return GetVocabulary().shorthands.contains(tag);
}

Handle<Node> Markup::Build(Element element, const std::string& defaultName) {
    const Handle<Node> root = Scenes::CreateDormant(defaultName);
    try {
        Builder().Build(element, root);
    } catch (...) {
        root->DestroyImmediate();
        throw;
    }
    return root;
}

}  // namespace Platform
