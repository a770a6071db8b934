/*
 * Escapes text for URL queries, splits an address into scheme and host, and tells whether a host
 * is the local machine. Parse checks the scheme by hand and leaves the host to libcurl's URL
 * parser. It returns both in lower case, the form IsLoopbackHost compares against.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {

namespace {

bool IsUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~'; }

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::string Url::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High half first, then low: byte 0xC3 gives 12 and 3, written %C3.
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::optional<Url::Parts> Url::Parse(std::string_view url) {
    if (url.empty()) return std::nullopt;
    // Bytes of 0x80 and above pass. Refusing NUL here also means the c_str() given to libcurl
    // below covers the whole address.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; })) {
        return std::nullopt;
    }
    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
    }
    Parts parts;
    parts.scheme = Lower(url.substr(0, colon));

    const std::string_view rest = url.substr(colon + 1);
    // Without "//" there is no host to read: "mailto:a@b" returns scheme "mailto" and an empty
    // host, while "http:a" is refused.
    if (rest.substr(0, 2) != "//") {
        if (parts.scheme == "http" || parts.scheme == "https") return std::nullopt;
        return parts;
    }
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    if (!handle) return std::nullopt;
    const std::string text(url);
    // The flag admits schemes libcurl cannot transfer, so their hosts can be read too.
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    char* host = nullptr;
    if (curl_url_get(handle.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
        parts.host = Lower(host);
        curl_free(host);
    }
    if ((parts.scheme == "http" || parts.scheme == "https") && parts.host.empty()) return std::nullopt;
    return parts;
}

bool Url::IsLoopbackHost(std::string_view host) {
    // libcurl keeps the brackets around an IPv6 host, hence both spellings.
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    // 127.x.y.z written as four decimal parts.
    if (host.substr(0, 4) != "127.") return false;
    int parts = 0;
    std::size_t i = 0;
    while (i <= host.size()) {
        std::size_t digits = 0;
        int value = 0;
        while (i < host.size() && std::isdigit(static_cast<unsigned char>(host[i]))) {
            value = value * 10 + (host[i] - '0');
            ++digits;
            ++i;
        }
        if (digits == 0 || digits > 3 || value > 255) return false;
        ++parts;
        if (i == host.size()) break;
        if (host[i] != '.') return false;
        ++i;
    }
    return parts == 4;
}

}  // namespace engine
