/*
 * Builds requests through static factories, holds their settings and hands them to HttpClient when
 * SendWebRequest is called. Headers can be set only before that point: sent_ closes that stage and
 * also blocks a second send. From then on the client's poll drives the transfer, and Abort merely
 * leaves a request for it to pick up. DecodeTexture turns the buffered reply into a texture and
 * settles the final result.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/net/HttpClient.h"

namespace engine {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test comes first because this form of std::equal reads b for as long as a lasts.
    // The casts are needed since tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// RFC 9110 token characters.
bool IsTokenChar(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsValidHeaderName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), IsTokenChar);
}

// Line breaks or NUL would let a value start a header (or a request) of its own.
bool IsValidHeaderValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

std::string FindHeader(const std::vector<std::pair<std::string, std::string>>& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        // The first match wins when a name occurs twice, and an absent header looks the same as
        // one with an empty value.
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return {};
}

}  // namespace

HttpRequest::HttpRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {}

HttpRequest::~HttpRequest() = default;

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url) {
    return std::make_shared<HttpRequest>(std::move(url), "GET");
}

std::shared_ptr<HttpRequest> HttpRequest::GetTexture(std::string url) {
    auto request = Get(std::move(url));
    request->wantsTexture_ = true;
    return request;
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string_view body) {
    return Post(std::move(url), std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::span<const std::uint8_t> body) {
    auto request = std::make_shared<HttpRequest>(std::move(url), "POST");
    // Copies the bytes, so the caller's buffer need not outlive this call.
    request->body_.assign(body.begin(), body.end());
    return request;
}

bool HttpRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    if (sent_) {
        Debug::LogError("HttpRequest: headers cannot change once the request is sent (" + std::string(name) + ")");
        return false;
    }
    if (!IsValidHeaderName(name)) {
        Debug::LogError("HttpRequest: invalid header name \"" + std::string(name) + "\"");
        return false;
    }
    if (!IsValidHeaderValue(value)) {
        Debug::LogError("HttpRequest: the value of header " + std::string(name) + " holds a line break");
        return false;
    }
    for (auto& [key, existing] : headers_) {
        if (EqualsIgnoreCase(key, name)) {
            // Replaces only the value: after "Content-Type", setting "content-type" keeps the
            // first spelling and adds no second entry.
            existing = value;
            return true;
        }
    }
    headers_.emplace_back(name, value);
    return true;
}

std::string HttpRequest::GetRequestHeader(std::string_view name) const { return FindHeader(headers_, name); }

std::string HttpRequest::GetResponseHeader(std::string_view name) const { return FindHeader(responseHeaders_, name); }

void HttpRequest::SetTimeout(double seconds) { timeout_ = seconds; }

void HttpRequest::SetConnectTimeout(double seconds) { connectTimeout_ = seconds; }

void HttpRequest::SetLowSpeedLimit(long bytesPerSecond, long windowSeconds) {
    // Negative speeds become 0 and windows below one second become 1, so (-5, 0) is stored as (0,
    // 1).
    lowSpeedBytesPerSecond_ = std::max(0L, bytesPerSecond);
    lowSpeedWindowSeconds_ = std::max(1L, windowSeconds);
}
void HttpRequest::SetMaxResponseBytes(std::size_t bytes) { maxResponseBytes_ = std::min(bytes, kMaxResponseBytes); }

std::shared_ptr<HttpRequest> HttpRequest::SendWebRequest(Callback onComplete) {
    // Needs a shared_ptr owner, as the factories give; without one shared_from_this throws
    // std::bad_weak_ptr.
    auto self = shared_from_this();
    if (sent_) {
        Debug::LogError("HttpRequest: " + url_ + " was already sent");
        return self;
    }
    sent_ = true;
    onComplete_ = std::move(onComplete);
    HttpClient::Get().Start(self);
    return self;
}

void HttpRequest::Abort() {
    // Raises a flag and nothing more, so the result is still InProgress when this returns. Before
    // sending or after the end the call has no effect.
    if (sent_ && !isDone()) abortRequested_ = true;
}

void HttpRequest::DecodeTexture() {
    Texture2D* texture = Texture2D::Create(2, 2);
    if (!texture->LoadImage(response_)) {
        Object::Destroy(texture);
        // texture_ stays null on this path, since it is assigned only after a successful decode.
        result_ = HttpResult::DataProcessingError;
        error_ = "Failed to decode the downloaded image";
        return;
    }
    texture_ = texture;
    result_ = HttpResult::Success;
}

}  // namespace engine
