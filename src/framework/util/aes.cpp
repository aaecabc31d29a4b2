/*
 * Encrypts and decrypts byte strings with AES-128-CBC through OpenSSL's EVP interface. Both
 * directions end in Run; the text methods add the Base64 step and turn an empty input into no
 * value. The key and vector are checked at construction and only read afterwards.
 */
#include "framework/util/aes.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "platform/text/strings.h"

namespace NN::Sercurity {
namespace {

// CHUNK_SIZE counts bits, so this is 128 / 8 = 16 bytes. An AES-128 key is as long as a block, so
// one constant checks both sizes.
constexpr size_t kBlockBytes = AES::CHUNK_SIZE / 8;

std::vector<uint8_t> Decoded(std::string_view base64) {
    const std::string bytes = Platform::Strings::FromBase64(base64);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

AES::AES(std::vector<uint8_t> key, std::vector<uint8_t> iv) : m_Key(std::move(key)), m_Iv(std::move(iv)) {
    if (m_Key.size() != kBlockBytes || m_Iv.size() != kBlockBytes) {
        throw std::invalid_argument("The key and the initialisation vector must be 16 bytes each");
    }
}

AES::AES(std::string_view base64Key, std::string_view base64Iv) : AES(Decoded(base64Key), Decoded(base64Iv)) {}

std::optional<std::string> AES::Encrypt(std::string_view text) const {
    if (text.empty()) return std::nullopt;
    return Platform::Strings::ToBase64(EncryptBytes(text));
}

std::optional<std::string> AES::Decrypt(std::string_view base64Text) const {
    if (base64Text.empty()) return std::nullopt;
    return DecryptBytes(Platform::Strings::FromBase64(base64Text));
}

std::string AES::Run(std::string_view input, bool encrypt) const {
    // A new context for each call keeps one message's chaining state out of the next, and it is
    // freed on the throwing path too.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const auto* bytes = reinterpret_cast<const unsigned char*>(input.data());
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16
    // encrypt to 32.
    std::vector<unsigned char> output(input.size() + kBlockBytes);
    int body = 0;
    int tail = 0;
    // The final step writes behind the body and, when decrypting, checks and strips the padding,
    // so the real length is body + tail.
    const bool done = EVP_CipherInit(context.get(), EVP_aes_128_cbc(), m_Key.data(), m_Iv.data(), encrypt) &&
                      EVP_CipherUpdate(context.get(), output.data(), &body, bytes, static_cast<int>(input.size())) &&
                      EVP_CipherFinal(context.get(), output.data() + body, &tail);
    if (!done) throw std::runtime_error("The cipher failed: the key is wrong or the data is damaged");
    return {output.begin(), output.begin() + body + tail};
}

}  // namespace NN::Sercurity
