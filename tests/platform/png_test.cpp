#include <gmock/gmock.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/png_reader.h"
#include "platform/render/texture.h"

namespace Platform {
namespace {

using namespace std::string_literals;

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(value >> shift));
}

void AppendChunk(std::string& png, const std::string& typeAndData) {
    AppendBigEndian(png, static_cast<std::uint32_t>(typeAndData.size() - 4));
    png += typeAndData;
    AppendBigEndian(png, crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size()));
}

// A PNG of one layout, each row led by `filter`; `samples` holds each row's bytes. With `split` its packed rows come in
// two chunks, cut that many bytes in.
std::string Png(int width, int colourType, int bitDepth, const std::vector<std::string>& samples,
                int level = Z_DEFAULT_COMPRESSION, char filter = 0, std::size_t split = 0) {
    std::string header = "IHDR";
    AppendBigEndian(header, width);
    AppendBigEndian(header, static_cast<std::uint32_t>(samples.size()));
    header += {static_cast<char>(bitDepth), static_cast<char>(colourType), 0, 0, 0};
    std::string rows;
    for (const std::string& row : samples) rows += filter + row;
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size(),
              level);
    packed.resize(size);

    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, header);
    if (split > 0) AppendChunk(png, "IDAT" + packed.substr(0, split));
    AppendChunk(png, "IDAT" + packed.substr(split));
    AppendChunk(png, std::string("IEND"));
    return png;
}

TEST(Png, EachLayoutDecodesToItsPixelsAndOnlyTheServedOneIsReadDirectly) {
    const std::vector<Pixel> pixels = {{255, 0, 0, 255}, {0, 128, 255, 0}, {10, 20, 30, 40}, {1, 2, 3, 254}};
    struct Case {
        std::string name;
        std::string png;
        bool isReadDirectly;
    };
    const Case cases[] = {
        {"RGBA", Png(2, 6, 8, {"\xff\x00\x00\xff\x00\x80\xff\x00"s, "\x0a\x14\x1e\x28\x01\x02\x03\xfe"s}), true},
        // The packed rows may come in several chunks, cut anywhere.
        {"RGBA in two chunks",
         Png(2, 6, 8, {"\xff\x00\x00\xff\x00\x80\xff\x00"s, "\x0a\x14\x1e\x28\x01\x02\x03\xfe"s}, Z_NO_COMPRESSION, 0,
             9),
         true},
        // Rows written with the "sub" filter go to the general decoder, which undoes it.
        {"RGBA filtered",
         Png(2, 6, 8, {"\xff\x00\x00\xff\x01\x80\xff\x01"s, "\x0a\x14\x1e\x28\xf7\xee\xe5\xd6"s}, Z_DEFAULT_COMPRESSION,
             1),
         false},
        // Sixteen bits keep their high byte, and the alpha of a picture without one is whole.
        {"RGBA of 16 bits",
         Png(2, 6, 16,
             {"\xff\x01\x00\x02\x00\x03\xff\x04\x00\x05\x80\x06\xff\x07\x00\x08"s,
              "\x0a\x00\x14\x00\x1e\x00\x28\x00\x01\x00\x02\x00\x03\x00\xfe\x00"s}),
         false},
        {"RGB", Png(2, 2, 8, {"\xff\x00\x00\x00\x80\xff"s, "\x0a\x14\x1e\x01\x02\x03"s}), false},
    };
    for (const auto& [name, png, isReadDirectly] : cases) {
        EXPECT_EQ(ReadServedPng(png).has_value(), isReadDirectly) << name;
        const auto decoded = Bitmap::Decode(png);
        ASSERT_TRUE(decoded) << name;
        EXPECT_EQ(decoded->width, 2) << name;
        EXPECT_EQ(decoded->height, 2) << name;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const Pixel expected = name == "RGB" ? Pixel{pixels[i].r, pixels[i].g, pixels[i].b, 255} : pixels[i];
            EXPECT_EQ(decoded->pixels.at(i), expected) << name << " pixel " << i;
        }
    }
}

TEST(Png, ADamagedPictureIsNone) {
    // Stored as it is, so that a changed byte still inflates and only the sums over the bytes find it.
    const std::string png = Png(2, 6, 8, {std::string(8, '\x7f'), std::string(8, '\x20')}, Z_NO_COMPRESSION);
    constexpr std::size_t kFirstPixel = 4 + 2 + 5 + 1;  // past the chunk's type, the stream's and the block's headers
    const std::size_t firstPixel = png.find("IDAT") + kFirstPixel;
    std::string changed = png;
    changed[firstPixel] ^= 0x10;
    // A stream that claims a window wider than zlib allows, with the chunk's sum made to match.
    std::string tooWide = png;
    const std::size_t idat = png.find("IDAT");
    // The chunk's data runs from past its type to its sum, which the 12 bytes of the closing chunk follow.
    const std::uint32_t length = static_cast<std::uint32_t>(png.size() - idat - 4 - 4 - 12);
    tooWide[idat + 4] = '\x88';
    tooWide[idat + 5] = static_cast<char>(31 - (0x88 << 8) % 31);
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(tooWide.data() + idat), length + 4);
    for (int i = 0; i < 4; ++i) tooWide[idat + 4 + length + i] = static_cast<char>(sum >> (24 - 8 * i));
    for (const std::string& damaged : {png.substr(0, firstPixel + 4), changed, png.substr(0, 30), tooWide}) {
        EXPECT_FALSE(ReadServedPng(damaged));
        EXPECT_FALSE(Bitmap::Decode(damaged));
    }
}

}  // namespace
}  // namespace Platform
