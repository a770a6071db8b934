#pragma once
// UTF-8 <-> UTF-16 conversion. Texts are UTF-8 everywhere in the game; .NET counts and pads
// strings in UTF-16 code units, so lengths that must match it go through here. Invalid input
// never fails: each ill-formed sequence (or unpaired surrogate) becomes U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes the code point at `pos` and moves `pos` past it; an ill-formed sequence gives U+FFFD
// and consumes its maximal valid prefix (at least one byte). `pos` must be < text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

void AppendUtf8(std::string& out, char32_t codePoint);

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

// The number of UTF-16 code units of the UTF-8 text (after replacement of invalid sequences).
std::size_t Utf16Length(std::string_view utf8);

}  // namespace engine
