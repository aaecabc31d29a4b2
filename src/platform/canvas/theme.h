// The named colours, text styles and panel looks of content/styles/theme.xml.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas/text/text_layout.h"
#include "platform/render/draw_list.h"

namespace Platform {

// A rounded panel.
struct Look {
    // Takes `fill`, `radius`, `border` or `shadow` as written in a template. Throws at anything else.
    void Set(std::string_view attribute, std::string_view value);

    BoxStyle box{.top = {0, 0, 0, 0}, .bottom = {0, 0, 0, 0}};
    float shadowSize = 0;
    float shadowDrop = 0;
    Color shadowColor{0, 0, 0, 0.4f};
};

struct TextStyle {
    // Takes `fontSize`, `color`, `bold`, `outline`, `shadow`, `align`, `wrap` or `shrink` as written in a template.
    // Throws at anything else.
    void Set(std::string_view attribute, std::string_view value);

    TextFormat format;
    Color color{1, 1, 1, 1};
    Color outline{0, 0, 0, 0};
    Color shadow{0, 0, 0, 0};
};

class Theme {
public:
    // A name of the palette, "#rgb", "#rrggbb" or "#rrggbbaa", optionally followed by "/" and a percentage of opacity.
    static std::optional<Color> FindColor(std::string_view text);

    // These throw at an unknown name.
    static Color GetColor(std::string_view text);
    static const Look& GetLook(std::string_view name);
    static const TextStyle& GetTextStyle(std::string_view name);
};

}  // namespace Platform
