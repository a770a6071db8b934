#pragma once
// An RSA key (public, or private with its public half) loaded from PEM text, for the publisher's
// payloads: encrypt to a public key and decrypt with the private one (OAEP with SHA-256), and the
// reverse direction a server uses to send data only its key could have produced: "sign raw" with
// the private key (PKCS#1 v1.5 private encryption) and recover with the public key.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

typedef struct evp_pkey_st EVP_PKEY;

namespace engine {

struct RsaKeyResult;

class RsaKey {
public:
    // PEM "PUBLIC KEY" (SubjectPublicKeyInfo) or "RSA PUBLIC KEY" (PKCS#1).
    static RsaKeyResult FromPublicPem(std::string_view pem);
    // PEM "PRIVATE KEY" (PKCS#8, unencrypted) or "RSA PRIVATE KEY" (PKCS#1).
    static RsaKeyResult FromPrivatePem(std::string_view pem);
    // A fresh key pair (tests and tools; never a built-in key).
    static RsaKeyResult Generate(int bits);

    [[nodiscard]] bool HasPrivate() const { return hasPrivate_; }
    [[nodiscard]] int Bits() const;
    [[nodiscard]] std::size_t ModulusBytes() const;
    // The longest plaintext one OAEP-SHA256 block carries (modulus - 66 bytes).
    [[nodiscard]] std::size_t MaxOaepPlaintext() const;
    // The longest input of SignRaw (modulus - 11 bytes).
    [[nodiscard]] std::size_t MaxSignRawInput() const;

    [[nodiscard]] std::string PublicPem() const;
    [[nodiscard]] std::string PrivatePem() const;  // empty for a public key

    [[nodiscard]] CryptoResult EncryptOaepSha256(std::span<const std::uint8_t> plaintext) const;
    [[nodiscard]] CryptoResult DecryptOaepSha256(std::span<const std::uint8_t> ciphertext) const;
    [[nodiscard]] CryptoResult SignRaw(std::span<const std::uint8_t> data) const;
    [[nodiscard]] CryptoResult VerifyRecover(std::span<const std::uint8_t> signature) const;

private:
    RsaKey(EVP_PKEY* key, bool hasPrivate);

    std::shared_ptr<EVP_PKEY> key_;
    bool hasPrivate_ = false;
};

struct RsaKeyResult {
    std::optional<RsaKey> key;
    std::string error;  // empty when loaded

    explicit operator bool() const { return key.has_value(); }
};

}  // namespace engine
