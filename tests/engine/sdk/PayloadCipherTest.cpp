/*
 * Checks the payload format in both directions. Text sealed with the client's public key is opened
 * by the service with the client's private key, and text signed with the server's private key is
 * recovered with the server's public key. The tests reach the same code by two routes:
 * PayloadCipher directly, where a refusal is a false result, and the plugin class's static calls,
 * where it is an exception. The parsed-key cache is shared by the whole process, so the test that
 * counts parses clears it first.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <string>

#include "engine/assets/Json.h"
#include "engine/crypto/RsaKey.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/LoopbackServer.h"
#include "engine/sdk/AndroidDevice.h"
#include "engine/sdk/AndroidJavaClass.h"
#include "engine/sdk/PayloadCipher.h"
#include "engine/sdk/SdkFixture.h"

using namespace engine;
using namespace engine::sdk;

namespace {

// Key pairs made for the test run (2048 bits keeps it quick; the format is the same at 8192).
struct Keys {
    RsaKey client = *RsaKey::Generate(2048).key;
    RsaKey server = *RsaKey::Generate(2048).key;
};

// The pairs are generated on the first call and then shared by the tests of the process, because
// making RSA keys is slow.
const Keys& TestKeys() {
    static const Keys keys;
    return keys;
}

class PayloadCipherTest : public sdk_test::SdkFixture {
protected:
    AndroidJavaClass plugin{AndroidDevice::kPluginClass};
};

TEST_F(PayloadCipherTest, PluginPayloadsRoundTripThroughAServiceHoldingThePrivateKeys) {
    const Keys& keys = TestKeys();
    net_test::LoopbackServer service;
    std::string received;
    // The handler writes received before it sets the reply, so the test may read it once the
    // request is done.
    service.server().Post("/hallOfFame", [&](const httplib::Request& req, httplib::Response& res) {
        const Json envelope = Json::parse(req.body);
        const auto opened = PayloadCipher::DecryptAtService(envelope["data"].get<std::string>(), keys.client.PrivatePem());
        // A failed decryption is kept as text, so that the comparison below prints the reason.
        received = opened ? opened.text : "error: " + opened.error;
        // The payload is JSON itself; dump() quotes and escapes it, so it nests as one string
        // value under echo.
        const auto reply = PayloadCipher::SignAtService(R"({"points":12,"echo":)" + Json(received).dump() + "}",
                                                        keys.server.PrivatePem());
        res.set_content(Json{{"user", envelope["user"]}, {"data", reply.text}}.dump(), "application/json");
    });

    // Longer than one RSA block, and not plain ASCII.
    const std::string payload = R"({"ref_code":"R1","action":"brellix_level_completed","on_fire":false,"note":")" +
                                std::string(400, 'x') + "\u00e9\"}";
    // A 2048-bit key gives 256-byte blocks and the text has over 400 characters, so the cipher has
    // to split it and the service has to join it again.
    const std::string sealed = plugin.CallStatic<std::string>("encrypt", payload, keys.client.PublicPem());
    auto request = HttpRequest::Post(service.Url("/hallOfFame"), Json{{"user", "u1"}, {"data", sealed}}.dump());
    request->SetRequestHeader("Content-Type", "application/json");
    request->SendWebRequest();
    // Sending only starts the request; the world has to be pumped until it reports that it is
    // done.
    ASSERT_TRUE(net_test::PumpUntil(world, [&] { return request->isDone(); }));
    ASSERT_EQ(request->result(), HttpResult::Success) << request->error();
    EXPECT_EQ(received, payload);

    const Json reply = Json::parse(request->text());
    // The reply goes the other way round: it was made with the server's private key, so the
    // server's public key opens it.
    const std::string opened = plugin.CallStatic<std::string>("decrypt", reply["data"].get<std::string>(), keys.server.PublicPem());
    EXPECT_EQ(Json::parse(opened)["echo"], payload);
}

TEST_F(PayloadCipherTest, TamperedOrForeignPayloadsAreRefused) {
    const Keys& keys = TestKeys();
    const std::string signedText = PayloadCipher::SignAtService("hello", keys.server.PrivatePem()).text;
    std::string tampered = signedText;
    // An 'A' becomes 'B' and any other character becomes 'A', so the text surely changes yet stays
    // within the Base64 alphabet.
    tampered[10] = tampered[10] == 'A' ? 'B' : 'A';

    struct Case {
        const char* name;
        std::string text;
        std::string key;
    };
    // Each case spoils one thing only. The short one keeps 100 Base64 characters, which is 75
    // bytes and less than one 256-byte block.
    const std::vector<Case> cases = {
        {"tampered", tampered, keys.server.PublicPem()},
        {"another key's", signedText, keys.client.PublicPem()},
        {"not Base64", "%%%%", keys.server.PublicPem()},
        {"cut short", signedText.substr(0, 100), keys.server.PublicPem()},
        {"not a key", signedText, "-----BEGIN PUBLIC KEY-----\nnope\n-----END PUBLIC KEY-----\n"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(PayloadCipher::RecoverFromService(c.text, c.key)) << c.name;
        EXPECT_THROW(plugin.CallStatic<std::string>("decrypt", c.text, c.key), AndroidJavaException) << c.name;
    }
    // The untouched text still opens, so the refusals above come from what each case changed.
    EXPECT_EQ(plugin.CallStatic<std::string>("decrypt", signedText, keys.server.PublicPem()), "hello");
    // Encryption is randomised: the same text never seals the same way twice.
    EXPECT_NE(PayloadCipher::EncryptForService("same", keys.client.PublicPem()).text,
              PayloadCipher::EncryptForService("same", keys.client.PublicPem()).text);
}

TEST_F(PayloadCipherTest, PublicKeysAreParsedOnceAndKept) {
    const Keys& keys = TestKeys();
    // Keys parsed by earlier tests would spoil the exact totals below.
    PayloadCipher::ClearKeyCache();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(PayloadCipher::EncryptForService("payload", keys.client.PublicPem()));
        ASSERT_TRUE(PayloadCipher::RecoverFromService(PayloadCipher::SignAtService("x", keys.server.PrivatePem()).text,
                                                      keys.server.PublicPem()));
    }
    // Six calls used two different public keys, hence two parses; the signing with a private key
    // is not counted.
    EXPECT_EQ(PayloadCipher::PublicKeyParseCount(), 2u);
    // A bad key is refused every time and never kept.
    const std::string bad = "-----BEGIN PUBLIC KEY-----\nnope\n-----END PUBLIC KEY-----\n";
    EXPECT_FALSE(PayloadCipher::EncryptForService("payload", bad));
    EXPECT_FALSE(PayloadCipher::EncryptForService("payload", bad));
    // Both attempts with the bad key were parsed anew: 2 + 2 = 4.
    EXPECT_EQ(PayloadCipher::PublicKeyParseCount(), 4u);
}

TEST_F(PayloadCipherTest, AKeyTooSmallForOneBlockIsRefused) {
    EVP_PKEY* raw = EVP_RSA_gen(512);
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, raw);
    char* data = nullptr;
    // The pointer leads into memory the BIO owns, so the text must be copied before BIO_free.
    const long size = BIO_get_mem_data(bio, &data);
    const std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    EVP_PKEY_free(raw);
    // The key itself parses, so the refusal below is about its size: 512 bits make a 64-byte
    // block, and OAEP takes two hash lengths plus two bytes of it, which is 66 for a 32-byte hash.
    const RsaKeyResult key = RsaKey::FromPublicPem(pem);
    ASSERT_TRUE(key);
    EXPECT_EQ(key.key->MaxOaepPlaintext(), 0u);
    const auto result = PayloadCipher::EncryptForService("payload", pem);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "the key is too small for this payload format");
}

}  // namespace
