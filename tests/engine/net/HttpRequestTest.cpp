/*
 * Drives HttpRequest against a real server in the same process and checks what the caller sees at
 * the end: result, response code, error text, body and number of callbacks. Handlers run on
 * threads of the LoopbackServer, while replies are delivered on the test thread, which steps
 * frames, mostly through PumpUntil. Nothing arrives unless frames are stepped, so a test can look
 * at a request between sending and completion. Where both exist, the world is declared before the
 * server, so the server is stopped and its thread joined before the world goes away.
 */
#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/TestWorld.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/net/LoopbackServer.h"
#include "support/TestFolder.h"

using namespace engine;
using net_test::LoopbackServer;
using net_test::PumpUntil;

namespace {

// Flattens the parts of a request that matter into one string, so a single comparison covers
// method, path, three headers and body. A header that was not sent reads as empty and shows up as
// [].
std::string Echo(const httplib::Request& req) {
    return req.method + " " + req.path + " [" + req.get_header_value("Content-Type") + "] [" +
           req.get_header_value("x-api-token") + "] [" + req.get_header_value("Expect") + "] " + req.body;
}

// The request sent first is answered last, so a client that matched replies to callers by sending
// order would fail here.
TEST(HttpRequestTest, TwoPostsAnsweredOutOfOrderReachTheirOwnCallers) {
    TestWorld world;
    LoopbackServer server;
    server.server().Post("/slow", [&](const httplib::Request& req, httplib::Response& res) {
        server.Hold();  // answers only after the fast one was delivered
        res.set_content(Echo(req), "text/plain");
    });
    server.server().Post("/fast", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(Echo(req), "text/plain");
    });

    std::vector<std::string> delivered;
    auto slow = HttpRequest::Post(server.Url("/slow"), R"({"n":1})");
    slow->SetRequestHeader("Content-Type", "application/json");
    slow->SetRequestHeader("x-api-token", "token-1");
    auto fast = HttpRequest::Post(server.Url("/fast"), "a=b&c");
    slow->SendWebRequest([&](HttpRequest& r) { delivered.push_back("slow: " + r.text()); });
    fast->SendWebRequest([&](HttpRequest& r) { delivered.push_back("fast: " + r.text()); });
    // Both count as in flight as soon as they are sent, before any frame has been stepped.
    EXPECT_EQ(HttpClient::Get().inFlightCount(), 2u);

    ASSERT_TRUE(PumpUntil(world, [&] { return fast->isDone(); }));
    // The slow handler is still blocked in Hold, so the fast reply cannot have waited for it.
    EXPECT_FALSE(slow->isDone());
    // Releasing is one-way: the flag stays set, and a later Hold on this server would return at
    // once.
    server.ReleaseHeld();
    ASSERT_TRUE(PumpUntil(world, [&] { return slow->isDone(); }));

    // The body goes raw: no form content type, no 100-continue, headers exactly as set.
    EXPECT_EQ(delivered, (std::vector<std::string>{"fast: POST /fast [] [] [] a=b&c",
                                                    R"(slow: POST /slow [application/json] [token-1] [] {"n":1})"}));
    EXPECT_EQ(slow->result(), HttpResult::Success);
    EXPECT_EQ(slow->responseCode(), 200);
    EXPECT_EQ(HttpClient::Get().inFlightCount(), 0u);
}

// The handler stays in Hold until the server is destroyed, so only the request's own time limit
// can end it.
TEST(HttpRequestTest, HungServerTimesOutAsConnectionError) {
    TestWorld world;
    LoopbackServer server;
    server.server().Get("/hang", [&](const httplib::Request&, httplib::Response&) { server.Hold(); });

    auto request = HttpRequest::Get(server.Url("/hang"));
    request->SetTimeout(0.3);
    int calls = 0;
    request->SendWebRequest([&](HttpRequest&) { ++calls; });
    ASSERT_TRUE(PumpUntil(world, [&] { return request->isDone(); }));

    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
    // No status line ever came back, so there is no code to report and it stays 0.
    EXPECT_EQ(request->responseCode(), 0);
    // A failed request also runs its callback, and just once.
    EXPECT_EQ(calls, 1);
}

// One table covers the four outcomes: Success, ProtocolError for an error status,
// DataProcessingError for a body that cannot be used, and ConnectionError when no HTTP reply came.
TEST(HttpRequestTest, ReportsEachWayARequestEnds) {
    TestWorld world;
    LoopbackServer server;
    server.server().Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("fine", "text/plain"); });
    server.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such thing", "text/plain");
    });
    server.server().Post("/broken", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("{\"error\":\"boom\"}", "application/json");
    });
    // The client follows the redirect by itself, so this case expects the code and body of /ok,
    // not those of the redirect.
    server.server().Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    // The header claims a PNG but the body is not one. The transfer therefore succeeds with 200,
    // only the decoding fails, and the raw body stays readable through text().
    server.server().Get("/notimage", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>", "image/png");
    });
    // A server is bound to a free port and destroyed at the end of the inner scope. That leaves a
    // port number where nothing listens, so connecting to it is refused.
    int closedPort = 0;
    {
        LoopbackServer gone;
        closedPort = gone.port();
    }

    struct Case {
        std::shared_ptr<HttpRequest> request;
        HttpResult result;
        long code;
        std::string error;
        std::string text;
    };
    const std::string refused = "http://127.0.0.1:" + std::to_string(closedPort) + "/";
    std::vector<Case> cases = {
        {HttpRequest::Get(server.Url("/ok")), HttpResult::Success, 200, "", "fine"},
        {HttpRequest::Get(server.Url("/moved")), HttpResult::Success, 200, "", "fine"},
        {HttpRequest::Get(server.Url("/missing")), HttpResult::ProtocolError, 404, "HTTP/1.1 404 Not Found", "no such thing"},
        {HttpRequest::Post(server.Url("/broken"), "{}"), HttpResult::ProtocolError, 500,
         "HTTP/1.1 500 Internal Server Error", "{\"error\":\"boom\"}"},
        {HttpRequest::GetTexture(server.Url("/notimage")), HttpResult::DataProcessingError, 200,
         "Failed to decode the downloaded image", "<html>"},
        {HttpRequest::Get(refused), HttpResult::ConnectionError, 0, "Cannot connect to destination host", ""},
        {HttpRequest::Get("ftp://127.0.0.1/file"), HttpResult::ConnectionError, 0, "Unsupported protocol", ""},
        {HttpRequest::Get("not a url"), HttpResult::ConnectionError, 0, "Malformed URL", ""},
    };
    // All requests are sent before the first frame is stepped, so they run side by side and share
    // one wait. Addresses that can never work are sent in the same way and report through isDone
    // like the rest.
    for (auto& c : cases) c.request->SendWebRequest();
    ASSERT_TRUE(PumpUntil(world, [&] {
        return std::all_of(cases.begin(), cases.end(), [](const Case& c) { return c.request->isDone(); });
    }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request->url());
        EXPECT_EQ(c.request->result(), c.result);
        EXPECT_EQ(c.request->responseCode(), c.code);
        EXPECT_EQ(c.request->error(), c.error);
        EXPECT_EQ(c.request->text(), c.text);
        // Holds for the texture request too: a failed decode leaves no half-made texture behind.
        EXPECT_EQ(c.request->texture(), nullptr);
    }
}

// The reply is encoded from a texture made here. PNG is lossless, so the decoded pixels can be
// compared exactly, alpha included.
TEST(HttpRequestTest, GetTextureDecodesThePngReply) {
    TestWorld world;
    Texture2D* source = Texture2D::Create(2, 1);
    // Two different colours, one of them half transparent, so swapped pixels, swapped channels or
    // a lost alpha would all show.
    source->SetPixels32({Color32(255, 0, 0, 255), Color32(0, 0, 255, 128)});
    const std::vector<unsigned char> png = source->EncodeToPNG();
    LoopbackServer server;
    server.server().Get("/icon.png", [&](const httplib::Request&, httplib::Response& res) {
        // Built from a pair of iterators because PNG data contains zero bytes, which would end a C
        // string early.
        res.set_content(std::string(png.begin(), png.end()), "image/png");
    });

    auto request = HttpRequest::GetTexture(server.Url("/icon.png"));
    request->SendWebRequest();
    ASSERT_TRUE(PumpUntil(world, [&] { return request->isDone(); }));

    ASSERT_EQ(request->result(), HttpResult::Success);
    Texture2D* texture = request->texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 1);
    EXPECT_EQ(texture->GetPixels32(), source->GetPixels32());
}

// Records its progress in a member, so the test can see between frames how far the routine has
// come.
class Downloader : public Behaviour {
public:
    std::vector<std::string> steps;
    // The address is taken by value, so the coroutine frame owns it and does not depend on the
    // caller's temporary.
    Routine Fetch(std::string url) {
        auto request = HttpRequest::Get(std::move(url));
        steps.push_back("sent");
        // The request is a local of the coroutine, so its shared pointer keeps it alive across the
        // wait and it can be read afterwards.
        co_await request->SendWebRequest();
        steps.push_back(request->text());
    }
};

TEST(HttpRequestTest, RoutineWaitsForTheReplyOnLaterFrames) {
    TestWorld world;
    LoopbackServer server;
    server.server().Get("/data", [](const httplib::Request&, httplib::Response& res) { res.set_content("payload", "text/plain"); });
    auto* host = world.Create("host")->AddComponent<Downloader>();

    host->StartCoroutine(host->Fetch(server.Url("/data")));
    // The routine has run up to its co_await inside StartCoroutine, and the reply has not been
    // delivered yet.
    EXPECT_EQ(host->steps, std::vector<std::string>{"sent"});
    ASSERT_TRUE(PumpUntil(world, [&] { return host->steps.size() == 2; }));
    EXPECT_EQ(host->steps[1], "payload");
}

// The handler never answers while the test runs, so the ending can only come from Abort.
TEST(HttpRequestTest, AbortEndsTheRequestOnceAsConnectionError) {
    TestWorld world;
    LoopbackServer server;
    server.server().Get("/hang", [&](const httplib::Request&, httplib::Response&) { server.Hold(); });
    auto request = HttpRequest::Get(server.Url("/hang"));
    int calls = 0;
    request->SendWebRequest([&](HttpRequest&) { ++calls; });
    request->Abort();
    EXPECT_FALSE(request->isDone());  // ends at the next poll, never inside the call
    // Plain frames without PumpUntil: the abort must be reported within two of them, and the call
    // count would show a second delivery.
    world.Frame();
    world.Frame();
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(calls, 1);
}

// The request is never sent, so no world or server is needed; the address only has to be there.
TEST(HttpRequestTest, RefusesHeadersThatCouldSplitTheRequest) {
    LogCapture log;
    auto request = HttpRequest::Post("http://127.0.0.1:1/", "");
    struct Case {
        std::string name;
        std::string value;
        bool accepted;
    };
    // An empty value is accepted but an empty name is not. The value with a zero byte needs its
    // explicit length of 3, or the string would end after the first letter.
    const std::vector<Case> cases = {
        {"Content-Type", "application/json", true},
        {"x-api-token", "", true},
        {"X-Injected", "a\r\nHost: elsewhere", false},
        {"X-Nul", std::string("a\0b", 3), false},
        {"Bad Name", "v", false},
        {"Colon:", "v", false},
        {"", "v", false},
    };
    for (const auto& c : cases) EXPECT_EQ(request->SetRequestHeader(c.name, c.value), c.accepted) << c.name;
    // Five of the seven rows are refused, and each refusal logs one error; the accepted ones log
    // none.
    EXPECT_EQ(log.CountOf(LogType::Error), 5);
    // Names match without regard to case; a second set replaces the value.
    EXPECT_TRUE(request->SetRequestHeader("content-type", "text/plain"));
    EXPECT_EQ(request->GetRequestHeader("CONTENT-TYPE"), "text/plain");
}

// A self-signed certificate for 127.0.0.1, written as PEM files.
void WriteSelfSignedCertificate(const std::string& certPath, const std::string& keyPath) {
    // OpenSSL objects are released through their own free functions, also when an assertion below
    // leaves early.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    // The ASSERT macros return from the enclosing function without a value, which is why this
    // helper returns void.
    ASSERT_TRUE(key && cert);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Both times are offsets in seconds from now, so the certificate is valid from this moment for
    // one hour.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    // This points into the certificate, which keeps ownership: the entry added below changes the
    // subject in place, and the name must not be freed.
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same, and the certificate is signed with its own key, which makes
    // it self-signed. Signing comes last because the signature covers every field set before it.
    X509_set_issuer_name(cert.get(), name);
    ASSERT_GT(X509_sign(cert.get(), key.get(), EVP_sha256()), 0);
    FILE* c = std::fopen(certPath.c_str(), "wb");
    FILE* k = std::fopen(keyPath.c_str(), "wb");
    ASSERT_TRUE(c && k);
    PEM_write_X509(c, cert.get());
    // No cipher and no passphrase: the key is written unencrypted, so the server can load it
    // without asking.
    PEM_write_PrivateKey(k, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(c);
    std::fclose(k);
}

// The certificate carries the right address and is within its dates, but no authority known to the
// client has signed it. The handshake has to fail before any request is sent.
TEST(HttpRequestTest, UnverifiableTlsPeerIsAConnectionError) {
    TestWorld world;
    test_support::TestFolder folder;
    const std::string cert = (folder / "cert.pem").string();
    const std::string key = (folder / "key.pem").string();
    WriteSelfSignedCertificate(cert, key);
    // The server loads both files in its constructor, so they must be written and closed by now.
    LoopbackServer server(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));
    bool answered = false;
    server.server().Get("/secret", [&](const httplib::Request&, httplib::Response& res) {
        answered = true;
        res.set_content("secret", "text/plain");
    });

    auto request = HttpRequest::Get(server.Url("/secret", "https"));
    request->SendWebRequest();
    ASSERT_TRUE(PumpUntil(world, [&] { return request->isDone(); }));

    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->error(), "Unable to complete SSL connection");
    // The handler was never reached, so the request itself did not go out over the unverified
    // connection.
    EXPECT_FALSE(answered);
    EXPECT_EQ(request->text(), "");
}

TEST(HttpRequestTest, RepliesWithUntrustworthyLengthsAreProtocolErrors) {
    TestWorld world;
    LoopbackServer server;
    // The server writes these headers as given; it adds no Content-Length of its own then.
    auto withLengths = [](std::vector<std::string> lengths) {
        // The list is captured by value, because the handler outlives the call that made it.
        // Headers are a multimap, so two emplaced lengths are sent as two header lines.
        return [lengths](const httplib::Request&, httplib::Response& res) {
            for (const auto& l : lengths) res.headers.emplace("Content-Length", l);
            res.body = "hello";
        };
    };
    server.server().Get("/conflict", withLengths({"5", "7"}));
    server.server().Get("/list", withLengths({"5, 9"}));
    server.server().Get("/overflow", withLengths({"99999999999999999999999"}));
    server.server().Get("/same", withLengths({"5", "5"}));

    struct Case {
        std::string path;
        HttpResult result;
        std::string error;
    };
    // The body has 5 bytes. Differing lengths are refused, whether sent as two headers or as one
    // list; a number too large for 64 bits is refused as well. Repeating the same value is
    // accepted.
    const std::vector<Case> cases = {
        {"/conflict", HttpResult::ProtocolError, "Conflicting Content-Length values"},
        {"/list", HttpResult::ProtocolError, "Conflicting Content-Length values"},
        {"/overflow", HttpResult::ProtocolError, "Invalid Content-Length '99999999999999999999999'"},
        {"/same", HttpResult::Success, ""},
    };
    std::vector<std::shared_ptr<HttpRequest>> requests;
    // Requests are kept in the order of the cases, so the index below pairs each with its
    // expectation.
    for (const auto& c : cases) requests.push_back(HttpRequest::Get(server.Url(c.path)));
    for (auto& r : requests) r->SendWebRequest();
    ASSERT_TRUE(PumpUntil(world, [&] {
        return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->isDone(); });
    }));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].path);
        EXPECT_EQ(requests[i]->result(), cases[i].result);
        EXPECT_EQ(requests[i]->error(), cases[i].error);
    }
    EXPECT_EQ(requests.back()->text(), "hello");
}

TEST(HttpRequestTest, ATransferBelowTheSpeedFloorIsGivenUpBeforeItsTimeout) {
    // Before the server: its thread may still be in the provider below while the server stops.
    std::atomic<bool> clientGone{false};
    TestWorld world;
    LoopbackServer server;
    // Headers at once, then one byte every 1.5 s: under 1 byte/s, well inside the 30 s timeout.
    server.server().Get("/drip", [&](const httplib::Request&, httplib::Response& res) {
        // The reply promises 100 bytes, and each provider call sends one. At 1.5 s a byte the
        // whole body would take about 148 s.
        res.set_content_provider(
            100, "text/plain", [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // The first byte goes out without a pause, so the body has begun before the
                // transfer turns slow.
                if (offset > 0) {
                    // The pause is cut into 15 slices of 100 ms, so the server thread notices soon
                    // that the client is gone and can be joined quickly.
                    for (int i = 0; i < 15 && !clientGone; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
                // Returning false ends the reply, so the provider is not called for the remaining
                // bytes.
                return !clientGone && sink.write("x", 1);
            });
    });

    auto request = HttpRequest::Get(server.Url("/drip"));
    request->SetLowSpeedLimit(1, 1);
    request->SendWebRequest();
    ASSERT_TRUE(PumpUntil(world, [&] { return request->isDone(); }, 1000));
    clientGone = true;

    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
    // The transfer was given up part way, before the promised 100 bytes had arrived.
    EXPECT_LT(request->data().size(), 100u);
}

}  // namespace
