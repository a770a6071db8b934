/*
 * Derives key bytes from a password and a salt with PBKDF2 over HMAC-SHA1 in a single OpenSSL
 * call. The text overload hands its bytes unchanged to the byte overload, which does the checks.
 */
#include "engine/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include "engine/crypto/OpenSslError.h"

namespace engine {

CryptoResult Pbkdf2::HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                              int iterations, std::size_t length) {
    if (iterations < 1) return CryptoResult::Failure("PBKDF2 needs at least one iteration");
    // The 1 MiB cap also keeps the cast of length to int in range.
    if (length == 0 || length > (std::size_t{1} << 20)) return CryptoResult::Failure("PBKDF2 output length out of range");
    std::vector<std::uint8_t> key(length);
    static const std::uint8_t kEmpty = 0;
    // Empty passwords and salts are allowed, but their spans may hold null, so each then points at
    // a dummy byte with length 0. OpenSSL returns 1 on success.
    if (PKCS5_PBKDF2_HMAC(password.empty() ? reinterpret_cast<const char*>(&kEmpty)
                                           : reinterpret_cast<const char*>(password.data()),
                          static_cast<int>(password.size()), salt.empty() ? &kEmpty : salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                          key.data()) != 1)
        return CryptoResult::Failure(TakeOpenSslError("PBKDF2 failed"));
    return CryptoResult::Success(std::move(key));
}

CryptoResult Pbkdf2::HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                              std::size_t length) {
    return HmacSha1(std::span(reinterpret_cast<const std::uint8_t*>(password.data()), password.size()), salt,
                    iterations, length);
}

}  // namespace engine
