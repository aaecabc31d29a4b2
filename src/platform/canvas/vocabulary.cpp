// The elements and attributes that windows are written in, which docs/windows.md describes, and the canvases' place in
// the drawn frame.
#include <algorithm>

#include "platform/assets/markup.h"
#include "platform/canvas/canvas_view.h"
#include "platform/canvas/immediate_gui.h"
#include "platform/canvas/theme.h"
#include "platform/scene/field_codec.h"

namespace Platform {
namespace {

const Markup::Shorthand kElements[] = {
    {"canvas", {"RectTransform", "Canvas"}},
    {"box", {"RectTransform"}},
    {"space", {"RectTransform"}},
    {"row", {"RectTransform", "RowLayout"}},
    {"column", {"RectTransform", "ColumnLayout"}},
    {"grid", {"RectTransform", "GridLayout"}},
    {"text", {"RectTransform", "Text"}},
    {"image", {"RectTransform", "Image"}},
    {"button", {"RectTransform", "Button"}},
    {"toggle", {"RectTransform", "Toggle"}},
    {"slider", {"RectTransform", "Slider"}},
    {"input", {"RectTransform", "InputField"}},
    {"scroll", {"RectTransform", "ScrollView"}},
    {"list", {"RectTransform", "RecycledList"}},
};

const Markup::NodeAttributes kAttributes[] = {
    {"RectTransform",
     {"size", "width", "height", "minWidth", "minHeight", "maxWidth", "maxHeight", "flex", "self", "anchor", "pivot",
      "margin", "padding", "pos", "clip", "blocks"}},
    {"Image", {"look", "fill", "radius", "border", "shadow"}},
    {"CanvasGroup", {"alpha"}},
};

void ApplyDefaults(Element& element) {
    const auto byDefault = [&](const char* name, const char* value) {
        if (!element.Find(name)) element.attributes.insert(element.attributes.begin(), {name, value, element.origin});
    };
    if (element.tag == "space" || element.tag == "scroll" || element.tag == "list") byDefault("size", "fill");
    if (element.tag == "input") byDefault("look", "field");
    if (element.tag == "input") byDefault("padding", "24 16");

    // What is general comes first, so that the other attributes change it wherever they are written. Most elements
    // are written so already, and sorting them would cost a buffer each.
    const auto isGeneral = [](const Element::Attribute& attribute) {
        return attribute.name == "look" || attribute.name == "style" || attribute.name == "size";
    };
    if (!std::ranges::is_partitioned(element.attributes, isGeneral)) {
        std::ranges::stable_partition(element.attributes, isGeneral);
    }
}

const Markup::Rewriter kDefaults(ApplyDefaults);

[[maybe_unused]] const bool kIsConnected = [] {
    FieldSource::SetColorNames(Theme::FindColor);
    SetOverlayPainter([](DrawList& list) {
        CanvasView().Paint(list);
        PaintImmediateGui(list);
    });
    return true;
}();

}  // namespace
}  // namespace Platform
