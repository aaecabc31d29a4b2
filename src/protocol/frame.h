// The bytes on the wire: the frame that is the body of every gateway request, and the packed form of a reply.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/protocol_type.h"

namespace CommonLib::Protocol {

// CRC-32 with polynomial 0x04C11DB7, initial value 0, no reflection and no final XOR. This is not zlib's.
struct CRCChecker {
    static uint32_t GetCRC(std::string_view bytes);
};

// Scrambles a payload with one key byte. It keeps casual eyes off the traffic and is no cipher.
struct XORCryptor {
    // A deployment setting that client and server share: NEROVA_GATEWAY_KEY (decimal or 0x...) when set.
    // Only the low byte is used.
    static uint32_t ENCRYPTION_KEY();

    static void Encrypt(std::string& data, uint32_t key);
    static void Decrypt(std::string& data, uint32_t key) { Encrypt(data, key); }
};

// Little-endian: checksum of the scrambled payload (4), operation (2), token length (4), token, sequence (4), payload.
struct Frame {
    ProtocolType operation = ProtocolType::None;
    std::string token;  // Empty before the login.
    uint32_t sequence = 0;
    std::string payload;  // The serialised request message, in the clear.

    bool operator==(const Frame&) const = default;
};

std::string EncodeFrame(const Frame& frame, uint32_t key = XORCryptor::ENCRYPTION_KEY());

// Nothing when the lengths do not add up or the checksum is wrong. The operation may be one that does not exist.
std::optional<Frame> DecodeFrame(std::string_view bytes, uint32_t key = XORCryptor::ENCRYPTION_KEY());

// A reply whose "Accept-Encoding" header starts with "gzip" is its plain length (4) followed by a gzip stream.
std::string CompressReply(std::string_view plain);

// Nothing for a negative length, a damaged stream or one that is shorter than its length says.
std::optional<std::string> DecompressReply(std::string_view packed);

}  // namespace CommonLib::Protocol
