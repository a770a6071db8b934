/*
 * Takes 2048-bit RSA keys through OAEP-SHA256 encryption, raw signing with message recovery, and
 * PEM export and import, then lets the openssl tool decrypt a message. Two key pairs are generated
 * once for the suite and shared through static pointers; the tests only read them. Where a test
 * needs a public key alone, it reloads one from PEM text, so those tests depend on the PEM path
 * too.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "CryptoTestHelpers.h"
#include "engine/crypto/RsaKey.h"

namespace {

using namespace engine;
using crypto_test::FromText;

class RsaKeyTest : public ::testing::Test {
protected:
    // Runs once before the first test, because finding the primes for a key is slow. ASSERT_TRUE
    // returns from this function on failure, so a failed first generation leaves both pointers
    // null.
    static void SetUpTestSuite() {
        RsaKeyResult generated = RsaKey::Generate(2048);
        ASSERT_TRUE(generated) << generated.error;
        pair_ = new RsaKey(*generated.key);
        RsaKeyResult other = RsaKey::Generate(2048);
        ASSERT_TRUE(other) << other.error;
        other_ = new RsaKey(*other.key);
    }
    // Frees the keys that SetUpTestSuite allocated; deleting a null pointer is harmless, so a
    // partial setup needs no special case.
    static void TearDownTestSuite() {
        delete pair_;
        delete other_;
    }

    // Going through the public PEM drops the private part, which a plain copy of the key would
    // keep. The check is an EXPECT because ASSERT macros can't be used in a function that returns
    // a value.
    static RsaKey PublicHalf(const RsaKey& key) {
        RsaKeyResult loaded = RsaKey::FromPublicPem(key.PublicPem());
        EXPECT_TRUE(loaded) << loaded.error;
        return *loaded.key;
    }

    static inline RsaKey* pair_ = nullptr;
    static inline RsaKey* other_ = nullptr;
};

TEST_F(RsaKeyTest, PublicEncryptPrivateDecryptRoundTrips) {
    const RsaKey publicKey = PublicHalf(*pair_);
    EXPECT_FALSE(publicKey.HasPrivate());
    EXPECT_EQ(publicKey.Bits(), 2048);
    const auto message = FromText("{\"user\":\"abc\",\"count\":3}");

    CryptoResult encrypted = publicKey.EncryptOaepSha256(message);
    ASSERT_TRUE(encrypted.ok) << encrypted.error;
    // RSA output is as long as the modulus, whatever the message length: 2048 / 8 = 256 bytes.
    EXPECT_EQ(encrypted.bytes.size(), 256u);
    CryptoResult decrypted = pair_->DecryptOaepSha256(encrypted.bytes);
    ASSERT_TRUE(decrypted.ok) << decrypted.error;
    EXPECT_EQ(decrypted.bytes, message);

    // OAEP is randomised: the same message encrypts differently each time.
    EXPECT_NE(publicKey.EncryptOaepSha256(message).bytes, encrypted.bytes);
}

TEST_F(RsaKeyTest, PrivateSignRawRecoversWithThePublicKey) {
    const RsaKey publicKey = PublicHalf(*pair_);
    const auto message = FromText("reply payload from the server");
    // The message itself is padded and signed, not a hash of it, which is what lets VerifyRecover
    // hand the message back below.
    CryptoResult signature = pair_->SignRaw(message);
    ASSERT_TRUE(signature.ok) << signature.error;
    // PKCS#1 v1.5 type 1 padding is deterministic.
    EXPECT_EQ(pair_->SignRaw(message).bytes, signature.bytes);
    CryptoResult recovered = publicKey.VerifyRecover(signature.bytes);
    ASSERT_TRUE(recovered.ok) << recovered.error;
    EXPECT_EQ(recovered.bytes, message);
}

TEST_F(RsaKeyTest, WrongKeysAndDamagedDataFail) {
    const auto message = FromText("hello");
    CryptoResult encrypted = PublicHalf(*pair_).EncryptOaepSha256(message);
    ASSERT_TRUE(encrypted.ok);
    // OAEP carries its own check: decrypting with another key gives a block whose structure
    // doesn't fit, so the call fails instead of returning garbage.
    EXPECT_FALSE(other_->DecryptOaepSha256(encrypted.bytes).ok);
    auto damaged = encrypted.bytes;
    // One flipped bit changes the whole decrypted block, so the same check catches it.
    damaged[100] ^= 0x01;
    EXPECT_FALSE(pair_->DecryptOaepSha256(damaged).ok);
    // The ciphertext has to be exactly 256 bytes; 255 is one short.
    EXPECT_FALSE(pair_->DecryptOaepSha256(std::span(encrypted.bytes).first(255)).ok);

    CryptoResult signature = pair_->SignRaw(message);
    ASSERT_TRUE(signature.ok);
    // Under the wrong public key the recovered block lacks the type 1 padding.
    EXPECT_FALSE(PublicHalf(*other_).VerifyRecover(signature.bytes).ok);

    const RsaKey publicOnly = PublicHalf(*pair_);
    EXPECT_FALSE(publicOnly.DecryptOaepSha256(encrypted.bytes).ok);
    EXPECT_FALSE(publicOnly.SignRaw(message).ok);
    // A key without a private half answers with empty text here, not with an error result.
    EXPECT_TRUE(publicOnly.PrivatePem().empty());

    // OAEP uses two SHA-256 digests and two more bytes: 256 - 2 * 32 - 2 = 190. The next lines try
    // 190, which fits, and 191, which doesn't.
    EXPECT_EQ(pair_->MaxOaepPlaintext(), 190u);
    EXPECT_TRUE(pair_->EncryptOaepSha256(std::vector<std::uint8_t>(190, 1)).ok);
    CryptoResult tooLong = pair_->EncryptOaepSha256(std::vector<std::uint8_t>(191, 1));
    EXPECT_FALSE(tooLong.ok);
    EXPECT_FALSE(tooLong.error.empty());
    // PKCS#1 v1.5 padding takes at least 11 bytes, so 245 is the longest message and 246 is
    // refused.
    EXPECT_FALSE(pair_->SignRaw(std::vector<std::uint8_t>(246, 1)).ok);
}

TEST_F(RsaKeyTest, PemTextLoadsAndBadTextIsRefused) {
    RsaKeyResult privateAgain = RsaKey::FromPrivatePem(pair_->PrivatePem());
    ASSERT_TRUE(privateAgain) << privateAgain.error;
    EXPECT_TRUE(privateAgain.key->HasPrivate());
    EXPECT_EQ(privateAgain.key->PublicPem(), pair_->PublicPem());

    // An empty string, text without a PEM frame, and a proper frame whose content is not a key.
    for (const std::string& bad : {std::string(), std::string("not a key"),
                                  std::string("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n")}) {
        RsaKeyResult loaded = RsaKey::FromPublicPem(bad);
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(loaded.error.empty());
    }
    EXPECT_FALSE(RsaKey::FromPrivatePem(pair_->PublicPem()));
}

// The standard tool reads our OAEP-SHA256 output, so a server can use any OpenSSL-based stack.
TEST_F(RsaKeyTest, OaepSha256InteroperatesWithTheOpensslTool) {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl tool not installed";
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("rsa-peer-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // openssl opens it; the same goes for in.bin.
    std::ofstream(folder / "key.pem") << pair_->PrivatePem();
    CryptoResult encrypted = pair_->EncryptOaepSha256(FromText("interop"));
    ASSERT_TRUE(encrypted.ok);
    std::ofstream(folder / "in.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(encrypted.bytes.data()), static_cast<std::streamsize>(encrypted.bytes.size()));
    // Both digests have to be named: one hashes the OAEP label and the other drives the MGF1 mask,
    // and decryption fails if either differs from the one used to encrypt.
    const std::string command = "openssl pkeyutl -decrypt -inkey '" + (folder / "key.pem").string() + "' -in '" +
                                (folder / "in.bin").string() + "' -out '" + (folder / "out.bin").string() +
                                "' -pkeyopt rsa_padding_mode:oaep -pkeyopt rsa_oaep_md:sha256 -pkeyopt rsa_mgf1_md:sha256";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream out(folder / "out.bin", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(out), {}), "interop");
    fs::remove_all(folder);
}

}  // namespace
