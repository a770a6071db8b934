/*
 * Drives the static calls of TambleDataManager against a scripted publisher service and a
 * simulated device. A posting test writes the secrets, makes a call such as UpdateCounter and
 * pumps world frames until the callback fills an Answer; the service then shows which requests
 * arrived and what they held. The other tests set device state or send pause events and read back
 * games, codes, sessions and launches. Environment overrides need a Secrets::Reload after the
 * setenv to take effect.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/net/HttpClient.h"
#include "PublisherFixture.h"
#include "PublisherService.h"

using namespace Ostrel;
using publisher_test::PublisherFixture;
using publisher_test::PublisherService;
using publisher_test::Reply;

namespace {

using Answer = std::optional<std::optional<std::string>>;  // outer: called back at all

// Makes a fresh 512-bit RSA key and returns its public half as PEM text. The modulus is 64 bytes,
// and OAEP takes two hash lengths plus 2 bytes of it: 42 with SHA-1, which leaves 22 for the
// message, and 66 with SHA-256, which leaves no room at all.
std::string SmallPublicKeyPem() {
    EVP_PKEY* key = EVP_RSA_gen(512);
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The pointer leads into the BIO's own buffer, which is not zero-terminated, so the text is
    // copied by size before BIO_free releases it.
    std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    EVP_PKEY_free(key);
    return pem;
}

// Puts four games, a to d, in the remote app list before the bridge object is made. A bundle such
// as com.pindwell.e, which a test gives the parent app, is therefore not a listed game.
class TambleDataManagerTest : public PublisherFixture {
protected:
    TambleDataManagerTest() {
        remote.values["apps"] = R"([{"bundle": "com.pindwell.a", "title": "A"}, {"bundle": "com.pindwell.b", "title": "B"},
                                    {"bundle": "com.pindwell.c", "title": "C"}, {"bundle": "com.pindwell.d", "title": "D"}])";
        bridge = Singleton<TambleDataManager>("TambleDataManager");
    }

    // Wraps the reply once more: a callback with none leaves the outer optional set and the inner
    // one empty, so has_value() means called back and *answer is the reply. The callback keeps a
    // reference to answer and the calls pointer, so both must outlive the last callback.
    TambleDataManager::StringCallback Into(Answer& answer, int* calls = nullptr) {
        return [&answer, calls](std::optional<std::string> reply) {
            answer = std::move(reply);
            if (calls) ++*calls;
        };
    }
    bool Pump(const std::function<bool()>& done, int frames = 1500) { return net_test::PumpUntil(world, done, frames); }
};

// Follows one post in both directions: the service reads the encrypted payload and sends a signed
// reply, and the caller gets just the reply's data as plain text.
TEST_F(TambleDataManagerTest, CounterPostReachesTheServiceEncryptedAndTheSignedReplyComesBackDecrypted) {
    PublisherService service;
    service.WriteSecrets();
    service.Script("/hallOfFame", Reply::Signed(R"({"points":12})"));
    device().state().gameOnFire = publisher_test::kThisGame;
    Answer answer;
    engine::LogCapture log;
    TambleDataManager::UpdateCounter("brellix_level_completed", Into(answer));
    ASSERT_TRUE(Pump([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, R"({"points":12})");

    const auto requests = service.RequestsTo("/hallOfFame");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].problem, "");
    EXPECT_EQ(requests[0].payload.dump(), R"({"ref_code":"REF1","action":"brellix_level_completed","on_fire":true})");
    // The user id travels in the outer body; the only id inside the encrypted payload on this path
    // is the ref code.
    EXPECT_EQ(engine::Json::parse(requests[0].body)["user"], "user-0001");
    // Ids are logged as three stars and their last four characters: user-0001 becomes ***0001,
    // while REF1 has just four and shows whole after the stars.
    EXPECT_TRUE(log.Contains("--> UserID: ***0001; RefCode: ***REF1"));
    EXPECT_TRUE(log.Contains("--> Internet reachability: ReachableViaLocalAreaNetwork"));
    // Ids, token and bodies stay out of the log.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("user-0001"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(publisher_test::kToken), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("points"), std::string::npos) << line.text;
    }
}

// One missing id doesn't stop a post: it is sent as empty text, in the payload and in the outer
// user field alike. With both missing nothing is sent, as the "no ids" case further down expects.
TEST_F(TambleDataManagerTest, MissingIdsAreSentAsEmptyText) {
    PublisherService service;
    service.WriteSecrets();
    struct Case {
        const char* user;
        const char* ref;
        const char* path;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"user-0001", "", "/hallOfFame", R"({"ref_code":"","action":"brellix_level_completed","on_fire":false})"},
        {"", "REF1", "/adinfo", R"({"user_id":"","adUnitIdentifier":"unit-1","customData":"0123456789ABCDEF","action":"brellix_level_completed","on_fire":false})"},
    };
    for (const Case& c : cases) {
        device().state().userId = c.user;
        device().state().refCode = c.ref;
        Answer answer;
        if (std::string(c.path) == "/hallOfFame") {
            TambleDataManager::UpdateCounter("brellix_level_completed", Into(answer));
        } else {
            TambleDataManager::UpdateCounterWithAdInfo("brellix_level_completed", "unit-1", "0123456789ABCDEF", Into(answer));
        }
        ASSERT_TRUE(Pump([&] { return answer.has_value(); })) << c.path;
        const auto requests = service.RequestsTo(c.path);
        ASSERT_EQ(requests.size(), 1u) << c.path;
        EXPECT_EQ(requests[0].problem, "") << c.path;
        EXPECT_EQ(requests[0].payload.dump(), c.expected) << c.path;
        EXPECT_EQ(engine::Json::parse(requests[0].body)["user"], c.user) << c.path;
    }
}

// Three kinds of result are told apart. JSON without usable data reaches the caller whole, a body
// that is empty or not JSON is passed on as it stands, and data that can't be decrypted or an
// error status gives none. A reply held back for 300 ms still counts.
TEST_F(TambleDataManagerTest, RepliesWithoutUsableDataAndFailuresAnswerAsTheyShould) {
    PublisherService service;
    service.WriteSecrets();
    struct Case {
        const char* name;
        Reply reply;
        std::optional<std::string> expected;  // none: the caller hears none
        bool raw = false;                     // the reply text itself
    };
    const std::vector<Case> cases = {
        {"no data", Reply::Of(Reply::Kind::NoData), std::nullopt, true},
        {"null data", Reply::Of(Reply::Kind::NullData), std::nullopt, true},
        {"empty data", Reply::Of(Reply::Kind::EmptyData), std::nullopt, true},
        {"not JSON", Reply::Of(Reply::Kind::NonJson), "<html>busy</html>"},
        {"empty body", Reply::Of(Reply::Kind::Empty), ""},
        {"undecryptable data", Reply::Of(Reply::Kind::Undecryptable), std::nullopt},
        {"404", Reply::WithStatus(404), std::nullopt},
        {"503", Reply::WithStatus(503), std::nullopt},
        {"slow but in time", Reply::After(300, R"({"late":true})"), R"({"late":true})"},
    };
    for (const Case& c : cases) {
        service.Script("/hallOfFame", c.reply);
        Answer answer;
        int calls = 0;
        TambleDataManager::UpdateCounter("brellix_level_completed", Into(answer, &calls));
        ASSERT_TRUE(Pump([&] { return answer.has_value(); })) << c.name;
        // Three more frames give a second callback the chance to show up in calls.
        world.Frames(3);
        EXPECT_EQ(calls, 1) << c.name;
        if (c.raw) {
            ASSERT_TRUE(answer->has_value()) << c.name;
            EXPECT_EQ(engine::Json::parse(**answer)["user"], "user-0001") << c.name;
        } else {
            EXPECT_EQ(*answer, c.expected) << c.name;
        }
    }
}

TEST_F(TambleDataManagerTest, ABadTokenIsRefusedAndAnsweredNone) {
    PublisherService service;
    service.WriteSecrets();
    setenv("VORNAY_SERVICE_TOKEN", "ffffffff-0000-4000-8000-000000000000", 1);
    engine::sdk::Secrets::Reload();
    Answer answer;
    TambleDataManager::UpdateCounter("brellix_level_completed", Into(answer));
    ASSERT_TRUE(Pump([&] { return answer.has_value(); }));
    unsetenv("VORNAY_SERVICE_TOKEN");
    EXPECT_EQ(*answer, std::nullopt);
    // The request did go out and was turned down by the service, unlike the cases where the call
    // answers none without posting.
    ASSERT_EQ(service.Count(), 1u);
    EXPECT_EQ(service.Requests()[0].problem, "bad token");
}

// Each obstacle is met before a request is made, so the callback runs inside UpdateCounter and
// answers none before a frame has passed.
TEST_F(TambleDataManagerTest, NothingIsSentWithoutIdsNetworkSecretsOrABridge) {
    PublisherService service;
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"no ids", [&] { device().state().userId = ""; device().state().refCode = ""; service.WriteSecrets(); }},
        {"no parent app", [&] { device().state().parentAppPackage = "com.pindwell.gone"; service.WriteSecrets(); }},
        {"no network", [&] { engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable); service.WriteSecrets(); }},
        {"no secrets", [] { engine::sdk::Secrets::Reload(); }},
        {"no bridge object", [&] { service.WriteSecrets(); engine::Object::Destroy(bridge->gameObject()); }},
    };
    for (const Case& c : cases) {
        c.arrange();
        Answer answer;
        TambleDataManager::UpdateCounter("brellix_level_completed", Into(answer));
        EXPECT_TRUE(answer.has_value()) << c.name << ": answered at once";
        EXPECT_EQ(*answer, std::nullopt) << c.name;
        world.Frames(5);
        EXPECT_EQ(service.Count(), 0u) << c.name;
    }
}

// SendAdsRevenue is given no callback, so the test waits for the service's request count instead.
// The same NotReachable state makes UpdateCounter answer none and send nothing.
TEST_F(TambleDataManagerTest, RevenuePostsSkipTheReachabilityCheck) {
    PublisherService service;
    service.WriteSecrets();
    sdk().InitializeSdk();
    world.Frames(2);
    engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
    engine::sdk::AdInfo info;
    info.adUnitIdentifier = "unit-9";
    info.revenue = 0.0125;
    engine::LogCapture log;
    TambleDataManager::SendAdsRevenue(info);
    ASSERT_TRUE(Pump([&] { return service.Count() == 1; }));
    // UpdateCounter logs a line that starts this way; its absence shows that the check was not
    // made, rather than made and ignored.
    EXPECT_FALSE(log.ContainsSubstring("--> Internet reachability: "));
    const auto r = service.Requests()[0];
    EXPECT_EQ(r.path, "/pre_ads");
    EXPECT_EQ(r.problem, "");
    EXPECT_EQ(r.payload.dump(),
              R"({"user_id":"user-0001","ref_code":"REF1","country":"US","currency":"USD","reward":0.0125,"event_id":"unit-9","on_fire":false})");
}

TEST_F(TambleDataManagerTest, AFailedEncryptionSendsNothing) {
    PublisherService service;
    service.WriteSecrets();
    // A valid RSA key too small for one OAEP block.
    setenv("VORNAY_CLIENT_PUBLIC_KEY", SmallPublicKeyPem().c_str(), 1);
    engine::sdk::Secrets::Reload();
    Answer answer;
    TambleDataManager::UpdateCounter("brellix_level_completed", Into(answer));
    unsetenv("VORNAY_CLIENT_PUBLIC_KEY");
    // Compares both levels at once: the callback came, with none. A bare std::nullopt would stand
    // for an Answer that was not called back. No frame has run yet, so the failure is answered
    // within the call.
    EXPECT_EQ(answer, Answer(std::optional<std::string>()));
    world.Frames(5);
    EXPECT_EQ(service.Count(), 0u);
}

// The first post's reply is held for 400 ms and the second's is not, so they arrive in reverse.
// Each expected entry joins the caller's label with the action echoed to it, so swapped callbacks
// would show up as "second" with an echo of "a".
TEST_F(TambleDataManagerTest, TwoPostsAnsweredOutOfOrderReachTheirOwnCallers) {
    PublisherService service;
    service.WriteSecrets();
    service.DelayAction("a", 400);
    service.DelayAction("b", 0);
    std::vector<std::string> order;
    TambleDataManager::UpdateCounter("a", [&](std::optional<std::string> r) { order.push_back("first " + r.value_or("none")); });
    world.Frames(2);
    TambleDataManager::UpdateCounter("b", [&](std::optional<std::string> r) { order.push_back("second " + r.value_or("none")); });
    ASSERT_TRUE(Pump([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"second {\"echo\":\"b\"}", "first {\"echo\":\"a\"}"}));
}

TEST_F(TambleDataManagerTest, ADroppedConnectionAnswersNone) {
    PublisherService service;
    service.WriteSecrets();
    publisher_test::DroppingServer dropping;
    setenv("VORNAY_SERVICE_URL", dropping.Url("").c_str(), 1);
    engine::sdk::Secrets::Reload();
    Answer answer;
    engine::LogCapture log;
    TambleDataManager::UpdateCounter("brellix_level_completed", Into(answer));
    ASSERT_TRUE(Pump([&] { return answer.has_value(); }));
    unsetenv("VORNAY_SERVICE_URL");
    EXPECT_EQ(*answer, std::nullopt);
    EXPECT_TRUE(log.ContainsSubstring("--> Error: "));
}

TEST_F(TambleDataManagerTest, APostThatOutlastsTheTimeoutAnswersNone) {
    PublisherService service;
    service.WriteSecrets();
    // The scripted reply would come after 11 seconds. An answer between 9.5 and 10.9 seconds must
    // therefore be from the timeout, of about ten seconds, and not from the reply.
    service.Script("/hallOfFame", Reply::After(11000, "{}"));
    Answer answer;
    const auto started = std::chrono::steady_clock::now();
    TambleDataManager::UpdateCounter("brellix_level_completed", Into(answer));
    ASSERT_TRUE(Pump([&] { return answer.has_value(); }, 3000));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(*answer, std::nullopt);
    EXPECT_GE(seconds, 9.5);
    EXPECT_LT(seconds, 10.9);
}

// A game counts when it is both in the remote list and in the parent app, and isn't the one on
// fire. In the first case a is on fire and e is unlisted, which leaves c at 100, d at 200 and b at
// 300, oldest date first.
TEST_F(TambleDataManagerTest, OtherGamesAreTheListedOnesLeastRecentlyPlayedFirst) {
    struct Case {
        const char* name;
        std::vector<engine::sdk::AndroidBridgeSettings::ParentAppGame> parent;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"by play date", {{"com.pindwell.a", 50}, {"com.pindwell.b", 300}, {"com.pindwell.c", 100}, {"com.pindwell.d", 200}, {"com.pindwell.e", 1}},
         {"com.pindwell.c", "com.pindwell.d", "com.pindwell.b"}},
        {"equal dates keep the parent app's order", {{"com.pindwell.d", 5}, {"com.pindwell.b", 5}, {"com.pindwell.c", 5}},
         {"com.pindwell.d", "com.pindwell.b", "com.pindwell.c"}},
    };
    device().state().gameOnFire = "com.pindwell.a";
    for (const Case& c : cases) {
        device().state().games = c.parent;
        std::vector<std::string> bundles;
        for (const auto& g : TambleDataManager::GetOtherGamesToPlay()) bundles.push_back(g.bundle.value_or(""));
        EXPECT_EQ(bundles, c.expected) << c.name;
    }
    // The next game is the one on fire, a, and not the head of the other games; with no game on
    // fire both calls come back empty.
    ASSERT_TRUE(TambleDataManager::GetNextGameToPlay());
    EXPECT_EQ(TambleDataManager::GetNextGameToPlay()->title, "A");
    device().state().gameOnFire = "";
    EXPECT_TRUE(TambleDataManager::GetOtherGamesToPlay().empty());
    EXPECT_FALSE(TambleDataManager::GetNextGameToPlay());
}

TEST_F(TambleDataManagerTest, PlugInFailuresGiveTheFailureValues) {
    device().state().parentAppPackage = "com.pindwell.gone";
    EXPECT_EQ(TambleDataManager::GetUserID(), std::nullopt);
    EXPECT_EQ(TambleDataManager::GetRefCode(), std::nullopt);
    EXPECT_EQ(TambleDataManager::GetCurrentGameOnFire(), std::nullopt);
    EXPECT_FALSE(TambleDataManager::SetInterstitialDate("x", 1, 2));
    EXPECT_EQ(TambleDataManager::SetNextGameOnFire("x", 1), std::nullopt);
    EXPECT_FALSE(TambleDataManager::IsVPNEnabled());  // answered by the plug-in without the parent app
    EXPECT_EQ(TambleDataManager::GetDecryptedData("not base64!", "no key"), std::nullopt);
    EXPECT_EQ(TambleDataManager::GetEncryptedData("", "no key"), "");
}

// An MD5 digest has 16 bytes, so 32 hex digits, and a longer request is cut to that: 40 gives 32
// characters. A length of 0 gives an empty code, which the star in the pattern lets through.
TEST_F(TambleDataManagerTest, RandomCodesAreUpperCaseHex) {
    const std::regex hex("^[0-9A-F]*$");
    for (int length : {0, 1, 16, 32, 40}) {
        const std::string code = TambleDataManager::GenerateRandomStringUsingMD5(length);
        EXPECT_EQ(code.size(), static_cast<std::size_t>(std::min(length, 32)));
        EXPECT_TRUE(std::regex_match(code, hex)) << code;
    }
    EXPECT_NE(TambleDataManager::GenerateRandomStringUsingMD5(16), TambleDataManager::GenerateRandomStringUsingMD5(16));
}

// The first resume belongs to the launch and opens no session, and a pause opens none either, so
// the three resumes here give two new_session events.
TEST_F(TambleDataManagerTest, EveryResumeIsANewSessionAndAPlayDate) {
    bridge->OnApplicationPause(false);  // the launch's resume
    bridge->OnApplicationPause(false);
    bridge->OnApplicationPause(true);
    // Changed while paused, so that the second event shows the id and VPN state being read again
    // at the resume, with a missing id as empty text.
    device().state().userId = "";
    device().state().vpnEnabled = true;
    bridge->OnApplicationPause(false);
    const std::string log = AnalyticsLog();
    EXPECT_NE(log.find(R"("name":"new_session","params":{"user_id":"user-0001","is_vpn":"False"})"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("name":"new_session","params":{"user_id":"","is_vpn":"True"})"), std::string::npos) << log;
    int sessions = 0;
    for (std::size_t at = log.find("new_session"); at != std::string::npos; at = log.find("new_session", at + 1)) ++sessions;
    EXPECT_EQ(sessions, 2);
    const auto& games = device().state().games;
    const auto self = std::find_if(games.begin(), games.end(), [](const auto& g) { return g.bundle == publisher_test::kThisGame; });
    ASSERT_NE(self, games.end());
    EXPECT_DOUBLE_EQ(self->lastPlayDate, static_cast<double>(kStartUnix));
}

// CanOpenURL says no for c though the remote list has it, as what counts is the device's launch
// intent. LaunchApp then records nothing for c, which is why launches holds one entry.
TEST_F(TambleDataManagerTest, LaunchingAppsGoesThroughTheirLaunchIntents) {
    EXPECT_TRUE(TambleDataManager::CanOpenURL("com.pindwell.b"));
    EXPECT_FALSE(TambleDataManager::CanOpenURL("com.pindwell.c"));
    TambleDataManager::LaunchApp("com.pindwell.c");
    TambleDataManager::LaunchApp("com.pindwell.tamble", std::string("action"), std::string("TapJoy"));
    const auto& launches = device().launches();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].package, "com.pindwell.tamble");
    ASSERT_EQ(launches[0].extras.size(), 1u);
    EXPECT_EQ(launches[0].extras[0], (std::pair<std::string, std::string>{"action", "TapJoy"}));
}

}  // namespace
