#include "platform/render/png_reader.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <limits>

namespace Platform {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kHeaderBytes = 13;
constexpr std::size_t kStreamHeaderBytes = 2;
constexpr char kUnfiltered = 0;

// The four bytes at `at`, which the caller has checked are there.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

struct Chunk {
    std::string_view type;
    std::string_view data;
};

// Walks the chunks, each checked against its own sum.
class Chunks {
public:
    explicit Chunks(std::string_view bytes) : m_Bytes(bytes), m_At(kSignature.size()) {}

    std::optional<Chunk> Next() {
        if (m_Bytes.size() - m_At < 12) return std::nullopt;
        const std::uint32_t length = BigEndian(m_Bytes, m_At);
        if (length > m_Bytes.size() - m_At - 12) return std::nullopt;
        const std::string_view typeAndData = m_Bytes.substr(m_At + 4, 4 + length);
        const std::uint32_t sum = BigEndian(m_Bytes, m_At + 8 + length);
        if (crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size()) != sum)
            return std::nullopt;
        m_At += 12 + length;
        return Chunk{typeAndData.substr(0, 4), typeAndData.substr(4)};
    }

private:
    std::string_view m_Bytes;
    std::size_t m_At;
};

// The rows are inflated without zlib's own sum over them: each chunk's sum already guards the bytes, and a second sum
// over three megabytes costs a tenth of the decode.
class RawInflater {
public:
    RawInflater() { m_Ready = inflateInit2(&m_Stream, -MAX_WBITS) == Z_OK; }
    ~RawInflater() {
        if (m_Ready) inflateEnd(&m_Stream);
    }
    RawInflater(const RawInflater&) = delete;
    RawInflater& operator=(const RawInflater&) = delete;

    bool Ready() const { return m_Ready; }
    z_stream& Stream() { return m_Stream; }

private:
    z_stream m_Stream{};
    bool m_Ready = false;
};

bool IsStreamHeader(std::string_view data) {
    if (data.size() < kStreamHeaderBytes) return false;
    const auto method = static_cast<unsigned char>(data[0]);
    const auto flags = static_cast<unsigned char>(data[1]);
    // A window wider than 32 KiB is no zlib stream, though the raw inflater, which always keeps 32 KiB, would read it.
    constexpr unsigned kDeflate = 8, kWidestWindow = 7, kPresetDictionary = 0x20;
    return (method & 0x0f) == kDeflate && method >> 4 <= kWidestWindow && (method << 8 | flags) % 31 == 0 &&
           !(flags & kPresetDictionary);
}

}  // namespace

std::optional<Bitmap> ReadServedPng(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return std::nullopt;
    Chunks chunks(bytes);
    const std::optional<Chunk> header = chunks.Next();
    if (!header || header->type != "IHDR" || header->data.size() != kHeaderBytes) return std::nullopt;
    const std::uint32_t width = BigEndian(header->data, 0);
    const std::uint32_t height = BigEndian(header->data, 4);
    const std::string_view layout = header->data.substr(8);
    // Depth 8, RGBA, deflate, the standard filters, no interlacing.
    if (layout != std::string_view("\x08\x06\x00\x00\x00", 5) || width == 0 || height == 0) return std::nullopt;
    // The general decoder refuses a picture of more bytes than an int counts, so this reader does too.
    if (static_cast<std::uint64_t>(width) * height * sizeof(Pixel) > std::numeric_limits<int>::max())
        return std::nullopt;

    RawInflater inflater;
    if (!inflater.Ready()) return std::nullopt;
    z_stream& stream = inflater.Stream();
    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(Pixel);
    char filter = kUnfiltered;
    // Past the last row the stream may only end: a byte written here is one more than the rows hold.
    char spare = 0;
    std::size_t row = 0;
    bool inFilter = true, started = false, ended = false;
    stream.next_out = reinterpret_cast<Bytef*>(&filter);
    stream.avail_out = 1;
    while (!ended) {
        const std::optional<Chunk> chunk = chunks.Next();
        if (!chunk || chunk->type == "IEND") return std::nullopt;
        if (chunk->type != "IDAT") continue;
        std::string_view data = chunk->data;
        if (!started) {
            if (!IsStreamHeader(data)) return std::nullopt;
            data.remove_prefix(kStreamHeaderBytes);
            started = true;
        }
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        stream.avail_in = static_cast<uInt>(data.size());
        while (stream.avail_in > 0 && !ended) {
            const int result = inflate(&stream, Z_NO_FLUSH);
            if (result == Z_STREAM_END)
                ended = true;
            else if (result != Z_OK)
                return std::nullopt;
            if (stream.avail_out > 0) continue;
            if (row == height) return std::nullopt;
            if (inFilter) {
                // Only unfiltered rows come straight through; a picture written otherwise goes the general way.
                if (filter != kUnfiltered) return std::nullopt;
                stream.next_out = reinterpret_cast<Bytef*>(&bitmap.pixels[row * width]);
                stream.avail_out = static_cast<uInt>(rowBytes);
            } else {
                ++row;
                stream.next_out = reinterpret_cast<Bytef*>(row < height ? &filter : &spare);
                stream.avail_out = 1;
            }
            inFilter = !inFilter;
        }
    }
    if (row != height) return std::nullopt;
    return bitmap;
}

}  // namespace Platform
