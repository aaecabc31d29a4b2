#include "platform/render/png_reader.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <limits>

namespace Platform {
namespace {

constexpr std::size_t kSignatureBytes = 8;

struct Source {
    std::string_view bytes;
    std::size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    Source& source = *static_cast<Source*>(png_get_io_ptr(png));
    if (count > source.bytes.size() - source.at) png_error(png, "the picture ends early");
    std::memcpy(out, source.bytes.data() + source.at, count);
    source.at += count;
}

// A damaged picture is no picture, and says nothing on the console.
[[noreturn]] void GiveUp(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// libpng reports a fault by a long jump back into these, so they hold nothing that needs destroying.
bool ReadHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    return true;
}

bool ReadRows(png_structp png, Pixel* pixels, int width, int height) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (int y = 0; y < height; ++y) {
        png_read_row(png, reinterpret_cast<png_bytep>(pixels + static_cast<std::ptrdiff_t>(y) * width), nullptr);
    }
    png_read_end(png, nullptr);
    return true;
}

class Reader {
public:
    Reader()
        : m_Png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, GiveUp, IgnoreWarning)),
          m_Info(m_Png ? png_create_info_struct(m_Png) : nullptr) {}
    ~Reader() { png_destroy_read_struct(&m_Png, &m_Info, nullptr); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    png_structp Png() const { return m_Png; }
    png_infop Info() const { return m_Info; }

private:
    png_structp m_Png;
    png_infop m_Info;
};

}  // namespace

std::optional<Bitmap> ReadRgbaPng(std::string_view bytes) {
    if (bytes.size() < kSignatureBytes ||
        png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, kSignatureBytes)) {
        return std::nullopt;
    }
    const Reader reader;
    if (!reader.Info()) return std::nullopt;
    Source source{bytes};
    png_set_read_fn(reader.Png(), &source, ReadFromMemory);
    // Each chunk's own check already guards the bytes, and summing the inflated rows again costs a tenth of the time.
    png_set_option(reader.Png(), PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    if (!ReadHeader(reader.Png(), reader.Info())) return std::nullopt;
    const png_uint_32 width = png_get_image_width(reader.Png(), reader.Info());
    const png_uint_32 height = png_get_image_height(reader.Png(), reader.Info());
    // The general decoder refuses a picture of more bytes than an int counts, so this reader does too.
    if (static_cast<std::uint64_t>(width) * height * sizeof(Pixel) > std::numeric_limits<int>::max())
        return std::nullopt;
    if (png_get_bit_depth(reader.Png(), reader.Info()) != 8 ||
        png_get_color_type(reader.Png(), reader.Info()) != PNG_COLOR_TYPE_RGBA ||
        png_get_interlace_type(reader.Png(), reader.Info()) != PNG_INTERLACE_NONE) {
        return std::nullopt;
    }
    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    if (!ReadRows(reader.Png(), bitmap.pixels.data(), bitmap.width, bitmap.height)) return std::nullopt;
    return bitmap;
}

}  // namespace Platform
