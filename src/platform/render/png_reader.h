// Reads the PNGs that the content network serves straight into a picture's memory: a kept banner is decoded in the
// frame whose window shows it, and the general decoder would build it in a surface of its own first, clear it, copy it
// over and sum the inflated rows a second time.
#pragma once

#include <optional>
#include <string_view>

#include "platform/render/texture.h"

namespace Platform {

// Empty when the bytes are not a PNG of eight-bit RGBA rows, each unfiltered and without interlacing, as the packer
// writes them, or when they are damaged; the general decoder reads every other PNG.
std::optional<Bitmap> ReadServedPng(std::string_view bytes);

}  // namespace Platform
