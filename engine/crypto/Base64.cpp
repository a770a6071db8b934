/*
 * Converts bytes to padded Base64 text and back, passing three bytes or four characters at a time
 * through a 24-bit number. Decoding stops at the first broken rule and returns a failure that
 * carries no bytes.
 */
#include "engine/crypto/Base64.h"

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kAlphabet: the 6-bit value, or -1 for a character outside it. '=' gives -1 too, which
// is how misplaced padding gets refused.
int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text.push_back(kAlphabet[(n >> 18) & 63]);
        text.push_back(kAlphabet[(n >> 12) & 63]);
        text.push_back(kAlphabet[(n >> 6) & 63]);
        text.push_back(kAlphabet[n & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left, and the missing ones count as zero bits. A single 0x4D splits
        // into 010011 and 010000, giving "TQ==".
        const std::uint32_t n = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text.push_back(kAlphabet[(n >> 18) & 63]);
        text.push_back(kAlphabet[(n >> 12) & 63]);
        text.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

CryptoResult Base64::Decode(std::string_view text) {
    // Empty text passes and decodes to zero bytes.
    if (text.size() % 4 != 0) return CryptoResult::Failure("Base64 text length is not a multiple of 4");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool lastGroup = i + 4 == text.size();
        int pad = 0;
        // '=' counts as padding in the last group alone: "TQ==" has pad 2, "TWE=" has pad 1.
        if (lastGroup && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
        std::uint32_t n = 0;
        for (int j = 0; j < 4; ++j) {
            const char c = text[i + static_cast<std::size_t>(j)];
            // Padding positions still shift in six zero bits, so the data bytes stay at the top of
            // n.
            if (j >= 4 - pad) {
                n <<= 6;
                continue;
            }
            const int value = ValueOf(c);
            if (value < 0) return CryptoResult::Failure("Base64 text holds an invalid character at " + std::to_string(i + j));
            n = (n << 6) | static_cast<std::uint32_t>(value);
        }
        // Bits below the kept bytes must be zero, so two texts can't decode to the same bytes:
        // "TQ==" passes, while "TR==" leaves 0x1000 in the low bits and is refused.
        if ((pad == 1 && (n & 0xFF)) || (pad == 2 && (n & 0xFFFF)))
            return CryptoResult::Failure("Base64 text has non-zero padding bits");
        bytes.push_back(static_cast<std::uint8_t>(n >> 16));
        if (pad < 2) bytes.push_back(static_cast<std::uint8_t>(n >> 8));
        if (pad < 1) bytes.push_back(static_cast<std::uint8_t>(n));
    }
    return CryptoResult::Success(std::move(bytes));
}

}  // namespace engine
