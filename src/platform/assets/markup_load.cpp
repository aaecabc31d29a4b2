// Reading XML into elements, and replacing each <use> by its template.
#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "platform/assets/markup.h"
#include "platform/assets/resources.h"
#include "platform/core/per_run.h"

namespace Platform {
namespace {

using Elements = std::vector<Element>;

constexpr int kDeepestUse = 32;
// Every level takes the stack of each step that walks the tree, and a downloaded file may nest without end.
constexpr int kDeepestNesting = 64;

// The names of the files that have been read, for the origins that point at them.
std::string_view KeptName(const std::string& file) {
    // The set lives as long as the process and never erases, and its nodes don't move, so a view
    // of a name stays valid in origins that outlast the parser or the cache. A name that is
    // already there is found again, not added twice.
    static std::set<std::string, std::less<>> names;
    return *names.insert(file).first;
}

// One parser reads one text once, because the position and line that it counts only move forward.
class Parser {
public:
    Parser(const std::string& file, std::string text) : m_File(KeptName(file)), m_Text(std::move(text)) {}

    // Parsing fails on a text without any element, so Convert always gets a real root, which
    // counts as depth 1.
    Element Parse() {
        pugi::xml_document document;
        const auto result =
            document.load_buffer(m_Text.data(), m_Text.size(), pugi::parse_default | pugi::parse_trim_pcdata);
        // The error offset is turned into a line before Convert has moved the counter, so the
        // count still starts from the top of the text.
        if (!result) ThrowAt(OriginAt(result.offset), result.description());
        return Convert(document.document_element(), 1);
    }

private:
    Element Convert(const pugi::xml_node& xml, int depth) {
        // The text is the first run of text directly inside the element, trimmed. The origin is
        // taken here, before the children are visited, which keeps the offsets rising.
        Element element{.tag = xml.name(), .text = xml.child_value(), .origin = OriginAt(xml.offset_debug())};
        // Checked before going down: 64 levels pass, and an element on level 65 throws.
        if (depth > kDeepestNesting)
            ThrowAt(element.origin, fmt::format("elements nest more than {} deep", kDeepestNesting));
        for (const pugi::xml_attribute& attribute : xml.attributes()) {
            // The XML parser itself accepts a repeated attribute. Refusing it here keeps names
            // unique, which Find, Set and Take count on, as they stop at the first match.
            if (element.Find(attribute.name()))
                ThrowAt(element.origin, fmt::format("{} is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value(), element.origin});
        }
        for (const pugi::xml_node& child : xml.children()) {
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
        }
        return element;
    }

    // Offsets are asked for in rising order.
    Element::Origin OriginAt(size_t offset) {
        for (; m_Offset < std::min(offset, m_Text.size()); ++m_Offset) m_Line += m_Text[m_Offset] == '\n';
        return {m_File, m_Line};
    }

    std::string_view m_File;
    std::string m_Text;
    size_t m_Offset = 0;
    int m_Line = 1;
};

// The kit is used by every window, so parsed files are kept.
const Element* Parsed(const std::string& file) {
    struct Cache {
        // Versions count up from 0, so -1 matches none of them and the first call takes over the
        // current one.
        int version = -1;
        std::map<std::string, Element> files;
    };
    static PerRun<Cache> cache;
    // Any change of version drops every parsed file, and with them the pointers handed out
    // earlier. While the version stands still, adding files leaves those pointers valid, which
    // nested uses need.
    if (std::exchange(cache->version, Resources::Version()) != Resources::Version()) cache->files.clear();
    if (const auto found = cache->files.find(file); found != cache->files.end()) return &found->second;
    auto text = Resources::Read(file);
    // A missing file gives null and is not remembered. A mistake in the file throws before
    // anything is stored, so the next call parses it again.
    return text ? &cache->files.emplace(file, Parser(file, *std::move(text)).Parse()).first->second : nullptr;
}

// Removes what it returns, so that the attributes left over afterwards are those that no one has
// asked for. Repeat reports such leftovers, and Use hands them to the root.
std::optional<std::string> Take(Element& element, std::string_view name) {
    const auto found = std::ranges::find(element.attributes, name, &Element::Attribute::name);
    if (found == element.attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    element.attributes.erase(found);
    return value;
}

// Searches depth first, a child before its own descendants, and returns the first match. The
// element passed in is not a candidate itself, and nothing below a child that isn't a node is
// searched. The pointer lasts until the list that holds the node changes.
Element* FindNode(Element& element, const std::string& name) {
    for (Element& child : element.children) {
        if (!Markup::IsNodeTag(child.tag)) continue;
        if (const auto* own = child.Find("name"); own && own->value == name) return &child;
        if (Element* found = FindNode(child, name)) return found;
    }
    return nullptr;
}

// A node is appended. A component that the target already has is amended, and so is a field of that component.
void Amend(Element& target, Element addition) {
    const auto same = std::ranges::find(target.children, addition.tag, &Element::tag);
    // Nodes may share a tag, so a matching tag doesn't make two of them the same thing.
    if (Markup::IsNodeTag(addition.tag) || same == target.children.end()) {
        target.children.push_back(std::move(addition));
        return;
    }
    // A value replaces the one with the same name, and a new name is added.
    for (Element::Attribute& attribute : addition.attributes) same->Set(std::move(attribute));
    std::ranges::move(addition.children, std::back_inserter(same->children));
}

// One use of one file, with the arguments and slot contents that it was given.
class Expansion {
public:
    // The counter is shared by all expansions of one load, so each use gets its own scope number,
    // even when the same file is used twice.
    Expansion(const Element& file, int& scopes, int depth)
        : m_File(file), m_Scopes(scopes), m_Scope(++scopes), m_Depth(depth) {
        // Only the attributes of a template element declare parameters, with their values as
        // defaults. On any other root they are ordinary attributes, which Expand copies.
        if (file.tag != "template") return;
        for (const Element::Attribute& parameter : file.attributes) m_Parameters[parameter.name] = InScope(parameter);
    }

    Element Root() {
        Elements roots;
        if (m_File.tag == "template") {
            for (const Element& child : m_File.children) Expand(child, roots);
        } else {
            Expand(m_File, roots);
        }
        // Counted after expansion, so a template may hold two candidates, one with if and one with
        // unless, as long as one remains.
        if (roots.size() != 1) ThrowAt(m_File.origin, "a template has exactly one root");
        return std::move(roots.front());
    }

private:
    Element::Attribute InScope(Element::Attribute attribute) const {
        attribute.origin.scope = m_Scope;
        return attribute;
    }

    Element::Attribute Substitute(const Element::Attribute& written) const {
        // Starts in the scope of this use. Only an argument passed on whole swaps that for its own
        // origin.
        Element::Attribute attribute = InScope(written);
        std::string& value = attribute.value;
        for (size_t start = value.find("${"); start != value.npos; start = value.find("${", start)) {
            const size_t end = value.find('}', start);
            const auto parameter = m_Parameters.find(value.substr(start + 2, end - start - 2));
            // Without a closing brace the name above is merely the rest of the text, so both cases
            // end here, before anything is replaced.
            if (end == value.npos || parameter == m_Parameters.end()) {
                ThrowAt(written.origin, "unknown parameter in " + written.value);
            }
            // An argument that is passed on whole keeps the place where it was written.
            if (start == 0 && end == value.size() - 1) attribute.origin = parameter->second.origin;
            // With name set to "gear", "icons/${name}.png" becomes "icons/gear.png".
            value.replace(start, end - start + 1, parameter->second.value);
            // Goes on behind the inserted value, so a "${" inside an argument is left as it is and
            // can't make the loop run forever.
            start += parameter->second.value.size();
        }
        return attribute;
    }

    // Appends what one written element turns into, which may be nothing, one element or several.
    // The parsed file is shared by all its uses, so the work is done on a copy.
    void Expand(const Element& written, Elements& result) {
        Element element{.tag = written.tag, .origin = written.origin};
        element.origin.scope = m_Scope;
        element.text = Substitute({"", written.text, written.origin}).value;
        for (const Element::Attribute& raw : written.attributes) {
            Element::Attribute attribute = Substitute(raw);
            if (raw.name == "if" || raw.name == "unless") {
                // Only an empty value and "false" count as false, so "0" is true.
                const bool isTrue = !attribute.value.empty() && attribute.value != "false";
                // Drops the element with everything below it. Its children are never expanded, so
                // a use in there is not even loaded.
                if (isTrue != (raw.name == "if")) return;
            } else if (!attribute.value.empty() || raw.value.empty()) {
                // An attribute that only became empty through its parameters is left out, as if it
                // had not been written. One that is written empty, such as text="", is kept.
                element.attributes.push_back(std::move(attribute));
            }
        }

        // Slots and repeats get the written element too, because they decide themselves whether
        // and how often its children are expanded.
        if (element.tag == "slot") return FillSlot(element, written, result);
        if (element.tag == "repeat") return Repeat(element, written, result);
        // The children of a use are expanded here, in the scope of the user, so they see the
        // parameters of the file they are written in and not those of the template they go into.
        for (const Element& child : written.children) Expand(child, element.children);
        result.push_back(element.tag == "use" ? Use(std::move(element)) : std::move(element));
    }

    void FillSlot(Element& slot, const Element& written, Elements& result) {
        // A slot may itself carry a slot attribute. Its contents are then marked with that name,
        // so that the use around it passes them on to the inner template's slot.
        const std::optional<std::string> forward = Take(slot, "slot");
        const size_t first = result.size();
        // Taking the contents out means that a second slot of the same name shows its own children
        // instead. It also leaves in m_Slots just what found no place, which Use looks at
        // afterwards.
        if (auto given = m_Slots.extract(Take(slot, "name").value_or(""))) {
            std::ranges::move(given.mapped(), std::back_inserter(result));
        } else {
            for (const Element& child : written.children) Expand(child, result);
        }
        // Starts at the first element added here, so siblings that were already in the result are
        // not marked.
        for (size_t i = first; forward && i < result.size(); ++i) result[i].Set({"slot", *forward, slot.origin});
    }

    // <repeat count="3" from="1" as="index">: the children once for each number, with ${index} standing for it.
    void Repeat(Element& repeat, const Element& written, Elements& result) {
        const auto number = [&](std::string_view name, int otherwise) {
            const std::optional<std::string> text = Take(repeat, name);
            if (!text) return otherwise;
            int value = 0;
            const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
            // The whole text has to be digits: "3x" stops early, an empty text has no number, and
            // "-1" is negative.
            if (error != std::errc() || end != text->data() + text->size() || value < 0) {
                ThrowAt(repeat.origin, fmt::format("{} is a whole number, not \"{}\"", name, *text));
            }
            return value;
        };
        // A written count can't be negative, so -1 stands for a missing one. A count of 0 is valid
        // and gives nothing.
        const int count = number("count", -1);
        if (count < 0) ThrowAt(repeat.origin, "a repeat says how often, with count");
        const int from = number("from", 0);
        const std::string name = Take(repeat, "as").value_or("index");
        // Every known attribute has been taken by now, so whatever is left is a mistake.
        if (!repeat.attributes.empty()) ThrowAt(repeat.origin, "a repeat has no " + repeat.attributes.front().name);

        // The number hides a parameter of the same name while the repeat runs, and the parameter
        // returns afterwards. Nested repeats can therefore both use "index".
        auto outer = m_Parameters.extract(name);
        // A count of 3 from 1 gives 1, 2 and 3.
        for (int index = from; index < from + count; ++index) {
            m_Parameters.insert_or_assign(name, InScope({name, std::to_string(index), repeat.origin}));
            for (const Element& child : written.children) Expand(child, result);
        }
        // The number has to go first, since inserting a node doesn't replace an entry that has the
        // same key.
        m_Parameters.erase(name);
        if (outer) m_Parameters.insert(std::move(outer));
    }

    // Expands another file in place of this element. Arguments and slot contents must be in the
    // inner expansion before its Root runs, and everything that alters the result comes after.
    Element Use(Element use) {
        const std::string path = Take(use, "template").value_or("");
        const Element* file = Parsed("templates/" + path + ".xml");
        if (!file) ThrowAt(use.origin, fmt::format("unknown template \"{}\"", path));
        // The depth is what stops a template that uses itself, directly or through others. Load
        // starts at 0, so 32 uses may lie inside one another.
        if (m_Depth == kDeepestUse) ThrowAt(use.origin, path + " uses itself");

        Expansion inner(*file, m_Scopes, m_Depth + 1);
        // An attribute that names a parameter replaces its default and leaves the use. The others
        // stay and are set on the root below.
        std::erase_if(use.attributes, [&](const Element::Attribute& attribute) {
            const auto parameter = inner.m_Parameters.find(attribute.name);
            if (parameter != inner.m_Parameters.end()) parameter->second = attribute;
            return parameter != inner.m_Parameters.end();
        });
        Elements changes;
        for (Element& child : use.children) {
            if (Markup::IsNodeTag(child.tag)) {
                // The slot attribute is taken off, so it doesn't stay on the node. Nodes without
                // one are gathered under the empty name.
                const std::string slot = Take(child, "slot").value_or("");
                inner.m_Slots[slot].push_back(std::move(child));
            } else {
                changes.push_back(std::move(child));
            }
        }

        Element root = inner.Root();
        // A template that stands at the top of a file takes that file's name instead.
        const Element& top = m_File.tag == "template" ? m_File.children.front() : m_File;
        // A use that is itself the top of its file gets no name here.
        const bool isNested = top.tag != "use" || use.origin.line != top.origin.line;
        // "Kit/Dialog" gives the name "Dialog". This comes before the remaining attributes are
        // set, so a name written on the use wins.
        if (!root.Find("name") && isNested) root.Set({"name", std::filesystem::path(path).filename(), use.origin});
        for (Element::Attribute& attribute : use.attributes) root.Set(std::move(attribute));
        for (auto& [slot, children] : inner.m_Slots) {
            // Contents for a named slot that the template lacks are an error, while unnamed ones
            // become children of the root.
            if (!slot.empty()) ThrowAt(use.origin, fmt::format("{} has no slot \"{}\"", path, slot));
            std::ranges::move(children, std::back_inserter(root.children));
        }
        // Changes come last, so that a set can also reach nodes that arrived through a slot.
        for (Element& change : changes) Apply(root, std::move(change));
        return root;
    }

    // A set changes a named node below the root, and anything else amends the root itself.
    static void Apply(Element& root, Element change) {
        if (change.tag != "set") return Amend(root, std::move(change));
        const std::string name = Take(change, "node").value_or("");
        Element* target = FindNode(root, name);
        if (!target) ThrowAt(change.origin, fmt::format("there is no node \"{}\" to set", name));
        for (Element::Attribute& attribute : change.attributes) target->Set(std::move(attribute));
        for (Element& child : change.children) Amend(*target, std::move(child));
    }

    // Refers to the cached file, which must stay in the cache until the expansion is done.
    const Element& m_File;
    int& m_Scopes;
    int m_Scope;
    int m_Depth;
    std::map<std::string, Element::Attribute> m_Parameters;
    // What the use has given, by slot name, until a slot takes it.
    std::map<std::string, Elements> m_Slots;
};

}  // namespace

// The pointer is good only until the attributes change.
const Element::Attribute* Element::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

// The new attribute replaces the old one whole, origin included, but keeps its position in the
// list.
void Element::Set(Attribute attribute) {
    const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
    if (found == attributes.end()) {
        attributes.push_back(std::move(attribute));
    } else {
        *found = std::move(attribute);
    }
}

Element Markup::Load(const std::string& file) {
    const Element* parsed = Parsed(file);
    if (!parsed) throw Error("there is no file " + file);
    // Scope numbers start again for every load, so they tell uses apart only within one result.
    int scopes = 0;
    return Expansion(*parsed, scopes, 0).Root();
}

// A missing file is no fragment, but a file with a mistake throws here as well.
bool Markup::IsFragment(const std::string& file) {
    const Element* parsed = Parsed(file);
    return parsed && parsed->tag == "template";
}

void ThrowAt(const Element::Origin& origin, const std::string& message) {
    throw MarkupError(fmt::format("content/{}:{}: {}", origin.file, origin.line, message));
}

}  // namespace Platform
