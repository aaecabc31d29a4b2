/*
 * Turns the text of attributes into the fields of a Placement and keeps its sizing and anchors in
 * step. Placement::Set is the way in for text and passes lengths and anchors to the helpers above
 * it. Changes of sizing go through SetSizing, which writes mode, size and both anchors together.
 * FlexAlong and Limit only read the result, for the layouts that share out room.
 */
#include "platform/canvas/placement.h"

#include <stdexcept>
#include <string>

namespace Platform {
namespace {

void SetLength(Placement& placement, int axis, std::string_view value) {
    if (value == "hug") {
        placement.SetSizing(axis, Sizing::Hug);
    } else if (value == "fill") {
        placement.SetSizing(axis, Sizing::Fill);
    } else if (value == "auto") {
        // A floating element hugs its content instead. Anchor makes the same change, so `width`
        // and a compass anchor may come in either order.
        placement.SetSizing(axis, placement.floats ? Sizing::Hug : Sizing::Auto);
    } else {
        placement.SetSizing(axis, Sizing::Fixed, Attribute::Number(value));
    }
}

void SetLengths(Placement& placement, std::string_view value) {
    const std::vector<std::string_view> words = Attribute::Words(value);
    if (words.empty() || words.size() > 2) throw std::invalid_argument("a size is one length or two");
    SetLength(placement, kX, words.front());
    // A single word is both front and back, so "40" means 40 by 40, while "fill 40" fills the
    // width and fixes the height.
    SetLength(placement, kY, words.back());
}

void SetAnchor(Placement& placement, std::string_view value) {
    if (value != "fill") return placement.Anchor(Attribute::Compass(value));
    placement.floats = true;
    for (const int axis : {kX, kY}) {
        // Only automatic axes are filled; a length set earlier stays.
        if (placement.sizing[axis] == Sizing::Auto) placement.SetSizing(axis, Sizing::Fill);
    }
}

}  // namespace

Alignment ParseAlignment(std::string_view name) {
    if (name == "stretch") return Alignment::Stretch;
    // The names are not tied to an axis: "left" and "top" mean the same.
    if (name == "start" || name == "left" || name == "top") return Alignment::Start;
    if (name == "center") return Alignment::Center;
    if (name == "end" || name == "right" || name == "bottom") return Alignment::End;
    if (name == "between") return Alignment::Between;
    throw std::invalid_argument("\"" + std::string(name) + "\" is not start, center, end, stretch or between");
}

// Compares the name with each attribute in turn; one that matches none changes nothing.
void Placement::Set(std::string_view attribute, std::string_view value) {
    if (attribute == "size") SetLengths(*this, value);
    if (attribute == "width") SetLength(*this, kX, value);
    if (attribute == "height") SetLength(*this, kY, value);
    if (attribute == "minWidth") minSize.x = Attribute::Number(value);
    if (attribute == "minHeight") minSize.y = Attribute::Number(value);
    if (attribute == "maxWidth") maxSize.x = Attribute::Number(value);
    if (attribute == "maxHeight") maxSize.y = Attribute::Number(value);
    if (attribute == "flex") flex = Attribute::Number(value);
    if (attribute == "self") self = ParseAlignment(value);
    if (attribute == "anchor") SetAnchor(*this, value);
    if (attribute == "pivot") pivot = Attribute::Pair(value);
    if (attribute == "margin") margin = Attribute::Sides(value);
    if (attribute == "padding") padding = Attribute::Sides(value);
}

void Placement::SetSizing(int axis, Sizing mode, float size) {
    sizing[axis] = mode;
    sizeDelta[axis] = size;
    // A stretched axis spans its parent from 0 to 1; otherwise both anchors meet at `home`. The
    // mode is written before this, so that Stretches answers for the new one.
    anchorMin[axis] = Stretches(axis) ? 0 : home[axis];
    anchorMax[axis] = Stretches(axis) ? 1 : home[axis];
}

void Placement::Anchor(Vector2 point) {
    floats = true;
    home = point;
    for (const int axis : {kX, kY}) {
        // Runs even when the mode stays the same, because SetSizing is what moves the anchors to
        // the new `home`.
        SetSizing(axis, sizing[axis] == Sizing::Auto ? Sizing::Hug : sizing[axis], sizeDelta[axis]);
    }
}

float Placement::FlexAlong(int axis) const {
    // Filling without a flex counts as one share, so two such children divide the room evenly. A
    // flex that is set holds for both axes.
    return flex == 0 && sizing[axis] == Sizing::Fill ? 1 : flex;
}

float Placement::Limit(int axis, float size) const {
    // The minimum is applied last and wins a conflict: with a minimum of 100 and a maximum of 80
    // the result is 100.
    return std::max(minSize[axis], std::min(size, maxSize[axis]));
}

}  // namespace Platform
