// How the screen driver finds nodes, and tells whether a person could see or tap them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/canvas_view.h"

namespace Testing {

// Active nodes come first, and otherwise the order is that of the trees.
std::vector<Platform::Handle<Platform::Node>> FindNodes(const std::string& path);
std::string NameWithoutClone(const Platform::Node& node);

bool IsVisible(const Platform::CanvasView::Item& item);

struct TapSpot {
    std::optional<Platform::Vector2> point;
    std::string obstacle;  // why there is no point
};
TapSpot FindTapSpot(const Platform::Handle<Platform::Node>& node);

}  // namespace Testing
