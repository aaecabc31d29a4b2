// The bytes on the wire: the frame that is the body of every gateway request, and the packed form of a reply.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/protocol_type.h"

namespace CommonLib::Protocol {

// CRC-32 with polynomial 0x04C11DB7, initial value 0, no reflection and no final XOR. This is not zlib's.
class FastCRC {
public:
    static constexpr uint32_t POLYNOMIAL = 0x04C11DB7;
    static constexpr uint32_t MASK = 0x80000000;

    static bool Init();

    // Over the bytes from `offset` up to the end position `length`, which is not a count.
    bool GetCRC(std::string_view buffer, int offset, int length, uint32_t& crc) const;

private:
    static void generate();

    static inline std::array<uint32_t, 256> crc_table{};
};

// The one checksum of the process, with its table filled when it is first used.
class CRCChecker {
public:
    static CRCChecker& INSTANCE();

    bool GetCRC(std::string_view buffer, int offset, int length, uint32_t& crc) const {
        return m_crc->GetCRC(buffer, offset, length, crc);
    }

    // Of all the bytes.
    static uint32_t GetCRC(std::string_view bytes);

private:
    CRCChecker();

    std::unique_ptr<FastCRC> m_crc;
};

class ICryptor {
public:
    virtual ~ICryptor() = default;
    // Both work in place over the bytes from `offset` up to the end position given last.
    virtual bool Encrypt(std::string& data, int offset, int length) const = 0;
    virtual bool Decrypt(std::string& data, int offset, int lentgth) const = 0;
};

// Scrambles a payload with one key byte. It keeps casual eyes off the traffic and is no cipher.
class XORCryptor : public ICryptor {
public:
    // A deployment setting that client and server share: NEROVA_GATEWAY_KEY (decimal or 0x...) when set.
    // Only the low byte is used.
    static uint32_t ENCRYPTION_KEY();

    // A peer with a key of its own passes it; everyone else scrambles with the shared one.
    explicit XORCryptor(uint32_t key = ENCRYPTION_KEY()) : m_Key(key) {}

    bool Encrypt(std::string& data, int offset, int length) const override;
    bool Decrypt(std::string& data, int offset, int lentgth) const override { return Encrypt(data, offset, lentgth); }

private:
    uint32_t m_Key;
};

// The one scrambler of the process.
class CryptManager {
public:
    static CryptManager& INSTANCE();

    bool Encrypt(std::string& buf, int offset, int length) const { return _cryptor->Encrypt(buf, offset, length); }
    bool Decrypt(std::string& buf, int offset, int length) const { return _cryptor->Decrypt(buf, offset, length); }

private:
    CryptManager();

    std::unique_ptr<ICryptor> _cryptor;
};

// Little-endian: checksum of the scrambled payload (4), operation (2), token length (4), token, sequence (4), payload.
struct Frame {
    ProtocolType operation = ProtocolType::None;
    std::string token;  // Empty before the login.
    uint32_t sequence = 0;
    std::string payload;  // The serialised request message, in the clear.

    bool operator==(const Frame&) const = default;
};

// The operation id and the token length; the checksum and the sequence make up the other 8 bytes of the head.
constexpr size_t PROTOCOL_HEAD_RESERVE = 6;

// The payload is scrambled in place, so a frame that is moved in costs no second copy of it.
std::string EncodeFrame(Frame frame);
std::string EncodeFrame(Frame frame, uint32_t key);

// Nothing when the lengths do not add up or the checksum is wrong. The operation may be one that does not exist.
std::optional<Frame> DecodeFrame(std::string_view bytes);
std::optional<Frame> DecodeFrame(std::string_view bytes, uint32_t key);

// A reply whose "Accept-Encoding" header starts with "gzip" is its plain length (4) followed by a gzip stream.
std::string CompressReply(std::string_view plain);

// Nothing for a negative length, a damaged stream or one that is shorter than its length says.
std::optional<std::string> DecompressReply(std::string_view packed);

}  // namespace CommonLib::Protocol
