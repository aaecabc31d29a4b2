/*
 * Turns a Frame into wire bytes and back, and packs and unpacks gzip replies. EncodeFrame
 * scrambles the payload before Lay checksums it; DecodeFrame goes the other way through Read,
 * which checks the lengths and the checksum before it unscrambles. The CRC table and the shared
 * scrambler are set up once for the process, while a call with its own key makes a temporary
 * XORCryptor. Append and Take fix the byte order for frames and replies alike.
 */
#include "protocol/frame.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <type_traits>

namespace CommonLib::Protocol {
namespace {

constexpr uint32_t kDefaultKey = 0x5A;
constexpr size_t kChecksumAndSequence = 8;
// Adding 16 makes zlib write and expect a gzip header and trailer instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
constexpr size_t kInflateChunk = 4096;
// 8 + 6 = 14 bytes, the size of a frame whose token and payload are both empty.
constexpr size_t kHeaderSize = kChecksumAndSequence + PROTOCOL_HEAD_RESERVE;

// Puts the lowest byte first whatever the machine's own order: an int16_t of 1000 (0x03E8) goes
// out as E8 03.
template <class Integer>
void Append(std::string& bytes, Integer value) {
    const auto bits = static_cast<std::make_unsigned_t<Integer>>(value);
    for (size_t i = 0; i < sizeof(Integer); ++i) bytes += static_cast<char>(bits >> (8 * i));
}

// Takes an integer off the front; the caller has checked that it is there.
template <class Integer>
Integer Take(std::string_view& bytes) {
    uint32_t bits = 0;
    // Without the step through uint8_t, a negative char would spread ones over the higher bits.
    for (size_t i = 0; i < sizeof(Integer); ++i) bits |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    bytes.remove_prefix(sizeof(Integer));
    return static_cast<Integer>(bits);
}

// The stream keeps only the pointer, so the bytes must outlive its use.
void SetInput(z_stream& stream, std::string_view bytes) {
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
}

// Grows the buffer by `count` bytes and lets the stream write there.
void GrowOutput(z_stream& stream, std::string& buffer, size_t count) {
    buffer.resize(buffer.size() + count);
    // Resizing may move the buffer, so the pointer is taken anew each time. What is left in
    // avail_out afterwards tells the caller how much of the tail to cut off.
    stream.next_out = reinterpret_cast<Bytef*>(buffer.data() + buffer.size() - count);
    stream.avail_out = static_cast<uInt>(count);
}

}  // namespace

bool FastCRC::Init() {
    generate();
    return true;
}

// Each entry is what one byte value leaves after eight shift-and-reduce steps, highest bit first.
// Entry 1 is shifted up to the mask bit in seven steps, and the eighth turns it into the
// polynomial itself.
void FastCRC::generate() {
    for (uint32_t byte = 0; byte < crc_table.size(); ++byte) {
        uint32_t remainder = byte << 24;
        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder & MASK) ? (remainder << 1) ^ POLYNOMIAL : remainder << 1;
        crc_table[byte] = remainder;
    }
}

bool FastCRC::GetCRC(std::string_view buffer, int offset, int length, uint32_t& crc) const {
    crc = 0;
    // The top byte of the running value and the next input byte pick the entry. An empty range
    // leaves 0.
    for (int i = offset; i < length; ++i) crc = crc_table[(crc >> 24) ^ static_cast<uint8_t>(buffer[i])] ^ (crc << 8);
    return true;
}

// The table holds zeros until Init has run, and every checksum would come out as 0.
CRCChecker::CRCChecker() : m_crc(std::make_unique<FastCRC>()) {
    m_crc->Init();
}

CRCChecker& CRCChecker::INSTANCE() {
    static CRCChecker instance;
    return instance;
}

uint32_t CRCChecker::GetCRC(std::string_view bytes) {
    uint32_t crc = 0;
    INSTANCE().GetCRC(bytes, 0, static_cast<int>(bytes.size()), crc);
    return crc;
}

uint32_t XORCryptor::ENCRYPTION_KEY() {
    // Read once, so a later change of the variable has no effect. Base 0 is what lets strtoul
    // accept both decimal and 0x forms.
    static const uint32_t key = [] {
        const char* setting = std::getenv("NEROVA_GATEWAY_KEY");
        return setting ? static_cast<uint32_t>(std::strtoul(setting, nullptr, 0)) : kDefaultKey;
    }();
    return key;
}

bool XORCryptor::Encrypt(std::string& data, int offset, int length) const {
    // Exclusive-or undoes itself, which is why Decrypt can call this: with key 0x5A, 0x41 becomes
    // 0x1B, and a second pass gives 0x41 again.
    for (int i = offset; i < length; ++i) data[i] = static_cast<char>(data[i] ^ static_cast<char>(m_Key));
    return true;
}

CryptManager::CryptManager() : _cryptor(std::make_unique<XORCryptor>()) {}

CryptManager& CryptManager::INSTANCE() {
    static CryptManager instance;
    return instance;
}

namespace {

// The head and the payload, which is scrambled already.
std::string Lay(const Frame& frame, const std::string& scrambled) {
    uint32_t checksum = 0;
    CRCChecker::INSTANCE().GetCRC(scrambled, 0, static_cast<int>(scrambled.size()), checksum);
    std::string bytes;
    bytes.reserve(frame.token.size() + kChecksumAndSequence + PROTOCOL_HEAD_RESERVE + scrambled.size());
    Append(bytes, checksum);
    // The enum is 32 bits wide but the wire has two bytes for it, so ids must fit an int16_t.
    Append(bytes, static_cast<int16_t>(frame.operation));
    Append(bytes, static_cast<uint32_t>(frame.token.size()));
    bytes += frame.token;
    Append(bytes, frame.sequence);
    bytes += scrambled;
    return bytes;
}

std::optional<Frame> Read(std::string_view bytes, const auto& unscramble) {
    if (bytes.size() < kHeaderSize) return std::nullopt;
    // Measured before anything is taken off. An input of 20 bytes leaves 6 for token and payload
    // together, so a token length of 7 is refused; otherwise taking the sequence would run past
    // the end.
    const size_t longestToken = bytes.size() - kHeaderSize;

    Frame frame;
    const auto checksum = Take<uint32_t>(bytes);
    frame.operation = static_cast<ProtocolType>(Take<int16_t>(bytes));
    const auto tokenLength = Take<uint32_t>(bytes);
    if (tokenLength > longestToken) return std::nullopt;
    frame.token = bytes.substr(0, tokenLength);
    bytes.remove_prefix(tokenLength);
    frame.sequence = Take<uint32_t>(bytes);
    // Only the payload is left in the view by now, still scrambled, just as Lay checksummed it.
    if (CRCChecker::GetCRC(bytes) != checksum) return std::nullopt;
    frame.payload = bytes;
    unscramble(frame.payload);
    return frame;
}

int EndOf(const std::string& bytes) {
    return static_cast<int>(bytes.size());
}

}  // namespace

std::string EncodeFrame(Frame frame) {
    CryptManager::INSTANCE().Encrypt(frame.payload, 0, EndOf(frame.payload));
    return Lay(frame, frame.payload);
}

std::string EncodeFrame(Frame frame, uint32_t key) {
    XORCryptor(key).Encrypt(frame.payload, 0, EndOf(frame.payload));
    return Lay(frame, frame.payload);
}

std::optional<Frame> DecodeFrame(std::string_view bytes) {
    return Read(bytes, [](std::string& payload) { CryptManager::INSTANCE().Decrypt(payload, 0, EndOf(payload)); });
}

std::optional<Frame> DecodeFrame(std::string_view bytes, uint32_t key) {
    return Read(bytes, [key](std::string& payload) { XORCryptor(key).Decrypt(payload, 0, EndOf(payload)); });
}

std::string CompressReply(std::string_view plain) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("zlib could not start compressing");
    }
    std::string packed;
    Append(packed, static_cast<int32_t>(plain.size()));
    SetInput(stream, plain);
    // deflateBound is the most this input can need, so a single call with Z_FINISH completes the
    // stream. The output starts behind the 4 length bytes already in the buffer.
    GrowOutput(stream, packed, deflateBound(&stream, plain.size()));
    deflate(&stream, Z_FINISH);
    packed.resize(packed.size() - stream.avail_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> DecompressReply(std::string_view packed) {
    if (packed.size() < sizeof(int32_t)) return std::nullopt;
    const auto claimedLength = Take<int32_t>(packed);
    if (claimedLength < 0) return std::nullopt;
    const auto length = static_cast<size_t>(claimedLength);

    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return std::nullopt;
    SetInput(stream, packed);

    // The length is only the peer's word, so memory is taken as the data really arrives.
    std::string plain;
    int status = Z_OK;
    // Each round adds at most one chunk: a length of 10000 is filled as 4096, 4096 and 1808. If
    // the input runs out first, inflate can make no progress and returns Z_BUF_ERROR, which ends
    // the loop.
    while (status == Z_OK && plain.size() < length) {
        GrowOutput(stream, plain, std::min(kInflateChunk, length - plain.size()));
        status = inflate(&stream, Z_NO_FLUSH);
        plain.resize(plain.size() - stream.avail_out);
    }
    inflateEnd(&stream);

    // A stream that ends before its length is refused, not padded: zero bytes would reach the message parser as if
    // they were fields of the reply.
    const bool intact = status == Z_OK || status == Z_STREAM_END;
    if (!intact || plain.size() < length) return std::nullopt;
    return plain;
}

}  // namespace CommonLib::Protocol
