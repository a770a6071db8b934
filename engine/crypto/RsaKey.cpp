/*
 * Loads, generates and exports RSA keys and runs one-block RSA operations on them through
 * OpenSSL's EVP_PKEY interface. The factories obtain a raw key and hand it to an RsaKey; copies of
 * that object share the one key. Encrypting and decrypting use OAEP with SHA-256, signing and
 * recovering use PKCS#1 v1.5. Each of these checks its sizes, and the private flag where needed,
 * then passes its init, padding and work steps to one shared template.
 */
#include "engine/crypto/RsaKey.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/decoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "engine/crypto/OpenSslError.h"

namespace engine {

namespace {

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Context = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;

// Larger text is refused before any parsing starts.
constexpr std::size_t kMaxPemBytes = 64 * 1024;

// Asks the key for its private exponent. OpenSSL allocates d on success, so it is freed here, and
// BN_free accepts null. A key without d can leave an error queued, which is cleared because its
// absence is a normal answer.
bool HasPrivatePart(EVP_PKEY* key) {
    BIGNUM* d = nullptr;
    const bool has = EVP_PKEY_get_bn_param(key, "d", &d) == 1 && d != nullptr;
    BN_free(d);
    ERR_clear_error();
    return has;
}

// Reads SubjectPublicKeyInfo / PKCS#1 public keys or PKCS#8 / PKCS#1 private keys. No passphrase
// is offered, so an encrypted key is refused rather than prompted for.
EVP_PKEY* Decode(std::string_view pem, int selection) {
    if (pem.empty() || pem.size() > kMaxPemBytes) return nullptr;
    EVP_PKEY* key = nullptr;
    // The null third argument leaves the key structure open, so PKCS#1 text is accepted as well as
    // the newer layouts.
    std::unique_ptr<OSSL_DECODER_CTX, decltype(&OSSL_DECODER_CTX_free)> decoder(
        OSSL_DECODER_CTX_new_for_pkey(&key, "PEM", nullptr, "RSA", selection, nullptr, nullptr),
        OSSL_DECODER_CTX_free);
    if (!decoder) return nullptr;
    // The decoder moves this pointer and lowers the size as it reads, so both are local copies.
    const auto* data = reinterpret_cast<const unsigned char*>(pem.data());
    std::size_t size = pem.size();
    if (OSSL_DECODER_from_data(decoder.get(), &data, &size) != 1 || !key) {
        EVP_PKEY_free(key);
        return nullptr;
    }
    // EVP_PKEY_KEYPAIR is a mask that includes the public key bits, so all of its bits are
    // compared. A public request skips the test for d, while a private request that produced just
    // a public key is refused.
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA ||
        ((selection & EVP_PKEY_KEYPAIR) == EVP_PKEY_KEYPAIR && !HasPrivatePart(key))) {
        EVP_PKEY_free(key);
        return nullptr;
    }
    // Decoding may leave errors from formats it tried in vain; dropping them keeps a later failure
    // message from quoting them.
    ERR_clear_error();
    return key;
}

// Returns an empty string on failure. The null cipher and passphrase arguments mean a private key
// is written unencrypted.
std::string ToPem(EVP_PKEY* key, bool privatePart) {
    Bio out(BIO_new(BIO_s_mem()), BIO_free);
    if (!out) return {};
    const int done = privatePart ? PEM_write_bio_PrivateKey(out.get(), key, nullptr, nullptr, 0, nullptr, nullptr)
                                 : PEM_write_bio_PUBKEY(out.get(), key);
    if (done != 1) {
        TakeOpenSslError("");
        return {};
    }
    char* data = nullptr;
    // data points into the BIO's own buffer, so the string must be copied while out is alive.
    const long size = BIO_get_mem_data(out.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

// Runs one EVP_PKEY operation with the padding set up by `configure`.
template <class Init, class Configure, class Operate>
CryptoResult Operation(EVP_PKEY* key, std::size_t outputSize, Init init, Configure configure, Operate operate,
                       const char* what) {
    Context context(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
    // Init must come before configure, because padding can be set only once the context has an
    // operation. The || chain keeps that order and stops at the first failure.
    if (!context || init(context.get()) != 1 || configure(context.get()) != 1)
        return CryptoResult::Failure(TakeOpenSslError(what));
    std::vector<std::uint8_t> output(outputSize);
    // Goes in as the buffer's capacity and comes back as the bytes written, which is less than a
    // block after decrypting or recovering.
    std::size_t size = output.size();
    if (operate(context.get(), output.data(), &size) != 1) return CryptoResult::Failure(TakeOpenSslError(what));
    output.resize(size);
    return CryptoResult::Success(std::move(output));
}

// Sets both the OAEP digest and the mask function's digest to SHA-256. The two sides must agree on
// both, or decryption fails.
int SetOaepSha256(EVP_PKEY_CTX* context) {
    return EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_OAEP_PADDING) == 1 &&
                   EVP_PKEY_CTX_set_rsa_oaep_md(context, EVP_sha256()) == 1 &&
                   EVP_PKEY_CTX_set_rsa_mgf1_md(context, EVP_sha256()) == 1
               ? 1
               : 0;
}

int SetPkcs1(EVP_PKEY_CTX* context) { return EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING); }

}  // namespace

// Takes ownership of key; it is freed when the last RsaKey copy sharing it is gone.
RsaKey::RsaKey(EVP_PKEY* key, bool hasPrivate) : key_(key, EVP_PKEY_free), hasPrivate_(hasPrivate) {}

RsaKeyResult RsaKey::FromPublicPem(std::string_view pem) {
    EVP_PKEY* key = Decode(pem, EVP_PKEY_PUBLIC_KEY);
    if (!key) return {std::nullopt, TakeOpenSslError("RSA public key: not a PEM RSA public key")};
    // The flag is false without asking the key, so decrypting, signing and private export are
    // refused for anything loaded here.
    return {RsaKey(key, false), {}};
}

RsaKeyResult RsaKey::FromPrivatePem(std::string_view pem) {
    EVP_PKEY* key = Decode(pem, EVP_PKEY_KEYPAIR);
    if (!key) return {std::nullopt, TakeOpenSslError("RSA private key: not an unencrypted PEM RSA private key")};
    return {RsaKey(key, true), {}};
}

RsaKeyResult RsaKey::Generate(int bits) {
    // The check also keeps negative values away from the cast to unsigned.
    if (bits < 1024 || bits > 16384) return {std::nullopt, "RSA key size out of range"};
    EVP_PKEY* key = EVP_RSA_gen(static_cast<unsigned int>(bits));
    if (!key) return {std::nullopt, TakeOpenSslError("RSA key generation failed")};
    return {RsaKey(key, true), {}};
}

int RsaKey::Bits() const { return EVP_PKEY_get_bits(key_.get()); }
// The length of one ciphertext or signature block: a 2048-bit key gives 256.
std::size_t RsaKey::ModulusBytes() const { return static_cast<std::size_t>(EVP_PKEY_get_size(key_.get())); }
// Zero for keys too small to carry any payload (rather than a wrapped-around huge size).
std::size_t RsaKey::MaxOaepPlaintext() const { return ModulusBytes() > 66 ? ModulusBytes() - 66 : 0; }
// PKCS#1 v1.5 padding takes at least 11 bytes, so a 2048-bit key signs up to 256 - 11 = 245.
std::size_t RsaKey::MaxSignRawInput() const { return ModulusBytes() > 11 ? ModulusBytes() - 11 : 0; }

std::string RsaKey::PublicPem() const { return ToPem(key_.get(), false); }
std::string RsaKey::PrivatePem() const { return hasPrivate_ ? ToPem(key_.get(), true) : std::string(); }

CryptoResult RsaKey::EncryptOaepSha256(std::span<const std::uint8_t> plaintext) const {
    // OAEP spends two 32-byte SHA-256 hashes plus 2 bytes, so a 2048-bit key holds 256 - 66 = 190.
    if (plaintext.size() > MaxOaepPlaintext())
        return CryptoResult::Failure("RSA encrypt: " + std::to_string(plaintext.size()) + " bytes is more than the " +
                                     std::to_string(MaxOaepPlaintext()) + " one block holds");
    return Operation(
        key_.get(), ModulusBytes(), EVP_PKEY_encrypt_init, SetOaepSha256,
        [&](EVP_PKEY_CTX* c, unsigned char* out, std::size_t* size) {
            return EVP_PKEY_encrypt(c, out, size, plaintext.data(), plaintext.size());
        },
        "RSA encrypt failed");
}

CryptoResult RsaKey::DecryptOaepSha256(std::span<const std::uint8_t> ciphertext) const {
    if (!hasPrivate_) return CryptoResult::Failure("RSA decrypt: needs a private key");
    // RSA output is a full modulus long, so another length can't be a ciphertext made for this
    // key.
    if (ciphertext.size() != ModulusBytes()) return CryptoResult::Failure("RSA decrypt: ciphertext is not one block");
    return Operation(
        key_.get(), ModulusBytes(), EVP_PKEY_decrypt_init, SetOaepSha256,
        [&](EVP_PKEY_CTX* c, unsigned char* out, std::size_t* size) {
            return EVP_PKEY_decrypt(c, out, size, ciphertext.data(), ciphertext.size());
        },
        "RSA decrypt failed (wrong key or damaged data)");
}

// Pads and signs the bytes as given: no signature digest is set, so nothing is hashed and no
// digest identifier is added. VerifyRecover can therefore return the same bytes.
CryptoResult RsaKey::SignRaw(std::span<const std::uint8_t> data) const {
    if (!hasPrivate_) return CryptoResult::Failure("RSA sign: needs a private key");
    if (data.size() > MaxSignRawInput())
        return CryptoResult::Failure("RSA sign: " + std::to_string(data.size()) + " bytes is more than the " +
                                     std::to_string(MaxSignRawInput()) + " one block holds");
    return Operation(
        key_.get(), ModulusBytes(), EVP_PKEY_sign_init, SetPkcs1,
        [&](EVP_PKEY_CTX* c, unsigned char* out, std::size_t* size) {
            return EVP_PKEY_sign(c, out, size, data.data(), data.size());
        },
        "RSA sign failed");
}

// Needs just the public half, so there is no private key check. It gives back the signed bytes
// once the padding checks out.
CryptoResult RsaKey::VerifyRecover(std::span<const std::uint8_t> signature) const {
    if (signature.size() != ModulusBytes()) return CryptoResult::Failure("RSA recover: input is not one block");
    return Operation(
        key_.get(), ModulusBytes(), EVP_PKEY_verify_recover_init, SetPkcs1,
        [&](EVP_PKEY_CTX* c, unsigned char* out, std::size_t* size) {
            return EVP_PKEY_verify_recover(c, out, size, signature.data(), signature.size());
        },
        "RSA recover failed (wrong key or damaged data)");
}

}  // namespace engine
