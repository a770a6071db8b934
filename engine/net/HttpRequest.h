#pragma once
// One HTTP request and its buffered reply. Made by Get / GetTexture / Post, sent once with
// SendWebRequest; the transfer runs on the HTTP client polled once per frame on the main thread,
// and the completion callback runs there too, on a later frame. A routine can wait for it:
//
//   auto request = HttpRequest::Post(url, json);
//   request->SetRequestHeader("Content-Type", "application/json");
//   co_await request->SendWebRequest();
//   if (request->result() == HttpResult::Success) Use(request->text());
//
// TLS peers are always verified; only http and https are spoken.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/net/HttpResult.h"
#include "engine/render/Texture2D.h"

namespace engine {

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    static constexpr double kDefaultConnectTimeout = 10.0;  // seconds
    static constexpr double kDefaultTimeout = 30.0;         // seconds, the whole transfer
    // Replies larger than this end as DataProcessingError rather than filling memory.
    static constexpr std::size_t kMaxResponseBytes = std::size_t{64} << 20;
    // A transfer slower than this floor for the whole window is given up as a ConnectionError
    // ("Request timeout"), so a peer that drips a byte now and then cannot hold it to the timeout.
    static constexpr long kDefaultLowSpeedBytesPerSecond = 1;
    static constexpr long kDefaultLowSpeedWindowSeconds = 10;

    using Callback = std::function<void(HttpRequest&)>;

    static std::shared_ptr<HttpRequest> Get(std::string url);
    // A GET whose reply (PNG or JPEG) is decoded into a readable texture; an undecodable reply
    // ends as DataProcessingError.
    static std::shared_ptr<HttpRequest> GetTexture(std::string url);
    // A POST whose body is sent raw; no content type is added unless the caller sets one.
    static std::shared_ptr<HttpRequest> Post(std::string url, std::string_view body);
    static std::shared_ptr<HttpRequest> Post(std::string url, std::span<const std::uint8_t> body);

    // Sets (or replaces) a request header before sending. Names must be HTTP tokens and values
    // free of line breaks; anything else is refused with an error log and false.
    bool SetRequestHeader(std::string_view name, std::string_view value);
    [[nodiscard]] std::string GetRequestHeader(std::string_view name) const;
    // Seconds; 0 or less means no limit.
    void SetTimeout(double seconds);
    void SetConnectTimeout(double seconds);
    // The floor under the transfer's speed over a window of whole seconds (at least 1).
    void SetLowSpeedLimit(long bytesPerSecond, long windowSeconds);
    // A smaller reply limit for this request (at most kMaxResponseBytes); a larger reply ends as
    // DataProcessingError.
    void SetMaxResponseBytes(std::size_t bytes);

    // Starts the transfer; `onComplete` runs on the main thread when it ends, on a later frame.
    // Returns the request itself so that a routine can `co_await` it. A second call is refused.
    std::shared_ptr<HttpRequest> SendWebRequest(Callback onComplete = {});
    // Ends a running transfer as a ConnectionError ("Request aborted") at the next poll.
    void Abort();

    [[nodiscard]] bool isDone() const { return result_ != HttpResult::InProgress; }
    [[nodiscard]] bool isSent() const { return sent_; }
    [[nodiscard]] HttpResult result() const { return result_; }
    // Why it failed; empty on success.
    [[nodiscard]] const std::string& error() const { return error_; }
    // The HTTP status code; 0 when no answer came.
    [[nodiscard]] long responseCode() const { return responseCode_; }
    // The reply body, kept for failures too (a server's error text).
    [[nodiscard]] const std::vector<std::uint8_t>& data() const { return response_; }
    [[nodiscard]] std::string text() const { return std::string(response_.begin(), response_.end()); }
    // A reply header of the final response (case-insensitive name); empty when absent.
    [[nodiscard]] std::string GetResponseHeader(std::string_view name) const;
    // The decoded texture of a GetTexture request (a run-time asset: destroy it when done); null
    // otherwise or when decoding failed.
    [[nodiscard]] Texture2D* texture() const { return texture_.Get(); }

    [[nodiscard]] const std::string& url() const { return url_; }
    [[nodiscard]] const std::string& method() const { return method_; }
    [[nodiscard]] double timeout() const { return timeout_; }
    [[nodiscard]] double connectTimeout() const { return connectTimeout_; }
    [[nodiscard]] std::size_t maxResponseBytes() const { return maxResponseBytes_; }

    HttpRequest(std::string url, std::string method);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

private:
    friend class HttpClient;
    // Sets the result of a successful texture download.
    void DecodeTexture();

    std::string url_;
    std::string method_;
    std::vector<std::uint8_t> body_;
    std::vector<std::pair<std::string, std::string>> headers_;
    double timeout_ = kDefaultTimeout;
    double connectTimeout_ = kDefaultConnectTimeout;
    long lowSpeedBytesPerSecond_ = kDefaultLowSpeedBytesPerSecond;
    long lowSpeedWindowSeconds_ = kDefaultLowSpeedWindowSeconds;
    std::size_t maxResponseBytes_ = kMaxResponseBytes;
    bool wantsTexture_ = false;
    bool sent_ = false;
    bool abortRequested_ = false;
    Callback onComplete_;

    HttpResult result_ = HttpResult::InProgress;
    std::string error_;
    long responseCode_ = 0;
    std::string statusReason_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    std::vector<std::uint8_t> response_;
    bool responseTooLarge_ = false;
    // The reply's Content-Length headers of the current response, and why they cannot be trusted.
    std::string contentLength_;
    std::string lengthError_;
    Ref<Texture2D> texture_;
};

}  // namespace engine
