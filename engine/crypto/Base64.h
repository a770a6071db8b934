#pragma once
// Base64 (RFC 4648, standard alphabet, padded). Decoding is strict: only the alphabet, correct
// padding, a length that is a multiple of 4 and zero unused bits; anything else is refused.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

namespace engine {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view text);
    static CryptoResult Decode(std::string_view text);
};

}  // namespace engine
