#pragma once
// MD5 digests (for identifiers, never for security).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Md5 {
public:
    static std::array<std::uint8_t, 16> Hash(std::span<const std::uint8_t> data);
    static std::array<std::uint8_t, 16> Hash(std::string_view text);
    // Two hexadecimal digits per byte; upper case gives .NET's "X2" form.
    static std::string Hex(std::span<const std::uint8_t> bytes, bool upperCase = false);
};

}  // namespace engine
