/*
 * Checks where secrets come from and which values are accepted. A value is taken from a VORNAY_*
 * environment variable or else from the JSON file in the data folder, and then validated. The web
 * service counts as enabled only when its five values are all usable. Complaints are logged once
 * and must not reveal a value. After the file changes, Reload() has to be called before the new
 * contents are read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/Json.h"
#include "engine/core/Debug.h"
#include "engine/crypto/RsaKey.h"
#include "engine/sdk/Secrets.h"
#include "engine/sdk/SdkFixture.h"
#include "engine/storage/FileSystem.h"

using namespace engine;
using namespace engine::sdk;

namespace {

class SecretsTest : public sdk_test::SdkFixture {
protected:
    // The environment belongs to the whole process, so the variable is removed even when a test
    // fails early.
    ~SecretsTest() override { ::unsetenv("VORNAY_SERVICE_TOKEN"); }

    void WriteFile(const Json& values) {
        ASSERT_TRUE(FileSystem::WriteAtomic(folder / Secrets::kFileName, values.dump()));
        Secrets::Reload();
    }

    static const std::string& PublicPem() {
        static const std::string pem = RsaKey::Generate(1024).key->PublicPem();
        return pem;
    }

    // A full set that is accepted as it stands, so a test can spoil one entry and know the refusal
    // is due to it. Plain http is accepted for adInfoUrl here, at a loopback address.
    Json Complete() const {
        return {{"serviceToken", "0f8fad5b-d9cb-469f-a165-70867728950e"},
                {"serviceUrl", "https://api.example.com"},
                {"adInfoUrl", "http://127.0.0.1:9000/ads"},
                {"clientPublicKey", PublicPem()},
                {"serverPublicKey", PublicPem()}};
    }
};

TEST_F(SecretsTest, WithoutSecretsTheWebServiceIsOffAndSaysSoOnce) {
    LogCapture log;
    EXPECT_FALSE(Secrets::WebServiceEnabled());
    EXPECT_FALSE(Secrets::WebServiceEnabled());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              "[Secrets] The publisher's web service is off: no serviceToken, serviceUrl, adInfoUrl, clientPublicKey, "
              "serverPublicKey (set them in secrets.json in the data folder or as VORNAY_* variables)");
}

TEST_F(SecretsTest, FileSuppliesTheValuesAndTheEnvironmentWins) {
    WriteFile(Complete());
    EXPECT_TRUE(Secrets::WebServiceEnabled());
    EXPECT_EQ(Secrets::Get(Secrets::kServiceToken), "0f8fad5b-d9cb-469f-a165-70867728950e");
    // This one is absent from the file, yet the web service is on: it is not among the required
    // values.
    EXPECT_EQ(Secrets::Get(Secrets::kAnalyticsApiSecret), std::nullopt);

    ::setenv("VORNAY_SERVICE_TOKEN", "from-environment", 1);
    EXPECT_EQ(Secrets::EnvironmentName(Secrets::kServiceToken), "VORNAY_SERVICE_TOKEN");
    // No Reload() came in between, so the environment is consulted at the time of the call.
    EXPECT_EQ(Secrets::Get(Secrets::kServiceToken), "from-environment");
}

TEST_F(SecretsTest, UnusableValuesAreRefusedWithoutShowingThem) {
    struct Case {
        const char* name;
        std::string value;
    };
    // The line break in the token would end its header line and start another one. An empty value
    // counts as unusable too.
    const std::vector<Case> cases = {
        {"serviceToken", "secret-token\r\nX-Other: 1"},
        {"serviceUrl", "http://api.example.com"},  // the token would travel in the clear
        {"adInfoUrl", "ftp://127.0.0.1/"},
        {"clientPublicKey", "-----BEGIN PUBLIC KEY-----\nsecret-key\n-----END PUBLIC KEY-----"},
        {"serverPublicKey", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json values = Complete();
        values[c.name] = c.value;
        WriteFile(values);
        LogCapture log;
        EXPECT_EQ(Secrets::Get(c.name), std::nullopt);
        // One unusable value is enough to turn the whole web service off.
        EXPECT_FALSE(Secrets::WebServiceEnabled());
        EXPECT_EQ(log.CountOf(LogType::Error), 1);  // once, however often it is asked for
        EXPECT_FALSE(log.ContainsSubstring("secret-"));
    }
}

TEST_F(SecretsTest, MalformedFileReadsAsNoSecrets) {
    // Written directly, since WriteFile can only produce well-formed JSON.
    ASSERT_TRUE(FileSystem::WriteAtomic(folder / Secrets::kFileName, "{\"serviceToken\": "));
    Secrets::Reload();
    // Capturing starts after Reload() and still sees the error, so the file is parsed at the first
    // Get.
    LogCapture log;
    EXPECT_EQ(Secrets::Get(Secrets::kServiceToken), std::nullopt);
    EXPECT_EQ(log.CountOf(LogType::Error), 1);
}

}  // namespace
