/*
 * Runs AES in CBC mode with PKCS#7 padding against published vectors, then over lengths around the
 * block boundary, then with wrong keys, cut data and bad sizes. Keys, IVs and vector data are
 * written as hex and become bytes through FromHex. Both directions report through a CryptoResult,
 * so the tests look at ok before they rely on bytes.
 */
#include <gtest/gtest.h>

#include "CryptoTestHelpers.h"
#include "engine/crypto/AesCbc.h"

namespace {

using namespace engine;
using crypto_test::FromHex;
using crypto_test::FromText;

const char* kIv = "000102030405060708090a0b0c0d0e0f";
const char* kPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";

// NIST SP 800-38A, F.2: four blocks in CBC mode; PKCS#7 adds one more block of padding.
TEST(AesCbc, MatchesNistVectorsForEveryKeySize) {
    struct Case {
        const char* key;
        const char* cipher;
    };
    const Case cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
         "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
    };
    for (const Case& c : cases) {
        const auto key = FromHex(c.key);
        CryptoResult encrypted = AesCbc::Encrypt(key, FromHex(kIv), FromHex(kPlain));
        ASSERT_TRUE(encrypted.ok) << encrypted.error;
        // kPlain is 64 bytes, a whole number of blocks, so the padding takes a block of its own:
        // 64 + 16 = 80.
        ASSERT_EQ(encrypted.bytes.size(), 80u);
        const auto expected = FromHex(c.cipher);
        // The vectors hold no padding block, so only the first 64 bytes are compared; decrypting
        // below covers the last 16. The size check above keeps std::equal inside the buffer.
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), encrypted.bytes.begin())) << c.key;

        CryptoResult decrypted = AesCbc::Decrypt(key, FromHex(kIv), encrypted.bytes);
        ASSERT_TRUE(decrypted.ok) << decrypted.error;
        EXPECT_EQ(decrypted.bytes, FromHex(kPlain));
    }
}

TEST(AesCbc, PadsEveryLengthAndRoundTrips) {
    const auto key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 100u}) {
        const std::vector<std::uint8_t> plain(length, 0x5A);
        CryptoResult encrypted = AesCbc::Encrypt(key, FromHex(kIv), plain);
        ASSERT_TRUE(encrypted.ok);
        // Integer division rounds down before the extra block is added: 15 bytes give 16, 16 give
        // 32, and empty input still gives 16.
        EXPECT_EQ(encrypted.bytes.size(), (length / 16 + 1) * 16);
        EXPECT_EQ(AesCbc::Decrypt(key, FromHex(kIv), encrypted.bytes).bytes, plain);
    }
}

TEST(AesCbc, WrongKeyOrDamagedDataFailsCleanly) {
    const auto key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    CryptoResult encrypted = AesCbc::Encrypt(key, FromHex(kIv), FromText("a secret message"));
    ASSERT_TRUE(encrypted.ok);

    // A wrong key gives bad padding almost always; try several so one lucky "\x01" cannot pass silently.
    int refused = 0;
    for (int i = 0; i < 16; ++i) {
        auto other = key;
        // i + 1 runs from 1 to 16 and is never zero, so none of these keys equals the real one.
        other[0] ^= static_cast<std::uint8_t>(i + 1);
        refused += AesCbc::Decrypt(other, FromHex(kIv), encrypted.bytes).ok ? 0 : 1;
    }
    EXPECT_GE(refused, 14);

    // The text is exactly 16 bytes, so its padding fills the second block. With the first block
    // alone, the last byte decrypts to 'e' (0x65), which is no valid padding length.
    CryptoResult truncated = AesCbc::Decrypt(key, FromHex(kIv), std::span(encrypted.bytes).first(16));
    EXPECT_FALSE(truncated.ok);
    // 20 bytes is not a multiple of the 16-byte block.
    EXPECT_FALSE(AesCbc::Decrypt(key, FromHex(kIv), std::span(encrypted.bytes).first(20)).ok);
    EXPECT_FALSE(AesCbc::Decrypt(key, FromHex(kIv), {}).ok);
    EXPECT_FALSE(AesCbc::Encrypt(FromHex("0011"), FromHex(kIv), FromText("x")).ok);
    EXPECT_FALSE(AesCbc::Encrypt(key, FromHex("0011"), FromText("x")).ok);
}

}  // namespace
