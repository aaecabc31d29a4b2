// A small text cipher: AES-128 in CBC mode with PKCS#7 padding.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NN::Sercurity {

class AES {
public:
    static constexpr int CHUNK_SIZE = 128;

    // Both throw unless the key and the vector are 16 bytes each.
    AES(std::vector<uint8_t> key, std::vector<uint8_t> iv);
    AES(std::string_view base64Key, std::string_view base64Iv);

    // The cipher text is Base64. An empty text gives nothing.
    std::optional<std::string> Encrypt(std::string_view text) const;
    std::optional<std::string> Decrypt(std::string_view base64Text) const;

    std::string EncryptBytes(std::string_view bytes) const { return Run(bytes, true); }
    std::string DecryptBytes(std::string_view bytes) const { return Run(bytes, false); }

private:
    std::string Run(std::string_view input, bool encrypt) const;

    std::vector<uint8_t> m_Key;
    std::vector<uint8_t> m_Iv;
};

}  // namespace NN::Sercurity
