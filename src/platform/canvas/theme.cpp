/*
 * Reads the theme once, on first use, and looks up its colours, looks and text styles by name.
 * Looks and styles are filled by passing each XML attribute to their Set, which in turn asks the
 * theme for colours. The palette is a table of its own that needs neither of them, so this order
 * of loading cannot loop. An unknown name or attribute throws, except in FindColor, which returns
 * nothing.
 */
#include "platform/canvas/theme.h"

#include <charconv>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/assets/resources.h"
#include "platform/canvas/attribute_values.h"

namespace Platform {
namespace {

constexpr const char* kThemeFile = "styles/theme.xml";

// The transparent comparison lets a string_view be looked up without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

pugi::xml_node ThemeElement() {
    // Nodes are mere handles into the document, so it has to outlive them.
    static const pugi::xml_document document = [] {
        pugi::xml_document loaded;
        // A missing file is read as empty text, which has no root element and so fails like a
        // malformed one.
        const auto result = loaded.load_string(Resources::Read(kThemeFile).value_or("").c_str());
        if (!result) throw std::runtime_error(fmt::format("{}: {}", kThemeFile, result.description()));
        return loaded;
    }();
    return document.child("theme");
}

const ByName<Color>& Palette() {
    static const ByName<Color> palette = [] {
        ByName<Color> colors;
        for (const pugi::xml_node color : ThemeElement().children("color")) {
            // Values are parsed directly, not through FindColor, which would need the palette
            // while it is being built. One that cannot be parsed throws.
            colors[color.attribute("name").value()] = Color::Parse(color.attribute("value").value()).value();
        }
        return colors;
    }();
    return palette;
}

template <class T>
ByName<T> ReadAll(const char* element) {
    ByName<T> all;
    for (const pugi::xml_node entry : ThemeElement().children(element)) {
        // Entries that share a name fill the same value, so a later one overrides just the
        // attributes it has.
        T& value = all[entry.attribute("name").value()];
        for (const pugi::xml_attribute attribute : entry.attributes()) {
            if (std::string_view(attribute.name()) != "name") value.Set(attribute.name(), attribute.value());
        }
    }
    return all;
}

template <class T>
const T& Named(const ByName<T>& all, std::string_view name, std::string_view kind) {
    const auto found = all.find(name);
    if (found == all.end()) throw std::invalid_argument(fmt::format("the theme has no {} \"{}\"", kind, name));
    return found->second;
}

}  // namespace

void Look::Set(std::string_view attribute, std::string_view value) {
    const std::vector<std::string_view> words = Attribute::Words(value);
    if (words.empty()) throw std::invalid_argument(fmt::format("\"{}\" is empty", attribute));
    if (attribute == "fill") {
        // With a single word, front and back are the same, which gives a plain fill; two give a
        // gradient from top to bottom.
        box.top = Theme::GetColor(words.front());
        box.bottom = Theme::GetColor(words.back());
    } else if (attribute == "radius") {
        box.radius = Attribute::Number(value);
    } else if (attribute == "border") {
        box.borderWidth = Attribute::Number(words[0]);
        if (words.size() > 1) box.borderColor = Theme::GetColor(words[1]);
    } else if (attribute == "shadow") {
        shadowSize = Attribute::Number(words[0]);
        if (words.size() > 1) shadowColor = Theme::GetColor(words[1]);
        // The drop may be left out: a size of 8 then gives 4.
        shadowDrop = words.size() > 2 ? Attribute::Number(words[2]) : shadowSize / 2;
    } else {
        throw std::invalid_argument(fmt::format("a look has no \"{}\"", attribute));
    }
}

void TextStyle::Set(std::string_view attribute, std::string_view value) {
    if (attribute == "fontSize") {
        format.size = Attribute::Number(value);
    } else if (attribute == "color") {
        color = Theme::GetColor(value);
    } else if (attribute == "bold") {
        format.bold = Attribute::Flag(value);
    } else if (attribute == "outline") {
        outline = Theme::GetColor(value);
    } else if (attribute == "shadow") {
        shadow = Theme::GetColor(value);
    } else if (attribute == "align") {
        const Vector2 point = Attribute::Compass(value);
        // The compass counts upwards, the layout downwards, so a top right of (1, 1) becomes (1,
        // 0).
        format.align = {point.x, 1 - point.y};
    } else if (attribute == "wrap") {
        format.wrap = Attribute::Flag(value);
    } else if (attribute == "shrink") {
        // Turning it on restores the default scale; at 1 the least size equals the full size, so
        // Fit never shrinks.
        format.leastScale = Attribute::Flag(value) ? TextFormat().leastScale : 1;
    } else {
        throw std::invalid_argument(fmt::format("a text style has no \"{}\"", attribute));
    }
}

std::optional<Color> Theme::FindColor(std::string_view text) {
    const size_t slash = text.find('/');
    const std::string_view name = text.substr(0, slash);
    const auto named = Palette().find(name);
    // The palette goes first, so a name in it wins over a notation that Color::Parse would
    // understand.
    std::optional<Color> color = named != Palette().end() ? named->second : Color::Parse(name);
    if (!color || slash == text.npos) return color;

    int percent = 0;
    if (std::from_chars(text.data() + slash + 1, text.data() + text.size(), percent).ec != std::errc()) return {};
    // The percentage scales the alpha the colour already has: 50 on a colour of alpha 0.8 gives
    // 0.4.
    color->a *= static_cast<float>(percent) / 100;
    return color;
}

Color Theme::GetColor(std::string_view text) {
    const std::optional<Color> color = FindColor(text);
    if (!color) throw std::invalid_argument(fmt::format("the theme has no colour \"{}\"", text));
    return *color;
}

const Look& Theme::GetLook(std::string_view name) {
    // The table is built on the first call and then kept, so references to its entries can be
    // held.
    static const ByName<Look> looks = ReadAll<Look>("look");
    return Named(looks, name, "look");
}

const TextStyle& Theme::GetTextStyle(std::string_view name) {
    static const ByName<TextStyle> styles = ReadAll<TextStyle>("style");
    return Named(styles, name, "text style");
}

}  // namespace Platform
