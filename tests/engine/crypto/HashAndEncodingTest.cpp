/*
 * Compares PBKDF2 with HMAC-SHA1, MD5 and Base64 with known inputs and outputs, and checks that
 * malformed Base64 and bad derivation parameters are refused with a failed result. The random
 * source has no fixed answer, so it is tested only for size and for two draws that differ.
 */
#include <gtest/gtest.h>

#include "CryptoTestHelpers.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/SecureRandom.h"

namespace {

using namespace engine;
using crypto_test::FromHex;
using crypto_test::FromText;

TEST(Pbkdf2, MatchesRfc6070Vectors) {
    struct Case {
        // std::string and not const char*, because one case has a zero byte inside; its explicit
        // lengths, 9 and 5, keep the characters after that byte.
        std::string password;
        std::string salt;
        int iterations;
        const char* expected;
    };
    const Case cases[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> expected = FromHex(c.expected);
        // The expected value sets the output length. SHA-1 yields 20 bytes a block, so the 25-byte
        // case needs a second block and the 16-byte case cuts the first one short.
        CryptoResult key = Pbkdf2::HmacSha1(c.password, FromText(c.salt), c.iterations, expected.size());
        ASSERT_TRUE(key.ok) << key.error;
        EXPECT_EQ(key.bytes, expected) << c.password << " x" << c.iterations;
    }
}

TEST(Pbkdf2, LongerOutputContinuesTheShorterOne) {
    // Key then IV from one derivation: the first 32 bytes are the 32-byte derivation.
    const auto salt = FromText("0123456789abc");
    // 48 bytes take three 20-byte blocks and 32 take two, the second cut after 12 bytes; the cut
    // must not change the bytes before it.
    CryptoResult both = Pbkdf2::HmacSha1("secret", salt, Pbkdf2::kDefaultIterations, 48);
    CryptoResult key = Pbkdf2::HmacSha1("secret", salt, Pbkdf2::kDefaultIterations, 32);
    ASSERT_TRUE(both.ok && key.ok);
    EXPECT_TRUE(std::equal(key.bytes.begin(), key.bytes.end(), both.bytes.begin()));
}

TEST(Pbkdf2, RefusesBadParameters) {
    EXPECT_FALSE(Pbkdf2::HmacSha1("p", FromText("s"), 0, 16).ok);
    EXPECT_FALSE(Pbkdf2::HmacSha1("p", FromText("s"), 1, 0).ok);
}

TEST(Md5, MatchesKnownDigests) {
    EXPECT_EQ(Md5::Hex(Md5::Hash(std::string_view(""))), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::Hex(Md5::Hash(std::string_view("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    // The second argument switches the hex digits to upper case.
    EXPECT_EQ(Md5::Hex(Md5::Hash(std::string_view("abc")), true), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Base64, EncodesAndDecodesRfc4648Vectors) {
    // Lengths 0 to 6 cover each remainder modulo 3: one byte left over gives two '=', two give
    // one, none gives no padding.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},       {"fo", "Zm8="},       {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
        CryptoResult decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.ok) << encoded << ": " << decoded.error;
        EXPECT_EQ(std::string(decoded.bytes.begin(), decoded.bytes.end()), plain);
    }
    // Encodes to "AP/77xA=", so a zero byte, the '/' digit and a padded end all pass through both
    // ways.
    const std::vector<std::uint8_t> all = {0x00, 0xFF, 0xFB, 0xEF, 0x10};
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)).bytes, all);
}

TEST(Base64, RefusesMalformedText) {
    // Covers wrong padding counts, whitespace, '=' before the end, the URL alphabet's '-' and
    // non-ASCII bytes. "Zh==" and "Zm9=" have the right shape but leave unused low bits set: 'h'
    // is 33, binary 100001, and only its top two bits carry data.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v YmFy", "Zm9v\nYmFy", "Zh==", "Zm9=", "Zm=v", "=m9v", "Zm9v====",
                            "Zm-v", "Zm9v\xC3\xA9=="}) {
        CryptoResult decoded = Base64::Decode(bad);
        EXPECT_FALSE(decoded.ok) << "'" << bad << "' was accepted";
        EXPECT_FALSE(decoded.error.empty());
    }
}

TEST(SecureRandom, FillsBuffersWithFreshBytes) {
    CryptoResult a = SecureRandom::Bytes(32);
    CryptoResult b = SecureRandom::Bytes(32);
    ASSERT_TRUE(a.ok && b.ok);
    EXPECT_EQ(a.bytes.size(), 32u);
    // Two honest 32-byte draws coincide with a chance of 1 in 2^256, so equality means the source
    // repeats itself.
    EXPECT_NE(a.bytes, b.bytes);
    // Asking for no bytes succeeds, unlike a zero-length derivation.
    EXPECT_TRUE(SecureRandom::Bytes(0).ok);
}

}  // namespace
