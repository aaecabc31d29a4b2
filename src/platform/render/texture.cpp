#include "platform/render/texture.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/render/png_reader.h"

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Bitmap> TakeSurface(SDL_Surface* loaded) {
    Surface surface(loaded, SDL_FreeSurface);
    if (!surface) return std::nullopt;
    // The SVG decoder already gives these bytes, and a converted copy of a large picture costs a frame. A colour key
    // would become transparency in the conversion, so such a picture is converted in any case.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(loaded)) {
        surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;
    // Row by row onto the end, as filling the picture first would write all of a large banner twice.
    Bitmap bitmap;
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * surface->pitch);
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + bitmap.width);
    }
    return bitmap;
}

TTF_Font* EmojiFont() {
    constexpr const char* kFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    constexpr int kOnlySize = 0;  // a font of bitmaps takes the index of a size
    static TTF_Font* const font = TTF_Init() == 0 ? TTF_OpenFont(kFile, kOnlySize) : nullptr;
    return font;
}

std::uint8_t ToByte(float channel) {
    // Never negative, so adding a half rounds to the nearest.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::uint8_t>((channel > 0 ? std::min(channel, 1.0f) : 0) * 255 + 0.5f);
}

// Averages colours by their weight, so that transparent pixels do not darken an edge.
struct Blend {
    void Add(Pixel pixel, float share) {
        const float cover = pixel.a * share / 255;
        red += pixel.r * cover;
        green += pixel.g * cover;
        blue += pixel.b * cover;
        alpha += cover;
    }

    Pixel Result() const {
        const float scale = alpha > 0 ? 1 / (alpha * 255) : 0;
        return Pixel::From({red * scale, green * scale, blue * scale, alpha});
    }

    float red = 0, green = 0, blue = 0, alpha = 0;
};

}  // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int longestSide) {
    // Each decoder starts itself when it is first used, which two threads must not do at once, and web workers decode
    // too.
    [[maybe_unused]] static const int kStarted = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) return std::nullopt;
    if (IMG_isSVG(stream.get())) return TakeSurface(IMG_LoadSizedSVG_RW(stream.get(), longestSide, longestSide));
    if (std::optional<Bitmap> served = ReadServedPng(bytes)) return served;
    return TakeSurface(IMG_Load_RW(stream.get(), 0));
}

std::optional<Bitmap> Bitmap::FromEmoji(const std::string& emoji) {
    if (!EmojiFont()) return std::nullopt;
    auto picture = TakeSurface(TTF_RenderUTF8_Blended(EmojiFont(), emoji.c_str(), {255, 255, 255, 255}));
    // The font draws a blank for a character that it lacks.
    if (picture && std::ranges::all_of(picture->pixels, [](const Pixel& pixel) { return pixel.a == 0; })) return {};
    return picture;
}

Bitmap Bitmap::Halved() const {
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            Blend blend;
            for (int i = 0; i < 4; ++i) blend.Add(At(x * 2 + i % 2, y * 2 + i / 2), 0.25f);
            half.At(x, y) = blend.Result();
        }
    }
    return half;
}

void Bitmap::Paste(const Bitmap& top, int x, int y) {
    for (int row = std::max(y, 0); row < std::min(y + top.height, height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + top.width, width); ++column) {
            const Pixel over = top.At(column - x, row - y);
            Blend blend;
            blend.Add(over, 1);
            blend.Add(At(column, row), 1 - over.a / 255.0f);
            At(column, row) = blend.Result();
        }
    }
}

std::string Bitmap::EncodePng() const {
    constexpr std::size_t kRoomForHeaders = 4096;
    constexpr int kBitsPerPixel = 32;
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, kBitsPerPixel,
                                           width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string png(pixels.size() * sizeof(Pixel) * 2 + kRoomForHeaders, '\0');
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool isWritten = surface && !pixels.empty() && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    png.resize(isWritten ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return png;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::string png = EncodePng();
    return !png.empty() && (std::ofstream(file, std::ios::binary) << png << std::flush).good();
}

Texture::Texture(Bitmap bitmap, Usage usage)
    : m_Bitmap(std::move(bitmap)), m_Usage(usage), m_FirstChangedRow(m_Bitmap.height) {}

Texture::Texture(int width, int height) : Texture(Bitmap(width, height), Usage::Atlas) {}

Ref<Texture> Texture::Decode(std::string_view bytes, Usage usage) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    if (!bitmap) return nullptr;
    return MakeRef<Texture>(std::move(*bitmap), usage);
}

void Texture::Write(int x, int y, const Bitmap& piece) {
    if (x < 0 || y < 0 || x + piece.width > Width() || y + piece.height > Height()) {
        throw std::out_of_range("the piece does not fit into the texture");
    }
    if (piece.pixels.empty()) return;
    for (int row = 0; row < piece.height; ++row) std::copy_n(&piece.At(0, row), piece.width, &m_Bitmap.At(x, y + row));
    m_FirstChangedRow = std::min(m_FirstChangedRow, y);
    m_EndChangedRow = std::max(m_EndChangedRow, y + piece.height);
}

}  // namespace Platform
