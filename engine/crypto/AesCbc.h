#pragma once
// AES in CBC mode with PKCS#7 padding, keys of 128, 192 or 256 bits and a 16-byte IV. Decrypting
// with the wrong key or damaged data fails cleanly (bad padding), it never returns garbage as
// success when the padding does not check out.

#include <cstdint>
#include <span>

#include "engine/crypto/CryptoResult.h"

namespace engine {

class AesCbc {
public:
    static CryptoResult Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                std::span<const std::uint8_t> plaintext);
    static CryptoResult Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                std::span<const std::uint8_t> ciphertext);
};

}  // namespace engine
