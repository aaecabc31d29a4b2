// Pictures in memory, and the textures that the graphics device draws from. Neither needs a device to exist.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {

// Eight bits a channel; the colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    bool operator==(const Pixel&) const = default;
};

// Rows run from the top down.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // Reads a PNG, JPEG or SVG file's bytes. A `longestSide` above 0 sets the size at which an SVG is drawn.
    static std::optional<Bitmap> Decode(std::string_view bytes, int longestSide = 0);
    // Empty when the colour emoji font is missing or lacks the character.
    static std::optional<Bitmap> FromEmoji(const std::string& emoji);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Half as wide and half as high.
    Bitmap Halved() const;
    // Paints `top` over this picture with its top left corner at (x, y). What sticks out is cut off.
    void Paste(const Bitmap& top, int x, int y);
    std::string EncodePng() const;
    bool SavePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

struct DeviceTexture;

class Texture {
public:
    enum class Usage {
        Picture,  // drawn at any size
        Plain,    // drawn at any size from its own pixels alone, with no smaller copies made
        Atlas,    // drawn near its own size and written to piece by piece
        Tile,     // repeats
    };

    explicit Texture(Bitmap bitmap, Usage usage = Usage::Picture);
    // A transparent atlas.
    Texture(int width, int height);

    // Null when the bytes are not a picture.
    static Ref<Texture> Decode(std::string_view bytes, Usage usage = Usage::Picture);

    int Width() const { return m_Bitmap.width; }
    int Height() const { return m_Bitmap.height; }
    Usage GetUsage() const { return m_Usage; }
    const Bitmap& Pixels() const { return m_Bitmap; }

    // Copies `piece` in with its top left corner at (x, y); only the changed rows travel to the device.
    void Write(int x, int y, const Bitmap& piece);

private:
    friend struct DeviceTexture;

    Bitmap m_Bitmap;
    Usage m_Usage;
    int m_FirstChangedRow = 0;
    int m_EndChangedRow = 0;
    std::shared_ptr<DeviceTexture> m_OnDevice;
};

}  // namespace Platform
