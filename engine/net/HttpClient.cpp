/*
 * Runs HTTP requests on one curl multi handle without blocking the caller. Start configures a
 * transfer and puts it in the in-flight list, and curl fills the request through the body and
 * header callbacks while Poll drives it. Poll also collects what has ended, writes the result into
 * the request, releases the curl handles and only then runs the completion callbacks. Failures to
 * start and aborts go through the same path, so a request reports its end from Poll and not from
 * Start. Wait merely sleeps until there is network activity; progress still needs Poll.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// Everything curl needs for one request. The shared pointer keeps the request alive while curl
// holds raw pointers to it, and the transfer itself must not move, since curl also keeps the
// address of the error buffer.
struct HttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    CURLcode startError = CURLE_OK;  // set when the transfer could not even be set up
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

long Milliseconds(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return 0;
    return std::max(1L, static_cast<long>(std::llround(seconds * 1000.0)));
}

// The short texts the game logs for each kind of failure.
std::string ConnectionErrorText(CURLcode code, const char* detail) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve destination host";
        case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS: return "Unable to complete SSL connection";
        case CURLE_URL_MALFORMAT: return "Malformed URL";
        case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported protocol";
        case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
        case CURLE_GOT_NOTHING: return "Received no data in response";
        default: break;
    }
    // Curl's own message for this transfer is more specific than the general text for the code,
    // but the buffer is not filled for every error.
    if (detail && *detail) return detail;
    return curl_easy_strerror(code);
}

std::string ReasonPhrase(long status) {
    switch (status) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 413: return "Content Too Large";
        case 415: return "Unsupported Media Type";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "";
    }
}

std::string Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

// A reply whose length cannot be trusted is refused: two different Content-Length values (a sign
// of request smuggling or a broken proxy), or one that is not a number that fits in 64 bits.
// Returns the problem, empty when the length is fine; `seen` keeps the first value.
std::string CheckContentLength(std::string& seen, const std::string& value) {
    // A list of equal values ("5, 5") is allowed, as one value.
    std::string single;
    std::size_t start = 0;
    // Runs while start is at most the size, so a trailing comma is noticed: "5," leaves an empty
    // last part and is refused.
    while (start <= value.size()) {
        const auto comma = value.find(',', start);
        const std::string part = Trim(std::string_view(value).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // At most 19 digits always fit in an unsigned 64-bit number. Signs, inner spaces and other
        // characters are refused too.
        if (part.empty() || part.size() > 19 || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return "Invalid Content-Length '" + value + "'";
        }
        // Values are compared as text, so "5" and "05" count as different.
        if (!single.empty() && single != part) return "Conflicting Content-Length values";
        single = part;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (!seen.empty() && seen != single) return "Conflicting Content-Length values";
    seen = single;
    return {};
}

}  // namespace

// Appends a piece of the body to the request. The size is checked before the copy, so the stored
// reply never grows past the limit, not even by part of a piece.
std::size_t HttpClient::OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* request = static_cast<HttpRequest*>(user);
    const std::size_t bytes = size * count;
    if (request->response_.size() + bytes > request->maxResponseBytes_) {
        request->responseTooLarge_ = true;
        return 0;  // makes curl stop with a write error
    }
    request->response_.insert(request->response_.end(), data, data + bytes);
    return bytes;
}

// Header lines of the reply; a status line starts a new response (redirects, 100 Continue).
std::size_t HttpClient::OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* request = static_cast<HttpRequest*>(user);
    const std::size_t bytes = size * count;
    const std::string_view line(data, bytes);
    if (line.substr(0, 5) == "HTTP/") {
        // Headers of an earlier response must not linger. A redirect's Content-Length would
        // otherwise be compared with that of the final reply and refused as a conflict.
        request->responseHeaders_.clear();
        request->contentLength_.clear();
        // "HTTP/1.1 404 Not Found": the reason follows the second space (HTTP/2 has none).
        const auto first = line.find(' ');
        // For "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the reason starts at 13.
        // Trimming also removes the line ending.
        const auto second = first == std::string_view::npos ? first : line.find(' ', first + 1);
        request->statusReason_ = second == std::string_view::npos ? std::string() : Trim(line.substr(second + 1));
        return bytes;
    }
    const auto colon = line.find(':');
    // The blank line that ends the headers has no colon and is passed over.
    if (colon != std::string_view::npos) {
        std::string name = Trim(line.substr(0, colon));
        std::string value = Trim(line.substr(colon + 1));
        // The comparison ignores case, since header names may arrive in any spelling.
        if (curl_strequal(name.c_str(), "Content-Length")) {
            if (std::string problem = CheckContentLength(request->contentLength_, value); !problem.empty()) {
                // Poll looks at this text before curl's code, because curl itself reports only a
                // write error.
                request->lengthError_ = std::move(problem);
                return 0;  // makes curl stop with a write error
            }
        }
        // Repeated headers are kept as separate entries, in the order received.
        request->responseHeaders_.emplace_back(std::move(name), std::move(value));
    }
    return bytes;
}

// Created on first use, which also sets up curl and registers the client with the engine.
HttpClient& HttpClient::Get() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Made on the first request, so it joins the frame before that request can end.
    Engine::Get().RegisterSystem(this);
}

HttpClient::~HttpClient() {
    // The transfers have to leave the multi handle before it is cleaned up.
    OnReset();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Sets up one transfer and returns without any network traffic of its own. The request's body and
// headers have to stay unchanged until the transfer ends.
void HttpClient::Start(const std::shared_ptr<HttpRequest>& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    HttpRequest& r = *request;
    CURL* easy = curl_easy_init();
    // The failed transfer is still listed, so Poll reports it through the usual callback and the
    // caller needs no second error path.
    if (!easy || !multi_) {
        transfer->startError = CURLE_FAILED_INIT;
        inFlight_.push_back(std::move(transfer));
        return;
    }
    transfer->easy = easy;

    // Lets Poll find the transfer again from the bare curl handle.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Limits requests to these two schemes; curl answers others with the unsupported protocol
    // error.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never downgrades an https request to plain http.
    const bool secure = r.url_.rfind("https:", 0) == 0;
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // The eleventh redirect ends the transfer with "Redirect limit exceeded".
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // A 0 here means curl's default connect timeout, whereas a 0 for the total time below means no
    // limit.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(r.connectTimeout_));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(r.timeout_));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, r.lowSpeedBytesPerSecond_);
    // A transfer slower than the limit for this many seconds ends with curl's timeout code, so it
    // is reported as "Request timeout" too.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, r.lowSpeedWindowSeconds_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &r);

    bool hasContentType = false;
    for (const auto& [name, value] : r.headers_) {
        // "Name;" is curl's way of sending a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
        // The length test is a cheap filter before the comparison that ignores case;
        // "Content-Type" has 12 characters.
        if (name.size() == 12 && curl_strequal(name.c_str(), "Content-Type")) hasContentType = true;
    }
    // Any other method is sent as curl's default, a GET.
    if (r.method_ == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size is given explicitly because the body is binary and may contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body_.size()));
        // Curl does not copy the body but reads it from the request during the transfer.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         r.body_.empty() ? "" : reinterpret_cast<const char*>(r.body_.data()));
        // The body is raw: no form content type unless asked for, and no 100-continue round trip.
        if (!hasContentType) transfer->headers = curl_slist_append(transfer->headers, "Content-Type:");
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    }
    // The list is not copied either, so the transfer owns it until Release.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        transfer->startError = CURLE_FAILED_INIT;
    }
    inFlight_.push_back(std::move(transfer));
}

// Sleeps until a transfer has activity or the time is up, and returns at once when nothing is in
// flight. Negative times are raised to 0, as curl rejects them.
void HttpClient::Wait(int milliseconds) {
    if (!multi_ || inFlight_.empty()) return;
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, std::max(0, milliseconds), nullptr);
}

// Advances the transfers without blocking and finishes those that have ended. It works in three
// steps: collect the ended ones, fill in and release each, then run the callbacks.
void HttpClient::Poll() {
    if (inFlight_.empty()) return;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);

    // Collected before any handle is released, since removing a handle from the multi handle
    // invalidates curl's messages. The result code is copied out for the same reason.
    std::vector<std::pair<Transfer*, CURLcode>> ended;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
        if (transfer) ended.emplace_back(transfer, message->data.result);
    }
    for (const auto& transfer : inFlight_) {
        // A transfer that ended by itself may also have been aborted. Listing it twice would make
        // the loop below use it after Release has destroyed it.
        const bool listed = std::any_of(ended.begin(), ended.end(), [&](const auto& e) { return e.first == transfer.get(); });
        if (listed) continue;
        // These never produce a message from curl, so they are added by hand with a code of their
        // own.
        if (transfer->startError != CURLE_OK) ended.emplace_back(transfer.get(), transfer->startError);
        else if (transfer->request->abortRequested_) ended.emplace_back(transfer.get(), CURLE_ABORTED_BY_CALLBACK);
    }

    // Finish in the order the transfers ended; callbacks may start new requests.
    std::vector<std::shared_ptr<HttpRequest>> finished;
    for (auto& [transfer, code] : ended) {
        // This copy keeps the request alive after Release destroys the transfer.
        auto request = transfer->request;
        long status = 0;
        // Status and error text have to be read before Release, which frees both the handle and
        // the buffer.
        if (transfer->easy) curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        request->responseCode_ = status;
        const std::string detail = transfer->errorBuffer;
        Release(*request);

        HttpRequest& r = *request;
        // The order of these tests matters. An abort wins over whatever else happened, and a bad
        // length comes before curl's code, which would show only a write error.
        if (r.abortRequested_) {
            r.result_ = HttpResult::ConnectionError;
            r.error_ = "Request aborted";
        } else if (!r.lengthError_.empty()) {
            r.result_ = HttpResult::ProtocolError;
            r.error_ = r.lengthError_;
        } else if (code == CURLE_OK && status >= 400) {
            r.result_ = HttpResult::ProtocolError;
            const std::string reason = r.statusReason_.empty() ? ReasonPhrase(status) : r.statusReason_;
            // With status 404 and the reason "Not Found" this gives "HTTP/1.1 404 Not Found". The
            // version is fixed text, whatever the server spoke.
            r.error_ = "HTTP/1.1 " + std::to_string(status) + (reason.empty() ? "" : " " + reason);
        } else if (code == CURLE_OK) {
            // For a texture request the result is left to DecodeTexture.
            if (r.wantsTexture_) r.DecodeTexture();
            else r.result_ = HttpResult::Success;
        } else if (r.responseTooLarge_) {
            r.result_ = HttpResult::DataProcessingError;
            r.error_ = "The reply is larger than " + std::to_string(r.maxResponseBytes_) + " bytes";
        } else {
            r.result_ = HttpResult::ConnectionError;
            r.error_ = ConnectionErrorText(static_cast<CURLcode>(code), detail.c_str());
        }
        finished.push_back(std::move(request));
    }
    for (auto& request : finished) {
        // Moved out and cleared before the call, so it runs only once and whatever it captured is
        // freed when this pass of the loop ends.
        auto callback = std::move(request->onComplete_);
        request->onComplete_ = nullptr;
        if (!callback) continue;
        // A callback that throws is reported and does not keep the remaining ones from running.
        try {
            callback(*request);
        } catch (...) {
            detail::ReportCallbackException("HTTP completion callback", std::current_exception());
        }
    }
}

// Ends curl's part of the request and destroys its transfer; a request that is not in flight is
// ignored. The list may hold the last reference to the request, so callers that still need it must
// keep their own.
void HttpClient::Release(HttpRequest& request) {
    auto it = std::find_if(inFlight_.begin(), inFlight_.end(),
                           [&](const auto& t) { return t->request.get() == &request; });
    if (it == inFlight_.end()) return;
    Transfer& transfer = **it;
    if (transfer.easy) {
        // The handle has to leave the multi handle before it is cleaned up, and the header list is
        // freed last because the handle refers to it.
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer.easy);
        curl_easy_cleanup(transfer.easy);
    }
    if (transfer.headers) curl_slist_free_all(transfer.headers);
    inFlight_.erase(it);
}

// Drops all requests without running their callbacks. Each is still marked as aborted, so code
// holding on to one can see that it has ended.
void HttpClient::OnReset() {
    while (!inFlight_.empty()) {
        // A copy of the pointer, because the result is written after Release has erased the
        // transfer.
        auto request = inFlight_.front()->request;
        request->onComplete_ = nullptr;
        Release(*request);
        request->result_ = HttpResult::ConnectionError;
        request->error_ = "Request aborted";
    }
}

}  // namespace engine
