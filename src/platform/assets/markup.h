// The XML that scenes and templates are written in; docs/architecture.md describes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace Platform {

// An element after every <use> has been replaced by its template.
struct Element {
    // Where something was written. `scope` tells one use of a template from another. Every element and attribute
    // carries one through each copy, so the file's name is kept once for the whole run and only pointed at.
    struct Origin {
        std::string_view file;
        int line = 0;
        int scope = 0;
    };
    struct Attribute {
        std::string name;
        std::string value;
        Origin origin;
    };

    const Attribute* Find(std::string_view attribute) const;
    // Replaces the attribute of that name, or appends it.
    void Set(Attribute attribute);

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;
    Origin origin;
};

class Markup {
public:
    // Makes <tag> stand for a node with these components. An attribute that is not the node's own sets the field of
    // that name on the last of the node's components that has one.
    struct Shorthand {
        Shorthand(const char* tag, std::vector<std::string> components);
    };
    // Lets any node element take these attributes, by giving the node the component that has such fields.
    struct NodeAttributes {
        NodeAttributes(const char* component, std::vector<std::string> attributes);
    };
    // Lets a module rewrite each node element before it is built, to apply a style for example.
    struct Rewriter {
        explicit Rewriter(void (*rewrite)(Element&));
    };

    // Reads a content file. Mistakes throw, with file and line.
    static Element Load(const std::string& file);
    // Whether the file only makes sense inside a <use>.
    static bool IsFragment(const std::string& file);

    // Builds the element as a dormant node. For a <scene> that node holds the scene's roots.
    static Handle<Node> Build(Element element, const std::string& defaultName);

    static bool IsNodeTag(const std::string& tag);
};

// A mistake in a content file. Its message starts with the file and line.
class MarkupError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

[[noreturn]] void ThrowAt(const Element::Origin& origin, const std::string& message);

}  // namespace Platform
