#pragma once
// The outcome of a crypto operation: the bytes, or why there are none. Never an exception.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct CryptoResult {
    bool ok = false;
    std::vector<std::uint8_t> bytes;
    std::string error;  // empty when ok

    explicit operator bool() const { return ok; }

    static CryptoResult Success(std::vector<std::uint8_t> bytes) { return CryptoResult{true, std::move(bytes), {}}; }
    static CryptoResult Failure(std::string error) { return CryptoResult{false, {}, std::move(error)}; }
};

}  // namespace engine
