/*
 * Fills buffers from OpenSSL's random generator, in several pieces when needed; a failure part way
 * fails the whole request.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

#include "engine/crypto/OpenSslError.h"

namespace engine {

bool SecureRandom::Fill(std::span<std::uint8_t> buffer) {
    std::size_t done = 0;
    while (done < buffer.size()) {
        // RAND_bytes takes an int count, so larger buffers need more than one round.
        const int chunk = static_cast<int>(std::min<std::size_t>(buffer.size() - done, INT_MAX));
        if (RAND_bytes(buffer.data() + done, chunk) != 1) {
            TakeOpenSslError("");
            // Wipes the chunks already filled too, so no partly random buffer is left behind.
            std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
            return false;
        }
        done += static_cast<std::size_t>(chunk);
    }
    return true;
}

CryptoResult SecureRandom::Bytes(std::size_t count) {
    // Caps a request at 16 MiB before allocating; a count of 0 succeeds with no bytes.
    if (count > (std::size_t{1} << 24)) return CryptoResult::Failure("too many random bytes asked for");
    std::vector<std::uint8_t> bytes(count);
    if (!Fill(bytes)) return CryptoResult::Failure("the secure random generator failed");
    return CryptoResult::Success(std::move(bytes));
}

}  // namespace engine
