#pragma once
// PBKDF2 key derivation (RFC 8018), as .NET's Rfc2898DeriveBytes does it with HMAC-SHA1. Successive
// GetBytes calls there read on in one output stream, so "32 bytes of key, then 16 of IV" is the
// first 48 bytes of one derivation.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

namespace engine {

class Pbkdf2 {
public:
    // The .NET default iteration count.
    static constexpr int kDefaultIterations = 1000;

    static CryptoResult HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                                 int iterations, std::size_t length);
    // A text password is used as its UTF-8 bytes, as Rfc2898DeriveBytes(string, ...) does.
    static CryptoResult HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                                 std::size_t length);
};

}  // namespace engine
