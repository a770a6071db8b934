/*
 * Encrypts and decrypts whole buffers with AES-CBC through OpenSSL's EVP interface. Both public
 * methods are thin calls into one shared routine that checks the sizes, picks the cipher from the
 * key length, runs init, update and final in that order, and trims the output. Failures come back
 * as a CryptoResult with a message, and no state is kept between calls.
 */
#include "engine/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/crypto/OpenSslError.h"

namespace engine {

namespace {

const EVP_CIPHER* CipherFor(std::size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

CryptoResult Run(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                 std::span<const std::uint8_t> input) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (!cipher) return CryptoResult::Failure("AES key must be 16, 24 or 32 bytes, not " + std::to_string(key.size()));
    if (iv.size() != 16) return CryptoResult::Failure("AES-CBC needs a 16-byte IV, not " + std::to_string(iv.size()));
    // Padding adds 1 to 16 bytes, so even an empty plaintext encrypts to one 16-byte block. Empty
    // or ragged ciphertext can't be valid.
    if (!encrypt && (input.empty() || input.size() % 16 != 0))
        return CryptoResult::Failure("AES-CBC ciphertext must be a non-empty multiple of 16 bytes");
    // EVP_CipherUpdate takes an int length; the 1 GiB cap keeps the cast below in range.
    if (input.size() > (std::size_t{1} << 30)) return CryptoResult::Failure("AES input too large");

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context) return CryptoResult::Failure(TakeOpenSslError("AES context"));
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return CryptoResult::Failure(TakeOpenSslError("AES init"));

    // One spare block for the padding: 16 bytes of plaintext give 32 of ciphertext, 5 give 16.
    std::vector<std::uint8_t> output(input.size() + 16);
    int written = 0;
    if (!input.empty() &&
        EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return CryptoResult::Failure(TakeOpenSslError(encrypt ? "AES encrypt" : "AES decrypt"));
    int last = 0;
    // Writes the padded last block when encrypting and checks the padding when decrypting, so it
    // must come after update and append behind its bytes.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        // Called just to empty OpenSSL's error queue; the returned text is dropped for a fixed
        // message.
        TakeOpenSslError("");
        return CryptoResult::Failure(encrypt ? "AES encrypt failed" : "AES decrypt failed: bad padding (wrong key or damaged data)");
    }
    output.resize(static_cast<std::size_t>(written + last));
    return CryptoResult::Success(std::move(output));
}

}  // namespace

CryptoResult AesCbc::Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                             std::span<const std::uint8_t> plaintext) {
    return Run(true, key, iv, plaintext);
}

CryptoResult AesCbc::Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                             std::span<const std::uint8_t> ciphertext) {
    return Run(false, key, iv, ciphertext);
}

}  // namespace engine
