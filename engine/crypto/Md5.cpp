/*
 * Computes MD5 digests with OpenSSL's one-shot call and turns bytes into hexadecimal text.
 */
#include "engine/crypto/Md5.h"

#include <openssl/evp.h>

namespace engine {

std::array<std::uint8_t, 16> Md5::Hash(std::span<const std::uint8_t> data) {
    std::array<std::uint8_t, 16> digest{};
    unsigned int size = 0;
    // An empty span may hold a null pointer, so a real address is passed along with length 0.
    static const std::uint8_t kEmpty = 0;
    EVP_Digest(data.empty() ? &kEmpty : data.data(), data.size(), digest.data(), &size, EVP_md5(), nullptr);
    return digest;
}

std::array<std::uint8_t, 16> Md5::Hash(std::string_view text) {
    return Hash(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Md5::Hex(std::span<const std::uint8_t> bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High half first: 0x3F becomes "3f", or "3F" in upper case.
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0x0F]);
    }
    return text;
}

}  // namespace engine
