/*
 * Stands at the far end of the game's network traffic and keeps what arrived for the test to
 * inspect. A test calls WriteSecrets to point the game here, queues replies with Script or
 * DelayAction, pumps its world, and then reads Requests. Each post is recorded with the first
 * reason for refusing it, so a wrong payload shows up as text in `problem`. Handlers run on the
 * server's threads while the test reads on its own, so the shared containers are reached under one
 * mutex. DroppingServer covers the case where no HTTP reply comes at all.
 */
#pragma once
// A loopback emulation of the publisher's web service for tests: the publisher API ("/hallOfFame",
// "/pre_ads"), the ad-information service ("/adinfo"), the measurement protocol ("/mp/collect")
// and icons ("/icons/..."), everything else 404. It checks the headers (401 on a bad token),
// decrypts each payload with the test's private key and checks its keys, order and types, records
// every request, and answers as scripted. Keys are made for the test run; nothing leaves loopback.

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/crypto/RsaKey.h"
#include "engine/net/LoopbackServer.h"
#include "engine/sdk/PayloadCipher.h"
#include "engine/sdk/Secrets.h"
#include "engine/storage/DataFolder.h"

namespace publisher_test {

// Two key pairs for the test run: requests are encrypted to `client`, replies signed with `server`.
struct Keys {
    // The game gets the public half to encrypt with, and ServiceRoute decrypts with the private
    // half. For `server` the roles turn round: the service signs and the game holds the public
    // half.
    engine::RsaKey client = *engine::RsaKey::Generate(2048).key;
    engine::RsaKey server = *engine::RsaKey::Generate(2048).key;
};

inline const Keys& TestKeys() {
    // Created on the first call and then shared. WriteSecrets and the routes must see the same
    // pairs, or nothing the game sends could be decrypted; the initialisation of a local static is
    // also guarded against several server threads arriving together.
    static const Keys keys;
    return keys;
}

inline constexpr const char* kToken = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";

struct Reply {
    // NoData, NullData, EmptyData and Undecryptable keep the envelope and spoil only its "data".
    // NonJson and Empty spoil the whole body, Status changes the HTTP code, and Delayed is a
    // SignedData reply that comes late.
    enum class Kind { SignedData, NoData, NullData, EmptyData, Undecryptable, NonJson, Empty, Status, Delayed };
    Kind kind = Kind::SignedData;
    std::string text = R"({"points":10})";  // what SignedData signs
    int status = 200;
    int delayMs = 0;

    // These makers fill the fields by position (kind, text, status, delayMs), so reordering the
    // fields would break them. Fields left out keep the defaults above.
    static Reply Signed(std::string text) { return {Kind::SignedData, std::move(text)}; }
    static Reply Of(Kind kind) { return {kind}; }
    static Reply WithStatus(int status) { return {Kind::Status, {}, status}; }
    static Reply After(int ms, std::string text) { return {Kind::Delayed, std::move(text), 200, ms}; }
};

// One request as it arrived. The routes fill it by position, so the order of the fields matters.
// The payload stays null when a check fails before the decryption.
struct Received {
    std::string path;
    std::string token;
    std::string contentType;
    std::string query;
    std::string body;
    engine::Json payload;  // decrypted "data" (service routes) or the body (collect)
    std::string problem;   // why the request was refused; empty when it passed the checks
};

// The routes share one pattern: build a Received, note the first problem, record it, then answer.
// Construct it after the data folder is set if WriteSecrets is to be used.
class PublisherService {
public:
    PublisherService() {
        auto& s = server_.server();
        for (const char* path : {"/hallOfFame", "/pre_ads", "/adinfo"}) {
            // The lambda copies only the pointer, which stays valid because it points to a string
            // literal.
            s.Post(path, [this, path](const httplib::Request& req, httplib::Response& res) { ServiceRoute(path, req, res); });
        }
        s.Post("/mp/collect", [this](const httplib::Request& req, httplib::Response& res) { CollectRoute(req, res); });
        // The lookup uses the full request path, so AddIcon must be given "/icons/b.png" and not
        // "b.png". Icon requests are not recorded and therefore do not raise Count.
        s.Get(R"(/icons/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            const auto it = icons_.find(req.path);
            if (it == icons_.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "image/png");
        });
    }

    [[nodiscard]] std::string Url(const std::string& path) const { return server_.Url(path); }

    // Writes secrets.json into the data folder (and reloads the secrets) so the game talks to us.
    void WriteSecrets(bool analytics = true) const {
        engine::Json secrets = {
            {"serviceToken", kToken},
            {"serviceUrl", Url("")},
            {"adInfoUrl", Url("/adinfo")},
            {"clientPublicKey", TestKeys().client.PublicPem()},
            {"serverPublicKey", TestKeys().server.PublicPem()},
        };
        // Without these four entries the publisher routes are still configured, but no address is
        // given for analytics posts.
        if (analytics) {
            // Only the base address goes in; the posts then arrive at "/mp/collect" beneath it.
            secrets["analyticsUrl"] = Url("");
            secrets["analyticsAppIdParameter"] = "app_id";
            secrets["analyticsAppId"] = "1:1234567890:android:abcdef";
            secrets["analyticsApiSecret"] = "Ab51Mc21Yy47Nm22Nl76Tq";
        }
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Reload reads it.
        std::ofstream(engine::DataFolder::File(engine::sdk::Secrets::kFileName)) << secrets.dump();
        engine::sdk::Secrets::Reload();
    }

    // Replies are used in the order queued, one per accepted request to that path. Once they run
    // out, the default signed {"points":10} is sent, so a test scripts only the replies it cares
    // about.
    void Script(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        scripts_[path].push_back(std::move(reply));
    }
    // Requests whose payload names this action are answered `ms` later with {"echo": action},
    // whatever order they arrive in.
    void DelayAction(const std::string& action, int ms) {
        std::lock_guard lock(mutex_);
        // Unlike a scripted reply this is not used up; it holds for each later request with the
        // action, and a second call replaces the delay.
        actionDelays_[action] = ms;
    }
    void AddIcon(const std::string& path, std::string png) {
        std::lock_guard lock(mutex_);
        icons_[path] = std::move(png);
    }

    [[nodiscard]] std::vector<Received> Requests() const {
        // Returns a copy made under the lock, so a test can walk through it while further requests
        // arrive.
        std::lock_guard lock(mutex_);
        return received_;
    }
    [[nodiscard]] std::vector<Received> RequestsTo(const std::string& path) const {
        std::vector<Received> out;
        for (const auto& r : Requests()) {
            if (r.path == path) out.push_back(r);
        }
        return out;
    }
    // Counts refused requests and collect posts too, but not icons or unknown paths, which are
    // never recorded.
    [[nodiscard]] std::size_t Count() const { return Requests().size(); }

private:
    using Json = engine::Json;

    // Keys in this order with these JSON types ("string", "boolean", "number").
    static std::string CheckShape(const Json& j, const std::vector<std::pair<std::string, std::string>>& shape) {
        if (!j.is_object()) return "not an object";
        // Equal sizes are established before the loop, which keeps shape[i++] within bounds.
        if (j.size() != shape.size()) return "expected " + std::to_string(shape.size()) + " keys, got " + std::to_string(j.size());
        std::size_t i = 0;
        for (const auto& [key, value] : j.items()) {
            const auto& [want, type] = shape[i++];
            // i has already moved on, so the message counts from 1: if "action" arrives first
            // where "ref_code" should be, it says key 1 is 'action', expected 'ref_code'.
            if (key != want) return "key " + std::to_string(i) + " is '" + key + "', expected '" + want + "'";
            // Json calls both integers and floating-point values "number", so a reward of 1 and
            // one of 0.5 both pass.
            const std::string got = value.type_name();
            if (got != type) return "'" + key + "' is " + got + ", expected " + type;
        }
        return {};
    }

    // Expects one of the three service paths; whatever is not one of the first two is checked as
    // "/adinfo".
    static std::string PayloadProblem(const std::string& path, const Json& payload) {
        if (path == "/hallOfFame") return CheckShape(payload, {{"ref_code", "string"}, {"action", "string"}, {"on_fire", "boolean"}});
        if (path == "/pre_ads") {
            return CheckShape(payload, {{"user_id", "string"}, {"ref_code", "string"}, {"country", "string"}, {"currency", "string"},
                                        {"reward", "number"}, {"event_id", "string"}, {"on_fire", "boolean"}});
        }
        std::string problem = CheckShape(payload, {{"user_id", "string"}, {"adUnitIdentifier", "string"}, {"customData", "string"},
                                                   {"action", "string"}, {"on_fire", "boolean"}});
        // Looks at the text only when the shape matched, because get<std::string> throws on a
        // value of another type. "A71C04E9D2B35F68" would pass, the same digits in lower case
        // would not.
        if (problem.empty() && !std::regex_match(payload["customData"].get<std::string>(), std::regex("^[0-9A-F]{16}$"))) {
            problem = "customData is not 16 upper-case hexadecimal digits";
        }
        return problem;
    }

    Reply NextReply(const std::string& path) {
        std::lock_guard lock(mutex_);
        // The first use of a path creates an empty queue for it, so an unscripted path needs no
        // special case.
        auto& queue = scripts_[path];
        if (queue.empty()) return Reply{};
        Reply reply = queue.front();
        queue.pop_front();
        return reply;
    }

    std::optional<Reply> ActionReply(const std::string& action) {
        std::lock_guard lock(mutex_);
        const auto it = actionDelays_.find(action);
        if (it == actionDelays_.end()) return std::nullopt;
        // The action is placed between the quotes unescaped, so it has to be plain text. With a
        // delay of 50 for "open", the reply is {"echo":"open"} after 50 ms.
        return Reply::After(it->second, R"({"echo":")" + action + R"("})");
    }

    void Record(Received r) {
        std::lock_guard lock(mutex_);
        received_.push_back(std::move(r));
    }

    // The checks go from the outside in: headers, envelope, decryption, payload shape. Each later
    // step runs only if `problem` is still empty, because it relies on what the earlier one
    // established.
    void ServiceRoute(const std::string& path, const httplib::Request& req, httplib::Response& res) {
        Received r{path, req.get_header_value("x-api-token"), req.get_header_value("Content-Type"), {}, req.body, nullptr, {}};
        if (r.contentType != "application/json") r.problem = "Content-Type is '" + r.contentType + "'";
        // A wrong token takes precedence over a wrong content type and ends the request before the
        // body is looked at.
        if (r.token != kToken) {
            r.problem = "bad token";
            Record(std::move(r));
            res.status = 401;
            return;
        }
        // With exceptions turned off, malformed text yields a discarded value that is not an
        // object, so CheckShape reports it instead of the handler throwing.
        const Json envelope = Json::parse(req.body, nullptr, false);
        if (r.problem.empty()) r.problem = CheckShape(envelope, {{"user", "string"}, {"data", "string"}});
        if (r.problem.empty()) {
            const auto plain = engine::sdk::PayloadCipher::DecryptAtService(envelope["data"].get<std::string>(),
                                                                           TestKeys().client.PrivatePem());
            if (!plain) r.problem = "undecryptable data: " + plain.error;
            else r.payload = Json::parse(plain.text, nullptr, false);
            if (r.problem.empty()) r.problem = PayloadProblem(path, r.payload);
        }
        // This flag and the two strings below are taken before Record, which moves the request
        // away.
        const bool refused = !r.problem.empty();
        // dump keeps the quotes and escapes, so Answer can paste the result into its JSON as it
        // stands; the fallback is a quoted empty string for the same reason.
        const std::string user = envelope.is_object() && envelope.contains("user") ? envelope["user"].dump() : "\"\"";
        const std::string action = r.payload.is_object() && r.payload.contains("action") ? r.payload["action"].get<std::string>() : "";
        // Recorded before the answer, and so before any delay: a test can see a request whose
        // reply is still held back.
        Record(std::move(r));
        if (refused) {
            res.status = 400;
            return;
        }
        // A delay set for the action wins over the script. The argument of value_or is evaluated
        // in either case, so a reply queued for this path is taken from the queue even then.
        Answer(ActionReply(action).value_or(NextReply(path)), user, res);
    }

    void CollectRoute(const httplib::Request& req, httplib::Response& res) {
        Received r{"/mp/collect", {}, req.get_header_value("Content-Type"), {}, req.body, nullptr, {}};
        std::string q;
        // httplib keeps parameters sorted by key, so the rebuilt text does not depend on the order
        // sent: api_secret comes before app_id. Values appear decoded.
        for (const auto& [key, value] : req.params) q += (q.empty() ? "" : "&") + key + "=" + value;
        r.query = q;
        if (r.contentType != "application/json") r.problem = "Content-Type is '" + r.contentType + "'";
        if (req.get_param_value("api_secret") != "Ab51Mc21Yy47Nm22Nl76Tq" || req.get_param_value("app_id").empty()) {
            r.problem = "bad query";
        }
        r.payload = Json::parse(req.body, nullptr, false);
        if (r.problem.empty()) r.problem = CheckShape(r.payload, {{"app_instance_id", "string"}, {"events", "array"}});
        const bool refused = !r.problem.empty();
        Record(std::move(r));
        // An accepted event gets 204 and no body, so there is nothing here for a test to script.
        res.status = refused ? 400 : 204;
    }

    static void Answer(const Reply& reply, const std::string& user, httplib::Response& res) {
        using K = Reply::Kind;
        // The delay blocks only the thread serving this request. The mutex is not held here, so
        // other requests are recorded and answered meanwhile, which lets replies overtake each
        // other.
        if (reply.kind == K::Delayed) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        switch (reply.kind) {
            case K::SignedData:
            case K::Delayed: {
                // The signed text goes into "data" and the caller's user value is sent back next
                // to it, giving {"user":"...","data":"..."}.
                const auto signed_ = engine::sdk::PayloadCipher::SignAtService(reply.text, TestKeys().server.PrivatePem());
                res.set_content(R"({"user":)" + user + R"(,"data":")" + signed_.text + R"("})", "application/json");
                break;
            }
            // This and the next two cases keep status 200 and a valid envelope, so only the state
            // of "data" tells them apart from success: missing, null or empty.
            case K::NoData: res.set_content(R"({"user":)" + user + "}", "application/json"); break;
            case K::NullData: res.set_content(R"({"user":)" + user + R"(,"data":null})", "application/json"); break;
            case K::EmptyData: res.set_content(R"({"user":)" + user + R"(,"data":""})", "application/json"); break;
            // This text was not produced with the server key, so the envelope reads normally and
            // the reply fails only when its data is opened.
            case K::Undecryptable: res.set_content(R"({"user":)" + user + R"(,"data":"bm90IGEgYmxvY2s="})", "application/json"); break;
            case K::NonJson: res.set_content("<html>busy</html>", "text/html"); break;
            case K::Empty: res.set_content("", "application/json"); break;
            case K::Status: res.status = reply.status; res.set_content(R"({"error":"refused"})", "application/json"); break;
        }
    }

    // Guards the four containers below; mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::map<std::string, std::deque<Reply>> scripts_;
    std::map<std::string, std::string> icons_;
    std::map<std::string, int> actionDelays_;
    std::vector<Received> received_;
    // Last, so it is destroyed first: its handlers write into the members above, and a request
    // still arriving while the service goes (an ad reloading, say) must find them alive.
    net_test::LoopbackServer server_;
};

// A port that accepts a connection and closes it without a word (a dropped request).
class DroppingServer {
public:
    // The socket is bound and listening before the thread starts, so a client can connect as soon
    // as the constructor returns.
    DroppingServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one, which lets several tests run
        // side by side.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        // Read back after the bind, because only then is the chosen port known; it arrives in
        // network byte order.
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 4);
        thread_ = std::thread([this] {
            while (!stop_) {
                const int client = ::accept(fd_, nullptr, nullptr);
                // accept fails once the destructor shuts the socket down, and that ends the loop.
                if (client < 0) break;
                // Some of the request is read first, so the client loses the connection after
                // sending and not while connecting.
                char buffer[4096];
                (void)::recv(client, buffer, sizeof buffer, 0);
                ::close(client);
            }
        });
    }
    ~DroppingServer() {
        // The flag is set before the socket is shut down, so the thread finds it whether it is
        // waiting in accept or busy with a client.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        // Joined last, when nothing can hold the thread any more; destroying a std::thread that is
        // still joinable would end the program.
        thread_.join();
    }
    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int fd_ = -1;
    int port_ = 0;
    // Atomic because the destructor writes it while the accept thread reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace publisher_test
