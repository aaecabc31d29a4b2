// The content network's pictures. A phone decodes a kept picture in the frame whose window shows it, and drawing a
// large SVG takes several frames, so the pack serves each SVG as a PNG of the same pixels.
#pragma once

#include <string>
#include <string_view>

namespace Packer {

// True for an SVG below cdn/, which is served as a PNG of the same name.
bool IsServedAsPng(std::string_view path);

// The path with ".png" in place of ".svg".
std::string PngPath(std::string_view svgPath);

// The SVG drawn at its own size, as the game draws it, as a PNG; empty when the bytes are no picture.
std::string DrawAsPng(std::string_view svg);

}  // namespace Packer
