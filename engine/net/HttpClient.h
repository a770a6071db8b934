#pragma once
// The HTTP transfers in flight, on libcurl's multi interface. Polled once per frame (frame begin)
// on the main thread; completion callbacks run from that poll, so game code never sees another
// thread. Several requests run at once and finish in whatever order their servers answer.

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class HttpRequest;

class HttpClient : public EngineSystem {
public:
    static HttpClient& Get();

    // Number of requests sent and not yet finished.
    [[nodiscard]] std::size_t inFlightCount() const { return inFlight_.size(); }
    // Blocks up to `milliseconds` until a transfer has something to do (tests and idle loops that
    // would otherwise spin frames while a reply is on its way).
    void Wait(int milliseconds);

    // Advances every transfer and finishes those that ended.
    void Poll();

    void OnFrameBegin() override { Poll(); }
    // Drops every transfer without calling back: the world they belonged to is gone.
    void OnReset() override;

    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    friend class HttpRequest;
    HttpClient();
    void Start(const std::shared_ptr<HttpRequest>& request);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user);
    void Release(HttpRequest& request);

    void* multi_ = nullptr;
    struct Transfer;
    std::vector<std::unique_ptr<Transfer>> inFlight_;
};

}  // namespace engine
