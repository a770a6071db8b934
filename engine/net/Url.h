#pragma once
// Web address helpers: escaping of query parts and the pieces the URL opener checks.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Url {
public:
    struct Parts {
        std::string scheme;  // lower case, without ':'
        std::string host;    // lower case; empty for addresses without an authority
    };

    // Escapes text for a query key or value: letters, digits and "-_.~" stay, a space becomes '+',
    // every other byte becomes %XX (upper-case hex, UTF-8 bytes as they are).
    static std::string EscapeURL(std::string_view text);

    // Scheme and host of an absolute address; none when it has no valid scheme, holds spaces or
    // control characters, or (for http and https) no parsable host.
    static std::optional<Parts> Parse(std::string_view url);
    // localhost, 127.0.0.0/8 and ::1.
    [[nodiscard]] static bool IsLoopbackHost(std::string_view host);
};

}  // namespace engine
