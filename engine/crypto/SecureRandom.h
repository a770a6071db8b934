#pragma once
// Cryptographically secure random bytes from the system's generator (not engine::Random, which is
// seedable and meant for game play).

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/crypto/CryptoResult.h"

namespace engine {

class SecureRandom {
public:
    // False when the generator could not deliver (the buffer is then zeroed).
    [[nodiscard]] static bool Fill(std::span<std::uint8_t> buffer);
    static CryptoResult Bytes(std::size_t count);
};

}  // namespace engine
